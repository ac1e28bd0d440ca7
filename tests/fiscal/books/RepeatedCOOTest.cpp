#include "data/files/records/RegOperacao.h"
#include "tests/fiscal/books/PrinterChain.h"
#include "tests/support/fiscal/Layouts.h"

namespace {

using namespace testing;

TEST_F(RepeatedCOO, NoFileDeclaresADayThatHoldsOnePrintersCOOTwice) {
    const std::string folder = ExpectEveryFileWritten();

    const std::string day = shop_.Folder() + "CFCXCF20260115.DAT";
    const std::string bytes = platform::ReadFile(day);
    ASSERT_EQ(bytes.size(), 5 * sizeof(REG_CF_CUPOM));  // record 0 and four sales, 601 first
    platform::ReplaceFile(day, bytes + bytes.substr(sizeof(REG_CF_CUPOM), sizeof(REG_CF_CUPOM)));
    const std::string said =
        PreencheMensagem(LeTextoMensagem(Msg::COORepetidoNoPeriodo), "601", demo::kPrinter.serial, "15/01/2026");
    for (const File& file : files_) {
        std::string path;
        EXPECT_FALSE(file.generate(*this, path)) << file.name;
        EXPECT_EQ(LastMessage(), Msg::COORepetidoNoPeriodo) << file.name;
        EXPECT_EQ(shop_.Server().GetUltimoErro()->GetMensagemErro(), said) << file.name;
    }
    EXPECT_THAT(platform::ListFiles(folder), IsEmpty());
}

}  // namespace

