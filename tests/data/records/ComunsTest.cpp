#include "base/CFDadosInicializa.h"
#include "data/records/CFDadosErro.h"
#include "data/records/CFDadosTipoMensagem.h"
#include "data/records/RegistrosComuns.h"
#include "data/records/Transmissao.h"
#include "tests/data/records/RecordSuites.h"

RECORD_SUITE(Comuns, DataObjectTest, CCFDadosInicializa, CCFDadosErro, CCFDadosTipoMensagem);
RECORD_SUITE(Comuns, WireFormTest, _REG_CF_RETORNO_ERROPS, _REG_CF_TEXTOPS, _REG_CF_LISTA_BYTESPS,
             _REG_CF_FUNCAO_GENERICAPS, _REG_CF_PONTEIROSPS, _REG_CF_LISTA_CHAVE_COMPOSTAPS, _REG_CF_TIPO_MENSAGEMPS,
             _REG_CF_LISTA_TIPO_MENSAGEMPS);

TEST(FixedText, IsCutToFitAndNeverReadPastItsEnd) {
    CCFDadosInicializa data;
    data.SetUsuario(0x41414141);
    data.SetEmpresa(std::string(30, 'x'));
    EXPECT_EQ(data.GetEmpresa(), std::string(23, 'x'));

    data.GetDados().szEmpresa[23] = 'x';
    EXPECT_EQ(data.GetEmpresa(), std::string(24, 'x'));

    CCFDadosInicializa fresh;
    fresh.SetUsuario(0x41414141);
    fresh.SetEmpresa("a");
    data.SetEmpresa("a");
    EXPECT_TRUE(data == fresh) << "the longer text left a tail";
}

TEST(TextBlock, IsTerminatedWhateverThePeerSent) {
    CCFEscritorMensagem writer;
    writer.EscreveBytes(std::string("\3").append(sizeof(_REG_CF_TEXTOPS) - 1, '\0').data(), sizeof(_REG_CF_TEXTOPS));
    writer.EscreveBytes("abcdef", 6);

    const auto text = CCFLeitorMensagem(writer.Bytes()).Le<_REG_CF_TEXTOPS>();
    EXPECT_EQ(LeTexto(text, &_REG_CF_TEXTOPS::pListaBytes), "abc");
}

TEST(DadosErro, TheCountIncludesTheTerminatorAndALongTextIsCut) {
    for (const auto& [length, count] :
         {std::pair{0, 0}, {3, 4}, {65'534, 65'535}, {65'535, 65'535}, {70'000, 65'535}}) {
        CCFDadosErro error;
        error.SetAvisoPersonalizado(std::string(length, 'a'), 7);
        const CCFDono<_REG_CF_RETORNO_ERROPS> record(error);
        EXPECT_EQ(record.usQtdBytesMensagem, count);
        EXPECT_EQ(record.pregMensagem == nullptr, count == 0);
        EXPECT_EQ(LeTexto(record, &_REG_CF_RETORNO_ERROPS::pregMensagem), std::string(std::min(length, 65'534), 'a'));
    }
}

TEST(DadosErro, EachKindOfResultKeepsWhatItDoesNotName) {
    CCFDadosErro error;
    error.SetErro(E_FAIL, CodigoServidor::PVDAV);
    error.SetQuestionamento(398, 4);
    EXPECT_EQ(error.GetTipoErro(), 1);
    EXPECT_EQ(error.GetHr(), E_FAIL);
    EXPECT_EQ(error.GetCodigoServidor(), 1157u);

    error.SetErro(E_POINTER, CodigoServidor::Mestre);
    EXPECT_EQ(error.GetTipoErro(), 2);
    EXPECT_EQ(error.GetCodigoErro(), 398u);
    EXPECT_EQ(error.GetCampoErro(), 4);
}
