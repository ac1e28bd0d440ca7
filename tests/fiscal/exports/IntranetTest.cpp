#include "base/Codigos.h"
#include "base/settings/Paths.h"
#include "data/files/MsgArquivos.h"
#include "data/records/cadastro/LeituraCadastro.h"
#include "data/records/cupom/ConsultaCupom.h"
#include "data/records/maparesumo/ConsultaMapaResumo.h"
#include "data/records/mestre/CFDadosControleEmissorECF.h"
#include "data/records/mestre/CFDadosMestreFilial.h"
#include "data/records/mestre/LeituraMestre.h"
#include "fiscal/exports/ControleIntegracaoIntranetZafirela.h"
#include "platform/FileSystem.h"
#include "sim/erp/Company.h"
#include "tests/fiscal/paf/PafFixture.h"
#include "tests/support/FailingWrites.h"
#include "tests/support/TestRoot.h"

namespace {

using namespace testing;

constexpr uint32_t kStart = 20260101;

class Intranet : public PafFixture {
protected:
    void SetUp() override {
        auto settings = Make<CCFDadosParametrosIntegracaoZafirela>(
            {.ulDataInicioIntegracao = kStart, .ucHabilitarIntegracaoAutomatica = 1});
        settings.SetDiretorioGravacao(folder_);
        ASSERT_EQ(shop_.Server().GravaParametrosIntegracaoZafirela(&settings), S_OK);
    }

    // Cheese and coffee; the coffee was cancelled.
    CCFDadosCupom Sale(uint32_t coo, uint32_t day = kDay) {
        Till till = till_;
        till.day = day;
        till.products = {shop_.Item(demo::kCheese), shop_.Item(demo::kCoffee)};
        CCFDadosCupom coupon = CashCoupon(till, coo);
        coupon.GetPtrListaItem()->GetAt(1).GetDados().cSituacaoItem = SituacaoItem::Cancelado;
        return coupon;
    }

    HRESULT Export(uint32_t first, uint32_t last, bool everyCoupon, uint32_t branch = 0) {
        auto intranet = Start<CControleIntegracaoIntranetZafirela>();
        _REG_CF_FILTRO_CUPOMPS filter{
            .ulDataMovimentacaoInicial = first, .ulDataMovimentacaoFinal = last, .ulPonteiroFilial = branch};
        const HRESULT hr = intranet.EfetuaIntegracao(&filter, everyCoupon);
        written_ = intranet.GetPathArquivoGravado();
        return hr;
    }

    // The daily summary of a day, as the till's close stores it.
    void Close(uint32_t day, uint32_t crz) {
        Till till = till_;
        till.day = day;
        CCFArray<CCFDadosMapaResumo> summaries;
        summaries.Adiciona(DailySummary(till, crz));
        EXPECT_EQ(shop_.Server().GravaListaMapaResumo(&summaries), S_OK);
    }

    std::vector<std::string> Lines() const { return SeparaLinhas(platform::ReadFile(written_)); }
    std::vector<std::string> Files() const { return platform::ListFiles(folder_); }

    uint32_t LastDate() {
        CCFDadosMestreFilial settings;
        EXPECT_EQ(shop_.Server().LeMestreFilial(till_.branch, &settings, LeituraMestreFilial::Basica), S_OK);
        return settings.GetDataUltimaIntegracaoIntranetZafirela();
    }

    std::vector<uint8_t> Marks() {
        CCFArray<CCFDadosCupom> coupons;
        EXPECT_EQ(shop_.Server().BuscaCupomFiscal({.ulPonteiroFilial = till_.branch}, &coupons, 1), S_OK);
        std::vector<uint8_t> marks;
        for (const CCFDadosCupom& coupon : coupons)
            marks.push_back(coupon.GetIntegradoIntranetZafirela());
        return marks;
    }