namespace {

TEST_F(CountedCoupons, ACouponCutOffTheDayFileOrRemovedFromItsMiddleRefusesEveryFile) {
    ExpectEveryFileWritten();
    const std::string day = shop_.Folder() + "CFCXCF20260115.DAT";
    const std::string whole = platform::ReadFile(day);
    for (const auto& [coo, toTheEnd] : {std::pair(603u, true), std::pair(602u, false)}) {
        ASSERT_NO_FATAL_FAILURE(Cut(coo, toTheEnd));
        ExpectEveryFileRefuses(Msg::COOsNaoGravados, Said(Msg::COOsNaoGravados, demo::kPrinter.serial, "15/01/2026",
                                                          "CFCXCF20260115.DAT", Formata("%u", coo)));
        platform::ReplaceFile(day, whole);
    }
}

// 604 was opened and cancelled on the printer, which logs both under its COO, and is stored as a cancelled coupon that
// the files declare; the cancellation of a finished coupon is logged under the COO of its own document, 605, which
// names no coupon.
TEST_F(CountedCoupons, ACouponCancelledWhileOpenAndCutOffTheDayFileRefusesEveryFile) {
    CCFDadosCupom cancelled =
        Coupon(604, {{rice_, 1_cy, 10_cy, 7_cy, SituacaoTributaria::Tributado}}, shop_.PaymentForm(demo::kCash));
    cancelled.GetDados().cSituacao = SituacaoCupom::Cancelado;
    Store(cancelled);
    for (const uint16_t operation : {TipoOperacao::AberturaCupom, TipoOperacao::CupomCancelado})
        ASSERT_NO_FATAL_FAILURE(LogFinished(604, kDay, operation));
    ASSERT_NO_FATAL_FAILURE(LogFinished(605, kDay, TipoOperacao::CupomCancelado));
    ExpectEveryFileWritten();
    ASSERT_NO_FATAL_FAILURE(Cut(604, true));
    ExpectEveryFileRefuses(Msg::COOsNaoGravados, Said(Msg::COOsNaoGravados, demo::kPrinter.serial, "15/01/2026",
                                                      "CFCXCF20260115.DAT", "604"));
}

// The 15th's last coupon was issued ten minutes after midnight, before its reduction: the registers file of a period
// that ends on the 15th, which takes the coupons issued in it, still holds the whole day against what was counted.
TEST_F(CountedCoupons, ADayThatCrossesMidnightRefusesNoFileOfAPeriodThatEndsOnIt) {
    CCFDadosCupom late =
        Coupon(604, {{rice_, 1_cy, 10_cy, 7_cy, SituacaoTributaria::Tributado}}, shop_.PaymentForm(demo::kCash));
    late.GetDados().ulDataEmissao = 20260116;
    late.GetDados().ulHoraEmissao = 1000;
    Store(late);
    ASSERT_NO_FATAL_FAILURE(LogFinished(604, kDay));
    ExpectEveryFileWritten();
    REG_CF_PARAMETROS_REGISTROS_PAF parameters{
        .ulPonteiroFilial = branch_, .ulDataInicial = 20260101, .ulDataFinal = kDay};
    std::string path;
    EXPECT_TRUE(Run<CCFGeradorArquivoRegistrosPAF>(*this, path, &parameters, nullptr))
        << shop_.Server().GetUltimoErro()->GetMensagemErro();

    ASSERT_NO_FATAL_FAILURE(Cut(603, false));
    EXPECT_FALSE(Run<CCFGeradorArquivoRegistrosPAF>(*this, path, &parameters, nullptr));
    EXPECT_EQ(shop_.Server().GetUltimoErro()->GetMensagemErro(),
              Said(Msg::COOsNaoGravados, demo::kPrinter.serial, "15/01/2026", "CFCXCF20260115.DAT", "603"));
}

TEST_F(CountedCoupons, ACouponAfterTheReductionsLastCOORefusesEveryFile) {
    Store(Coupon(650, {{rice_, 1_cy, 1_cy, 7_cy, SituacaoTributaria::Tributado}}, shop_.PaymentForm(demo::kCash)));
    ASSERT_NO_FATAL_FAILURE(LogFinished(650, kDay));
    ExpectEveryFileRefuses(Msg::COOsForaDaReducaoZ,
                           Said(Msg::COOsForaDaReducaoZ, demo::kPrinter.serial, "15/01/2026", "650", "615"));
}

// A terminal whose clock went back stored COO 900 on the 10th, before the 15th's 601 to 603.
TEST_F(CountedCoupons, COOsStoredUnderAnEarlierDayRefuseEveryFile) {
    Till earlier = till_;
    earlier.day = 20260110;
    CCFDadosCupom coupon = CashCoupon(earlier, 900);
    ASSERT_EQ(shop_.Server().GravaCupomFiscal(&coupon), S_OK);
    ExpectEveryFileRefuses(Msg::COOAnteriorNoTempo, Said(Msg::COOAnteriorNoTempo, demo::kPrinter.serial, "601",
                                                         "15/01/2026", "900", "10/01/2026"));
}

TEST_F(CountedCoupons, ADayWhoseCouponsAreAllGoneRefusesEveryFile) {
    ExpectEveryFileWritten();
    const std::string day = shop_.Folder() + "CFCXCF20260115.DAT";
    platform::ReplaceFile(day, platform::ReadFile(day).substr(0, sizeof(REG_CF_CUPOM)));
    ExpectEveryFileRefuses(Msg::COOsNaoGravados, Said(Msg::COOsNaoGravados, demo::kPrinter.serial, "15/01/2026",
                                                      "CFCXCF20260115.DAT", "601, 602, 603"));
}

// After the 15th's reduction a technical intervention cleared the printer's working memory: on the 16th its CRO is 2
// and its CCF, GNF and GRG count again from the start, its grand total going on. That starts the log's chain again and
// refuses nothing; a CRO that then goes back, or a GNF that goes back after it, refuses every file.
TEST_F(CountedCoupons, AnInterventionStartsTheLogsCountersAgainAndACounterThatGoesBackRefusesEveryFile) {
    constexpr uint32_t kNext = 20260116;
    const CURRENCY grandTotal = day_.Summary().GetTotalizadorGeral();
    const auto log = [&](uint32_t coo, uint16_t operation, uint32_t cro, uint32_t gnf) {
        auto entry = Make<CCFDadosControleEmissorECF>({.vGrandeTotal = grandTotal,
                                                       .ulPonteiroECF = till_.printer,
                                                       .ulNumeroCOO = coo,
                                                       .ulNumeroCCF = 1,
                                                       .ulNumeroGNF = gnf,
                                                       .ulNumeroCRO = cro,
                                                       .ulNumeroGRG = 1,
                                                       .ulNumeroCRZ = day_.Summary().GetCRZ(),
                                                       .ulDataMovimentacao = kNext,
                                                       .ulDataRegistro = kNext,
                                                       .ulHoraRegistro = 80000 + coo,
                                                       .usTipoOperacao = operation});
        entry.SetNumeroSerial(demo::kPrinter.serial);
        ASSERT_EQ(shop_.Server().GravaControleECF(demo::kPrinter.serial, &entry), S_OK);
    };
    LogReductionOnce();
    ASSERT_NO_FATAL_FAILURE(log(620, TipoOperacao::ReconstituiControlePAF, 2, 2));
    ASSERT_NO_FATAL_FAILURE(log(621, TipoOperacao::AberturaDia, 2, 3));
    ExpectEveryFileWritten();
    const std::string next = shop_.Folder() + "CFCOO20260116.DAT";
    const std::string sound = Read(next);
    ASSERT_NO_FATAL_FAILURE(log(622, TipoOperacao::Suprimento, 1, 4));
    ExpectEveryFileRefuses(Msg::LogCOOForaDaSequencia,
                           Said(Msg::LogCOOForaDaSequencia, demo::kPrinter.serial, "16/01/2026", "CFCOO20260116.DAT",
                                "622", "621", "16/01/2026", "o CRO volta de 2 para 1"));
    platform::ReplaceFile(next, sound);
    ASSERT_NO_FATAL_FAILURE(log(622, TipoOperacao::Suprimento, 2, 1));
    ExpectEveryFileRefuses(Msg::LogCOOForaDaSequencia,
                           Said(Msg::LogCOOForaDaSequencia, demo::kPrinter.serial, "16/01/2026", "CFCOO20260116.DAT",
                                "622", "621", "16/01/2026", "o GNF volta de 3 para 1"));
}

// 620 was logged after the reduction's last COO and no coupon came after it: the till stopped in the middle of it.
TEST_F(CountedCoupons, ASaleCutShortRefusesNothing) {
    ASSERT_NO_FATAL_FAILURE(LogFinished(620, kDay));
    ExpectEveryFileWritten();
}

}  // namespace

