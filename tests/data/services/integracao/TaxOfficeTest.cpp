#include "base/settings/Paths.h"
#include "base/text/Formata.h"
#include "data/files/MsgArquivos.h"
#include "data/records/cadastro/LeituraCadastro.h"
#include "data/records/integracao/CFDadosRetornoFisco.h"
#include "data/records/mestre/TransferenciaArquivos.h"
#include "data/services/integracao/ServidorIntegracao.h"
#include "platform/FileSystem.h"
#include "sim/demo/TaxOffice.h"
#include "sim/fisco/TaxOffice.h"
#include "tests/support/FailingWrites.h"
#include "tests/data/services/integracao/Shop.h"
#include "xml/CFGeradorXMLReducaoZFisco.h"

namespace {

using sim::fisco::Answer;
using Names = std::vector<std::string>;

class TaxOffice : public Integration {
protected:
    TaxOffice() { sim::demo::SetUpTaxOffice(shop.Identity()); }

    // The printer's daily summary of that CRZ, on a day of its own without sales, as the terminal's synchronisation
    // brings it: what the printer counted holds, so the sending is held up by nothing but what a test does.
    uint64_t Summarise(uint32_t crz) { return Summarise(20260200 + crz, crz); }
    uint64_t Summarise(uint32_t day, uint32_t crz) {
        till.day = day;
        return shop.Store(Summary(crz));
    }
    CCFDadosMapaResumo Summary(uint32_t crz, CURRENCY grandTotal = kGrandTotal) const {
        CCFDadosMapaResumo summary = CountedSummary(till, crz);
        summary.SetTotalizadorGeral(grandTotal);
        return summary;
    }

    static constexpr CURRENCY kGrandTotal = 5000_cy;

    void Sign(uint32_t crz) { ASSERT_EQ(server.GerarArquivoXMLReducaoZ(Summarise(crz)), S_OK); }

