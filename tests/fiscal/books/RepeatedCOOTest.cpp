#include <cstring>
#include <functional>

#include "base/text/Formata.h"
#include "base/text/Mensagens.h"
#include "data/files/CFArqRegistros.h"
#include "data/files/records/RegCupom.h"
#include "data/files/records/RegMapaResumo.h"
#include "data/records/mestre/CFDadosControleEmissorECF.h"
#include "fiscal/books/lfpd/CFGeradorArquivoCotepe3505.h"
#include "fiscal/books/sef/CFGeradorArquivoSEFIIPE.h"
#include "fiscal/books/sped/CFGeradorArquivoCotepe0908.h"
#include "fiscal/books/sped1600/CFGeradorArquivoSped1600.h"
#include "fiscal/books/sped1600/CFGeradorArquivoSpedKRFiscal.h"
#include "fiscal/paf/CFGeradorArquivoRegistrosPAF.h"
#include "fiscal/paf/CFGeradorArquivoVendasIdentificadas.h"
#include "fiscal/paf/MsgPAF.h"
#include "tests/fiscal/books/SmallShop.h"

namespace {

using namespace testing;

// A copy of a coupon's record appended to its day file, as a restore or a copy gone wrong leaves it: every file that
// declares the day's sales would declare that coupon twice, so none of them is written or signed.
class RepeatedCOO : public SmallShop {
protected:
    struct File {
        std::string_view name;
        std::function<bool(RepeatedCOO&, std::string&)> generate;  // gives the path written
    };

    template <class Generator, class... Arguments>
    static bool Run(RepeatedCOO& test, std::string& path, const Arguments&... arguments) {
        auto generator = test.Start<Generator>();
        test.clock_.Advance(std::chrono::seconds(1));  // each attempt names a file of its own
        const bool written = generator.GerarArquivo(arguments...);
        path = generator.GetNomeArquivo();
        return written;
    }

    // Writes each file, then removes them; gives their folder.
    std::string ExpectEveryFileWritten() {
        LogReductionOnce();
        std::string folder;
        for (const File& file : files_) {
            std::string path;
            EXPECT_TRUE(file.generate(*this, path)) << file.name << " " << LastMessage();
            folder = platform::ParentFolder(path);
        }
        for (const std::string& name : platform::ListFiles(folder))
            platform::RemoveFile(folder + "/" + name);
        return folder;
    }

    // The day's reduction joins the printer's log once the day's coupons are counted, where a test logs the day.
    void LogReductionOnce() {
        if (logsTheDay_ && !reductionLogged_) {
            ASSERT_EQ(day_.LogReduction(shop_.Server(), demo::kPrinter.serial), S_OK);
        }
        reductionLogged_ = reductionLogged_ || logsTheDay_;
    }

    bool logsTheDay_ = false;
    bool reductionLogged_ = false;
    const uint32_t branch_ = till_.branch;
    const _REG_CF_PARAMETROS_COTEPE_0908PS month_{.ulDataInicial = 20260101,
                                                  .ulDataFinal = 20260131,
                                                  .ulPonteiroFilial = branch_,
                                                  .ucPerfil = PerfilCotepe0908::A};