namespace {

// What the printer counts beyond the stored coupons: a sale that the till began and the printer cancelled when the till
// came back, among the gross sales and cancellations alone, and a discount on a subtotal that the sale spread half and
// half over its items and the printer a cent otherwise over its totalisers.
TEST_F(SummaryFigures, WhatOnlyThePrinterCountedOrSpreadOtherwiseRefusesNothing) {
    const uint32_t cash = shop_.PaymentForm(demo::kCash);
    CCFDadosCupom cut = Coupon(604, {{rice_, 1_cy, 10_cy, 7_cy, SituacaoTributaria::Tributado}}, cash);
    cut.GetDados().cSituacao = SituacaoCupom::Cancelado;
    ASSERT_EQ(day_.Count(shop_.Server(), cut), S_OK);
    ASSERT_NO_FATAL_FAILURE(LogFinished(604, kDay, TipoOperacao::AberturaCupom));
    CCFDadosCupom spread = Coupon(605,
                                  {{coffee_, 1_cy, 10_cy, 12_cy, SituacaoTributaria::Tributado},
                                   {rice_, 1_cy, 10_cy, 7_cy, SituacaoTributaria::Tributado}},
                                  cash);
    for (CCFDadosCupomItem& item : *spread.GetPtrListaItem())
        item.GetDados().vVlrDescontoRateioEspecial = item.GetDados().vVlrDescontoRateio = 0.5_cy;
    spread.GetDados().vVlrDescontoEspecial = 1_cy;
    Settle(spread);
    Store(spread);
    ASSERT_NO_FATAL_FAILURE(LogFinished(605, kDay));
    PatchTotaliser(24.5_cy, [](REG_CF_MAPA_RESUMO_TOTALIZADOR& total) { total.vValor -= 0.01_cy; });
    PatchTotaliser(34.4_cy, [](REG_CF_MAPA_RESUMO_TOTALIZADOR& total) { total.vValor += 0.01_cy; });
    ExpectEveryFileWritten();

    // Three cents off a rate where one item shares the discount is more than the spread explains.
    PatchTotaliser(24.49_cy, [](REG_CF_MAPA_RESUMO_TOTALIZADOR& total) { total.vValor -= 0.02_cy; });
    PatchTotaliser(34.41_cy, [](REG_CF_MAPA_RESUMO_TOTALIZADOR& total) { total.vValor += 0.02_cy; });
    ExpectEveryFileRefuses(
        Msg::MapaResumoDifereDosCupons,
        Said(Msg::MapaResumoDifereDosCupons, demo::kPrinter.serial, "15/01/2026", "CFMRCAB20260115.DAT",
             "CFCXCF20260115.DAT", "o totalizador de ICMS a 7,00%", "34,43", "34,40"));
}

TEST_F(SummaryFigures, AFigureChangedInTheSummaryOrACouponCancelledAndSealedAgainRefusesEveryFile) {
    ExpectEveryFileWritten();
    const std::vector<std::string> summary = {shop_.Folder() + "CFMRTOT20260115.DAT",
                                              shop_.Folder() + "CFMRCAB20260115.DAT",
                                              shop_.Folder() + "CFCXCF20260115.DAT"};
    std::vector<std::string> whole;
    for (const std::string& file : summary)
        whole.push_back(platform::ReadFile(file));
    const struct {
        const char* damage;
        std::function<void(SummaryFigures&)> apply;
        NumeroMensagem message;
        std::string said;
    } kCases[] = {
        {"a million on T12",
         [](SummaryFigures& t) {
             t.PatchTotaliser(15_cy, [](REG_CF_MAPA_RESUMO_TOTALIZADOR& total) { total.vValor += 1'000'000_cy; });
         },
         Msg::MapaResumoNaoFecha,
         Said(Msg::MapaResumoNaoFecha, demo::kPrinter.serial, "15/01/2026", "CFMRCAB20260115.DAT", "50,90", "50,90",
              "1.000.050,90")},
        {"a bit of T07",
         [](SummaryFigures& t) {
             t.PatchTotaliser(24.9_cy, [](REG_CF_MAPA_RESUMO_TOTALIZADOR& total) { total.vValor ^= int64_t{1} << 20; });
         },
         Msg::MapaResumoNaoFecha,
         Said(Msg::MapaResumoNaoFecha, demo::kPrinter.serial, "15/01/2026", "CFMRCAB20260115.DAT", "50,90", "50,90",
              "155,7576")},
        // The printer's arithmetic holds, and no sale cut short explains cancellations beyond the coupons'.
        {"a million more sold and cancelled",
         [](SummaryFigures& t) {
             t.PatchSummary([](REG_CF_MAPA_RESUMO& summary) {
                 summary.vVendaBruta += 1'000'000_cy;
                 summary.vTotalizadorCancelamentoICMS += 1'000'000_cy;
             });
         },
         Msg::MapaResumoDifereDosCupons,
         Said(Msg::MapaResumoDifereDosCupons, demo::kPrinter.serial, "15/01/2026", "CFMRCAB20260115.DAT",
              "CFCXCF20260115.DAT", "o total de cancelamentos", "1.000.005,58", "5,58")},
        {"603 cancelled",
         [](SummaryFigures& t) {
             t.PatchCoupon(603, [](REG_CF_CUPOM& coupon) { coupon.cSituacao = SituacaoCupom::Cancelado; });
         },
         Msg::MapaResumoDifereDosCupons,
         Said(Msg::MapaResumoDifereDosCupons, demo::kPrinter.serial, "15/01/2026", "CFMRCAB20260115.DAT",
              "CFCXCF20260115.DAT", "a venda líquida", "50,90", "26,00")},
    };
    for (const auto& damage : kCases) {
        SCOPED_TRACE(damage.damage);
        ASSERT_NO_FATAL_FAILURE(damage.apply(*this));
        ExpectEveryFileRefuses(damage.message, damage.said);
        for (size_t i = 0; i < summary.size(); ++i)
            platform::ReplaceFile(summary[i], whole[i]);
    }
    ExpectEveryFileWritten();
}

}  // namespace

