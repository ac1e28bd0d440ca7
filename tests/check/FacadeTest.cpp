#include <atomic>
#include <cerrno>
#include <filesystem>
#include <map>
#include <mutex>
#include <new>

#include <gtest/gtest.h>

#include "base/Contencao.h"
#include "check/CFCheckCupomFacade.h"
#include "check/CFCheckFacade.h"
#include "check/CFCheckValores.h"
#include "check/TextosVerificacao.h"
#include "data/access/CFBufferDados.h"
#include "data/files/CFArqEx.h"
#include "data/files/Catalogo.h"
#include "data/files/MsgArquivos.h"
#include "data/records/Blocos.h"
#include "platform/FileSystem.h"
#include "sim/common/EnvironmentLayer.h"
#include "tests/check/CheckFixture.h"
#include "tests/support/InProcessFaults.h"
#include "tests/support/TestRoot.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

void Raise(std::atomic<int>& most, int now) {
    for (int seen = most; now > seen && !most.compare_exchange_weak(seen, now);) {
    }
}

int OpenDescriptors() {
    return static_cast<int>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
}

// A month that says which it is, holds its month's coupon files open as a month's check does, and counts how many
// months and descriptors are in use at once.
class MonthProbe : public CCFCheckValores {
public:
    static inline std::atomic<int> running{0};
    static inline std::atomic<int> mostAtOnce{0};
    static inline std::atomic<int> mostDescriptors{0};

    HRESULT Executa(const _REG_CF_FILTRO_CHECKPS&) override {
        Raise(mostAtOnce, ++running);
        CCFArqBufferCupom* coupons = nullptr;
        EXPECT_EQ(m_Buffer->GetArqBufferCupom(&coupons), S_OK);
        EXPECT_EQ(coupons->Abrir(GetDataPeriodo().GetData(), ModoArquivo::Leitura), S_OK);
        Raise(mostDescriptors, OpenDescriptors());
        AdicionaMensagem(TipoMensagem::Informacao, Formata("%u", GetDataPeriodo().GetData() / 100));
        // Long enough for the months of a batch to overlap.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        --running;
        return S_OK;
    }
};
constexpr FamiliaCheck kProbe{CriaCheck<MonthProbe>, TipoMensagem::Erro};

// Makes the n-th thread that the process starts from now on fail to start.
class FailingThreads : public EnvironmentLayer {
public:
    explicit FailingThreads(int failAt, bool throws = false) : failAt_(failAt), throws_(throws) {}
    int StartThread(std::thread& thread, std::function<void()> body) override {
        if (++count_ == failAt_) {
            if (throws_)
                throw std::bad_alloc();
            return EAGAIN;
        }
        return EnvironmentLayer::StartThread(thread, std::move(body));
    }

private:
    std::atomic<int> count_{0};
    const int failAt_;
    const bool throws_;
};

[[gnu::noipa, gnu::no_sanitize("address", "undefined", "thread")]] HRESULT ReadNowhere() {
    static HRESULT* volatile nowhere = nullptr;
    return *nowhere;
}

// A fault at a check's first read, or a lack of memory there.
struct Trouble {
    bool outOfMemory = false;
    HRESULT expected = MakeResult(0x8004EAC5);
};
std::vector<Trouble> Troubles() {
    std::vector<Trouble> troubles{{true, MakeResult(0x8004EA64)}};
    if (kFaultsInThisProcess)
        troubles.push_back({});
    return troubles;
}

HRESULT GetInto(const Trouble& trouble) {
    if (trouble.outOfMemory)
        throw std::bad_alloc();
    return ReadNowhere();
}

class FaultyMonth : public CCFCheckValores {
public:
    static inline Trouble trouble;
    HRESULT Executa(const _REG_CF_FILTRO_CHECKPS&) override { return GetInto(trouble); }
};
constexpr FamiliaCheck kFaulty{CriaCheck<FaultyMonth>, TipoMensagem::Erro};

