#include "base/text/Formata.h"
#include "data/files/MsgArquivos.h"
#include "data/records/integracao/CFDadosRetornoFisco.h"
#include "data/records/mestre/TransferenciaArquivos.h"
#include "data/services/integracao/ServidorIntegracao.h"
#include "platform/FileSystem.h"
#include "sim/demo/TaxOffice.h"
#include "sim/fisco/TaxOffice.h"
#include "tests/data/services/integracao/Shop.h"
#include "xml/CFGeradorXMLReducaoZFisco.h"

namespace {

using sim::fisco::Answer;
using Names = std::vector<std::string>;

class TaxOffice : public Integration {
protected:
    TaxOffice() { sim::demo::SetUpTaxOffice(shop.Identity()); }

    void Sign(uint32_t crz) {
        till.day = 20260200 + crz;
        ASSERT_EQ(server.GerarArquivoXMLReducaoZ(shop.Store(DailySummary(till, crz))), S_OK);
    }

    // Unsigned, as a terminal makes it; on the terminal or where it brings it to.
    void Generate(uint32_t crz, bool onTerminal) {
        CCFGeradorXMLReducaoZFisco generator;
        ASSERT_EQ(generator.Inicializa(shop.Identity()), S_OK);
        generator.SetUsarDiretorioLocal(onTerminal);
        ASSERT_TRUE(generator.SetDadosMapaResumo(DailySummary(till, crz)) && generator.GeraArquivoReducaoZ());
    }

    HRESULT Send(uint32_t last) { return server.EnviarArquivosXMLReducaoZ(serial, last, &answer); }

    uint32_t LastSent() {
        uint32_t crz = 0;
        EXPECT_EQ(server.LeCRZEnvioFisco(serial, &crz), S_OK);
        return crz;
    }

    Names Files(std::initializer_list<uint32_t> numbers) const {
        Names names;
        for (const uint32_t crz : numbers)
            names.push_back(Formata("REDUCAO_Z_%s_%04u.xml", serial, crz));
        return names;
    }
    Names In(const char* folder) const { return platform::ListFiles(shop.Folder() + "ReducaoZ/" + folder); }

    static std::string AcceptedEndings(size_t length) {
        std::string endings;
        for (const std::string& document : sim::fisco::Accepted())
            endings += document.substr(document.size() - length) + " ";
        return endings;
    }

