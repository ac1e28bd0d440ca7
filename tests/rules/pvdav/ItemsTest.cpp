/*
 * Checks what the sale rules do to a document when items are inserted, changed, cancelled or
 * removed: prices, discounts, taxes, totals, the log and the stock balance. Each test builds a
 * document in memory, passes items through Insert or the rule objects quotes and preSales, and
 * compares the document or the refusal with figures worked out by hand. The rules adjust the
 * document around an item, while replacing a changed item in the list is left to the caller.
 * Inserting an item clears the payment condition and form, so tests that store a document set both
 * after its last item. The stock tests also rely on reservations that Store leaves on the server,
 * which later documents in the same test see.
 */
#include "data/records/estoque/CFDadosSaldoLoteEstoque.h"
#include "sim/erp/Company.h"
#include "tests/rules/pvdav/Counter.h"

namespace {

using Items = Counter;
using ItemFields = _REG_CF_PVDAV_ITEMPS;
constexpr uint8_t kPercent = TipoDesconto::Percentual;

// The unit discount is rounded to cents before it is multiplied: the detergent's 0.34875 becomes
// 0.35, and 3 x 0.35 = 1.05; the soda's 0.125 becomes 0.13, and 2 x 0.13 = 0.26, not 0.25. The
// gross value is cut instead: 0.333 x 42.90 = 14.2857 gives 14.28. A change in either rounding
// shows up here by a cent.
TEST_F(Items, ArePricedAndTaxedInEveryKindOfDocumentAndStored) {
    const struct {
        CCFDadosPVDAVItem item;
        std::tuple<CURRENCY, CURRENCY, CURRENCY, char, CURRENCY> expected;  // gross, discount, final, situation, rate
    } cases[] = {
        {Item(demo::kRice, 2_cy), {49.80_cy, 0, 49.80_cy, 'T', 7_cy}},
        {Item(demo::kCoffee, 3_cy, 10_cy, kPercent), {55.50_cy, 5.55_cy, 49.95_cy, 'T', 12_cy}},
        {Item(demo::kDetergent, 3_cy, 12.5_cy, kPercent), {8.37_cy, 1.05_cy, 7.32_cy, 'T', 18_cy}},  // 0.34875 each
        {Item(demo::kSoda, 2_cy, 0.125_cy), {15_cy, 0.26_cy, 14.74_cy, 'F', 0}},
        {Item(demo::kCheese, 0.333_cy, 1_cy), {14.28_cy, 0.33_cy, 13.95_cy, 'T', 12_cy}},  // 14.2857
        {Item(demo::kDelivery, 1_cy), {8_cy, 0, 8_cy, 'S', 5_cy}},
    };
    // Six insertions leave five lines in the log of a quote or service order, and none in that of
    // a pre-sale.
    const struct {
        uint8_t kind;
        std::string title;
        int logged;
    } kinds[] = {
        {TipoPVDAV::PreVenda, "", 0}, {TipoPVDAV::DAV, "ORÇAMENTO", 5}, {TipoPVDAV::DAVOS, "ORDEM DE SERVIÇO", 5}};
    for (const auto& [kind, title, logged] : kinds) {
        CCFDadosPVDAV document = Document(kind);
        for (const auto& c : cases)
            ASSERT_EQ(Insert(document, c.item), kAccepted);
        // The sum of the final values, before any condition: 49.80 + 49.95 + 7.32 + 14.74 + 13.95
        // + 8.00.
        EXPECT_EQ(document.GetVlrTotalAPagar(), 143.76_cy);
        // Has to follow the insertions, since each of them would drop the condition and the
        // payment form again.
        RulesOf(document).AtualizaCondicaoPagto(shop.Condition(demo::kAtOnceWithDiscount), &document);
        document.SetPonteiroFormaPagto(shop.PaymentForm());

        const CCFDadosPVDAV stored = Store(document);
        for (size_t i = 0; i < std::size(cases); ++i) {
            const CCFDadosPVDAVItem& item = stored.GetRefItem(i);
            EXPECT_EQ(std::tuple(item.GetVlrTotalItem(), item.GetVlrTotalDesconto(), item.GetVlrFinalItem(),
                                 char(item.GetSituacaoTributaria()), item.GetAliquota()),
                      cases[i].expected)
                << i;
        }
        // The stored totals keep items and condition apart: 150.95 is the gross of the six items,
        // while the 5% of the condition comes off the net 143.76, and 136.572 is rounded to
        // 136.57.
        EXPECT_EQ(stored.GetVlrTotalItens(), 150.95_cy);
        EXPECT_EQ(stored.GetQtdTotalItens(), 11.333_cy);
        EXPECT_EQ(stored.GetVlrTotalAPagar(), 136.57_cy);  // less 7,188
        EXPECT_EQ(stored.GetTitulo(), title);
        EXPECT_EQ(stored.GetQuantidadeLog(), logged);
    }
}

// Insertion and change must give the same refusal for the same bad item, and neither may leave a
// trace in the document, its totals or its log.
TEST_F(Items, ARefusedInsertionOrChangeLeavesTheDocument) {
    // Each entry spoils an otherwise valid item through GetDados, which writes straight into the
    // record. The expected pair starts with the error's code.
    const std::pair<std::function<void(ItemFields&)>, Refusal> cases[] = {
        {[](auto& item) { item.cTipoProdutoServico = 'X'; }, {122, 9}},
        {[](auto& item) { item.vQuantidade = 0; }, {124, 11}},
        {[](auto& item) { item.vQuantidade = 1.5_cy; }, {604, 0}},
        {[](auto& item) { item.vVlrUnitario = 0; }, {125, 12}},
        {[](auto& item) { item.vDescontoUnitarioDigitado = -1; }, {126, 13}},
        {[](auto& item) { item.cTipoDescontoDigitado = 0; }, {127, 14}},
        {[](auto& item) { item.vDescontoUnitarioDigitado = 100_cy; }, {128, 13}},
        {[&](auto& item) { item = Item(demo::kBasket, 5000_cy).GetDados(); }, {278, 10}},
        {[&](auto& item) { item.ulPonteiroProdutoServicoChave = shop.Item(demo::kBasket); }, {153, 10}},
    };
    const CCFDadosPVDAV before = Ready(TipoPVDAV::DAV);
    for (const auto& [spoil, refusal] : cases) {
        // A fresh copy for each case, so that one case cannot affect the next.
        CCFDadosPVDAV document = before;
        CCFDadosPVDAVItem item = ItemOf100();
        spoil(item.GetDados());
        EXPECT_EQ(Insert(document, item), refusal);
        EXPECT_EQ(Outcome(quotes.AlteraItemPVDAV(&document, ItemAt(document, 0), &item)), refusal);
        EXPECT_TRUE(document == before) << refusal.first;
    }

    // A service without a price, while the settings name no price table for services, is a
    // question to the user and not a plain error.
    CCFDadosPVDAVItem item = Item(demo::kDelivery, 1_cy);
    item.SetVlrUnitario(0);
    Configure([](auto& settings) { settings.ulPonteiroTabPrecoServico = 0; });
    EXPECT_EQ(Outcome(quotes.ValidarDadosItem(&item)), Refusal(248, 12));
    EXPECT_EQ(Error().GetTipoErro(), TipoErro::Questionamento);
    // The price is still 0, so getting 106 in place of 248 shows that an unknown product is
    // reported ahead of a missing price.
    item.SetPonteiroProdutoServicoChave(9999);
    EXPECT_EQ(Outcome(quotes.ValidarDadosItem(&item)), Refusal(106, 10));
}

// A basket holds one rice at 24.90 and two coffees at 18.50, 61.90 in all. A lower asking price is
// spread as a reduction on each component, in proportion to its price. For 60.00 the 1.90 gives
// the rice 0.7643, cut to 0.76, and the remaining 1.14 gives each coffee 0.57. An asked price of 0
// means the list price, with nothing to spread.
TEST_F(Items, AKitSpreadsItsPriceOverItsComponents) {
    const struct {
        CURRENCY asked, percent;
        std::array<CURRENCY, 4> expected;  // price, unit discount, and the kit's share on one rice and on one coffee
    } cases[] = {
        {0, 0, {61.90_cy, 0, 0, 0}},
        {60_cy, 0, {60_cy, 0, 0.76_cy, 0.57_cy}},
        // The coffees' 1.13 is rounded up to 0.57 each, and a quarter of 60.01 is a cent less than that of 60.02.
        {60.02_cy, 25_cy, {60.01_cy, 15_cy, 0.75_cy, 0.57_cy}},
    };
    // For 60.02 the rice's share of 1.88 is 0.7562, cut to 0.75, which leaves 1.13 for the
    // coffees. Two shares of 0.57 make 1.14, so the kit's own price has to follow its components
    // down to 60.01.
    for (const auto& c : cases) {
        CCFDadosPVDAV document = Document();
        CCFDadosPVDAVItem item = Item(demo::kBasket, 3_cy, c.percent, kPercent);
        item.SetVlrUnitario(c.asked);
        ASSERT_EQ(Insert(document, item), kAccepted);
        const CCFDadosPVDAVItem& kit = document.GetRefItem(0);
        ASSERT_EQ(kit.GetQuantidadeComposicao(), 2);
        EXPECT_EQ((std::array{kit.GetVlrUnitario(), kit.GetVlrDescontoUnitario(),
                              kit.GetRefComposicao(0).GetVlrRateadoDescontoEmRazaoDoKit(),
                              kit.GetRefComposicao(1).GetVlrRateadoDescontoEmRazaoDoKit()}),
                  c.expected);
        EXPECT_EQ(kit.GetRefComposicao(1).GetAliquota(), 12_cy);
        // The unit discount comes off the adjusted price, so the last case totals 3 x (60.01 -
        // 15.00) = 135.03.
        EXPECT_EQ(document.GetVlrTotalAPagar(), 3 * (c.expected[0] - c.expected[1]));
    }
}

// Covers the log's content as well as the totals. A line for a change or a cancellation holds the
// item's value and state from before it, so the log tells what was lost.
TEST_F(Items, EachChangeIsLoggedAndDropsTheCondition) {
    CCFDadosPVDAV document = Ready(TipoPVDAV::DAV);
    quotes.AtualizaCondicaoPagto(shop.Condition(demo::kWithInterest), &document);
    document.SetPonteiroFormaPagto(shop.PaymentForm());
    ASSERT_EQ(Insert(document, Item(demo::kEggs, 1_cy)), kAccepted);
    // 100.00 + 9.80, without the interest of the condition that was in force until the insertion.
    EXPECT_EQ(document.GetVlrTotalAPagar(), 109.80_cy);
    // None of the three can be negative, so a sum of 0 means that each is 0.
    EXPECT_EQ(document.GetPonteiroCondicaoPagto() + document.GetPonteiroFormaPagto() + document.GetQuantidadeParcela(),
              0);

    CCFDadosPVDAVItem more = Item(demo::kEggs, 2_cy);
    // AlteraItemPVDAV checks the new item and accounts for it, but the list keeps the old one
    // until SetItem replaces it.
    ASSERT_TRUE(quotes.AlteraItemPVDAV(&document, ItemAt(document, 1), &more));
    document.SetItem(1, more);
    quotes.CancelaItemPVDAV(&document, ItemAt(document, 0));
    // Cancelling a second time adds no line to the log, and a cancelled item can no longer be
    // changed.
    quotes.CancelaItemPVDAV(&document, ItemAt(document, 0));
    EXPECT_FALSE(quotes.AlteraItemPVDAV(&document, ItemAt(document, 0), &more));
    // Removing a cancelled item is logged with state 2 and takes nothing more off the total, which
    // stays at the two eggs' 19.60.
    quotes.RemoveItemPVDAV(&document, ItemAt(document, 0));
    EXPECT_EQ(document.GetVlrTotalAPagar(), 19.60_cy);

    using Line = std::tuple<int, CURRENCY, int>;  // change, value, the item's state
    std::vector<Line> log;
    for (const CCFDadosPVDAVLog& line : document.GetRefListaLog()) {
        log.emplace_back(line.GetTipoAlteracao(), line.GetVlrFinalItem(), line.GetSituacaoItem());
        EXPECT_EQ(std::tuple(line.GetPonteiroUsuario(), line.GetDataAlteracao(), line.GetHoraAlteracao()),
                  std::tuple(DemoShop::kUser, 20260310u, 90000u));
    }
    // The change from one to two eggs is logged with the old 9.80, and the item Ready had put in
    // has no insertion line.
    EXPECT_EQ(log, (std::vector<Line>{{1, 9.80_cy, 0}, {2, 9.80_cy, 0}, {2, 100_cy, 0}, {4, 100_cy, 2}}));
}

// The main branch has 12 books, 200 of rice and 140 of coffee.
class Stock : public Counter {
protected:
    // Turns on the question about a shortfall for each stock test; blocking stays a separate
    // setting that single tests add.
    Stock() {
        Configure([](auto& settings) { settings.ucPreVendaAvisarSaldoNegativo = 1; });
    }