    const std::vector<File> files_{
        {"SPED Fiscal",
         [](RepeatedCOO& t, std::string& path) {
             return Run<CCFGeradorArquivoCotepe0908>(
                 t, path,
                 CCFGeradorArquivoCotepe0908::REG_PARAMETROS{.ulPonteiroFilial = t.branch_,
                                                             .ulDataInicial = 20260101,
                                                             .ulDataFinal = 20260131,
                                                             .ucPerfil = 'A'});
         }},
        {"LFPD",
         [](RepeatedCOO& t, std::string& path) {
             return Run<CCFGeradorArquivoCotepe3505>(t, path, t.branch_, 20260101u, 20260131u);
         }},
        {"SEF II",
         [](RepeatedCOO& t, std::string& path) {
             return Run<CCFGeradorArquivoSEFIIPE>(
                 t, path,
                 REG_CF_FILTRO_SEF{.ulPonteiroFilial = t.branch_, .ulDataInicial = 20260101, .ulDataFinal = 20260131});
         }},
        {"1600", [](RepeatedCOO& t, std::string& path) { return Run<CCFGeradorArquivoSped1600>(t, path, t.month_); }},
        {"1600 KR",
         [](RepeatedCOO& t, std::string& path) { return Run<CCFGeradorArquivoSpedKRFiscal>(t, path, t.month_); }},
        {"registers",
         [](RepeatedCOO& t, std::string& path) {
             REG_CF_PARAMETROS_REGISTROS_PAF parameters{
                 .ulPonteiroFilial = t.branch_, .ulDataInicial = 20260101, .ulDataFinal = 20260131};
             return Run<CCFGeradorArquivoRegistrosPAF>(t, path, &parameters, nullptr);
         }},
        // It takes only the sales that stand, of those origins, and still refuses a day that is not whole.
        {"buyers' sales",
         [](RepeatedCOO& t, std::string& path) {
             return Run<CCFGeradorArquivoVendasIdentificadas>(t, path, t.branch_, "", CCFDataEx(202601, 0));
         }},
    };
};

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

// The printer's log of finished coupons against the coupons stored: a record gone from a day file, and COOs stored
// under a day before the COOs that they follow, are refused by every file as a COO twice is; a COO that the printer
// logged and no later coupon or reduction has passed is a sale cut short, which refuses nothing.
class CountedCoupons : public RepeatedCOO {
protected:
    void SetUp() override {
        RepeatedCOO::SetUp();
        logsTheDay_ = true;
        for (const uint32_t coo : {601u, 602u, 603u})
            ASSERT_NO_FATAL_FAILURE(LogFinished(coo, kDay));
    }

    void LogFinished(uint32_t coo, uint32_t day, uint16_t operation = TipoOperacao::FinalizacaoCupom) {
        auto entry = Make<CCFDadosControleEmissorECF>({.ulPonteiroECF = till_.printer,
                                                       .ulNumeroCOO = coo,
                                                       .ulDataMovimentacao = day,
                                                       .ulDataRegistro = day,
                                                       .ulHoraRegistro = 90000,
                                                       .usTipoOperacao = operation});
        entry.SetNumeroSerial(demo::kPrinter.serial);
        ASSERT_EQ(shop_.Server().GravaControleECF(demo::kPrinter.serial, &entry), S_OK);
    }

    // The day file without the record of `coo` and all after it, or without that one alone.
    void Cut(uint32_t coo, bool toTheEnd) {
        const std::string day = shop_.Folder() + "CFCXCF20260115.DAT";
        const std::string bytes = platform::ReadFile(day);
        for (size_t at = sizeof(REG_CF_CUPOM); at < bytes.size(); at += sizeof(REG_CF_CUPOM)) {
            REG_CF_CUPOM record;
            std::memcpy(&record, bytes.data() + at, sizeof record);
            if (record.ulNumeroCOO == coo)
                return platform::ReplaceFile(
                    day, bytes.substr(0, at) + (toTheEnd ? "" : bytes.substr(at + sizeof(REG_CF_CUPOM))));
        }
        FAIL() << "no coupon " << coo;
    }

    void ExpectEveryFileRefuses(NumeroMensagem message, const std::string& said) {
        LogReductionOnce();
        for (const File& file : files_) {
            std::string path;
            EXPECT_FALSE(file.generate(*this, path)) << file.name;
            EXPECT_EQ(LastMessage(), message) << file.name;
            EXPECT_EQ(shop_.Server().GetUltimoErro()->GetMensagemErro(), said) << file.name;
            EXPECT_FALSE(platform::FileExists(path)) << file.name;
        }
    }

