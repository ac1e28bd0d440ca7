/*
 * Runs the report service over records stored in the demo shop's server tables and compares the
 * text files that the report generator writes. A test sets the chosen fields for a report's code
 * in the simulated company, stores its coupons or other records, calls the report and reads the
 * rows back. Both the choice and the records must be in place before the call. A file begins with
 * a title line and a line of field descriptions, which are read apart from the rows. Subordinate
 * lines start with two spaces, and in them the fields of the main record are blank.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/records/cupom/CFDadosCupomMovimentoCaixa.h"
#include "data/records/mestre/CFDadosTrocaOperador.h"
#include "data/records/relatorios/CFDadosFiltroRel.h"
#include "data/services/relatorios/ServidorRelatorios.h"
#include "erp/relatorios/CFRelatorioTotalVendas.h"
#include "platform/FileSystem.h"
#include "sim/erp/Simulator.h"
#include "tests/support/FakeClock.h"
#include "tests/support/TestRoot.h"
#include "tests/support/data/DemoShop.h"
#include "tests/support/data/Documents.h"

namespace {

using sim::erp::Json;

// The rows that the generator wrote, without its title and descriptions; empty when it wrote no file.
std::vector<std::string> Rows(std::string_view file) {
    const std::string path = TestPath(file);
    std::vector<std::string> rows;
    // Reading is tried only when the file is there, so a report that wrote nothing compares as an
    // empty list.
    if (!platform::FileExists(path))
        return rows;
    const std::string text = platform::ReadFile(path);
    size_t start = 0;
    // The step moves start past the line end just found before searching again. Only text that
    // ends in a line break becomes a row; a remainder after the last one is dropped.
    for (size_t end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start = end + 2))
        rows.push_back(text.substr(start, end - start));
    // Drops the title and the descriptions. The minimum keeps the range valid when the file has
    // fewer than two lines.
    rows.erase(rows.begin(), rows.begin() + std::min<size_t>(2, rows.size()));
    return rows;
}

// The descriptions of the fields that the generator took: of the first record, then of the first subordinate line.
std::string Descriptions(std::string_view file) {
    const std::string text = platform::ReadFile(TestPath(file));
    // The descriptions are the second line, so they begin after the first line break. The file
    // must exist: unlike Rows, this does not look first.
    const size_t start = text.find("\r\n") + 2;
    return text.substr(start, text.find("\r\n", start) - start);
}

// The feeds, run by the report service in this process over the demo shop's server tables.
class Feeds : public testing::Test {
protected:
    // This is in SetUp and not in a constructor because ASSERT needs a function that can return. A
    // fatal failure here also keeps the test body from running.
    void SetUp() override { ASSERT_EQ(service.Inicializa(TestCompany::Identity()), S_OK); }

    // The fields that the user chose for a report, with detail lines.
    static void Choose(std::string_view code, const std::vector<uint16_t>& fields, bool lines = true) {
        // Replaces the whole entry for this code, so a test can choose again between two reports.
        // The order of the numbers is the order of the columns in the rows.
        sim::erp::Change([&](Json& company) {
            company["reports"][std::string(code)] = {{"layout", code}, {"fields", fields}, {"subordinateLines", lines}};
        });
    }

    // Takes the list by value, so that tests can pass a braced list while the server gets a
    // pointer to one that it may write to. A failed ASSERT leaves only this function, not the
    // test.
    void Store(CCFArray<CCFDadosCupom> coupons) { ASSERT_EQ(shop.Server().GravaListaCupomFiscal(&coupons), S_OK); }

    // Both limits are the till's day, so the range is that single day.
    _REG_CF_FILTRO_REL_CUPONS_EMITIDOSPS Day() const {
        return {.ulDataMovimentacaoInicial = till.day, .ulDataMovimentacaoFinal = till.day};
    }

    // Members are built in this order and destroyed in reverse. The till reads its keys from the
    // shop, so the shop must stand before it, and the service goes away before the shop.
    FakeClock clock;
    DemoShop shop;
    Till till{.branch = shop.Branch(),
              .printer = shop.Printer(),
              .products = {shop.Item(demo::kRice)},
              .seller = shop.Seller(),
              .condition = shop.Condition(),
              .cashForm = shop.PaymentForm(),
              .chequeForm = shop.PaymentForm(demo::kCheque),
              .cardForm = shop.PaymentForm(demo::kCreditCard)};
    CServidorRelatorios service;
};

// The form is paid in full: the amount due and the amount paid are the same.
CCFDadosCupomFormaPagamento Form(uint32_t form, uint8_t kind, CURRENCY amount) {
    return Make<CCFDadosCupomFormaPagamento>(
        {.vVlrAPagar = amount, .vVlrPago = amount, .ulPonteiroFormaPagamento = form, .cTipoPagamento = kind});
}

TEST(TotalSales, TheAveragePriceIsWeightedByItemTotalAndStaysWhenTheyCancelOut) {
    CCFRelatorioTotalVendas::REG_SUBORDINADOS total;
    total.Soma({.vVlrUnitario = 10_cy, .vVlrTotalItem = 10_cy});
    // (10 × 10 + 20 × 40) / 50 = 18. A plain average of the two prices would be 15.
    total.Soma({.vVlrUnitario = 20_cy, .vVlrTotalItem = 40_cy});
    EXPECT_EQ(total.precoMedio, 18_cy);
    // A return of the whole amount leaves nothing to divide by.
    total.Soma({.vVlrUnitario = 30_cy, .vVlrTotalItem = -50_cy});
    // With a total of 0 the average cannot be worked out, so the last one is kept.
    EXPECT_EQ(total.totalItens, 0);
    EXPECT_EQ(total.precoMedio, 18_cy);
}

TEST_F(Feeds, AServiceThatIsNotStartedRunsNoReport) {
    CServidorRelatorios idle;
    sim::erp::StartCallLog();
    // A service that was never started and one that was ended give the same code, and neither
    // reaches the ERP, as the empty log shows. The cast is needed because the literal is unsigned
    // and HRESULT is signed.
    EXPECT_EQ(idle.RelatorioCuponsEmitidos(TestPath("a.txt"), "", "", Day()), static_cast<HRESULT>(0x800407C6));
    ASSERT_EQ(service.Finaliza(), S_OK);
    EXPECT_EQ(service.RelatorioPagamentosPorCupom(TestPath("a.txt"), "", "", Day()), static_cast<HRESULT>(0x800407C6));
    EXPECT_TRUE(sim::erp::TakeCalls().empty());
    _REG_CF_FUNCAO_GENERICAPS out{};
    // This call answers that it is not implemented even on a service that was not started, so it
    // does not ask for a start first.
    EXPECT_EQ(idle.FuncaoGenerica(7, {}, &out), E_NOTIMPL);
}

// The first form takes 70.00 of the instalment of 100.00 and brings a cheque; the second asks 50.00 of it.
TEST_F(Feeds, APaymentsFormTakesAtMostWhatIsLeftOfItsInstalmentUnlessACardPaidIt) {
    // In the rows below these are the form's code, the amount taken from the instalment and the
    // cheque's amount.
    Choose("PGT", {305, 402, 501});
    // Without a card the second form gets 100 - 70 = 30 of the 50 it asks for. With a card it
    // keeps its 50, although the two then exceed the instalment.
    for (const bool card : {false, true}) {
        SCOPED_TRACE(card);
        CCFDadosCupom coupon = CashCoupon(till, card ? 2 : 1);
        auto payment = Make<CCFDadosCupomPagamento>({.vVlrTotalAPagar = 120_cy});
        payment.AdicionaParcela(Make<CCFDadosCupomParcela>({.vVlrParcela = 100_cy, .ulNroParcela = 1}));
        auto first = Form(till.chequeForm, 2, 70_cy);
        // No instalment index is given, so it is 0 and means the first instalment.
        first.AdicionaIndiceParcela(Make<CCFDadosCupomIndiceParcelaPagto>({.vVlrRecebidoParcela = 70_cy}));
        first.AdicionaDadosCheque(Make<CCFDadosCupomCheque>({.vVlrRecebido = 70_cy}));
        auto second = Form(card ? till.cardForm : till.cashForm, card ? 4 : 1, 50_cy);
        second.AdicionaIndiceParcela(Make<CCFDadosCupomIndiceParcelaPagto>({.vVlrRecebidoParcela = 50_cy}));
        if (card)
            second.AdicionaDadosTEF(Make<CCFDadosCupomTEF>({.vValorTotal = 50_cy}));
        payment.SetListaFormaPagamento({first, second});
        coupon.SetListaPagamento({payment});
        Store({coupon});

        const std::string file = card ? "card.txt" : "cash.txt";
        auto day = Day();
        // The coupon of the first round is still stored on the same day. Limiting the report to
        // one number keeps it out of the second file.
        day.ulNumeroCOOInicial = day.ulNumeroCOOFinal = coupon.GetNumeroCOO();
        ASSERT_EQ(service.RelatorioPagamentosPorCupom(TestPath(file), "", "", day), S_OK);
        // The second form's line has no cheque, and does not repeat the first form's.
        EXPECT_EQ(Rows(file),
                  (std::vector<std::string>{"CHQ;70,00;70,00", card ? "  CRE;50,00;0,00" : "  DIN;30,00;0,00"}));
    }
}

// The second index names an instalment that the payment does not have: its line shows none, not the first one's.
TEST_F(Feeds, AnIndexBeyondThePaymentsInstalmentsShowsAnEmptyInstalment) {
    Choose("PGT", {402, 403, 404});
    CCFDadosCupom coupon = CashCoupon(till, 1);
    auto payment = Make<CCFDadosCupomPagamento>({.vVlrTotalAPagar = 10_cy});
    // The payment's only instalment, at index 0. Its amount, date and number are what the second
    // row must not repeat.
    payment.AdicionaParcela(
        Make<CCFDadosCupomParcela>({.vVlrParcela = 10_cy, .ulDataVencimento = 20260410, .ulNroParcela = 1}));
    auto form = Form(till.cashForm, 1, 10_cy);
    form.AdicionaIndiceParcela(Make<CCFDadosCupomIndiceParcelaPagto>({.vVlrRecebidoParcela = 6_cy}));
    // Index 5 has no instalment behind it. The 4,00 received on it is not shown either: the row
    // has 0,00, a zero date and the number 0.
    form.AdicionaIndiceParcela(
        Make<CCFDadosCupomIndiceParcelaPagto>({.vVlrRecebidoParcela = 4_cy, .ulIndiceParcela = 5}));
    payment.SetListaFormaPagamento({form});
    coupon.SetListaPagamento({payment});
    Store({coupon});

    ASSERT_EQ(service.RelatorioPagamentosPorCupom(TestPath("pgt.txt"), "", "", Day()), S_OK);
    const std::vector<std::string> rows = Rows("pgt.txt");
    // Both rows are read by position below, so their number is asserted first.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], "6,00;10/04/2026;1");
    EXPECT_EQ(rows[1], "  0,00;00/00/0000;0");
}

TEST_F(Feeds, TheCardReportListsCardsOfEveryPaymentAndAnEntryWithoutItsRecordEmpty) {
    Choose("TEF", {101, 202, 301, 309});
    // A coupon paid without a card; it must leave no row.
    CCFDadosCupom cash = CashCoupon(till, 1);
    CCFDadosCupom twoPayments = CashCoupon(till, 2);
    auto later = Make<CCFDadosCupomPagamento>({.vVlrTotalAPagar = 5_cy});
    auto card = Form(till.cardForm, 4, 3_cy);
    card.AdicionaDadosTEF(Make<CCFDadosCupomTEF>({.vValorTotal = 3_cy, .szNSU = "000777"}));
    // The second card form of 2,00 has no TEF record. It still gets a line with the form's name,
    // but its amount is 0,00 and its last column is empty. Both cards are in a later payment than
    // the one CashCoupon made, so the report must look beyond the first.
    later.SetListaFormaPagamento({card, Form(till.cardForm, 4, 2_cy)});
    twoPayments.AdicionaPagamento(later);
    Store({cash, twoPayments});

    const _REG_CF_FILTRO_REL_TRANSACOES_TEFPS day{.ulDataMovimentacaoInicial = till.day,
                                                  .ulDataMovimentacaoFinal = till.day};
    ASSERT_EQ(service.RelatorioTransacoesTEF(TestPath("tef.txt"), "", "", day), S_OK);
    EXPECT_EQ(Rows("tef.txt"),
              (std::vector<std::string>{"10/03/2026;Cartão de Crédito;3,00;000777", "  ;Cartão de Crédito;0,00;"}));

    // The same coupons with just these two fields chosen: the report has no lines, and says so by
    // its return code.
    Choose("TEF", {101, 104});
    EXPECT_EQ(service.RelatorioTransacoesTEF(TestPath("none.txt"), "", "", day), CServidorRelatorios::kSemLinhas);
}

TEST_F(Feeds, AnOperatorWhoCannotBeReadLeavesAnEmptyColumn) {
    Choose("TRO", {109, 110, 111, 201});
    // 999 is the key of no user and, further down, of no payment form. The columns of both are
    // expected to be empty, while the current operator and the total are shown in the same row.
    auto change = Make<CCFDadosTrocaOperador>({.vGrandeTotal = 10_cy,
                                               .ulPonteiroECF = till.printer,
                                               .ulPonteiroUsuarioAnterior = 999,
                                               .ulPonteiroUsuarioAtual = 1,
                                               .ulDataTroca = till.day});
    change.AdicionaFormaPagto(Make<CCFDadosTrocaOperadorPagto>({.vValor = 1_cy, .ulPonteiroFormaPagto = 999}));
    CCFArray<CCFDadosTrocaOperador> changes{change};
    ASSERT_EQ(shop.Server().GravaListaTrocaOperador(&changes), S_OK);

    // The inner braces fill the part of the filter that holds the two dates.
    const _REG_CF_FILTRO_REL_TROCA_OPERADORPS day{{.ulDataInicial = till.day, .ulDataFinal = till.day}};
    ASSERT_EQ(service.RelatorioTrocaOperador(TestPath("tro.txt"), "", "", day), S_OK);
    EXPECT_EQ(Rows("tro.txt"), (std::vector<std::string>{";Antônio Carlos Simões;10,00;"}));
}

TEST_F(Feeds, TotalisersWithoutAMovementFieldHaveNoRowsButEndTheGenerator) {
    Choose("TOT", {102, 104});
    CCFArray<CCFDadosCupomMovimentoCaixa> movements{
        Make<CCFDadosCupomMovimentoCaixa>({100_cy, till.printer, till.day, 4})};
    ASSERT_EQ(shop.Server().GravaListaMovimentoCaixa(&movements), S_OK);
    const _REG_CF_FILTRO_REL_TOTALIZADORESPS day{{.ulDataInicial = till.day, .ulDataFinal = till.day}};
    // The log starts after the movement is stored, so it holds only the calls of the report.
    sim::erp::StartCallLog();
    EXPECT_EQ(service.RelatorioTotalizadores(TestPath("tot.txt"), "", "", day), CServidorRelatorios::kSemLinhas);
    // The generator is still ended.
    const std::vector<std::string> calls = sim::erp::TakeCalls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "ExecutaComando_Gerador"), 1);

    // The stored movement is the same; only the choice differs. With fields of the movement chosen
    // it gives its row.
    Choose("TOT", {201, 202, 203}, false);
    ASSERT_EQ(service.RelatorioTotalizadores(TestPath("tot.txt"), "", "", day), S_OK);
    EXPECT_EQ(Rows("tot.txt"), (std::vector<std::string>{"Abertura do dia;100,00;0,00"}));
}

}  // namespace

namespace {

// The positions of classes and products are numbered apart: that of the cheese's class may be the detergent's.
TEST_F(Feeds, LeavingOutOtherItemsKeepsOnlyThoseOfTheChosenClass) {
    Choose("CFE", {101, 201, 202});
    CCFDadosProdutoServico cheese;
    // Reads the stored product, because the shop hands out only its key and the class is in the
    // record.
    ASSERT_EQ(shop.Server().LeBufferProdutoServico(shop.Item(demo::kCheese), &cheese, 1), S_OK);
    const uint32_t perishables = cheese.GetDados().ulPonteiroClassificacao;
    // The test depends on this coincidence: a filter that compared the class with product keys
    // would keep the detergent too, and with other numbers that would go unnoticed.
    ASSERT_EQ(perishables, shop.Item(demo::kDetergent)) << "the demo's numbering changed";
    till.products = {shop.Item(demo::kDetergent), shop.Item(demo::kCheese)};
    Store({CashCoupon(till, 1)});

    auto filter = Day();
    filter.cDesconsiderarDemaisItens = 1;
    filter.ulPonteiroClasseProduto = perishables;
    ASSERT_EQ(service.RelatorioCuponsEmitidos(TestPath("cfe.txt"), "", "", filter), S_OK);
    // The cheese was sold second and keeps its number 0002. The items left out do not renumber the
    // rest.
    EXPECT_EQ(Rows("cfe.txt"), std::vector<std::string>{"000001;0002;106"});

    // With no product or class chosen every item is left out, and the coupon is listed alone, with an empty item:
    // as the payments report shows a coupon without payments.
    filter.ulPonteiroClasseProduto = 0;
    ASSERT_EQ(service.RelatorioCuponsEmitidos(TestPath("alone.txt"), "", "", filter), S_OK);
    EXPECT_EQ(Rows("alone.txt"), std::vector<std::string>{"000001;0000;"});
}

TEST_F(Feeds, WithoutDetailLinesEachItemIsARecordThatRepeatsItsCoupon) {
    Choose("CFE", {101, 202}, false);
    till.products = {shop.Item(demo::kRice), shop.Item(demo::kCoffee)};
    Store({CashCoupon(till, 1)});
    ASSERT_EQ(service.RelatorioCuponsEmitidos(TestPath("cfe.txt"), "", "", Day()), S_OK);
    // The coupon's number stands in both rows. With detail lines the second would be indented and
    // that column blank.
    EXPECT_EQ(Rows("cfe.txt"), (std::vector<std::string>{"000001;101", "000001;102"}));
}

TEST_F(Feeds, TotalsByRateLeaveOutCancelledItemsAndSumTheRest) {
    Choose("TAQ", {107, 201, 202, 203});
    till.products = {shop.Item(demo::kRice), shop.Item(demo::kCoffee), shop.Item(demo::kDetergent)};
    CCFDadosCupom coupon = CashCoupon(till, 1);
    // The coffee is marked as cancelled and the detergent moved to the rate of 7, so the three
    // items end up in two totals.
    coupon.GetPtrListaItem()->GetAt(1).GetDados().cSituacaoItem = 2;
    coupon.GetPtrListaItem()->GetAt(2).GetDados().vAliquota = 7_cy;
    Store({coupon});
    const _REG_CF_FILTRO_REL_TOTALIZADORES_ALIQUOTASPS day{{.ulDataInicial = till.day, .ulDataFinal = till.day}};
    ASSERT_EQ(service.RelatorioTotalizadoresAliquotas(TestPath("taq.txt"), "", "", day), S_OK);
    // The items sell at 10,00 each. The rate of 17 has only the rice, 10,00 and not 20,00, because
    // the coffee is left out. The lower rate comes first, although its item was sold last.
    EXPECT_EQ(Rows("taq.txt"), (std::vector<std::string>{"10/03/2026;T;7,00;10,00", "  ;T;17,00;10,00"}));
}

// A coupon's situation is a set of bits. The totals by rate take the issued coupons and those that became an invoice,
// and no cancelled one; the coupons report gives no change for a plain cancelled coupon only, since one that an invoice
// replaced was still paid.
TEST_F(Feeds, TotalsByRateTakeIssuedAndInvoicedCouponsAndOnlyAPlainCancelledOneGivesNoChange) {
    using namespace SituacaoCupom;
    // Each situation is paired with the row that the coupons report should give: the coupon's
    // number and the change.
    const std::pair<uint8_t, std::string> cases[] = {
        {Emitido, "000001;3,00"},    {Cancelado, "000002;0,00"},
        {NotaFiscal, "000003;3,00"}, {NotaFiscalCupomCancelado, "000004;3,00"},
        {NFCe, "000005;3,00"},
    };
    CCFArray<CCFDadosCupom> coupons;
    std::vector<std::string> rows;
    for (const auto& [situation, row] : cases) {
        // Numbers the coupons from 1 in the order of the cases, as the expected rows do.
        CCFDadosCupom coupon = CashCoupon(till, static_cast<uint32_t>(coupons.GetSize() + 1));
        // Paying 3,00 more than is due gives a change of 3,00, so a 0,00 in the row can only come
        // from the situation.
        coupon.SetVlrTotalRecebido(coupon.GetVlrTotalAPagar() + 3_cy);
        coupon.SetSituacao(situation);
        coupons.Add(coupon);
        rows.push_back(row);
    }
    Store(coupons);
    Choose("CFE", {101, 122});
    ASSERT_EQ(service.RelatorioCuponsEmitidos(TestPath("cfe.txt"), "", "", Day()), S_OK);
    EXPECT_EQ(Rows("cfe.txt"), rows);

    Choose("TAQ", {201, 202, 203});
    const _REG_CF_FILTRO_REL_TOTALIZADORES_ALIQUOTASPS day{{.ulDataInicial = till.day, .ulDataFinal = till.day}};
    ASSERT_EQ(service.RelatorioTotalizadoresAliquotas(TestPath("taq.txt"), "", "", day), S_OK);
    // The five coupons hold one rice of 10,00 each. A total of 20,00 means that two of them were
    // counted.
    EXPECT_EQ(Rows("taq.txt"), std::vector<std::string>{"T;17,00;20,00"});
}

TEST_F(Feeds, ASummaryWithoutTotalisersIsStillListed) {
    Choose("MAP", {108, 301});
    CCFDadosMapaResumo summary = DailySummary(till, 3);
    // Both lists of totalisers are emptied, so the summary has nothing to make subordinate lines
    // from.
    summary.RemoveTodosTotalizadorICMS();
    summary.RemoveTodosTotalizadorISSQN();
    CCFArray<CCFDadosMapaResumo> summaries{summary};
    ASSERT_EQ(shop.Server().GravaListaMapaResumo(&summaries), S_OK);
    const _REG_CF_FILTRO_MAPA_RESUMOPS day{.ulDataInicial = till.day, .ulDataFinal = till.day};
    ASSERT_EQ(service.RelatorioMapaResumo(TestPath("map.txt"), "", "", day), S_OK);
    // The 3 is the number given to DailySummary; the field that has no totaliser to read shows
    // 0,00.
    EXPECT_EQ(Rows("map.txt"), (std::vector<std::string>{"3;0,00"}));
}

// A product field that is not its code or name still gives a line per product, and its value.
TEST_F(Feeds, EveryProductFieldOfTotalSalesSumsPerProduct) {
    // Rice is sold twice in a coupon and there are two coupons: 4 × 10,00 = 40,00. Coffee is sold
    // once in each: 20,00.
    till.products = {shop.Item(demo::kRice), shop.Item(demo::kCoffee), shop.Item(demo::kRice)};
    Store({CashCoupon(till, 1), CashCoupon(till, 2)});
    const _REG_CF_FILTRO_REL_TOTAL_VENDASPS day{.ulDataInicial = till.day, .ulDataFinal = till.day};
    // In the last case both products show 1.01 and still have a row each. The sums go by the
    // product, not by the text in the column.
    const std::pair<uint16_t, std::vector<std::string>> cases[] = {
        {210, {"101;40,00", "102;20,00"}},
        {211, {"Arroz Agulhinha 5 kg;40,00", "Café Torrado e Moído 500 g;20,00"}},
        {212, {"1.01;40,00", "1.01;20,00"}},
    };
    for (const auto& [field, rows] : cases) {
        SCOPED_TRACE(field);
        Choose("TVE", {field, 208});
        ASSERT_EQ(service.RelatorioTotalVendas(TestPath("tve.txt"), "", "", day), S_OK);
        EXPECT_EQ(Rows("tve.txt"), rows);
    }
}

// Every number without a value is described as a value, but those of the texts.
TEST_F(Feeds, ASummaryFieldWithoutAValueIsDescribedByTheKindOfItsNumber) {
    Choose("MAP", {111, 220, 304});
    CCFArray<CCFDadosMapaResumo> summaries{DailySummary(till, 3)};
    ASSERT_EQ(shop.Server().GravaListaMapaResumo(&summaries), S_OK);
    const _REG_CF_FILTRO_MAPA_RESUMOPS day{.ulDataInicial = till.day, .ulDataFinal = till.day};
    ASSERT_EQ(service.RelatorioMapaResumo(TestPath("map.txt"), "", "", day), S_OK);
    // A description starts with the field's number. What follows differs by kind: 111 has a 1,
    // while 220 and 304 have 32.
    EXPECT_EQ(Descriptions("map.txt"), "111:1:1;220:32:1;304:32:1");
}

// The generator would take the name cut to its field, and write another file.
TEST_F(Feeds, AFileNameTooLongForTheGeneratorIsRefusedAndNothingIsWritten) {
    Store({CashCoupon(till, 1)});
    Choose("CFE", {101});
    // Taking the x off the path leaves the test directory with its separator, so a file name can
    // be appended directly.
    std::string directory = TestPath("x");
    directory.pop_back();
    // Fills directory and name up to exactly 255 characters. With .txt added they are 259, and cut
    // back to 255 they would give this very name, which is why the test looks for that file after
    // the refusal.
    const std::string name = std::string(255 - directory.size(), 'a');
    sim::erp::StartCallLog();
    EXPECT_EQ(service.RelatorioCuponsEmitidos(directory + name + ".txt", "", "", Day()), E_INVALIDARG);
    // The length is checked before the first call to the ERP, so no generator is left open by the
    // refusal.
    EXPECT_TRUE(sim::erp::TakeCalls().empty());
    EXPECT_FALSE(platform::FileExists(directory + name));

    // A name that fits whole is taken.
    EXPECT_EQ(service.RelatorioCuponsEmitidos(directory + name, "", "", Day()), S_OK);
    EXPECT_EQ(Rows(name), std::vector<std::string>{"000001"});
}

}  // namespace
