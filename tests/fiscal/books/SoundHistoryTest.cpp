#include "base/text/Formata.h"
#include "base/text/Mensagens.h"
#include "data/files/CFArqRegistros.h"
#include "data/files/records/RegMapaResumo.h"
#include "data/records/mestre/CFDadosControleEmissorECF.h"
#include "fiscal/paf/MsgPAF.h"
#include "tests/fiscal/books/SmallShop.h"
#include "tests/support/fiscal/EveryBook.h"

namespace {

using namespace testing;

// The 15th of the small shop, and whether its printer's COO log holds what the printer counted: a printer that the
// system drove logs every coupon and reduction, and its control record names its last entry; one whose summaries were
// typed in from a printer that the system never drove has neither. Every tax and PAF-ECF file of January is written
// for both, and refused for the first once its log is gone.
class PrinterLog : public SmallShop {
protected:
    // The day as its printer logged it: each coupon, then the reduction with its counters.
    void LogEveryOperation() {
        for (const uint32_t coo : {601u, 602u, 603u})
            ASSERT_NO_FATAL_FAILURE(Log(coo, kDay, TipoOperacao::FinalizacaoCupom));
        ASSERT_EQ(day_.LogReduction(shop_.Server(), demo::kPrinter.serial), S_OK);
    }

    void RemoveTheLog() {
        for (const std::string& name : platform::ListFiles(shop_.Folder(), "CFCOO*.DAT"))
            platform::RemoveFile(shop_.Folder() + name);
    }

    // The day's summary typed in, as from a printer that the system never drove, which numbered none of the stored
    // coupons: those are removed, or kept as ones that the printer did number.
    void TypeTheSummary(bool keepTheCoupons) {
        CCFArqRegistros<REG_CF_MAPA_RESUMO> summaries;
        ASSERT_EQ(summaries.Abrir(shop_.Folder() + "CFMRCAB20260115.DAT", ModoArquivo::Gravacao, Criacao::Nunca), S_OK);
        REG_CF_MAPA_RESUMO summary{};
        uint32_t position = 1;
        ASSERT_EQ(summaries.Le(position, summary), S_OK);
        summary.cOrigem = OrigemMapaResumo::Outra;
        ASSERT_EQ(summaries.Grava(position, summary), S_OK);
        ASSERT_EQ(summaries.Fechar(), S_OK);
        if (!keepTheCoupons)
            for (const std::string& name : platform::ListFiles(shop_.Folder(), "CFCX*20260115.DAT"))
                platform::RemoveFile(shop_.Folder() + name);
    }

    void ExpectEveryFileWritten() {
        for (const auto& [name, write] : fiscal::EveryBook()) {
            std::string path;
            clock_.Advance(std::chrono::seconds(1));  // each names a file of its own
            EXPECT_TRUE(write(shop_.Server(), shop_.Identity(), january_, path))
                << name << ": " << shop_.Server().GetUltimoErro()->GetMensagemErro();
            EXPECT_TRUE(platform::FileExists(path)) << name;
            platform::RemoveFile(path);
        }
    }

    void ExpectEveryFileRefuses(NumeroMensagem message, const std::string& said) {
        for (const auto& [name, write] : fiscal::EveryBook()) {
            std::string path;
            clock_.Advance(std::chrono::seconds(1));
            EXPECT_FALSE(write(shop_.Server(), shop_.Identity(), january_, path)) << name;
            EXPECT_EQ(LastMessage(), message) << name;
            EXPECT_EQ(shop_.Server().GetUltimoErro()->GetMensagemErro(), said) << name;
            EXPECT_FALSE(platform::FileExists(path)) << name;
        }
    }

    static std::string Said(NumeroMensagem message, const auto&... values) {
        return PreencheMensagem(LeTextoMensagem(message), values...);
    }

    const fiscal::BookPeriod january_{.branch = till_.branch, .first = 20260101, .last = 20260131};
};

// Its control record, if any, holds only the last reduction sent to the tax office.
TEST_F(PrinterLog, APrinterThatNeverHadALogRefusesNoFile) {
    ASSERT_NO_FATAL_FAILURE(TypeTheSummary(false));
    ExpectEveryFileWritten();
    ASSERT_EQ(shop_.Server().AtualizaCRZEnvioFisco(demo::kPrinter.serial, 7, false), S_OK);
    ExpectEveryFileWritten();
}

// The whole log removed with the control record that names its last entry: what stands of the printer's day is what
// only a printer whose operations were logged leaves, its coupons and its summary read from it, or its coupons beside a
// summary typed in.
TEST_F(PrinterLog, APrinterWhoseLogAndControlRecordAreGoneRefusesEveryFile) {
    ASSERT_NO_FATAL_FAILURE(LogEveryOperation());
    ExpectEveryFileWritten();
    RemoveTheLog();
    ASSERT_TRUE(platform::RemoveFile(shop_.Folder() + "CFCTRECF.DAT"));
    const auto said = [](const std::string& what) {
        return Said(Msg::ECFSemLogCOO, demo::kPrinter.serial, "15/01/2026", "15/01/2026", "CFCOO20260115.DAT",
                    "CFCTRECF.DAT", what);
    };
    const std::string coupons = "os cupons de COO 601, 602, 603, numerados pelo ECF";
    ExpectEveryFileRefuses(
        Msg::ECFSemLogCOO,
        said(coupons + ", e o mapa resumo da Redução Z de CRZ 7 (CFMRCAB20260115.DAT), lido do ECF"));
    ASSERT_NO_FATAL_FAILURE(TypeTheSummary(true));
    ExpectEveryFileRefuses(Msg::ECFSemLogCOO, said(coupons));
}

// The whole log removed, with the control record that names its last entry: of January, or beside a later entry of
// February that still stands.
TEST_F(PrinterLog, APrinterWhoseWholeLogOfThePeriodIsGoneRefusesEveryFile) {
    ASSERT_NO_FATAL_FAILURE(LogEveryOperation());
    ExpectEveryFileWritten();
    const std::string said = Said(Msg::LogCOODoPeriodoAusente, demo::kPrinter.serial, "15/01/2026", "15/01/2026",
                                  "CFCOO20260115.DAT", "CFCTRECF.DAT");
    RemoveTheLog();
    ExpectEveryFileRefuses(Msg::LogCOODoPeriodoAusente, said);

    ASSERT_NO_FATAL_FAILURE(LogEveryOperation());
    ASSERT_NO_FATAL_FAILURE(Log(617, 20260202, TipoOperacao::AberturaDia));
    ExpectEveryFileWritten();
    platform::RemoveFile(shop_.Folder() + "CFCOO20260115.DAT");
    ExpectEveryFileRefuses(Msg::LogCOODoPeriodoAusente, said);
}

}  // namespace