    const std::string serial{demo::kPrinter.serial};
    CCFDadosRetornoFisco answer;
};

TEST_F(TaxOffice, ReductionsGoInOrderAndAGapOrARefusalStopsThem) {
    for (const uint32_t crz : {1, 2, 3, 5})
        Sign(crz);
    sim::fisco::Order({Answer::Receipt, Answer::Refusal, Answer::Unreachable});
    EXPECT_EQ(Send(5), E_FAIL);
    EXPECT_NE(answer.GetCodigoRetorno(), 0u);
    EXPECT_NE(answer.GetMensagem(), "");
    EXPECT_TRUE(Failed(Send(5)));
    EXPECT_EQ(LastSent(), 1u);
    EXPECT_EQ(In("Gerados"), Files({2, 3, 5}));

    EXPECT_EQ(Send(5), Falha(Msg::ArquivoNaoEncontrado));
    EXPECT_EQ(LastSent(), 3u);
    Sign(4);
    EXPECT_EQ(Send(4), S_OK);
    EXPECT_NE(answer.GetRecibo(), "");
    EXPECT_EQ(Send(4), S_OK);
    EXPECT_EQ(AcceptedEndings(1), "1 2 3 4 ");
    EXPECT_EQ(In("Enviados"), Files({1, 2, 3, 4}));
    EXPECT_EQ(server.EnviarArquivosXMLReducaoZ("../" + serial, 9, &answer), E_INVALIDARG);
}

TEST_F(TaxOffice, ARefusalInLatin1ReachesTheAnswerWithItsLettersWhole) {
    Sign(1);
    sim::fisco::Order({Answer::RefusalInLatin1});
    EXPECT_EQ(Send(1), E_FAIL);
    EXPECT_EQ(answer.GetCodigoRetorno(), 3001u);
    EXPECT_EQ(answer.GetMensagem(), "Documento recusado – CNPJ não cadastrado.");
    EXPECT_EQ(LastSent(), 0u);
}

TEST_F(TaxOffice, AnOlderReceiptIsNotTakenForAnAnswerThatNeverCame) {
    Sign(7);
    ASSERT_EQ(Send(7), S_OK);
    ASSERT_EQ(server.AtualizaCRZEnvioFisco(serial, 6, true), S_OK);
    ASSERT_EQ(server.GerarArquivoXMLReducaoZ(CCFChaveComposta::DoMapaResumo(till.day, 1)), S_OK);
    sim::fisco::Order({Answer::Nothing});
    EXPECT_EQ(Send(7), E_FAIL);
    EXPECT_EQ(LastSent(), 6u);
}

TEST_F(TaxOffice, SigningStartsFromTheLowestWaitingAndGoesOnAfterAFailure) {
    Generate(24, false);
    Generate(26, false);
    Sign(25);
    EXPECT_EQ(LastSent(), 23u);
    platform::ReplaceFile(shop.Folder() + "ReducaoZ/Locais/A.XML", "<a/>");
    platform::ReplaceFile(shop.Folder() + "ReducaoZ/Locais/B.txt", "");
    EXPECT_EQ(server.AssinarArquivosXMLReducaoZ(), E_INVALIDARG);
    EXPECT_EQ(In("Gerados"), Files({24, 25, 26}));
    EXPECT_EQ(Send(26), S_OK);
}

TEST_F(TaxOffice, StockFilesGoMonthByMonthAcrossTheYear) {
    const auto send = [&] { return server.EnviarArquivosXMLEstoque(shop.Branch(), 20260201, &answer); };
    EXPECT_EQ(send(), Falha(Msg::ArquivoNaoEncontrado));
    for (const uint32_t day : {20251215, 20260228})
        ASSERT_EQ(server.GerarArquivoXMLEstoque(shop.Branch(), day), S_OK);
    EXPECT_EQ(send(), Falha(Msg::ArquivoNaoEncontrado));
    ASSERT_EQ(server.GerarArquivoXMLEstoque(shop.Branch(), 20260101), S_OK);
    sim::fisco::Order({Answer::Refusal});
    EXPECT_EQ(send(), E_FAIL);
    EXPECT_EQ(sim::fisco::Accepted().size(), 1u);
    EXPECT_EQ(send(), S_OK);
    EXPECT_EQ(AcceptedEndings(10), "2025-12-01 2026-01-01 2026-02-01 ");
}

// A peer that calls the service with the record of an earlier sending gets none of it back as the answer of a run that
// stopped before it sent anything.
TEST_F(TaxOffice, ARunThatStopsEarlyAnswersWithAnEmptyRecord) {
    CServidorIntegracao service;
    ASSERT_EQ(service.Inicializa(DemoShop::Identity()), S_OK);
    char earlier[] = "recusado";
    const std::pair<const char*, std::function<HRESULT(_REG_CF_RETORNO_FISCOPS*)>> calls[] = {
        {"unknown printer", [&](auto* record) { return service.EnviarArquivosXMLReducaoZ("XX000000", 3, record); }},
        {"stock never made",
         [&](auto* record) { return service.EnviarArquivosXMLEstoque(shop.Branch(), 20260201, record); }},
    };
    for (const auto& [what, call] : calls) {
        _REG_CF_RETORNO_FISCOPS record{.ulCodigoRetorno = 215,
                                       .ulQuantBytesMensagem = sizeof earlier,
                                       .szVersao = "1.00",
                                       .szRecibo = "123456",
                                       .pBytesMensagem = earlier};
        EXPECT_TRUE(Failed(call(&record))) << what;
        const _REG_CF_RETORNO_FISCOPS empty{};
        EXPECT_EQ(std::memcmp(&record, &empty, sizeof record), 0) << what;
    }
}

TEST_F(TaxOffice, ATerminalListsItsFilesOfOneState) {
    Generate(3, true);
    std::string folder;
    CCFArray<std::string> names;
    ASSERT_EQ(shop.Replica().BuscaListaArquivosRDZFISCO(SituacaoArquivoRDZ::Gerado, &folder, &names), S_OK);
    EXPECT_EQ(names, CCFArray(Files({3})));
    EXPECT_TRUE(platform::FileExists(folder + names[0]));
    ASSERT_EQ(server.BuscaListaArquivosRDZFISCO(3, &folder, &names), S_OK);
    EXPECT_TRUE(folder.empty() && names.IsEmpty());
}

}  // namespace
