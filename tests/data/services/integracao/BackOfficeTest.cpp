// Invoices, tax files, and what the ERP's own programs ask of the shop.

#include <functional>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "base/settings/Paths.h"
#include "data/files/MsgArquivos.h"
#include "data/records/cupom/StatusIntegracaoCupom.h"
#include "data/records/mestre/CFDadosMestre.h"
#include "data/records/mestre/FlagCadastro.h"
#include "data/records/notafiscal/CFDadosNotaFiscal.h"
#include "data/records/notafiscal/ConsultaNotaFiscal.h"
#include "data/records/pvdav/ConsultaPVDAV.h"
#include "data/services/integracao/MsgIntegracao.h"
#include "fiscal/paf/MsgPAF.h"
#include "platform/FileSystem.h"
#include "rules/MsgVenda.h"
#include "sim/erp/BackOffice.h"
#include "tests/data/services/integracao/Shop.h"

namespace {

using sim::erp::Order;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Gives each test the two sides of one shop: `office` hands over and asks as the ERP's programs
// do, with the ERP's keys, while `server` and `shop` show what was stored, under the shop's own.
// Many tests write through one side and check through the other, so a wrong translation of keys
// shows.
class BackOffice : public Integration {
protected:
    // Reads the coupon again at each call, so two results compared tell whether its link has moved
    // to another invoice. It takes the first link only.
    uint64_t Link(uint64_t coupon) { return shop.Coupon(coupon).GetNotaFiscal(0).GetChaveCompostaIntegracao(); }

    // Comes to 2 x 24,90 = 49,80, the amount from which the totals and instalments expected below
    // are worked out. Change the price or the quantity and those figures must follow.
    static Order TwoBagsOfRice() {
        return {.items = {{.Quantidade = 2_cy, .VlrUnitario = 24.90_cy, .PonteiroProdutoServico = demo::kRice.key}}};
    }

    // With the ERP's own discount and surcharge over the condition's.
    static Order TwoBagsOfRiceOn(uint32_t number, uint32_t condition, CURRENCY discount, CURRENCY surcharge) {
        Order order = TwoBagsOfRice();
        order.number = number;
        order.condition = condition;
        order.conditionDiscount = discount;
        order.conditionSurcharge = surcharge;
        return order;
    }

    // The ERP reads instalments back as zeros; the shop's own reading has them.
    CCFArray<CCFDadosPVDAV> PreSales() {
        // Each call reads all the pre-sales of the shop anew. The tests that store several in a
        // row take the last one as the document just stored.
        CCFArray<CCFDadosPVDAV> documents;
        EXPECT_EQ(server.BuscaPVDAV({.cTipoPVDAV = TipoPVDAV::PreVenda}, &documents, LeituraPVDAV::Completa), S_OK);
        return documents;
    }