// Gets into trouble where a thread of a run starts another one: past the guards of the call that made the run.
class TroubleInRunThreads : public EnvironmentLayer {
public:
    explicit TroubleInRunThreads(Trouble trouble) : trouble_(trouble) {}
    int StartThread(std::thread& thread, std::function<void()> body) override {
        if (std::this_thread::get_id() != caller_)
            return GetInto(trouble_);
        return EnvironmentLayer::StartThread(thread, std::move(body));
    }

private:
    const Trouble trouble_;
    const std::thread::id caller_ = std::this_thread::get_id();
};

class CheckRun : public testing::Test {
protected:
    HRESULT Run(const _REG_CF_FILTRO_CHECKPS& filter, std::vector<std::string>* lines = nullptr,
                std::string_view companyName = TestCompany::kName) {
        CCFCheckFacade facade;
        facade.SetConexoes(&company.Server());
        CCFDadosInicializa identity = TestCompany::Identity();
        identity.SetEmpresa(companyName);
        EXPECT_EQ(facade.Inicializa(identity), S_OK);
        CCFDono<_REG_CF_LISTA_TIPO_MENSAGEMPS> list;
        const HRESULT hr = facade.Executa(filter, &list);
        for (const _REG_CF_TIPO_MENSAGEMPS& message : std::span(list.pLista, list.ulQuantidade)) {
            EXPECT_EQ(message.regTexto.ulQuantidade, strlen(message.regTexto.pListaBytes) + 1);
            if (lines != nullptr)
                lines->push_back(std::to_string(message.ucTipoMensagem) + " " + message.regTexto.pListaBytes);
        }
        if (Failed(hr)) {
            EXPECT_EQ(list.ulQuantidade, 0u);
        }
        return hr;
    }

    std::vector<std::string> Months(CCFCheckCupomFacade& coupons, HRESULT expected = S_OK,
                                    const FamiliaCheck* family = &kProbe) {
        CCFArray<CCFDadosTipoMensagem> messages;
        const _REG_CF_FILTRO_CHECKPS filter{.ucCupom = 1};
        coupons.SetConexoes(&company.Server());
        coupons.SetListaMensagens(&messages);
        coupons.SetFiltro(&filter);
        coupons.SetFamiliaMes(family);
        EXPECT_EQ(coupons.Inicializa(TestCompany::Identity()), S_OK);
        // Under the guards of a call in the host, which the threads of the run take on.
        EXPECT_EQ(ChamadaProtegida([&] { return coupons.Executa(); }), expected);
        std::vector<std::string> lines;
        for (const CCFDadosTipoMensagem& message : messages)
            lines.push_back(message.GetMensagem());
        return lines;
    }

    TestCompany company;
};

// Every file under a folder, in order.
std::vector<std::string> FilesUnder(const std::string& folder) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        files.push_back(entry.path().string());
    std::ranges::sort(files);
    return files;
}

// The check is a read, on each of its threads: on a new company, which has stored almost nothing, it reads every table
// and makes none of their files (a missing one reads as empty, or is reported missing).
TEST_F(CheckRun, EverySectionMakesNoneOfTheMissingFilesThatItReads) {
    CCFArray<CCFDadosTipoMensagem> messages;
    // The start of the master's service, which stores the defaults of its table.
    ASSERT_EQ(company.Server().ExecutaCheck({}, &messages), S_OK);
    const std::vector<std::string> before = FilesUnder(company.Folder());
    ASSERT_EQ(
        company.Server().ExecutaCheck(
            {.ucMestre = 1, .ucConexaoTalvo = 1, .ucCupom = 1, .ucIntegracao = 1, .ucMapaResumo = 1, .ucPVDAV = 1},
            &messages),
        S_OK);
    EXPECT_GT(messages.GetSize(), 50);
    EXPECT_EQ(FilesUnder(company.Folder()), before);
}

TEST_F(CheckRun, NoSectionChosenGivesAnEmptyList) {
    std::vector<std::string> lines;
    EXPECT_EQ(Run({}, &lines), S_OK);
    EXPECT_THAT(lines, IsEmpty());
    EXPECT_EQ(Run({.ucTipoExecucao = TipoExecucaoCheck::SemValoresCampos}, &lines), S_OK);
    EXPECT_THAT(lines, IsEmpty());
}