    static std::string Said(NumeroMensagem message, const auto&... values) {
        return PreencheMensagem(LeTextoMensagem(message), values...);
    }
};

TEST_F(CountedCoupons, ACouponCutOffTheDayFileOrRemovedFromItsMiddleRefusesEveryFile) {
    ExpectEveryFileWritten();
    const std::string day = shop_.Folder() + "CFCXCF20260115.DAT";
    const std::string whole = platform::ReadFile(day);
    for (const auto& [coo, toTheEnd] : {std::pair(603u, true), std::pair(602u, false)}) {
        ASSERT_NO_FATAL_FAILURE(Cut(coo, toTheEnd));
        ExpectEveryFileRefuses(Msg::COOsNaoGravados,
                               Said(Msg::COOsNaoGravados, demo::kPrinter.serial, "15/01/2026", Formata("%u", coo)));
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
    ExpectEveryFileRefuses(Msg::COOsNaoGravados,
                           Said(Msg::COOsNaoGravados, demo::kPrinter.serial, "15/01/2026", "604"));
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
              Said(Msg::COOsNaoGravados, demo::kPrinter.serial, "15/01/2026", "603"));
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
    ExpectEveryFileRefuses(Msg::COOsNaoGravados,
                           Said(Msg::COOsNaoGravados, demo::kPrinter.serial, "15/01/2026", "601, 602, 603"));
}

// 620 was logged after the reduction's last COO and no coupon came after it: the till stopped in the middle of it.
TEST_F(CountedCoupons, ASaleCutShortRefusesNothing) {
    ASSERT_NO_FATAL_FAILURE(LogFinished(620, kDay));
    ExpectEveryFileWritten();
}

}  // namespace

namespace {

// The day's coupons against its daily summary, whose totalisers bear no seal and whose coupons bear a seal that anyone
// can make again: a figure changed in the summary, one bit of it flipped, or a coupon made a cancelled one and sealed
// again, is refused by every file, since each would declare figures that the printer did not count.
class SummaryFigures : public CountedCoupons {
public:
    // Rewrites the totaliser that holds `value`, as a hand outside the system would.
    void PatchTotaliser(CURRENCY value, const std::function<void(REG_CF_MAPA_RESUMO_TOTALIZADOR&)>& change) {
        const std::string file = shop_.Folder() + "CFMRTOT20260115.DAT";
        std::string bytes = platform::ReadFile(file);
        for (size_t at = sizeof(REG_CF_MAPA_RESUMO_TOTALIZADOR); at < bytes.size();
             at += sizeof(REG_CF_MAPA_RESUMO_TOTALIZADOR)) {
            REG_CF_MAPA_RESUMO_TOTALIZADOR totaliser;
            std::memcpy(&totaliser, bytes.data() + at, sizeof totaliser);
            if (totaliser.vValor != value)
                continue;
            change(totaliser);
            std::memcpy(bytes.data() + at, &totaliser, sizeof totaliser);
            return platform::ReplaceFile(file, bytes);
        }
        FAIL() << "no totaliser of " << value;
    }

    // Rewrites a day's summary through the record engine, which seals it again.
    void PatchSummary(const std::function<void(REG_CF_MAPA_RESUMO&)>& change, uint32_t day = kDay) {
        CCFArqRegistros<REG_CF_MAPA_RESUMO> open;
        ASSERT_EQ(open.Abrir(shop_.Folder() + Formata("CFMRCAB%u.DAT", day), ModoArquivo::Gravacao, Criacao::Nunca),
                  S_OK);
        REG_CF_MAPA_RESUMO summary{};
        uint32_t position = 1;
        ASSERT_EQ(open.Le(position, summary), S_OK);
        change(summary);
        ASSERT_EQ(open.Grava(position, summary), S_OK);
        ASSERT_EQ(open.Fechar(), S_OK);
    }