    const std::string folder_ = TestPath("intranet");
    std::string written_;
};

TEST_F(Intranet, ExportsEachCouponWithItsLiveItemsAndPaymentsAndMarksThem) {
    CCFDadosCupom cancelled = Sale(123);
    cancelled.GetDados().cSituacao = SituacaoCupom::Cancelado;
    cancelled.GetDados().vVlrDescontoEspecial = 1.5_cy;
    cancelled.GetDados().vVlrTotalDescontosItens = 0.25_cy;
    Store(cancelled);
    Store(FullCoupon(till_, 124));

    ASSERT_EQ(Export(kStart, kDay, false, till_.branch), S_OK);
    EXPECT_EQ(ExtraiNomeArquivo(written_), "Filial_01_20260115_90000.txt");
    EXPECT_THAT(Lines(), ElementsAre("0;01;001-000123;V01;15/01/2026;20.00;1.75;S;S;;", "1;106;2.000;5.00;",
                                     "2;DIN;20.00;",  //
                                     StartsWith("0;01;001-000124;V01;15/01/2026;"), "1;106;2.000;5.00;", "2;CHQ;3.00;",
                                     "2;CRE;4.00;", StartsWith("2;DIN;"), "9;"));
    EXPECT_THAT(Marks(), Each(1));
    EXPECT_EQ(LastDate(), kDay);

    // Nothing new: no file, and the date still moves.
    ASSERT_EQ(Export(kStart, kDay + 1, false, till_.branch), S_OK);
    EXPECT_EQ(written_, "");
    EXPECT_EQ(LastDate(), kDay + 1);
    EXPECT_THAT(Files(), SizeIs(1));

    // Every coupon again; a period that starts after the last date leaves it alone.
    ASSERT_EQ(Export(kDay + 5, kDay + 9, true), S_OK);
    EXPECT_EQ(written_, "");
    ASSERT_EQ(Export(kDay, kDay, true), S_OK);
    EXPECT_THAT(Lines(), SizeIs(9));
    EXPECT_EQ(LastDate(), kDay) << "a manual export may move it back";
}

// A separator or a line end inside a stored text would shift the fields after it or cut its record in two; each
// becomes a blank, as does a NUL.
TEST_F(Intranet, ASeparatorOrALineEndInAStoredTextBecomesABlank) {
    CCFDadosCupom sale = Sale(125);
    CCFDadosCupomDadosCliente buyer;
    buyer.SetCpfCnpj("111;222\r\n3");
    sale.AdicionaCliente(buyer);
    Store(sale);
    ASSERT_EQ(Export(kStart, kDay, false, till_.branch), S_OK);
    EXPECT_THAT(Lines(), ElementsAre(EndsWith(";N;S;111 222  3;"), StartsWith("1;"), StartsWith("2;"), "9;"));
}

TEST_F(Intranet, EachDailySummaryOfABatchExportsItsDayIntoAFileOfItsOwn) {
    Store(Sale(123, kDay - 1));
    Store(Sale(124, kDay));
    CCFArray<CCFDadosMapaResumo> summaries;
    for (const uint32_t day : {kDay - 1, kDay}) {
        Till till = till_;
        till.day = day;
        summaries.Adiciona(DailySummary(till, day - kDay + 10));
    }
    ASSERT_EQ(shop_.Server().GravaListaMapaResumo(&summaries), S_OK);

    // In one second: the second file takes the next.
    EXPECT_THAT(Files(), ElementsAre("Filial_01_20260115_90000.txt", "Filial_01_20260115_90001.txt"));
    EXPECT_THAT(SeparaLinhas(platform::ReadFile(ConcatenaPath(folder_, Files()[1]))),
                ElementsAre(StartsWith("0;01;001-000124;"), StartsWith("1;"), StartsWith("2;"), "9;"));
    EXPECT_THAT(Marks(), ElementsAre(1, 1));
    EXPECT_EQ(LastDate(), kDay);

    // A summary of a day already exported does nothing.
    Store(Sale(125, kDay - 2));
    CCFArray<CCFDadosMapaResumo> late;
    Till till = till_;
    till.day = kDay - 2;
    late.Adiciona(DailySummary(till, 8));
    ASSERT_EQ(shop_.Server().GravaListaMapaResumo(&late), S_OK);
    EXPECT_THAT(Files(), SizeIs(2));
    EXPECT_THAT(Marks(), Contains(0));
}

// A branch never exported starts where its printer first opened, when that is after the integration's start; the date
// must then move with the first summary, or every later close would search and mark again all since that day.
TEST_F(Intranet, TheFirstAutomaticExportDatesABranchWhosePrinterOpenedAfterTheIntegrationsStart) {
    auto opening = Make<CCFDadosControleEmissorECF>({.ulPonteiroECF = till_.printer,
                                                     .ulNumeroCOO = 1,
                                                     .ulDataMovimentacao = kDay - 1,
                                                     .ulDataRegistro = kDay - 1,
                                                     .ulHoraRegistro = 80000,
                                                     .usTipoOperacao = TipoOperacao::AberturaDia});
    opening.SetNumeroSerial(demo::kPrinter.serial);
    ASSERT_EQ(shop_.Server().GravaControleECF(demo::kPrinter.serial, &opening), S_OK);
    ASSERT_GT(kDay - 1, kStart);

    Store(Sale(123, kDay - 1));
    Close(kDay - 1, 10);
    EXPECT_EQ(LastDate(), kDay - 1);
    Store(Sale(124, kDay));
    Close(kDay, 11);
    EXPECT_EQ(LastDate(), kDay);
    EXPECT_THAT(Files(), SizeIs(2));
    EXPECT_THAT(Marks(), ElementsAre(1, 1));
}

// Paused after its last export and started again from a later day, the integration searches from its new start, and
// the date moves with each close from there instead of staying behind the start for ever.
TEST_F(Intranet, AnIntegrationStartedAgainAfterTheLastExportDatesEachCloseFromItsNewStart) {
    const auto settings = [&](uint32_t start, uint8_t automatic) {
        auto parameters = Make<CCFDadosParametrosIntegracaoZafirela>(
            {.ulDataInicioIntegracao = start, .ucHabilitarIntegracaoAutomatica = automatic});
        parameters.SetDiretorioGravacao(folder_);
        ASSERT_EQ(shop_.Server().GravaParametrosIntegracaoZafirela(&parameters), S_OK);
    };
    Store(Sale(120, kDay - 10));
    Close(kDay - 10, 5);
    ASSERT_EQ(LastDate(), kDay - 10);
    settings(kStart, 0);
    Store(Sale(121, kDay - 5));
    Close(kDay - 5, 6);
    EXPECT_EQ(LastDate(), kDay - 10);
    settings(kDay - 2, 1);
    for (uint32_t day = kDay - 1; day <= kDay + 1; ++day) {
        Store(Sale(122 + day - kDay + 1, day));
        Close(day, 7 + day - kDay + 1);
        EXPECT_EQ(LastDate(), day);
    }
    // The coupon of the pause stays before the start, and so out of every export.
    EXPECT_THAT(Marks(), ElementsAre(1, 0, 1, 1, 1));
}

TEST_F(Intranet, AFileThatCannotBeWrittenMarksNothingAndKeepsTheDate) {
    Store(Sale(123));
    for (const auto& [failing, sync] : {std::pair{1, false}, {1, true}, {2, true}}) {
        FailingWrites writes(folder_);
        sync ? writes.FailSync(failing) : writes.FailWrite(failing);
        EXPECT_EQ(Export(kStart, kDay, false), Falha(Msg::ErroDeArquivo)) << failing << sync;
        EXPECT_THAT(Files(), IsEmpty()) << failing << sync;
    }
    EXPECT_THAT(Marks(), ElementsAre(0));
    EXPECT_EQ(LastDate(), 0u);

    // In a batch of daily summaries, the export's failure ends the batch; the summary stays written.
    CCFArray<CCFDadosMapaResumo> summaries;
    summaries.Adiciona(DailySummary(till_, 10));
    {
        FailingWrites writes(folder_);
        writes.FailWrite(1);
        EXPECT_EQ(shop_.Server().GravaListaMapaResumo(&summaries), Falha(Msg::ErroDeArquivo));
    }
    CCFArray<CCFDadosMapaResumo> stored;
    ASSERT_EQ(shop_.Server().BuscaMapaResumo({.ulDataInicial = kDay, .ulDataFinal = kDay}, &stored), S_OK);
    EXPECT_THAT(stored, SizeIs(1));
    EXPECT_THAT(Files(), IsEmpty());
    EXPECT_THAT(Marks(), ElementsAre(0));

    // A branch code cannot lead the file out of its folder.
    sim::erp::Change([](sim::erp::Json& company) {
        sim::erp::Get(company["branches"], "PonteiroFilial", demo::kMainBranch.key)["Codigo"] = "../1";
    });
    shop_.Import();
    ASSERT_EQ(Export(kStart, kDay, false), S_OK);
    EXPECT_EQ(ExtraiNomeArquivo(written_), "Filial_.._1_20260115_90000.txt");
    EXPECT_THAT(Files(), ElementsAre(ExtraiNomeArquivo(written_)));
    EXPECT_THAT(Marks(), ElementsAre(1));
}

}  // namespace