TEST_F(CheckRun, TheMasterSectionCrossesWithItsLevels) {
    std::vector<std::string> lines;
    ASSERT_EQ(Run({.ucMestre = 1}, &lines), S_OK);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines.front(), "3 Início seção MESTRE.");
    EXPECT_EQ(lines[1], "2 Início arquivo versão.");
    EXPECT_EQ(lines.back(), "3 Fim seção MESTRE.\n");
}

TEST_F(CheckRun, AnExecutionTypeThatChecksNoMonthFails) {
    EXPECT_EQ(Run({.ucCupom = 1, .ucTipoExecucao = 2}), E_UNEXPECTED);
}

TEST_F(CheckRun, AFamilyThatFailsLeavesNoList) {
    // No table of a company that has no folder can be had.
    EXPECT_EQ(Run({.ucMestre = 1}, nullptr, "NENHUMA"), Falha(Msg::EmpresaSemDiretorio));
}

TEST_F(CheckRun, ThroughTheMasterServiceAndNotInProcess) {
    CCFArray<CCFDadosTipoMensagem> messages;
    ASSERT_EQ(company.Server().ExecutaCheck({.ucMestre = 1}, &messages), S_OK);
    EXPECT_EQ(messages[0].GetMensagem(), "Início seção MESTRE.");
    messages.RemoveAll();
    company.Replica().ExecutaCheck({.ucMestre = 1}, &messages);
    EXPECT_EQ(company.Replica().GetUltimoErro()->GetCodigoErro(), 740u);
    EXPECT_TRUE(messages.IsEmpty());
}

TEST(CheckThroughTheHost, CrossesWithItsMessages) {
    TestCompany company(Host::Real);
    CCFArray<CCFDadosTipoMensagem> messages;
    ASSERT_EQ(company.Server().ExecutaCheck({.ucMestre = 1}, &messages), S_OK);
    ASSERT_GE(messages.GetSize(), 2);
    EXPECT_EQ(messages[0].GetTipoMensagem(), TipoMensagem::Cabecalho);
    EXPECT_EQ(messages[messages.GetSize() - 1].GetMensagem(), "Fim seção MESTRE.\n");
    // A run that fails gives no message.
    EXPECT_EQ(company.Server().ExecutaCheck({.ucCupom = 1, .ucTipoExecucao = 2}, &messages), E_UNEXPECTED);
    EXPECT_TRUE(messages.IsEmpty());
}

// Each error and warning that a file's walk finds names the file, across the wire too, so that a line read alone, as
// on standard error, says which file to mend. The headings name none.
TEST(CheckThroughTheHost, EachFaultOfAFileNamesTheFile) {
    TestCompany company(Host::Real);
    CCFArray<CCFDadosTipoMensagem> messages;
    ASSERT_EQ(company.Server().ExecutaCheck({.ucMestre = 1}, &messages), S_OK);
    std::vector<std::pair<std::string, std::string>> faults;
    for (const CCFDadosTipoMensagem& message : messages) {
        const bool fault =
            message.GetTipoMensagem() == TipoMensagem::Erro || message.GetTipoMensagem() == TipoMensagem::Aviso;
        if (fault)
            faults.emplace_back(message.GetArquivo(), message.GetMensagem());
        else
            EXPECT_EQ(message.GetArquivo(), "") << message.GetMensagem();
    }
    // A new company has no branch settings yet.
    EXPECT_THAT(faults, testing::Contains(testing::Pair(company.Folder() + "CFMESFIL.DAT",
                                                        std::string(TextoVerificacao::ArquivoVazio))));
}