    // The balance as this document sees it, with its own active items already taken off. A failed
    // query is recorded as a test failure and yields 0.
    CURRENCY Balance(const CCFDadosPVDAV& document, const demo::Item& product) {
        CURRENCY balance = 0;
        EXPECT_TRUE(preSales.GetSaldoEstoque(&document, shop.Item(product), &balance, false));
        return balance;
    }

    static constexpr Refusal kAsked{770, 11};
    static constexpr Refusal kBlocked{780, 0};
};

// Nine books leave 3 of the 12, so four more fall short, and the message names the 3 that are
// left. A service has no stock to run out of, whatever its quantity.
TEST_F(Stock, AShortfallAsksOrBlocksOnlyAPreSale) {
    CCFDadosPVDAV document = Document();
    ASSERT_EQ(Insert(document, Item(demo::kBook, 9_cy)), kAccepted);
    const CCFDadosPVDAVItem four = Item(demo::kBook, 4_cy);
    EXPECT_EQ(Insert(document, four), kAsked);
    EXPECT_NE(Error().GetMensagemErro().find("(3UN)"), std::string::npos) << Error().GetMensagemErro();
    EXPECT_EQ(Insert(document, Item(demo::kDelivery, 999_cy)), kAccepted);

    Configure([](auto& settings) { settings.ucPreVendaBloquearEstoqueInsuficiente = 1; });
    EXPECT_EQ(Insert(document, four), kBlocked);
    // With its last argument true the check asks even while blocking is on, where the insertion
    // just above was blocked.
    EXPECT_EQ(Outcome(preSales.ValidarSaldoEstoque(&document, &four, true)), kAsked);

    // The item being replaced does not count against its own replacement: 3 left + 9 given back =
    // 12, exactly enough.
    CCFDadosPVDAVItem all = Item(demo::kBook, 12_cy);
    EXPECT_TRUE(preSales.AlteraItemPVDAV(&document, ItemAt(document, 0), &all)) << "the nine are given back";

    // The same document turned into a quote is asked about but not blocked, although the blocking
    // setting is still on.
    document.SetTipoPVDAV(TipoPVDAV::DAV);
    EXPECT_EQ(Insert(document, four), kAsked);
}

// Each basket takes two coffees, so 69 baskets use 138 of the 140 and leave 2.
TEST_F(Stock, KitsTakeAndReserveTheirComponents) {
    CCFDadosPVDAV document = Document();
    ASSERT_EQ(Insert(document, Item(demo::kBasket, 69_cy)), kAccepted);
    EXPECT_EQ(Balance(document, demo::kCoffee), 2_cy);
    // The whole document's check holds a kit against its components, as its insertion did: the basket has no stock of
    // its own, and would be asked about in every document that sells one.
    EXPECT_EQ(Outcome(preSales.VerificaTotalEstoque(&document, false)), kAccepted);
    preSales.AtualizaCondicaoPagto(shop.Condition(), &document);
    document.SetPonteiroFormaPagto(shop.PaymentForm());
    CCFDadosPVDAV stored = Store(document);
    // A new, empty document sees 2 as well, which shows that storing reserved the components and
    // not just the basket.
    EXPECT_EQ(Balance(Document(), demo::kCoffee), 2_cy);
    // Cancelling in memory already gives the coffees back to this document's own view; other
    // documents see them once CancelaDAV has released the stored reservation.
    preSales.CancelaItemPVDAV(&stored, ItemAt(stored, 0));
    EXPECT_EQ(Balance(stored, demo::kCoffee), 140_cy);
    ASSERT_TRUE(preSales.CancelaDAV(stored.GetChaveCompostaPVDAV()));
    EXPECT_EQ(Balance(Document(), demo::kCoffee), 140_cy);

    CCFDadosPVDAVItem two = Item(demo::kBasket, 2_cy);
    // The document in memory still holds its 69 baskets, so two more need 4 coffees where 2 are
    // left. Passing false as the third argument skips this check, which is how the test gets past
    // it to the check of the whole document.
    EXPECT_EQ(Outcome(preSales.InsereItemPVDAV(&document, &two, true, true)), kAsked);
    ASSERT_TRUE(preSales.InsereItemPVDAV(&document, &two, false, true));
    EXPECT_EQ(two.GetQuantidadeComposicao(), 2);
    EXPECT_EQ(Outcome(preSales.VerificaTotalEstoque(&document, false)), kAsked);
    // 71 baskets need 142 coffees against 140.
    EXPECT_NE(Error().GetMensagemErro().find("-2UN"), std::string::npos) << Error().GetMensagemErro();
}

// A stored pre-sale has reserved its items, which the balance already holds back; a quote reserves nothing.
TEST_F(Stock, AStoredDocumentCountsWhatItHasReservedOnce) {
    for (const uint8_t kind : {TipoPVDAV::DAV, TipoPVDAV::PreVenda}) {
        SCOPED_TRACE(int(kind));
        CCFDadosPVDAV document = Document(kind);
        ASSERT_EQ(Insert(document, Item(demo::kBook, 9_cy)), kAccepted);
        RulesOf(document).AtualizaCondicaoPagto(shop.Condition(), &document);
        document.SetPonteiroFormaPagto(shop.PaymentForm());
        CCFDadosPVDAV stored = Store(document);
        // What another document may still take: the stored pre-sale's nine are held back from it,
        // the quote's are not.
        const CURRENCY free = kind == TipoPVDAV::PreVenda ? 3_cy : 12_cy;
        EXPECT_EQ(Balance(Document(), demo::kBook), free);
        // Either kind sees 12 - 9 = 3 for itself. Taking a stored pre-sale's nine off again would
        // give -6.
        EXPECT_EQ(Balance(stored, demo::kBook), 3_cy);

        CCFDadosPVDAVItem all = Item(demo::kBook, 12_cy);
        EXPECT_TRUE(RulesOf(stored).AlteraItemPVDAV(&stored, ItemAt(stored, 0), &all)) << "the nine are given back";
        // No SetItem followed the change, so the copy still holds nine: three more fit exactly,
        // and one beyond them is asked about.
        CCFDadosPVDAV more = stored;
        EXPECT_EQ(Insert(more, Item(demo::kBook, 3_cy)), kAccepted);
        EXPECT_EQ(Insert(more, Item(demo::kBook, 1_cy)), kAsked);

        RulesOf(stored).CancelaItemPVDAV(&stored, ItemAt(stored, 0));
        EXPECT_EQ(Balance(stored, demo::kBook), 12_cy);
    }
}

TEST_F(Stock, ACopyOfAStoredPreSaleReservesItsItemsAgain) {
    CCFDadosPVDAV document = Document();
    ASSERT_EQ(Insert(document, Item(demo::kBook, 9_cy)), kAccepted);
    preSales.AtualizaCondicaoPagto(shop.Condition(), &document);
    document.SetPonteiroFormaPagto(shop.PaymentForm());
    CCFDadosPVDAV copy = Store(document);
    ASSERT_TRUE(preSales.CopiarPVDAV(&copy));
    EXPECT_EQ(copy.GetRefItem(0).GetSituacaoItem(), 0);
    // The original's reservation and the copy's own nine both count: 12 - 9 - 9 = -6.
    EXPECT_EQ(Balance(copy, demo::kBook), -6_cy);
    EXPECT_EQ(Outcome(preSales.VerificaTotalEstoque(&copy, false)), kAsked);

    copy.SetChaveCompostaPVDAV(0);
    Store(copy);
    // Now both documents are stored, and a third one sees the two reservations together.
    EXPECT_EQ(Balance(Document(), demo::kBook), -6_cy);
}

TEST_F(Stock, AKitCountsByTheRecipeOfTheDocumentsBranch) {
    // The recipe has to be altered before Import, which brings the company's data into the shop.
    sim::erp::Change([](sim::erp::Json& company) {
        sim::erp::Product(company, demo::kBasket.key)["ListaComposicao"][3]["Quantidade"] = 5;
    });
    shop.Import();
    CCFDadosPVDAV document = Document();
    // The branch must be set before the insertion, because it decides both the recipe and the
    // balance. Two baskets take 2 x 5 = 10 coffees here, not the 4 of the main branch's recipe.
    document.SetPonteiroFilial(shop.Branch(demo::kSecondBranch));
    ASSERT_EQ(Insert(document, Item(demo::kBasket, 2_cy)), kAccepted);
    EXPECT_EQ(Balance(document, demo::kCoffee), 15_cy);
    EXPECT_EQ(Insert(document, Item(demo::kBook, 1_cy)), kAsked) << "which has no balance there";
}

TEST_F(Stock, AnItemOfALotIsHeldAgainstThatLot) {
    CCFArray<CCFDadosSaldoLoteEstoque> lots;
    ASSERT_EQ(shop.Server().BuscaSaldoLoteEstoque({shop.Item(demo::kCheese), shop.Branch()}, &lots), S_OK);
    // Builds a cheese item tied to the given lot, with storage, volume and supplier's lot copied
    // from the second balance found. Only the lot number varies, so a number without a balance can
    // be tried too.
    const auto ofLot = [&](CURRENCY quantity, uint32_t lot) {
        CCFDadosPVDAVItem item = Item(demo::kCheese, quantity);
        item.AdicionaLote(Make<CCFDadosPVDAVItemLote>({.ulPonteiroLocalArmazenagem = lots[1].GetPonteiroTalvoLocal(),
                                                       .ulPonteiroLoteES = lot,
                                                       .ulPonteiroVolumeES = lots[1].GetPonteiroTalvoVolume(),
                                                       .ulPonteiroForLote = lots[1].GetPonteiroTalvoForLote(),
                                                       .cTipoProducao = lots[1].GetTipoProducao()}));
        return item;
    };
    // Starts a new document for each try, so quantities do not add up between tries.
    const auto fromLot = [&](CURRENCY quantity, uint32_t lot) {
        CCFDadosPVDAV document = Document();
        return Insert(document, ofLot(quantity, lot));
    };
    EXPECT_EQ(fromLot(15.5_cy, 2), kAccepted);
    // The lot holds 15.5: that much is accepted, a thousandth more is asked about, and so is lot
    // 7, which has no balance.
    EXPECT_EQ(fromLot(15.501_cy, 2), kAsked);
    EXPECT_EQ(fromLot(1_cy, 7), kAsked);

    // The lot's balance holds nothing back for the document's own items.
    Configure([](auto& settings) { settings.ucPreVendaBloquearEstoqueInsuficiente = 1; });
    CCFDadosPVDAV document = Document();
    ASSERT_EQ(Insert(document, ofLot(10_cy, 2)), kAccepted);
    // 10 + 5.501 = 15.501, a thousandth over the lot, so the document's earlier item has to be
    // added to the new one.
    EXPECT_EQ(Insert(document, ofLot(5.501_cy, 2)), kBlocked);
    CCFDadosPVDAVItem more = ofLot(15.5_cy, 2);
    EXPECT_TRUE(preSales.AlteraItemPVDAV(&document, ItemAt(document, 0), &more)) << "the ten are given back";
    // The change above was not put in the list, so the document now holds 10 + 15.5 = 25.5 of the
    // lot. Cancelling the ten brings it back to exactly 15.5, which passes.
    ASSERT_TRUE(preSales.InsereItemPVDAV(&document, &more, false, true));
    EXPECT_EQ(Outcome(preSales.VerificaTotalEstoque(&document, false)), kBlocked);
    preSales.CancelaItemPVDAV(&document, ItemAt(document, 0));
    EXPECT_EQ(Outcome(preSales.VerificaTotalEstoque(&document, false)), kAccepted);
}

}  // namespace