    sim::erp::BackOffice office{shop.Identity()};
    // HandOver writes here the key of the document that it stored, by which LePvDavFromChave reads
    // it back.
    uint32_t reference = 0;
    CCFDonoERP<REG_DF_PVDAV_V08> stored;
};

TEST_F(BackOffice, AnInvoiceIsIssuedOnceFoundAndUndone) {
    const uint64_t coupon = shop.Store(CashCoupon(till, 1));
    ASSERT_EQ(server.GeraNotaFiscal(coupon), S_OK);
    const uint64_t first = Link(coupon);
    // One refusal only: the next GeraNotaFiscal uses it up, and the call after that goes through
    // to the ERP.
    sim::erp::Inject({.call = "GeraNotaFiscal", .complaint = {.code = 321}, .times = 1});
    EXPECT_EQ(server.GeraNotaFiscal(coupon), Falha(321));
    ASSERT_EQ(server.GeraNotaFiscal(coupon), S_OK);
    // The same link as after the first call: asking again for a coupon that has its invoice
    // succeeds without making a second one.
    EXPECT_EQ(Link(coupon), first);
    EXPECT_EQ(shop.Coupon(coupon).GetSituacao(), SituacaoCupom::NotaFiscal);

    // Only the integration key is set, so the search must find the invoice by the coupon's link
    // alone.
    const _REG_CF_FILTRO_NOTA_FISCALPS filter{.ulChaveCompostaIntegracao = first};
    CCFArray<CCFDadosNotaFiscal> invoices;
    ASSERT_EQ(server.BuscaListaNotaFiscal(&filter, &invoices), S_OK);
    ASSERT_EQ(invoices.size(), 1u);
    EXPECT_EQ(invoices[0].GetItem(1).GetDados().ulPonteiroProdutoServico, shop.Item(demo::kShirtMediumWhite));

    // Taken while this invoice is the last in the ERP's list. After the coupon is invoiced again
    // the last one would be another, and the second cancellation below needs the number of the
    // first.
    const uint32_t issued = sim::erp::Inspect()["invoices"].back()["PonteiroNotaFiscal"];
    ASSERT_EQ(office.CancelInvoice(issued), S_OK);
    EXPECT_EQ(shop.Coupon(coupon).GetSituacao(), SituacaoCupom::Emitido);
    ASSERT_EQ(server.GeraNotaFiscal(coupon), S_OK);
    EXPECT_NE(Link(coupon), first);
    // Cancels the first invoice a second time, when the coupon is already linked to a later one.
    // The call is answered with success but must leave the coupon's new state alone.
    ASSERT_EQ(office.CancelInvoice(issued), S_OK);
    EXPECT_EQ(shop.Coupon(coupon).GetSituacao(), SituacaoCupom::NotaFiscal) << "the later invoice was undone";
}

TEST_F(BackOffice, ARefusedNFCeLeavesTheCouponAndGivesUpItsRecord) {
    CCFDadosCupom sale = CashCoupon(till, 1);
    sale.SetTipoOrigem(OrigemVenda::NotaAvulsa);
    const uint64_t coupon = shop.Store(sale);
    // Storing a coupon of this origin sends none to the ERP; it is first issued by GeraNFCe below.
    EXPECT_TRUE(sim::erp::Received("coupon").empty());
    sim::erp::Inject({.call = "GeraNFCe", .times = 1});
    EXPECT_EQ(server.GeraNFCe(coupon), sim::erp::kRefused);
    EXPECT_EQ(shop.Coupon(coupon).GetSituacao(), SituacaoCupom::Emitido);

    ASSERT_EQ(server.GeraNFCe(coupon), S_OK);
    EXPECT_EQ(shop.Coupon(coupon).GetSituacao(), SituacaoCupom::NFCe);
    // Position 2, because the refused attempt had taken the first and its place is not given out
    // again.
    EXPECT_EQ(sim::erp::Inspect()["invoices"].back()["document"],
              Json({{"position", 2}, {"month", 2139}, {"operation", 57}}));
}

// A refusal without a result answers its message number as a failure, 0x80040000 for a block of zeros, and the coupon
// stays as it was.
TEST_F(BackOffice, ARefusalWithoutAResultAnswersItsMessageNumber) {
    const uint64_t coupon = shop.Store(CashCoupon(till, 1));
    // Both ways of issuing go through the same checks. One coupon serves all four rounds, since
    // each refusal must leave it Emitido and so ready for the next.
    const std::pair<const char*, std::function<HRESULT()>> issues[] = {
        {"GeraNotaFiscal", [&] { return server.GeraNotaFiscal(coupon); }},
        {"GeraNFCe", [&] { return server.GeraNFCe(coupon); }},
    };
    for (const auto& [call, issue] : issues) {
        // Zero is the edge: a complaint without a number must still come out as a failure and not
        // be taken for S_OK.
        for (const uint32_t code : {0u, 321u}) {
            sim::erp::Inject({.call = call, .complaint = {.code = code}, .times = 1});
            EXPECT_EQ(issue(), Falha(code)) << call;
            EXPECT_EQ(shop.Coupon(coupon).GetSituacao(), SituacaoCupom::Emitido) << call;
        }
    }
}

TEST_F(BackOffice, FetchesWholeCouponsByItsOwnKeys) {
    shop.Store(FullCoupon(till, 1));
    // Only the second coupon is sold with the small blue shirt alone. It shares the product asked
    // for below but not its grade, so the filter has to look at both.
    till.products = {shop.Item(demo::kShirtSmallBlue)};
    shop.Store(CashCoupon(till, 2));
    CCFDonoERP<REG_DF_LISTA_CUPOM_V09> found, none;
    ASSERT_EQ(office.FetchCoupons(
                  {.PonteiroECF = demo::kPrinter.key, .PonteiroProduto = demo::kShirt.key, .Grade = {2, 4}}, found),
              S_OK);
    ASSERT_EQ(found->Quantidade, 1u);
    const REG_DF_CUPOM_V09& coupon = found->Lista[0];
    EXPECT_EQ(coupon.Origem.PosicaoTalvo, 1u);
    EXPECT_EQ(coupon.PonteiroVendedor, demo::kSeller.key);
    // The count of bytes includes the closing null, hence the one added to the expected text.
    // Building the string from the count checks the count as well as the words.
    EXPECT_EQ(std::string(coupon.Mensagem, coupon.QtdBytesMensagem), std::string("Obrigado pela preferência") + '\0');
    EXPECT_STREQ(coupon.ListaDadosCliente->Municipio, "São José");
    EXPECT_STREQ(coupon.ListaItens[1].Complemento, "Complemento 2");
    EXPECT_EQ(coupon.ListaItens[1].ListaLotes->PonteiroLoteES, 2u);
    EXPECT_STREQ(coupon.ListaPagamentos->ListaFormas[0].ListaCheques->NomeTitular, "João da Conceição");
    EXPECT_STREQ(coupon.ListaPagamentos->ListaFormas[1].ListaTEF->NSU, "000451");

    // A search that finds nothing is a success with an empty list, not a failure.
    EXPECT_EQ(office.FetchCoupons({.PonteiroCliente = 999}, none), S_OK);
    EXPECT_EQ(none->Quantidade, 0u);
    // Without any key there is nothing to read: the call succeeds and the caller's record keeps
    // what it held, here the 7.
    REG_DF_CUPOM_V09 untouched{.NumeroCOO = 7};
    EXPECT_EQ(office.Service().LePonteirosCupomFiscalEx({}, &untouched, LeituraCupom::Completa), S_OK);
    EXPECT_EQ(untouched.NumeroCOO, 7u);
}

TEST_F(BackOffice, APreSaleIsStoredWithItsDiscountAndInstalmentsAndReadBack) {
    clock.Set({2027, 1, 10, 9, 0, 0});
    Order order = TwoBagsOfRice();
    order.condition = demo::kTwoInstalments.key;
    order.form = demo::kCheque.key;
    // 49,80 less 1,795 is 48,005, and the amount to pay is kept in whole cents as 48,00. The
    // instalments of 40 and 8 add up to just that; with another sum they would give way to the
    // condition's, as the next test shows.
    order.discount = 1.795_cy;
    order.instalments = {{40_cy, 20270201}, {8_cy, 20270301}};
    ASSERT_EQ(office.HandOver(order, &reference), S_OK);
    // Two numbers in one: 1 above the low twelve bits and 2149 within them, 6245 in all. The lower
    // one follows the clock set above: it is ten more than the month expected of the NFC-e of
    // March 2026, and January 2027 is ten months later.
    EXPECT_EQ(reference, 1u << 12 | 2149);

    ASSERT_EQ(office.Service().LePvDavFromChave(reference, stored.Get(), LeituraPVDAV::Completa), S_OK);
    EXPECT_EQ(stored->VlrTotalAPagar, 48_cy);
    EXPECT_EQ(stored->PonteiroCliente, demo::kCustomer.key);
    EXPECT_EQ(stored->PonteiroTabelaPrecoServico, demo::kServicePrices.key);
    EXPECT_EQ(stored->PonteiroFormaPagto, demo::kCheque.key);
    CCFArray<CCFDadosPVDAV> documents;
    ASSERT_EQ(server.BuscaPVDAV({.cTipoPVDAV = TipoPVDAV::PreVenda}, &documents, LeituraPVDAV::Completa), S_OK);
    EXPECT_EQ(documents[0].GetParcela(1).GetVlrParcela(), 8_cy);
    EXPECT_EQ(documents[0].GetParcela(1).GetDataVencimento(), 20270301u);

    // The same order is handed over again and `reference` now names this later document. One of
    // another number is stored after it, so that a search which merely took the newest document
    // would be caught.
    ASSERT_EQ(office.HandOver(order, &reference), S_OK);
    ++order.number;
    uint32_t other = 0;
    ASSERT_EQ(office.HandOver(order, &other), S_OK);
    --order.number;
    CCFDonoERP<REG_DF_PVDAV_V08> latest;
    // The number was put back first, for Origin() must name the order handed over twice. Of its
    // two documents the later one is to be found.
    ASSERT_EQ(office.Service().LePvDavFromQuemGerou(order.Origin(), latest.Get(), LeituraPVDAV::Cabecalho), S_OK);
    EXPECT_EQ(latest->Referencia, reference);
}

// Instalments of the ERP that add up to another amount than the document's would bill the customer for it.
TEST_F(BackOffice, InstalmentsThatDoNotAddUpToTheAmountGiveWayToTheConditions) {
    clock.Set({2027, 1, 10, 9, 0, 0});
    Order order = TwoBagsOfRice();
    order.condition = demo::kTwoInstalments.key;
    // 40 + 10 is 50,00, twenty cents above the document's 49,80.
    order.instalments = {{40_cy, 20270201}, {10_cy, 20270301}};
    ASSERT_EQ(office.HandOver(order, &reference), S_OK);
    CCFArray<CCFDadosPVDAV> documents;
    ASSERT_EQ(server.BuscaPVDAV({.cTipoPVDAV = TipoPVDAV::PreVenda}, &documents, LeituraPVDAV::Completa), S_OK);
    ASSERT_EQ(documents.size(), 1u);
    const CCFDadosPVDAV& document = documents[0];
    ASSERT_EQ(document.GetQuantidadeParcela(), 2);
    EXPECT_EQ(document.GetParcela(0).GetVlrParcela() + document.GetParcela(1).GetVlrParcela(), 49.80_cy);
    EXPECT_EQ(document.GetVlrTotalAPagar(), 49.80_cy);
    // The date shows that the whole instalment was replaced by the condition's, not just its
    // amount corrected.
    EXPECT_NE(document.GetParcela(1).GetDataVencimento(), 20270301u);
}

// An ERP's instalment that falls due on a day that no calendar has is refused as any document's is, and stores nothing.
TEST_F(BackOffice, InstalmentsDueOnADayThatNoCalendarHasAreRefused) {
    clock.Set({2027, 1, 10, 9, 0, 0});
    Order order = TwoBagsOfRice();
    order.condition = demo::kTwoInstalments.key;
    order.form = demo::kCheque.key;
    order.discount = 1.795_cy;
    // 31 February and a thirteenth month. The amounts are 40 + 8 = 48,00 as in the order that is
    // stored above, so the date is the one reason left for a refusal.
    for (const uint32_t due : {20270231u, 20271301u}) {
        order.instalments = {{40_cy, 20270201}, {8_cy, due}};
        EXPECT_EQ(office.HandOver(order, &reference), Falha(Msg::VencimentoForaDoCalendario)) << due;
    }
    CCFArray<CCFDadosPVDAV> documents;
    ASSERT_EQ(server.BuscaPVDAV({.cTipoPVDAV = TipoPVDAV::PreVenda}, &documents, LeituraPVDAV::Completa), S_OK);
    EXPECT_EQ(documents.size(), 0u);
}

// The ERP's condition discount or surcharge changes the amount to pay after the condition has cut its instalments.
TEST_F(BackOffice, TheConditionsInstalmentsAddUpToTheERPsAmountToPay) {
    struct Case {
        uint32_t condition;
        CURRENCY discount, surcharge, toPay;
        std::vector<CURRENCY> instalments;
    };
    // The total is 49,80 less the discount plus the surcharge, cut in two. 49,79 does not halve
    // into whole cents, and the odd one goes to the first instalment: 24,90 and 24,89. In the last
    // case the ERP's zeros replace the discount that the condition has of its own, so 49,80 stays
    // whole.
    const Case cases[] = {
        {demo::kTwoInstalments.key, 5_cy, 0, 44.80_cy, {22.40_cy, 22.40_cy}},
        {demo::kTwoInstalments.key, 0, 3_cy, 52.80_cy, {26.40_cy, 26.40_cy}},
        {demo::kTwoInstalments.key, 0.01_cy, 0, 49.79_cy, {24.90_cy, 24.89_cy}},
        {demo::kAtOnceWithDiscount.key, 0, 0, 49.80_cy, {49.80_cy}},
    };
    for (const Case& c : cases) {
        // The order's number is the case's place in the array, from 1. This needs `c` to be a
        // reference: the address of a copy would not lie within `cases`.
        const Order order =
            TwoBagsOfRiceOn(static_cast<uint32_t>(&c - cases + 1), c.condition, c.discount, c.surcharge);
        ASSERT_EQ(office.HandOver(order, &reference), S_OK);
        const CCFArray<CCFDadosPVDAV> documents = PreSales();
        ASSERT_FALSE(documents.IsEmpty());
        const CCFDadosPVDAV& document = documents[documents.size() - 1];
        EXPECT_EQ(document.GetVlrTotalAPagar(), c.toPay) << order.number;
        std::vector<CURRENCY> instalments;
        for (const CCFDadosPVDAVParcela& instalment : document.GetRefListaParcela())
            instalments.push_back(instalment.GetVlrParcela());
        EXPECT_EQ(instalments, c.instalments) << order.number;
    }
}

// Whatever the ERP's amounts, a document is stored only with instalments of value that add up to its amount to pay; a
// negative discount or surcharge of the ERP would be the other one under its name.
TEST_F(BackOffice, ADocumentIsStoredOnlyWithInstalmentsThatAddUpAndAmountsThatAreNotNegative) {
    struct Case {
        uint32_t condition;
        CURRENCY discount, surcharge, special;
        HRESULT result;
    };
    constexpr uint32_t two = demo::kTwoInstalments.key, four = demo::kWithInterest.key;
    // The edges lie where the amount left no longer gives each instalment a cent. In two parts,
    // 49,80 - 49,77 = 0,03 still does, 0,01 leaves one part empty, and zero or less is refused as
    // a total before that. In four parts, 0,06 is enough.
    const Case cases[] = {
        {two, 0.03_cy, 0, 0, S_OK},
        {two, 49.77_cy, 0, 0, S_OK},
        {two, 49.79_cy, 0, 0, Falha(Msg::ParcelaSemValor)},
        {two, 49.80_cy, 0, 0, Falha(Msg::TotalAPagarInvalido)},
        {two, 60_cy, 0, 0, Falha(Msg::TotalAPagarInvalido)},
        {two, 0, 0.01_cy, 0, S_OK},
        {two, 0, 0, 0.01_cy, S_OK},
        {four, 0.01_cy, 0, 0, S_OK},
        {four, 0, 3_cy, 0, S_OK},
        {four, 49.74_cy, 0, 0, S_OK},
        // Four instalments of a cent each are more than 0,03.
        {four, 49.77_cy, 0, 0, Falha(Msg::ParcelaSemValor)},
        {two, -5_cy, 0, 0, Falha(Msg::DescontoNegativo)},
        {two, 0, -5_cy, 0, Falha(Msg::AcrescimoNegativo)},
        {two, 0, 0, -5_cy, Falha(Msg::DescontoNegativo)},
    };
    size_t stored = 0;
    for (const Case& c : cases) {
        Order order = TwoBagsOfRiceOn(static_cast<uint32_t>(&c - cases + 1), c.condition, c.discount, c.surcharge);
        // The order's own discount, apart from the one that replaces the condition's. Both lower
        // the amount to pay, and neither may be negative.
        order.discount = c.special;
        EXPECT_EQ(office.HandOver(order, &reference), c.result) << order.number;
        const CCFArray<CCFDadosPVDAV> documents = PreSales();
        // Adds one to the expected count when the case is to succeed, and nothing when it is
        // refused, so a refused document that was stored all the same is noticed at once. The
        // macro evaluates the expression once, so the count moves once a case.
        ASSERT_EQ(documents.size(), stored += c.result == S_OK) << order.number;
        // After a refusal the last document is that of an earlier case, with other amounts.
        if (c.result != S_OK)
            continue;
        const CCFDadosPVDAV& document = documents[documents.size() - 1];
        CURRENCY sum = 0;
        for (const CCFDadosPVDAVParcela& instalment : document.GetRefListaParcela()) {
            EXPECT_GT(instalment.GetVlrParcela(), 0) << order.number;
            sum += instalment.GetVlrParcela();
        }
        EXPECT_EQ(sum, document.GetVlrTotalAPagar()) << order.number;
        EXPECT_EQ(document.GetVlrTotalAPagar(), 49.80_cy - c.discount + c.surcharge - c.special) << order.number;
    }
}

TEST_F(BackOffice, AServiceOrderKeepsItsObjectAndTakesTheCompanysPayment) {
    CCFDadosMestre settings;
    ASSERT_EQ(server.LeMestre(&settings), S_OK);
    settings.SetPonteiroCondicaoPagto(shop.Condition());
    settings.SetPonteiroFormaPagto(shop.PaymentForm(demo::kCheque));
    // The company's condition and form must be saved before the order comes, since it is handed
    // over with neither.
    ASSERT_EQ(server.GravaMestre(&settings), S_OK);
    Order order = TwoBagsOfRice();
    // Zero in both leaves the choice to the shop's settings. They were set with the shop's keys,
    // and the document read back below must name them by the ERP's.
    order.condition = order.form = 0;
    order.repair = {.PonteiroEquipamento = demo::kFreezer.key,
                    .PonteiroMarca = 111,
                    .PonteiroModelo = 112,
                    .TipoItemConserto = TipoItemConserto::Equipamento,
                    .NumeroSerie = "SN-77"};
    ASSERT_EQ(office.HandOver(order, &reference), S_OK);

    ASSERT_EQ(office.Service().LePvDavFromChave(reference, stored.Get(), LeituraPVDAV::Completa), S_OK);
    ASSERT_TRUE(stored->EhOrdemServico);
    // Compares the whole record byte for byte, so the fields that the order left at zero must come
    // back as zero too.
    EXPECT_EQ(std::memcmp(stored->InfoOS, &*order.repair, sizeof *order.repair), 0);
    EXPECT_EQ(stored->PonteiroCondicaoPagto, demo::kAtOnce.key);
    EXPECT_EQ(stored->PonteiroFormaPagto, demo::kCheque.key);
}

TEST_F(BackOffice, IsToldWhatTheShopLacksAndStoresNothingOfIt) {
    Order order = TwoBagsOfRice();
    order.customer = 999;
    const REG_DF_PVDAV_ITEM_V08 unknown{
        .Quantidade = 1_cy, .VlrUnitario = 1_cy, .PonteiroProdutoServico = demo::kShirt.key, .Grade = {2}};
    // The unknown item goes in twice, yet the list of missing products below must name it once.
    order.items.insert(order.items.end(), 2, unknown);
    // The service order above uses 111 as a brand and 112 as a model. Here 111 is given for the
    // model too.
    order.repair = {.PonteiroMarca = 111, .PonteiroModelo = 111};
    CCFDonoERP<REG_DF_RETORNO_CONSISTE_PVDAV_V09> check;
    ASSERT_EQ(office.Service().ConsisteRegistroPVDAV(order.Record(), check.Get()), S_OK);
    // Three bits in one answer, 0x800, 0x80 and 0x10: the check goes on past the first thing it
    // misses and reports them together.
    EXPECT_EQ(check->Ausentes, 0x890u);
    ASSERT_EQ(check->Quantidade, 1u);
    EXPECT_EQ(check->Lista[0], (REG_DF_PRODUTO_AUSENTE_V09{demo::kShirt.key, {2}}));

    order.repair.reset();
    EXPECT_EQ(office.HandOver(order, &reference), Falha(Msg::ClienteNaoImportado));
    // With the customer put right the order must still fail, now for its unknown items.
    order.customer = demo::kCustomer.key;
    EXPECT_TRUE(Failed(office.HandOver(order, &reference)));
    // A record marked as a service order but without the object to repair is refused as a bad
    // argument.
    EXPECT_EQ(office.Service().GravaOrdemServico({.EhOrdemServico = 1}, &reference), E_INVALIDARG);
    EXPECT_TRUE(sim::erp::Received("preSale").empty());
}

TEST_F(BackOffice, StartsTheAutomaticImportOnlyWhenItIsDue) {
    // ImportarDadosTalvo answers S_OK whether it imports or not, so only the calls that reach the
    // ERP tell. The log is started afresh each time, and the sellers' list is looked for because
    // the settings below ask for sellers alone.
    const auto imports = [&] {
        sim::erp::StartCallLog();
        EXPECT_EQ(office.Service().ImportarDadosTalvo(), S_OK);
        return std::ranges::count(sim::erp::TakeCalls(), "GetListaVendedores") != 0;
    };
    EXPECT_FALSE(imports());
    CCFDadosMestre settings;
    ASSERT_EQ(server.LeMestre(&settings), S_OK);
    settings.GetDados().ucHabilitaAtualizacaoAutomaticaTalvo = 1;
    settings.GetDados().usMinutosEntreAtualizaAutomaticaTalvo = 10;
    settings.GetDados().ulFlagAtualizacaoAutomaticaTalvo = FlagCadastro::Vendedores;
    ASSERT_EQ(server.GravaMestre(&settings), S_OK);
    EXPECT_TRUE(imports());
    // At ten minutes exactly the import is not yet due; it runs once more than the interval has
    // passed. The refusal to run does not restart the count, so one minute more is enough.
    clock.Advance(std::chrono::minutes(10));
    EXPECT_FALSE(imports());
    clock.Advance(std::chrono::minutes(1));
    EXPECT_TRUE(imports());
}

TEST_F(BackOffice, TaxFilesListTheBranchsDocumentsAndComeToThisMachine) {
    shop.Store(CashCoupon(till, 1));
    CCFDadosCupom typed = CashCoupon(till, 77);
    // A typed sale belongs to no daily summary, so the file must list it under its own heading and
    // not below the printer's.
    typed.SetTipoOrigem(OrigemVenda::TelaRVM);
    shop.Store(typed);
    shop.Store(DailySummary(till, 1));
    // The branch goes in by the shop's key and comes out in the file's name and text as 11, the
    // ERP's. The 3, 2 and 1 differ from one another so that two of them exchanged would show in
    // the text.
    _REG_CF_PARAMETROS_CONVENIO_5795PS request{20260301, 20260331, shop.Branch(), 3, 2, 1, "LAUDO1"};
    std::string path;
    ASSERT_EQ(server.GerarArquivoConvenio5795(&request, &path, false), S_OK);
    EXPECT_EQ(path, PathDentroDe(GetPathArquivosEletronicos("LOJA"), "Convenio5795_11_20260301_20260331.txt"));
    EXPECT_EQ(platform::ReadFile(path),
              "Talvo simulado: em lugar do arquivo do Convênio 57/95 (Sintegra) que o Talvo grava no leiaute oficial, "
              "a lista do que ele recebeu, para leitura.\r\n"
              "Filial de chave 11 no Talvo, de 01/03/2026 a 31/03/2026, laudo LAUDO1\r\n"
              "Convênio 3, natureza 2, finalidade 1\r\n"
              "Redução Z de CRZ 0001 do ECF de chave 101 no Talvo, em 10/03/2026: venda bruta 1.000,00, líquida "
              "950,00\r\n"
              "  Cupom de COO 000001, de 10/03/2026: 2 itens, 20,00\r\n"
              "Vendas digitadas\r\n"
              "  Cupom de COO 000077, de 10/03/2026: 2 itens, 20,00\r\n");

    // The documents stored above are the main branch's, so no daily summary may appear for this
    // one. Here the last argument is true and the file has an EAD line; the text above, made with
    // false, has none.
    const _REG_CF_PARAMETROS_COTEPE_0908PS other{20260301, 20260331, shop.Branch(demo::kSecondBranch), 'A'};
    ASSERT_EQ(server.GerarArquivoCotepe0908(&other, &path, true), S_OK);
    EXPECT_THAT(platform::ReadFile(path),
                AllOf(StartsWith("Talvo simulado: em lugar do arquivo do Ato COTEPE/ICMS 09/08 (SPED Fiscal)"),
                      HasSubstr("Perfil A"), Not(HasSubstr("Redução")), HasSubstr("\nEAD")));

    sim::erp::Inject({.call = "GeraArquivoConvenio5795", .complaint = sim::erp::Complaint::Refusal("Mês aberto.")});
    EXPECT_TRUE(Failed(server.GerarArquivoConvenio5795(&request, &path, false)));
    EXPECT_EQ(server.GetUltimoErro()->GetMensagemErro(), "Mês aberto.");
    // No branch at all, so there is no ERP key to translate it to.
    request.ulPonteiroFilial = 0;
    EXPECT_EQ(server.GerarArquivoConvenio5795(&request, &path, false), E_FAIL);
}

// The documents are made ready before the branch is translated, so a coupon that cannot be given to the ERP answers
// its own failure, also when the branch has no ERP pointer; only then is a branch without one E_FAIL.
TEST_F(BackOffice, ATaxFileAnswersTheFailureOfItsDocumentsBeforeThatOfItsBranch) {
    const uint64_t coupon = shop.Store(CashCoupon(till, 1));
    shop.Store(DailySummary(till, 1));
    // The coupon names an integration record that is not there.
    _REG_CF_CUPOM_FISCAL_STATUS_INTEGRACAO_ITEMPS items[2]{};
    _REG_CF_CUPOM_FISCAL_STATUS_INTEGRACAOPS nowhere{
        .ulChaveCompostaCupomFiscal = coupon,
        .ulChaveCompostaIntegracao = CCFChaveComposta::DaIntegracao(202603, 99),
        .ulQuantItens = 2,
        .pListaItemps = items};
    // The update is accepted although record 99 does not exist. The failure comes only when the
    // tax files need the coupon, and then as the end of the file reached in looking for the
    // record.
    ASSERT_EQ(server.AtualizaStatusIntegracaoCupomFiscal({&nowhere, 1}), S_OK);
    std::string path;
    // The branch of key 0 would be E_FAIL by itself; the same answer for both shows that the
    // documents are dealt with first.
    for (const uint32_t branch : {shop.Branch(), 0u}) {
        _REG_CF_PARAMETROS_CONVENIO_5795PS sintegra{20260301, 20260331, branch, 3, 2, 1, "LAUDO1"};
        const _REG_CF_PARAMETROS_COTEPE_0908PS sped{20260301, 20260331, branch, 'A'};
        EXPECT_EQ(server.GerarArquivoConvenio5795(&sintegra, &path, false), Falha(Msg::FimDeArquivo)) << branch;
        EXPECT_EQ(server.GerarArquivoCotepe0908(&sped, &path, false), Falha(Msg::FimDeArquivo)) << branch;
    }
}

// A tax file whose documents fail to read in the host reaches the caller with the number of the service that failed,
// as the host's error record names it, and not with the integration's.
TEST_F(BackOffice, ATaxFileThatFailsInAnotherServiceKeepsThatServicesNumber) {
    shop.Store(DailySummary(till, 1));
    // The summary's own day: the typed sales of the period and the summary's coupons both meet it.
    ASSERT_EQ(mkfifo((shop.Folder() + "CFCXCF20260310.DAT").c_str(), 0600), 0);
    _REG_CF_PARAMETROS_CONVENIO_5795PS sintegra{20260301, 20260331, shop.Branch(), 3, 2, 1, "LAUDO1"};
    const _REG_CF_PARAMETROS_COTEPE_0908PS sped{20260301, 20260331, shop.Branch(), 'A'};
    std::string path;
    for (const bool convenio : {true, false}) {
        EXPECT_EQ(convenio ? server.GerarArquivoConvenio5795(&sintegra, &path, false)
                           : server.GerarArquivoCotepe0908(&sped, &path, false),
                  Falha(Msg::NaoEhArquivo));
        EXPECT_EQ(server.GetUltimoErro()->GetCodigoServidor(), CodigoServidor::CupomFiscal) << convenio;
        EXPECT_EQ(server.GetUltimoErro()->GetHr(), Falha(Msg::NaoEhArquivo)) << convenio;
    }
}

// A peer of the host may hand the service an error record of an earlier call: a tax file made without a failure leaves
// none of it there.
TEST_F(BackOffice, ATaxFileMadeForAPeerLeavesNoEarlierErrorInItsRecord) {
    shop.Store(DailySummary(till, 1));
    // Called directly and not through `server`, because the test must hand over the error record
    // itself.
    CServidorIntegracao service;
    ASSERT_EQ(service.Inicializa(shop.Identity()), S_OK);
    const _REG_CF_PARAMETROS_CONVENIO_5795PS sintegra{20260301, 20260331, shop.Branch(), 3, 2, 1, "LAUDO1"};
    const _REG_CF_PARAMETROS_COTEPE_0908PS sped{20260301, 20260331, shop.Branch(), 'A'};
    const std::function<HRESULT(_REG_CF_TEXTOPS*, _REG_CF_RETORNO_ERROPS*)> files[] = {
        [&](auto* name, auto* error) { return service.GerarArquivoConvenio5795(sintegra, name, error); },
        [&](auto* name, auto* error) { return service.GerarArquivoCotepe0908(sped, name, error); }};
    for (const auto& make : files) {
        CCFDono<_REG_CF_TEXTOPS> name;
        // Each round starts from a record full of an old failure; all three fields must be cleared
        // by the call that succeeds.
        _REG_CF_RETORNO_ERROPS earlier{
            .hr = E_FAIL, .ulCodigoErro = 7, .ulCodigoServidor = CodigoServidor::CupomFiscal};
        EXPECT_EQ(make(&name, &earlier), S_OK);
        EXPECT_EQ(earlier.hr, S_OK);
        EXPECT_EQ(earlier.ulCodigoErro, 0u);
        EXPECT_EQ(earlier.ulCodigoServidor, 0u);
    }
}

TEST_F(BackOffice, AsksForFilesAndFactsOfABranchByItsOwnKey) {
    // The record is read, changed in one field and put back, so the branch's other settings stay
    // as they were.
    REG_CF_MESTRE_FILIAL settings = shop.Tables().Get(Catalogo::MestreFilial, 1);
    settings.ulDataInicioOperacaoECF = 20090305;
    shop.Tables().Put(Catalogo::MestreFilial, 1, settings);
    const auto ask = [&](uint16_t kind, uint8_t code) {
        // The name starts with a known word, so that a request which the service answers with
        // nothing can be told from one that it answers.
        REG_DF_GERADOR_ARQUIVO_NOME_GERADO name{"untouched"};
        office.Service().GeradorArquivo({20260301, 20260331, {}, demo::kMainBranch.key, kind, code, 1}, &name);
        return LeCampo(name.Nome);
    };
    EXPECT_THAT(platform::ReadFile(ask(1, 'B')), HasSubstr("Perfil B, finalidade 1"));
    EXPECT_THAT(platform::ReadFile(ask(2, 2)), HasSubstr("Convênio 3, natureza 2, finalidade 1"));
    // This kind answers no path but the date itself in the name's field: 20090305 as 05/03/2009.
    EXPECT_EQ(ask(999, 0), "05/03/2009");
    EXPECT_EQ(ask(4, 0), "untouched");

    REG_DF_INFO info;
    EXPECT_EQ(office.Service().BuscaMD5(demo::kMainBranch.key, &info), S_OK);
    EXPECT_TRUE(info.PossuiMD5 && VeCampo(info.MD5).size() == 32);
    // A branch that the shop does not know is no failure; the answer merely says that there is no
    // MD5.
    EXPECT_EQ(office.Service().BuscaMD5(99, &info), S_OK);
    EXPECT_FALSE(info.PossuiMD5);
}

}  // namespace