    // Rewrites a coupon through the record engine, which seals it again.
    void PatchCoupon(uint32_t coo, const std::function<void(REG_CF_CUPOM&)>& change) {
        CCFArqRegistros<REG_CF_CUPOM> open;
        ASSERT_EQ(open.Abrir(shop_.Folder() + "CFCXCF20260115.DAT", ModoArquivo::Gravacao, Criacao::Nunca), S_OK);
        for (uint32_t position = 1;; ++position) {
            REG_CF_CUPOM coupon{};
            ASSERT_EQ(open.Le(position, coupon), S_OK) << "no coupon " << coo;
            if (coupon.ulNumeroCOO != coo)
                continue;
            change(coupon);
            ASSERT_EQ(open.Grava(position, coupon), S_OK);
            break;
        }
        ASSERT_EQ(open.Fechar(), S_OK);
    }
};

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
    for (CCFDadosCupomItem& item : *spread.GetPtrListaItem()) {
        item.GetDados().vVlrDescontoRateioEspecial = item.GetDados().vVlrDescontoRateio = 0.5_cy;
        item.GetDados().vVlrFinalItem = 9.5_cy;
    }
    spread.GetDados().vVlrDescontoEspecial = 1_cy;
    spread.GetDados().vVlrTotalAPagar = 19_cy;
    Store(spread);
    PatchTotaliser(24.5_cy, [](REG_CF_MAPA_RESUMO_TOTALIZADOR& total) { total.vValor -= 0.01_cy; });
    PatchTotaliser(34.4_cy, [](REG_CF_MAPA_RESUMO_TOTALIZADOR& total) { total.vValor += 0.01_cy; });
    ExpectEveryFileWritten();

    // Three cents off a rate where one item shares the discount is more than the spread explains.
    PatchTotaliser(24.49_cy, [](REG_CF_MAPA_RESUMO_TOTALIZADOR& total) { total.vValor -= 0.02_cy; });
    PatchTotaliser(34.41_cy, [](REG_CF_MAPA_RESUMO_TOTALIZADOR& total) { total.vValor += 0.02_cy; });
    ExpectEveryFileRefuses(Msg::MapaResumoDifereDosCupons,
                           Said(Msg::MapaResumoDifereDosCupons, demo::kPrinter.serial, "15/01/2026",
                                "o totalizador de ICMS a 7,00%", "34,43", "34,40"));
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
         Said(Msg::MapaResumoNaoFecha, demo::kPrinter.serial, "15/01/2026", "50,90", "50,90", "1.000.050,90")},
        {"a bit of T07",
         [](SummaryFigures& t) {
             t.PatchTotaliser(24.9_cy, [](REG_CF_MAPA_RESUMO_TOTALIZADOR& total) { total.vValor ^= int64_t{1} << 20; });
         },
         Msg::MapaResumoNaoFecha,
         Said(Msg::MapaResumoNaoFecha, demo::kPrinter.serial, "15/01/2026", "50,90", "50,90", "155,7576")},
        // The printer's arithmetic holds, and no sale cut short explains cancellations beyond the coupons'.
        {"a million more sold and cancelled",
         [](SummaryFigures& t) {
             t.PatchSummary([](REG_CF_MAPA_RESUMO& summary) {
                 summary.vVendaBruta += 1'000'000_cy;
                 summary.vTotalizadorCancelamentoICMS += 1'000'000_cy;
             });
         },
         Msg::MapaResumoDifereDosCupons,
         Said(Msg::MapaResumoDifereDosCupons, demo::kPrinter.serial, "15/01/2026", "o total de cancelamentos",
              "1.000.005,58", "5,58")},
        {"603 cancelled",
         [](SummaryFigures& t) {
             t.PatchCoupon(603, [](REG_CF_CUPOM& coupon) { coupon.cSituacao = SituacaoCupom::Cancelado; });
         },
         Msg::MapaResumoDifereDosCupons,
         Said(Msg::MapaResumoDifereDosCupons, demo::kPrinter.serial, "15/01/2026", "a venda líquida", "50,90",
              "26,00")},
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

// Three days of the printer, the 13th and the 14th without sales, each closed by its reduction, which the COO log holds
// with the counters after it: CRZ 5, 6 and 7, COO of reduction 580, 590 and 616, the grand total moving on by each
// day's gross. Whatever of what the printer counted is removed, cut short or changed and sealed again, every file of
// the month is refused with a message that names the printer and the day.
class PrinterChain : public SummaryFigures {
public:
    static constexpr uint32_t kDays[] = {20260113, 20260114};

