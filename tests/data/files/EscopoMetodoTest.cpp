// A method's call holds to its nature: a change of one operation stands whole on success and leaves nothing on a
// failure, whatever its body did, and writes only within it; a change of steps has each step whole or absent; a read
// writes nothing.

#include "data/files/CFArqBase.h"
#include "data/files/CFEscopoMetodo.h"
#include "tests/data/files/FilesFixture.h"
#include "tests/data/files/SmallRows.h"
#include "tests/support/FailingWrites.h"

namespace {

using enum ModoArquivo;
using testing::ElementsAre;

class EscopoMetodo : public FilesFixture {
protected:
    void SetUp() override {
        for (const std::string& name : {first, second})
            WriteSmallRows(name, {{1}, {2}});
    }

    // A body as a service writes it, with no operation of its own: a lock, then two files, each written in place and
    // appended to, the lock given back before the end.
    HRESULT Body() const {
        CCFArqMarca marca;
        CF_RETORNA_SE_FALHA(marca.Marcar(folder, CF_MARCA_CUPOM, "EscopoMetodo"));
        CF_RETORNA_SE_FALHA(Change(first, 7));
        CF_RETORNA_SE_FALHA(Change(second, 8));
        marca.Desmarcar();
        return S_OK;
    }

    static HRESULT Change(const std::string& name, uint32_t value) { return ChangeSmallRows(name, value); }

    static std::vector<uint32_t> Values(const std::string& name) { return SmallRowValues(name); }

    const std::string first = folder + "CFUM.DAT", second = folder + "CFDOIS.DAT";
};

TEST_F(EscopoMetodo, AChangeOfOneOperationStandsOnSuccessAndLeavesNothingOnAFailure) {
    {
        CCFEscopoMetodo escopo(Natureza::Operacao, "Teste::Falha");
        ASSERT_EQ(Body(), S_OK);
        EXPECT_EQ(escopo.Termina(E_FAIL), E_FAIL);
    }
    EXPECT_THAT(Values(first), ElementsAre(1, 2));
    EXPECT_THAT(Values(second), ElementsAre(1, 2));

    // A conclusion that cannot sync is the answer, and undoes what the body wrote.
    {
        FailingWrites disk(folder);
        CCFEscopoMetodo escopo(Natureza::Operacao, "Teste::Sincronia");
        ASSERT_EQ(Body(), S_OK);
        disk.FailSync(1);
        EXPECT_TRUE(Failed(escopo.Termina(S_OK)));
    }
    EXPECT_THAT(Values(first), ElementsAre(1, 2));
    EXPECT_THAT(Values(second), ElementsAre(1, 2));

    {
        CCFEscopoMetodo escopo(Natureza::Operacao, "Teste::Sucesso");
        ASSERT_EQ(Body(), S_OK);
        EXPECT_EQ(escopo.Termina(S_FALSE), S_FALSE);
    }
    EXPECT_THAT(Values(first), ElementsAre(7, 2, 7));
    EXPECT_THAT(Values(second), ElementsAre(8, 2, 8));
}

TEST_F(EscopoMetodo, AWriteOutsideTheOperationOfAChangeOrWithinAReadIsRefusedBeforeItIsMade) {
    const std::string before = platform::ReadFile(first);
    {
        CCFEscopoMetodo escopo(Natureza::Operacao, "Teste::SemMarca");
        EXPECT_EQ(Change(first, 7), Falha(Msg::GravacaoForaDeOperacao));
        EXPECT_EQ(escopo.Termina(S_OK), S_OK);
    }
    {
        CCFEscopoMetodo escopo(Natureza::Leitura, "Teste::Leitura");
        EXPECT_EQ(Body(), Falha(Msg::LeituraGravaria));
        SmallRows remade;
        EXPECT_EQ(remade.Abrir(first, Recriacao, Criacao::Nunca), Falha(Msg::LeituraGravaria));
        EXPECT_EQ(escopo.Termina(S_OK), S_OK);
    }
    EXPECT_EQ(platform::ReadFile(first), before);
    EXPECT_THAT(Values(second), ElementsAre(1, 2));

    // A method of its own scope within a read's, as a service started by a read, writes as it would alone.
    CCFEscopoMetodo leitura(Natureza::Leitura, "Teste::Leitura");
    {
        CCFEscopoMetodo propria(Natureza::Propria, "Teste::Inicializa");
        EXPECT_EQ(Change(first, 7), S_OK);
        EXPECT_EQ(propria.Termina(S_OK), S_OK);
    }
    EXPECT_EQ(Change(first, 8), Falha(Msg::LeituraGravaria));
    EXPECT_EQ(leitura.Termina(S_OK), S_OK);
    EXPECT_THAT(Values(first), ElementsAre(7, 2, 7));
}

// A change of steps whose body opens no operation of its own: each step, from its first write under a lock to the end
// of that lock, stands whole when the lock goes, and a step still open at a failed answer leaves nothing; the steps
// before it stand.
TEST_F(EscopoMetodo, EachStepOfAChangeOfStepsStandsWholeAsItsLockGoesOrLeavesNothing) {
    {
        CCFEscopoMetodo escopo(Natureza::EmPassos, "Teste::Passos");
        ASSERT_EQ(Body(), S_OK);
        CCFArqMarca marca;
        ASSERT_EQ(marca.Marcar(folder, CF_MARCA_CUPOM, "EscopoMetodo"), S_OK);
        ASSERT_EQ(Change(first, 9), S_OK);
        EXPECT_EQ(escopo.Termina(E_FAIL), E_FAIL);
    }
    EXPECT_THAT(Values(first), ElementsAre(7, 2, 7));
    EXPECT_THAT(Values(second), ElementsAre(8, 2, 8));
}

// A step whose write fails, or whose end cannot sync, is undone whole though the body goes on and answers success: the
// step's failure is the answer, and every later write of the call is refused. A write under no lock opens no step.
TEST_F(EscopoMetodo, AStepThatCannotStandLeavesNothingAndIsTheAnswerOfItsChangeOfSteps) {
    const std::string firstBefore = platform::ReadFile(first), secondBefore = platform::ReadFile(second);
    for (const bool sync : {false, true}) {
        FailingWrites disk(sync ? folder : second);
        if (sync)
            disk.FailSync(1);
        else
            disk.FailWrite(1, {.bytesWritten = 7});
        CCFEscopoMetodo escopo(Natureza::EmPassos, "Teste::PassoFalho");
        const HRESULT body = Body();
        EXPECT_EQ(Failed(body), !sync) << sync;
        EXPECT_TRUE(Failed(Change(first, 9))) << sync;
        EXPECT_TRUE(Failed(escopo.Termina(S_OK))) << sync;
        EXPECT_EQ(platform::ReadFile(first), firstBefore) << sync;
        EXPECT_EQ(platform::ReadFile(second), secondBefore) << sync;
    }
    CCFEscopoMetodo escopo(Natureza::EmPassos, "Teste::SemMarca");
    EXPECT_EQ(Change(first, 7), Falha(Msg::GravacaoForaDeOperacao));
    EXPECT_EQ(escopo.Termina(S_OK), S_OK);
    EXPECT_EQ(platform::ReadFile(first), firstBefore);
}

}  // namespace