TEST_F(CheckRun, EveryMonthFromJanuary2012AndEachLaterOneWithCoupons) {
    for (const std::string_view day : {"20260115", "20170301", "20170302", "20111231"})
        platform::ReplaceFile(company.Folder() + "CFCXCF" + std::string(day) + ".DAT", std::string(312, '\0'));
    MonthProbe::mostAtOnce = 0;
    MonthProbe::mostDescriptors = 0;
    const int before = OpenDescriptors();
    CCFCheckCupomFacade coupons;
    const auto lines = Months(coupons);
    ASSERT_EQ(lines.size(), 2 + 60 + 2u);
    EXPECT_EQ(lines.front(), "Início seção CUPOM.");
    EXPECT_EQ(lines[1], "201201");
    EXPECT_EQ(lines[60], "201612");
    EXPECT_EQ(lines[61], "201703");
    EXPECT_EQ(lines[62], "202601");
    EXPECT_EQ(lines.back(), "Fim seção CUPOM.\n");
    EXPECT_LE(MonthProbe::mostAtOnce, int(CCFCheckCupomFacade::kMesesSimultaneos));
    // A month's coupon files are fourteen: the months that are done have closed theirs.
    EXPECT_LE(MonthProbe::mostDescriptors - before, int(CCFCheckCupomFacade::kMesesSimultaneos) * 14 + 16);
    EXPECT_EQ(OpenDescriptors(), before);
    RecordProperty("most_descriptors", MonthProbe::mostDescriptors.load());
}

TEST_F(CheckRun, AMonthThatCannotStartFailsTheSectionAfterTheStartedOnes) {
    CCFCheckCupomFacade coupons;
    std::vector<std::string> lines;
    {
        FailingThreads failing(12);
        lines = Months(coupons, E_UNEXPECTED);
    }
    // The eleven that started are there; no end of section.
    ASSERT_EQ(lines.size(), 1 + 11u);
    EXPECT_EQ(lines.back(), "201211");
}

TEST_F(CheckRun, AFamilyThreadThatCannotStartFailsTheRun) {
    FailingThreads failing(2);  // the coupons' thread starts first
    EXPECT_EQ(Run({.ucMestre = 1}), E_UNEXPECTED);
}

// What ends the call's own thread while the coupon section's thread runs waits for that thread, which uses the call's
// locals, and becomes the call's answer; the host lives and the next run goes through.
TEST_F(CheckRun, TroubleOnTheCallsThreadWhileTheCouponSectionRunsWaitsForItAndBecomesTheAnswer) {
    CCFArray<CCFDadosTipoMensagem> messages;
    const auto check = [&] {
        return ChamadaProtegida(
            [&] { return company.Server().ExecutaCheck({.ucMestre = 1, .ucCupom = 1}, &messages); });
    };
    {
        FailingThreads failing(2, true);  // the coupons' thread starts first, a family's second
        EXPECT_TRUE(Failed(check()));
    }
    EXPECT_EQ(check(), S_OK);
}

TEST_F(CheckRun, TroubleOnAMonthsThreadBecomesTheSectionsResult) {
    for (const Trouble& trouble : Troubles()) {
        FaultyMonth::trouble = trouble;
        CCFCheckCupomFacade coupons;
        EXPECT_EQ(Months(coupons, trouble.expected, &kFaulty), std::vector<std::string>{"Início seção CUPOM."});
    }
    CCFCheckCupomFacade coupons;
    EXPECT_EQ(Months(coupons).size(), 2 + 60u);
}

// The coupon section's own thread, in a run that the master service makes, as the host's call does.
TEST_F(CheckRun, TroubleOnTheCouponSectionsThreadBecomesTheCallsResultAndFreesTheRun) {
    CCFArray<CCFDadosTipoMensagem> messages;
    const auto check = [&] {
        return ChamadaProtegida(
            [&] { return company.Server().ExecutaCheck({.ucMestre = 1, .ucCupom = 1}, &messages); });
    };
    for (const Trouble& trouble : Troubles()) {
        const TroubleInRunThreads threads(trouble);
        EXPECT_EQ(check(), trouble.expected);
        EXPECT_TRUE(messages.IsEmpty());
    }
    ASSERT_EQ(check(), S_OK);
    EXPECT_EQ(messages[0].GetMensagem(), "Início seção MESTRE.");
}

}  // namespace