namespace {

TEST_F(PrinterChain, ASoundMonthOfReductionsRefusesNothing) {
    ExpectEveryFileWritten();
}

// The printer's COO passed 999999 on the 14th and counts from 1 again: no COO went back.
class WrappedCOO : public PrinterChain {
protected:
    WrappedCOO() { firstReduction_ = 999'980; }
};

TEST_F(WrappedCOO, ACOOThatWrapsIsNoBreak) {
    ExpectEveryFileWritten();
}

// The 15th reduced twice: reduction 7 closed coupons 601 to 603, and the printer, reduced again before the next date,
// counted coupon 620 under reduction 8 (COO 621). Each reduction is held against its own coupons: one of either made
// cancelled and sealed again, which leaves each summary's own arithmetic whole, refuses every file.
class ReducedTwice : public PrinterChain {
protected:
    void SetUp() override {
        PrinterChain::SetUp();
        ASSERT_NO_FATAL_FAILURE(ReduceTheFifteenthAgain(second_));
    }

    CountedDay second_;
};

TEST_F(ReducedTwice, EachReductionOfTheDayIsHeldAgainstItsOwnCoupons) {
    ExpectEveryFileWritten();
    const std::string coupons = shop_.Folder() + "CFCXCF20260115.DAT";
    const std::string whole = Read(coupons);
    for (const uint32_t coo : {603u, 620u}) {
        SCOPED_TRACE(coo);
        PatchCoupon(coo, [](REG_CF_CUPOM& coupon) { coupon.cSituacao = SituacaoCupom::Cancelado; });
        ExpectEveryFileRefusesTheDay("15/01/2026");
        EXPECT_EQ(LastMessage(), Msg::MapaResumoDifereDosCupons);
        platform::ReplaceFile(coupons, whole);
    }
    ExpectEveryFileWritten();
}

// SPED Fiscal declares each reduction of the day once, with its own figures and under it the coupons that it counted.
TEST_F(ReducedTwice, SpedFiscalDeclaresEachReductionOfTheDayWithTheCouponsItCounted) {
    LogReductionOnce();
    std::string path;
    ASSERT_TRUE(files_[0].generate(*this, path)) << LastMessage();
    const fiscal::TaxFile file(Read(path), fiscal::SpedFiscal());
    std::vector<const fiscal::Record*> reductions;
    for (const fiscal::Record* c405 : file.All("C405"))
        if ((*c405)["DT_DOC"] == "15012026")
            reductions.push_back(c405);
    ASSERT_THAT(reductions, SizeIs(2));
    const auto coupons = [&](const fiscal::Record& c405) {
        std::vector<std::string> coos;
        for (const fiscal::Record* c460 : file.Under(c405, "C460"))
            coos.push_back((*c460)["NUM_DOC"]);
        return coos;
    };
    EXPECT_EQ((*reductions[0])["CRZ"], "7");
    EXPECT_THAT(coupons(*reductions[0]), ElementsAre("601", "602", "603"));
    EXPECT_EQ((*reductions[1])["CRZ"], "8");
    EXPECT_EQ((*reductions[1])["NUM_COO_FIN"], "620");
    EXPECT_EQ((*reductions[1])["VL_BRT"], "18,50");
    EXPECT_THAT(coupons(*reductions[1]), ElementsAre("620"));
    EXPECT_NE((*reductions[0])["VL_BRT"], (*reductions[1])["VL_BRT"]);
    EXPECT_THAT(file.Problems(), IsEmpty());
}

// The books that declare each coupon with its reduction name the one that counted it.
TEST_F(ReducedTwice, EachCouponIsDeclaredWithTheReductionThatCountedIt) {
    LogReductionOnce();
    const struct {
        size_t file;  // in files_
        const fiscal::Layout& layout;
        const char* record;
    } kBooks[] = {{1, fiscal::Lfpd(), "C600"}, {2, fiscal::SefII(), "C600"}};
    for (const auto& book : kBooks) {
        SCOPED_TRACE(files_[book.file].name);
        std::string path;
        ASSERT_TRUE(files_[book.file].generate(*this, path)) << LastMessage();
        const fiscal::TaxFile file(Read(path), book.layout);
        std::map<std::string, std::string> crzOf;  // by COO
        for (const fiscal::Record* coupon : file.All(book.record))
            crzOf[coupon->operator[]("NUM_DOC")] = coupon->operator[]("CRZ");
        EXPECT_THAT(crzOf, IsSupersetOf({Pair("601", "7"), Pair("603", "7"), Pair("620", "8")}));
    }
}

// The 14th's reduction as a log kept before the conversion records it, as the closing of the day under the
// reduction's COO, is no break; a copy of the reduction's entry with no entry that records the reduction is none of
// the printer's reductions, and refuses every file.
TEST_F(PrinterChain, AReductionLoggedAsAnOlderLogDidIsNoBreakAndACopyAloneIsNone) {
    const std::string log = shop_.Folder() + "CFCOO20260114.DAT";
    const std::string whole = Read(log);
    const auto logAs = [&](uint16_t operation) {
        CCFArqRegistros<REG_CF_LOG_COO> open;
        ASSERT_EQ(open.Abrir(log, ModoArquivo::Gravacao, Criacao::Nunca), S_OK);
        REG_CF_LOG_COO entry{};
        uint32_t position = 1;
        ASSERT_EQ(open.Le(position, entry), S_OK);
        ASSERT_EQ(entry.usTipoOperacao, TipoOperacao::InformacaoMapaResumo);
        entry.usTipoOperacao = operation;
        ASSERT_EQ(open.Grava(position, entry), S_OK);
        ASSERT_EQ(open.Fechar(), S_OK);
    };
    ASSERT_NO_FATAL_FAILURE(logAs(TipoOperacao::FechamentoDia));
    ExpectEveryFileWritten();
    for (const uint16_t copy : {TipoOperacao::MapaResumoOk, TipoOperacao::FechamentoDiaOk}) {
        SCOPED_TRACE(copy);
        platform::ReplaceFile(log, whole);
        ASSERT_NO_FATAL_FAILURE(logAs(copy));
        ExpectEveryFileRefusesTheDay("14/01/2026");
        EXPECT_EQ(LastMessage(), Msg::MapaResumoSemLog);
    }
}

TEST_F(PrinterChain, WhatThePrinterCountedRemovedCutOrChangedAndSealedAgainRefusesEveryFile) {
    LogReductionOnce();
    const std::map<std::string, std::string> whole = DataFiles();
    const struct {
        const char* damage;
        std::function<void(PrinterChain&)> apply;
        const char* day;
        NumeroMensagem message;  // 0: any that names the day
    } kCases[] = {
        {"the 14th's summary removed", [](PrinterChain& t) { platform::RemoveFile(t.Summary(20260114)); }, "14/01/2026",
         Msg::MapaResumoAusente},
        {"the 14th's summary cut to its header",
         [](PrinterChain& t) {
             platform::ReplaceFile(t.Summary(20260114),
                                   Read(t.Summary(20260114)).substr(0, sizeof(REG_CF_MAPA_RESUMO)));
         },
         "14/01/2026", Msg::MapaResumoAusente},
        {"every summary file of the 14th removed", [](PrinterChain& t) { t.RemoveDay(20260114, "CFMR"); }, "14/01/2026",
         Msg::MapaResumoAusente},
        {"the whole 14th removed", [](PrinterChain& t) { t.RemoveDay(20260114); }, "15/01/2026", 0},
        {"the 15th's summary and log removed, its coupons kept",
         [](PrinterChain& t) {
             t.RemoveDay(20260115, "CFMR");
             t.RemoveDay(20260115, "CFCOO");
         },
         "", Msg::UltimoLogCOOAusente},
        {"the 15th's totalisers removed", [](PrinterChain& t) { t.RemoveDay(20260115, "CFMRTOT"); }, "15/01/2026", 0},
        {"a million on the 14th's grand total",
         [](PrinterChain& t) {
             t.Patch(20260114, [](REG_CF_MAPA_RESUMO& summary) { summary.vTotalizadorGeral += 1'000'000_cy; });
         },
         "14/01/2026", Msg::MapaResumoDifereDoLog},
        {"the 14th's CRZ made 7",
         [](PrinterChain& t) { t.Patch(20260114, [](REG_CF_MAPA_RESUMO& summary) { summary.ulCRZ = 7; }); },
         "14/01/2026", Msg::MapaResumoDifereDoLog},
        {"the 15th's CRO made 2",
         [](PrinterChain& t) { t.Patch(20260115, [](REG_CF_MAPA_RESUMO& summary) { summary.ulCRO = 2; }); },
         "15/01/2026", Msg::MapaResumoDifereDoLog},
        {"the 15th's CRZ one more, its COO of reduction one less",
         [](PrinterChain& t) {
             t.Patch(20260115, [](REG_CF_MAPA_RESUMO& summary) { ++summary.ulCRZ, --summary.ulCOOReducaoZ; });
         },
         "15/01/2026", Msg::MapaResumoSemLog},
        {"the 15th's last COO a million on, past its reduction",
         [](PrinterChain& t) {
             t.Patch(20260115, [](REG_CF_MAPA_RESUMO& summary) { summary.ulCOOFinal += 1'000'000; });
         },
         "15/01/2026", Msg::UltimoCOOAposReducaoZ},
        {"the 15th's summary stored twice",
         [](PrinterChain& t) {
             const std::string bytes = Read(t.Summary(20260115));
             platform::ReplaceFile(t.Summary(20260115), bytes + bytes.substr(sizeof(REG_CF_MAPA_RESUMO)));
         },
         "15/01/2026", Msg::MapaResumoRepetido},
    };
    ExpectEveryFileWritten();
    for (const auto& damage : kCases) {
        SCOPED_TRACE(damage.damage);
        ASSERT_NO_FATAL_FAILURE(damage.apply(*this));
        ExpectEveryFileRefusesTheDay(damage.day);
        if (damage.message != 0) {
            EXPECT_EQ(LastMessage(), damage.message);
        }
        RestoreDataFiles(whole);
    }
    ExpectEveryFileWritten();
}

}  // namespace