    void SetUp() override {
        SummaryFigures::SetUp();
        const _REG_CF_MAPA_RESUMOPS& last = day_.Summary().GetDados();
        const CURRENCY before = last.vTotalizadorGeral - last.vVendaBruta;
        for (uint32_t i = 0; i < 2; ++i) {
            auto summary = Make<CCFDadosMapaResumo>({.vTotalizadorGeral = before,
                                                     .ulPonteiroECF = till_.printer,
                                                     .ulPonteiroFilial = till_.branch,
                                                     .ulDataMovimentacao = kDays[i],
                                                     .ulDataEmissao = kDays[i],
                                                     .ulHoraEmissao = 200000,
                                                     .ulCRO = 1,
                                                     .ulCRZ = 5 + i,
                                                     .ulCOOReducaoZ = firstReduction_ + 10 * i,
                                                     .ulCOOInicial = firstReduction_ - 9 + 10 * i,
                                                     .ulCOOFinal = firstReduction_ - 1 + 10 * i,
                                                     .cOrigem = OrigemMapaResumo::ReducaoZ});
            uint64_t key = 0;
            ASSERT_EQ(shop_.Server().GravaMapaResumo(0, &summary, &key), S_OK);
            CountedDay reduced;
            ASSERT_EQ(reduced.Begin(shop_.Server(), summary), S_OK);
            ASSERT_EQ(reduced.LogReduction(shop_.Server(), demo::kPrinter.serial), S_OK);
        }
        // Begin stored each a second time: the chain keeps the first copy of each day.
        for (const uint32_t day : kDays) {
            const std::string file = Summary(day);
            platform::ReplaceFile(file, Read(file).substr(0, 2 * sizeof(REG_CF_MAPA_RESUMO)));
        }
    }

    std::string Summary(uint32_t day) const { return shop_.Folder() + Formata("CFMRCAB%u.DAT", day); }

    uint32_t firstReduction_ = 580;  // the COO of the 13th's reduction

    void Patch(uint32_t day, const std::function<void(REG_CF_MAPA_RESUMO&)>& change) { PatchSummary(change, day); }

    void RemoveDay(uint32_t day, std::string_view prefix = "") {
        const std::string ending = Formata("%u.DAT", day);
        for (const std::string& name : platform::ListFiles(shop_.Folder()))
            if (name.starts_with(prefix) && name.ends_with(ending))
                platform::RemoveFile(shop_.Folder() + name);
    }

    // Every file refuses, with one of the messages of the chain, naming the printer and the day.
    void ExpectEveryFileRefusesTheDay(const std::string& day) {
        LogReductionOnce();
        for (const File& file : files_) {
            std::string path;
            EXPECT_FALSE(file.generate(*this, path)) << file.name;
            const std::string said = shop_.Server().GetUltimoErro()->GetMensagemErro();
            EXPECT_THAT(said, HasSubstr(day)) << file.name;
            // Totalisers that cannot be read name no printer.
            if (LastMessage() != Msg::MapaResumoIlegivel) {
                EXPECT_THAT(said, HasSubstr(demo::kPrinter.serial)) << file.name << " " << said;
            }
            EXPECT_FALSE(platform::FileExists(path)) << file.name;
        }
    }
};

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

TEST_F(PrinterChain, WhatThePrinterCountedRemovedCutOrChangedAndSealedAgainRefusesEveryFile) {
    LogReductionOnce();
    std::map<std::string, std::string> whole;
    for (const std::string& name : platform::ListFiles(shop_.Folder()))
        if (name.ends_with(".DAT"))
            whole[name] = Read(shop_.Folder() + name);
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
        for (const std::string& name : platform::ListFiles(shop_.Folder()))
            if (name.ends_with(".DAT") && !whole.contains(name))
                platform::RemoveFile(shop_.Folder() + name);
        for (const auto& [name, bytes] : whole)
            platform::ReplaceFile(shop_.Folder() + name, bytes);
    }
    ExpectEveryFileWritten();
}

}  // namespace