    // Unsigned, as a terminal makes it from the summary that it stores; on the terminal or where it brings it to.
    // Signed too, as the server signs it.
    void Generate(uint32_t crz, bool onTerminal) { Generate(Summary(crz), onTerminal, false); }
    void Generate(const CCFDadosMapaResumo& summary, bool onTerminal, bool sign) {
        CCFGeradorXMLReducaoZFisco generator;
        ASSERT_EQ(generator.Inicializa(shop.Identity()), S_OK);
        generator.SetUsarDiretorioLocal(onTerminal);
        ASSERT_TRUE(generator.SetDadosMapaResumo(summary) && generator.GeraArquivoReducaoZ());
        ASSERT_TRUE(!sign || generator.AssinaArquivo());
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

    // The CRZ of each reduction that the tax office took, in order.
    static std::vector<uint32_t> AcceptedReductions() {
        std::vector<uint32_t> numbers;
        for (const std::string& document : sim::fisco::Accepted())
            numbers.push_back(static_cast<uint32_t>(std::stoul(document.substr(document.rfind(' ') + 1))));
        return numbers;
    }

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

TEST_F(TaxOffice, SigningGoesOnAfterAFailureAndMovesNoProgress) {
    for (const uint32_t crz : {24, 26}) {
        Summarise(crz);
        Generate(crz, false);
    }
    Sign(25);
    EXPECT_EQ(LastSent(), 0u);
    platform::ReplaceFile(shop.Folder() + "ReducaoZ/Locais/A.XML", "<a/>");
    platform::ReplaceFile(shop.Folder() + "ReducaoZ/Locais/B.txt", "");
    EXPECT_EQ(server.AssinarArquivosXMLReducaoZ(), E_INVALIDARG);
    EXPECT_EQ(In("Gerados"), Files({24, 25, 26}));
    EXPECT_EQ(LastSent(), 0u);
    EXPECT_EQ(Send(26), S_OK);
    EXPECT_THAT(AcceptedReductions(), testing::ElementsAre(24, 25, 26));
}

// A printer that never sent starts from its first reduction that the server knows, and each goes once, in order,
// whether its file was signed, left generated on the server or on the terminal, or never made at all.
TEST_F(TaxOffice, EveryReductionOfThePrinterGoesOnceFromItsFirstWhereverItsFileLies) {
    for (const uint32_t crz : {3, 4, 5, 6})
        Summarise(crz);
    Generate(4, true);
    Generate(5, false);
    Sign(6);
    EXPECT_EQ(Send(6), S_OK);
    EXPECT_THAT(AcceptedReductions(), testing::ElementsAre(3, 4, 5, 6));
    EXPECT_EQ(In("Enviados"), Files({3, 4, 5, 6}));
    EXPECT_THAT(In("Gerados"), testing::IsEmpty());
    EXPECT_THAT(In("Locais"), testing::IsEmpty());
    EXPECT_THAT(platform::ListFiles(PathDentroDe(GetPathArquivosEletronicos(TestCompany::kName), "ReducaoZ/Locais/")),
                testing::IsEmpty());
    EXPECT_EQ(LastSent(), 6u);
    EXPECT_EQ(Send(6), S_OK);
    EXPECT_EQ(sim::fisco::Accepted().size(), 4u);

    // A reduction that the server has neither a summary nor a file of holds back those after it, and says so.
    Summarise(8);
    EXPECT_EQ(Send(8), Falha(Msg::ArquivoNaoEncontrado));
    EXPECT_EQ(answer.GetMensagem(),
              "A Redução Z de CRZ 0007 do ECF " + serial +
                  " não foi enviada ao Fisco: o servidor não tem o seu mapa resumo nem o seu arquivo. As Reduções Z "
                  "seguintes esperam por ela. Sincronize o terminal deste ECF com o servidor e repita o envio.");
    EXPECT_EQ(LastSent(), 6u);
    Summarise(7);
    EXPECT_EQ(Send(8), S_OK);
    EXPECT_THAT(AcceptedReductions(), testing::ElementsAre(3, 4, 5, 6, 7, 8));
}

// After CRZ 9999 the printer counts again from 1: the new round's reductions are pending and go after 9999, in order and
// once each, and the files and receipts of the round before that bear their names stay apart from theirs.
TEST_F(TaxOffice, ANewRoundOfTheCRZAfter9999GoesInOrderOnceAndKeepsTheRoundBeforeApart) {
    const std::string folder = shop.Folder() + "ReducaoZ/";
    const std::string earlier = Files({1})[0], receipt = Formata("RECIBO_%s_0001.xml", serial);
    platform::CreateFolders(folder + "Enviados/");
    platform::CreateFolders(folder + "Recibos/");
    platform::ReplaceFile(folder + "Enviados/" + earlier, "<the round before/>");
    platform::ReplaceFile(folder + "Recibos/" + receipt, "<its receipt/>");
    Summarise(20260301, 9998);
    Summarise(20260302, 9999);
    EXPECT_EQ(Send(9999), S_OK) << answer.GetMensagem();
    EXPECT_EQ(LastSent(), 9999u);
    Summarise(20260303, 1);
    Summarise(20260304, 2);
    EXPECT_EQ(Send(2), S_OK) << answer.GetMensagem();
    EXPECT_EQ(LastSent(), 2u);
    EXPECT_EQ(Send(2), S_OK);
    EXPECT_EQ(Send(9999), S_OK);
    EXPECT_THAT(AcceptedReductions(), testing::ElementsAre(9998, 9999, 1, 2));
    // A CRZ of the round before, stored as sent by a terminal, moves nothing back.
    ASSERT_EQ(server.AtualizaCRZEnvioFisco(serial, 9999, false), S_OK);
    EXPECT_EQ(LastSent(), 2u);
    EXPECT_EQ(In("Enviados"), Files({1, 2, 9998, 9999}));
    EXPECT_NE(platform::ReadFile(folder + "Enviados/" + earlier), "<the round before/>");
    EXPECT_EQ(platform::ReadFile(folder + "Enviados/Anteriores/1/" + earlier), "<the round before/>");
    EXPECT_EQ(platform::ReadFile(folder + "Recibos/Anteriores/1/" + receipt), "<its receipt/>");
    EXPECT_NE(platform::ReadFile(folder + "Recibos/" + receipt), "<its receipt/>");
}

// A signed file that a failed move left behind, or a generated one, of the round before 9999 bears the name of the new
// round's reduction of its CRZ: it is told by its day and grand total from the new round's summary, the latest of its
// CRZ, set aside with the receipt of the one that went, and never sent for the new one, which goes from its own
// summary, or without one by being older than the reduction before it.
TEST_F(TaxOffice, AFileOfTheRoundBeforeLeftByTheNameOfANewReductionIsSetAsideAndNeverSent) {
    const std::string folder = shop.Folder() + "ReducaoZ/";
    const std::string terminal = PathDentroDe(GetPathArquivosEletronicos(TestCompany::kName), "ReducaoZ/Locais/");
    const std::string receipt = Formata("RECIBO_%s_0001.xml", serial);
    // The round before's CRZ 1 and one half a round on, whose summaries the server still holds, went long ago.
    till.day = 20190101;
    shop.Store(Summary(5000, 3000_cy));
    till.day = 20120104;
    shop.Store(Summary(1, 1000_cy));
    ASSERT_EQ(server.AtualizaCRZEnvioFisco(serial, 9997, true), S_OK);
    Generate(Summary(1, 1000_cy), false, true);
    till.day = 20120105;
    Generate(Summary(2, 2000_cy), true, false);
    platform::CreateFolders(folder + "Recibos/");
    platform::ReplaceFile(folder + "Recibos/" + receipt, "<its receipt/>");
    const std::string staleSigned = platform::ReadFile(folder + "Gerados/" + Files({1})[0]);
    const std::string staleGenerated = platform::ReadFile(terminal + Files({2})[0]);
    Summarise(20260301, 9998);
    Summarise(20260302, 9999);
    ASSERT_EQ(Send(9999), S_OK) << answer.GetMensagem();
    Summarise(20260303, 1);
    Summarise(20260304, 2);
    EXPECT_EQ(Send(2), S_OK) << answer.GetMensagem();
    EXPECT_THAT(AcceptedReductions(), testing::ElementsAre(9998, 9999, 1, 2));
    EXPECT_EQ(In("Enviados"), Files({1, 2, 9998, 9999}));
    for (const auto& [crz, day] : {std::pair{1u, "2026-03-03"}, {2u, "2026-03-04"}})
        EXPECT_THAT(platform::ReadFile(folder + "Enviados/" + Files({crz})[0]),
                    testing::HasSubstr(Formata("<DataReferencia>%s</DataReferencia>", day)))
            << crz;
    EXPECT_EQ(platform::ReadFile(folder + "Gerados/Anteriores/1/" + Files({1})[0]), staleSigned);
    EXPECT_EQ(platform::ReadFile(folder + "Recibos/Anteriores/1/" + receipt), "<its receipt/>");
    EXPECT_EQ(platform::ReadFile(terminal + "Anteriores/1/" + Files({2})[0]), staleGenerated);
    EXPECT_THAT(In("Gerados"), testing::IsEmpty());

    // Without its summary, a reduction goes from a file of its printer and CRZ that is not older than the reduction
    // before it; an older one is set aside as well.
    till.day = 20260305;
    Generate(Summary(3), false, true);
    till.day = 20120106;
    Generate(Summary(4, 3000_cy), false, true);
    EXPECT_EQ(Send(4), Falha(Msg::ArquivoNaoEncontrado));
    EXPECT_EQ(answer.GetMensagem(), "A Redução Z de CRZ 0004 do ECF " + serial +
                                        " não foi enviada ao Fisco: o servidor não tem o seu mapa resumo nem o seu "
                                        "arquivo. As Reduções Z seguintes esperam por ela. Sincronize o terminal deste "
                                        "ECF com o servidor e repita o envio.");
    EXPECT_THAT(AcceptedReductions(), testing::ElementsAre(9998, 9999, 1, 2, 3));
    EXPECT_EQ(LastSent(), 3u);
    EXPECT_THAT(platform::ReadFile(folder + "Gerados/Anteriores/1/" + Files({4})[0]),
                testing::HasSubstr("<DataReferencia>2012-01-06</DataReferencia>"));
    EXPECT_THAT(In("Gerados"), testing::IsEmpty());
}

// A printer's reductions run from its first to its last however many it made, also past half a round of its CRZ.
TEST_F(TaxOffice, APrintersReductionsRunFromItsFirstToItsLastOverMoreThanHalfARound) {
    Summarise(20120104, 1);
    Summarise(20190101, 3000);
    Summarise(20260301, 6000);
    CCFDadosEmissorECF printer;
    ASSERT_EQ(server.LeEmissorECF(till.printer, &printer, LeituraCadastro::Cabecalho), S_OK);
    ReducoesDoECF reductions;
    ASSERT_EQ(LeReducoesDoECF(server, printer, &reductions), S_OK);
    EXPECT_EQ(reductions.primeiro, 1u);
    EXPECT_EQ(reductions.ultimo, 6000u);
}

// A printer that never sent sends from its first reduction, the oldest, however many lie after it: here that one
// goes, and the next, whose summary is missing, holds back the rest and says so.
TEST_F(TaxOffice, APrinterThatNeverSentSendsFromItsFirstOverMoreThanHalfARound) {
    Summarise(20190101, 3000);
    Summarise(20260301, 8001);
    EXPECT_EQ(Send(8001), Falha(Msg::ArquivoNaoEncontrado));
    EXPECT_THAT(answer.GetMensagem(), testing::StartsWith("A Redução Z de CRZ 3001 do ECF " + serial));
    EXPECT_THAT(AcceptedReductions(), testing::ElementsAre(3000));
    EXPECT_EQ(LastSent(), 3000u);
}

// A file that cannot be built is told by the reduction that waits, and nothing after it goes.
TEST_F(TaxOffice, AReductionWhoseFileCannotBeBuiltHoldsBackTheRest) {
    for (const uint32_t crz : {1, 2})
        Summarise(crz);
    {
        FailingWrites disk(shop.Folder() + "ReducaoZ/");
        disk.FailWrite(1, {.lasting = true});
        EXPECT_TRUE(Failed(Send(2)));
    }
    EXPECT_THAT(answer.GetMensagem(),
                testing::StartsWith("A Redução Z de CRZ 0001 do ECF " + serial +
                                    " não foi enviada ao Fisco: o seu arquivo não pôde ser gerado ou assinado ("));
    EXPECT_THAT(sim::fisco::Accepted(), testing::IsEmpty());
    EXPECT_EQ(LastSent(), 0u);
    EXPECT_EQ(Send(2), S_OK);
    EXPECT_THAT(AcceptedReductions(), testing::ElementsAre(1, 2));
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