namespace {

using namespace testing;

// The ERP's own request for the record-1600 file, in either layout, which this service writes.
TEST_F(BackOffice, WritesTheRecord1600FileForTheERPAndFailsWhenItCannot) {
    // `month` is a date with day zero, so adding 1 and 31 gives the period: 20260300 becomes
    // 20260301 to 20260331. The result comes out by pointer, as the name takes the return value.
    const auto ask = [&](uint32_t month, uint8_t layoutKR, HRESULT* result) {
        REG_DF_GERADOR_ARQUIVO_NOME_GERADO name{"untouched"};
        *result = office.Service().GeradorArquivo(
            {month + 1, month + 31, {}, demo::kMainBranch.key, TipoArquivoGerador::Registro1600, 'A', 0, layoutKR},
            &name);
        return LeCampo(name.Nome);
    };
    // Starts as a failure, so that S_OK can only come from the call.
    HRESULT result = E_FAIL;
    const std::string plain = ask(20260300, 0, &result);
    ASSERT_EQ(result, S_OK);
    EXPECT_EQ(ExtraiNomeArquivo(plain), "SPED_1600_032026.txt");
    EXPECT_THAT(platform::ReadFile(plain), StartsWith("|0000|"));
    EXPECT_EQ(ExtraiNomeArquivo(ask(20260300, 1, &result)), "SPED_1600_FORMATO_KR_032026.txt");
    EXPECT_EQ(result, S_OK);

    // An instalment of a form that the shop lacks refuses the file with a warning, which must not read as success.
    sim::erp::Change([](sim::erp::Json& company) {
        sim::erp::Get(company["invoices"], "PonteiroNotaFiscal",
                      demo::kGoodsInvoice)["ListaFatura"][1]["PonteiroFormaPagamento"] = 49;
    });
    for (const uint8_t layoutKR : {0, 1}) {
        // On a failure the name comes back empty, not as the word it started with, so the caller
        // is left with no path to a file that was not made.
        EXPECT_EQ(ask(20260100, layoutKR, &result), "");
        EXPECT_EQ(result, Falha(Msg::FormaPagamentoDaNotaNaoEncontrada)) << int{layoutKR};
    }
    // A refusal of the ERP fails it too.
    sim::erp::Inject({.call = "GetListaNotasFiscais"});
    // The same request succeeded above, so the ERP's refusal is what fails it now.
    EXPECT_EQ(ask(20260300, 0, &result), "");
    EXPECT_TRUE(Failed(result));
}

}  // namespace
