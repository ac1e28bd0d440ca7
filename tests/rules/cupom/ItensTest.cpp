/*
 * Covers how an item enters a coupon and what may happen to it there: pricing, refusals,
 * discounts, cancellation, kits, stock and the settings that govern them. AdicionaNovoItem is the
 * centre: a first pass can validate and fill an item without touching the coupon, and a second one
 * adds it. Beside the item list the coupon keeps a mirror list of movements, which has to stay in
 * step. Settings and ERP data are changed through the fixture, and rules is then asked again.
 */
#include "data/records/produto/CFDadosUnidadeMedida.h"
#include "tests/rules/cupom/SaleFixture.h"

namespace {

using Item = CCFDadosCupomItem;
using sim::erp::Json;

class CouponItems : public SaleFixture {
protected:
    // Ten times the item's number plus the movement.
    Amounts Mirror() const {
        Amounts mirror;
        for (const auto& entry : coupon.GetRefListaItemEspelho())
            mirror.push_back(entry.GetIndiceItem() * 10 + entry.GetTipoMovimentacao());
        return mirror;
    }

    // The item is taken by value, so what the rules fill in stays in the copy and in the coupon,
    // and a caller can use the same item again.
    bool Add(Item item) { return rules.AdicionaNovoItem(&coupon, &item, false, false); }

    bool InStock(const demo::Item& product, CURRENCY quantity) {
        const Item item = sale.NewItem(product, quantity);
        return rules.ValidarSaldoEstoque(&coupon, &item);
    }
};

TEST_F(CouponItems, ValidatingFillsTheItemAndLeavesTheCoupon) {
    const struct {
        demo::Item product;
        char situation;
        CURRENCY rate;
        const char* cfop;
    } cases[] = {{demo::kCoffee, 'T', 12_cy, "5102"},
                 {demo::kBread, 'T', 7_cy, "5101"},
                 {demo::kSoda, 'F', 0, "5405"},
                 {demo::kEggs, 'I', 0, "5102"},
                 {demo::kDelivery, 'S', 5_cy, "5933"}};
    const CCFDadosCupom before = coupon;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.product.code);
        Item item = sale.NewItem(c.product, 2_cy);
        // A price that is plainly wrong goes in, so the final value below shows that validation
        // replaced it with the one from the table.
        item.SetVlrUnitario(0.01_cy);
        ASSERT_TRUE(rules.AdicionaNovoItem(&coupon, &item, true, false));
        EXPECT_EQ(item.GetVlrFinalItem(), 2 * c.product.price);
        EXPECT_EQ(item.GetSituacaoTributaria(), c.situation);
        EXPECT_EQ(item.GetAliquota(), c.rate);
        EXPECT_EQ(item.GetCodigoCFOP(), c.cfop);
        // The code of the rate is empty exactly where the rate is zero.
        EXPECT_EQ(item.GetCodigoAliquota().empty(), c.rate == 0);
    }
    EXPECT_TRUE(coupon == before);
}

TEST_F(CouponItems, ADocumentKeepsItsPriceAndALabelItsTotal) {
    Item weighed = sale.NewItem(demo::kCheese, 0.233_cy);
    // The total from the label wins over quantity times price, since the scale has already rounded
    // it.
    weighed.SetVlrTotalItem(10_cy);
    ASSERT_TRUE(Add(weighed));
    // Under this origin the price agreed in the document is kept, and the item's price table is 0
    // because the price came from no table.
    coupon.SetTipoOrigem(OrigemVenda::PreVenda);
    Item agreed = sale.NewItem(demo::kRice);
    agreed.SetVlrUnitario(20_cy);
    ASSERT_TRUE(Add(agreed));
    coupon.SetTipoOrigem(OrigemVenda::Caixa);
    // This item is put in the list directly and then validated in place. With the last argument
    // true it keeps its 20.00 even under the till's origin, and the mirror ends up with a single
    // entry for it.
    coupon.AdicionaItem(agreed);
    ASSERT_TRUE(rules.AdicionaNovoItem(&coupon, &coupon.GetPtrListaItem()->GetAt(2), true, true));

    EXPECT_EQ(Items(&Item::GetVlrFinalItem), (Amounts{10_cy, 20_cy, 20_cy}));
    EXPECT_EQ(coupon.GetRefItem(1).GetPonteiroTabelaPreco(), 0u);
    EXPECT_EQ(Mirror(), (Amounts{11, 21, 31}));
}

// The printer registers the item with the price that its validation gave it: whatever the origin, a price changed in
// the ERP before the item is added does not reach the coupon, whose item stays what the printer printed.
TEST_F(CouponItems, AnItemIsAddedWithThePriceThatThePrinterRegistered) {
    struct Sold {
        uint8_t origin;
        CCFDadosCupom coupon;
        Item item;
    };
    std::vector<Sold> sold;
    // The origins are single bits. Shifting moves on to the next one until the bit falls out of
    // the eight, when the cast gives 0 and the loop ends.
    for (uint8_t origin = OrigemVenda::Caixa; origin != 0; origin = static_cast<uint8_t>(origin << 1)) {
        // Every origin gets its own copy of the empty coupon. The reference holds only until the
        // next emplace_back, which may move the elements.
        Sold& one = sold.emplace_back(origin, coupon, sale.NewItem(demo::kCoffee, 2_cy));
        one.coupon.SetTipoOrigem(origin);
        ASSERT_TRUE(rules.AdicionaNovoItem(&one.coupon, &one.item, true, false)) << int{origin};
    }
    ChangeErp([](Json& company) {
        sim::erp::Get(company["priceTables"][0]["ListaItemTabelaPreco"], "PonteiroProdutoServico",
                      demo::kCoffee.key)["PrecoVenda"] = 19.90;
    });
    for (Sold& one : sold) {
        SCOPED_TRACE(int{one.origin});
        const Item printed = one.item;
        // The item goes in as the first pass left it, and this second pass must not look its price
        // up again.
        ASSERT_TRUE(rules.AdicionaNovoItem(&one.coupon, &one.item, false, false));
        EXPECT_EQ(one.coupon.GetRefItem(0).GetVlrUnitario(), demo::kCoffee.price);
        EXPECT_EQ(one.coupon.GetRefItem(0).GetVlrFinalItem(), printed.GetVlrFinalItem());
        EXPECT_EQ(one.coupon.GetVlrTotalItens(), 2 * demo::kCoffee.price);
    }

    // The next item of the till has the new price.
    Item next = sale.NewItem(demo::kCoffee, 1_cy);
    // Validation of a new item does read the table, so 0.01 becomes the changed 19.90, and adding
    // it keeps that.
    next.SetVlrUnitario(0.01_cy);
    ASSERT_TRUE(rules.AdicionaNovoItem(&coupon, &next, true, false));
    ASSERT_TRUE(rules.AdicionaNovoItem(&coupon, &next, false, false));
    EXPECT_EQ(Items(&Item::GetVlrUnitario), (Amounts{19.90_cy}));
}

TEST_F(CouponItems, RefusesWhatCannotBeSold) {
    using namespace CampoCupom;
    const struct {
        // Some of these change the item and others the coupon, which the lambda reaches through
        // the fixture. The rest of the sale stays valid, so that a single rule answers.
        std::function<void(Item&)> spoil;
        NumeroMensagem message;
        uint16_t field;
    } cases[] = {
        {[&](Item&) { coupon.SetPonteiroEmissorECF(0); }, Msg::CupomSemEmissorECF, EmissorECF},
        {[&](Item&) { coupon.SetPonteiroFilial(99); }, Msg::FilialDaVendaNaoEncontrada, Filial},
        {[&](Item&) { coupon.SetVlrTotalRecebido(1); }, Msg::PagamentoJaIniciado, ProdutoServico},
        {[](Item& item) { item.SetTipoProdutoServico('X'); }, Msg::TipoItemInvalido, TipoItem},
        {[](Item& item) { item.SetPonteiroProdutoServicoChave(999); }, Msg::ProdutoDaVendaNaoEncontrado,
         ProdutoServico},
        {[](Item& item) { item.SetQuantidade(0); }, Msg::QuantidadeItemInvalida, Quantidade},
        {[](Item& item) { item.SetQuantidade(1.5_cy); }, Msg::QuantidadeComDecimaisDemais, Nenhum},
        {[](Item& item) { item.SetDescontoUnitarioDigitado(24.90_cy); }, Msg::DescontoExcedeItem, VlrDesconto},
        {[&](Item& item) { item = sale.NewItem(demo::kBasket, 5000_cy); }, Msg::QuantidadeComponenteExcessiva,
         Quantidade},
        {[&](Item& item) {
             coupon.SetTipoOrigem(OrigemVenda::NotaAvulsa);
             item = sale.NewItem(demo::kDelivery);
         },
         Msg::ServicoEmNotaAvulsa, ProdutoServico},
    };
    for (const auto& c : cases) {
        // Restart undoes what the case before did to the coupon; without it a missing branch, for
        // example, would answer for the cases that follow.
        Item item = sale.Restart().NewItem(demo::kRice);
        c.spoil(item);
        EXPECT_REFUSED(Add(item), c.message, c.field);
    }
}

TEST_F(CouponItems, NumbersAndMirrorSurviveDiscountsCancellationsAndRemovals) {
    sale.Sell(demo::kRice, 1_cy, 1_cy).Sell(demo::kCoffee).Sell(demo::kDetergent, 3_cy).Sell(demo::kCheese, 0.001_cy);
    Item item;
    // The value is a new unit price, a percentage or an amount off, depending on the two flags.
    // Positions count from 1.
    const auto discount = [&](int64_t position, bool newPrice, bool percent, CURRENCY value) {
        return rules.EfetuaAcrescimoDescontoItemCupomFiscal(&coupon, &item, position, newPrice, percent, value, false);
    };
    EXPECT_REFUSED(discount(1, false, false, 1_cy), Msg::ItemJaTemDesconto, 0);
    // A new price above the present 2.79 would be a negative discount.
    EXPECT_REFUSED(discount(3, true, false, 2.80_cy), Msg::DescontoNegativo, 0);
    EXPECT_REFUSED(discount(3, false, true, 100_cy), Msg::PercentualDescontoInvalido, 0);
    // The item weighs 0.001 and is worth 0.04, and 42.00 a unit would take all of that away.
    EXPECT_REFUSED(discount(4, false, false, 42_cy), Msg::DescontoExcedeItem, 0);
    EXPECT_REFUSED(discount(5, false, false, 1_cy), Msg::ItemInexistente, 0);
    ASSERT_TRUE(discount(3, true, false, 2.50_cy));
    sale.Cancel(2);
    EXPECT_REFUSED(discount(2, false, false, 1_cy), Msg::DescontoEmItemCancelado, 0);
    EXPECT_REFUSED(rules.RemoveItemCupomFiscal(&coupon, 2), Msg::ItemJaCancelado, 0);
    // Removal takes the item out of the list, while the cancelled item 2 stays in it.
    ASSERT_TRUE(rules.RemoveItemCupomFiscal(&coupon, 1));
    sale.Sell(demo::kEggs);

    // The remaining items keep their numbers and the next one gets 5, although the list held only
    // three.
    EXPECT_EQ(Items(&Item::GetNumeroItem), (Amounts{2, 3, 4, 5}));
    // Movement 1 is an addition, 2 a discount and 6 a cancellation: 32 is the discount on item 3
    // and 26 the cancellation of item 2. Entries stand in the order of the events, and those of
    // the removed item 1 are gone.
    EXPECT_EQ(Mirror(), (Amounts{21, 31, 41, 32, 26, 51}));
    // Three detergents at 2.50, the cheese and the eggs; the cancelled coffee does not count.
    EXPECT_EQ(coupon.GetVlrTotalAPagar(), 7.50_cy + 0.04_cy + 9.80_cy);
}

TEST_F(CouponItems, AKitBecomesTheComponentsOfItsBranch) {
    Item kit = sale.NewItem(demo::kBasket, 3_cy);
    kit.SetVlrUnitario(55_cy);
    kit.SetDescontoUnitarioDigitado(10_cy);
    // 10% of 55.00 is 5.50 for each kit.
    kit.SetTipoDescontoDigitado(TipoDesconto::Percentual);
    CCFArray<Item> parts;
    ASSERT_TRUE(rules.CalculaComposicao(&coupon, &kit, &parts));
    for (const Item& part : parts)
        ASSERT_TRUE(Add(part));
    EXPECT_EQ(Items(&Item::GetQuantidade), (Amounts{3_cy, 6_cy}));
    EXPECT_EQ(Items(&Item::GetVlrFinalItem), (Amounts{59.76_cy, 88.68_cy}));
    // Each share is the reduction of one unit times the quantity: 3 x 2.77 and 6 x 2.07. The kit's
    // own discount is not part of it.
    EXPECT_EQ(Items(&Item::GetVlrDescontoRateioKit), (Amounts{8.31_cy, 12.42_cy}));

    kit.SetVlrUnitario(61.91_cy);
    EXPECT_REFUSED(rules.CalculaComposicao(&coupon, &kit, &parts), Msg::KitMaisCaroQueComponentes,
                   CampoCupom::ProdutoServico);
    // The kit is still too dear at this point, so the search for the prices of the parts comes
    // first.
    coupon.SetPonteiroTabelaPrecoProduto(99);
    EXPECT_REFUSED(rules.CalculaComposicao(&coupon, &kit, &parts), Msg::PrecoVendaNaoEncontrado,
                   CampoCupom::VlrUnitario);
    // The two refused calls left the earlier result as it was, neither emptied nor added to.
    EXPECT_EQ(parts.GetSize(), 2);
}

TEST_F(CouponItems, TheStockCountsTheCouponAndItsKitsByTheBranchsRecipe) {
    ChangeErp([](Json& company) {
        Json& recipe = sim::erp::Product(company, demo::kBasket.key)["ListaComposicao"];
        // The swap puts a coffee line that is not the branch's ahead of the branch's own, and its
        // quantity of 9 would spoil the balance if it were counted. The branch has 2 and then 1 on
        // the extra line, so a basket takes 3.
        std::swap(recipe[1], recipe[3]);
        recipe[1]["Quantidade"] = 9;
        Json more = recipe[3];  // the branch's coffee on a second line
        more["Quantidade"] = 1;
        recipe.push_back(more);
    });
    const auto control = [&](bool warn, bool block) {
        ChangeSettings([&](auto&, auto& branch) {
            // The branch's own parameters have to be switched on, or the two flags below would not
            // be looked at.
            branch.SetCupomFiscalParametrosDiferenciados(true);
            branch.SetCupomFiscalAvisarSaldoNegativo(warn);
            branch.SetCupomFiscalBloquearEstoqueInsuficiente(block);
        });
    };
    control(false, false);
    EXPECT_TRUE(InStock(demo::kCoffee, 999_cy));

    control(true, false);
    // The cancelled 7 go back into the balance. The cheese is sold beyond its stock on purpose,
    // for the message further down.
    sale.Sell(demo::kCoffee, 30_cy).Sell(demo::kCoffee, 7_cy).Cancel(2).Sell(demo::kCheese, 38_cy);
    ASSERT_TRUE(Add(sale.NewItem(demo::kBasket, 5_cy)));
    EXPECT_TRUE(InStock(demo::kCoffee, 95_cy));  // 140 - 30 - 5 x (2 + 1)
    EXPECT_REFUSED(InStock(demo::kCoffee, 95.0001_cy), Msg::ConfirmaVendaSemSaldo, CampoCupom::Quantidade);
    EXPECT_FALSE(InStock(demo::kCheese, 1_cy));
    // With the warning alone the refusal is a question that can be answered. The balance in its
    // text includes the quantity asked for: 39 have been wanted, and 2.5 kg are missing.
    EXPECT_EQ(sale.Error().GetTipoErro(), TipoErro::Questionamento);
    EXPECT_NE(sale.Error().GetMensagemErro().find("(-2,500KG)"), std::string::npos) << sale.Error().GetMensagemErro();

    control(false, true);
    // Blocking gives another message, with no field to return to. A service has no stock and
    // passes.
    EXPECT_REFUSED(InStock(demo::kCoffee, 101_cy), Msg::VendaSemSaldoBloqueada, 0);
    EXPECT_TRUE(InStock(demo::kDelivery, 1_cy));
}

TEST_F(CouponItems, SantaCatarinaWantsTheBuyerOfMoreThanTwoHundred) {
    ChangeErp([](Json& company) { company["templates"]["branch"]["ExerceComercioAtacadistaVarejista"] = true; });
    // The deliveries alone are accepted, and it is the soda that takes the coupon over the limit.
    sale.Sell(demo::kDelivery, 25_cy).Choose(demo::kAtOnce);
    EXPECT_REFUSED(Add(sale.NewItem(demo::kSoda)), Msg::VendaExigeClienteIdentificado, CampoCupom::ProdutoServico);
    // Under this origin the item is let in, and the missing buyer is found when the payment
    // starts. The fourth argument lifts that check.
    coupon.SetTipoOrigem(OrigemVenda::PreVenda);
    CCFDadosCupomFormaPagamento cash = sale.Sell(demo::kSoda).NewForm(demo::kCash);
    EXPECT_FALSE(rules.PreValidarFormaPagamento(&coupon, 0, &cash, false, false));
    EXPECT_TRUE(rules.PreValidarFormaPagamento(&coupon, 0, &cash, true, false));
    // Once the buyer is identified the same sale can be paid without the flag.
    sale.Identify().Pay(demo::kCash);

    CCFDadosPVDAV document;
    document.SetPonteiroFilial(shop.Branch());
    // The limit itself is allowed: 200.01 is refused and 200.00 passes. Either the flag or a
    // customer in the document is enough above it.
    document.SetVlrTotalAPagar(200.01_cy);
    EXPECT_FALSE(rules.ValidarEmissaoPVDAV_Decreto1248_de_20112012(&document, false));
    EXPECT_TRUE(rules.ValidarEmissaoPVDAV_Decreto1248_de_20112012(&document, true));
    document.SetVlrTotalAPagar(200_cy);
    EXPECT_TRUE(rules.ValidarEmissaoPVDAV_Decreto1248_de_20112012(&document, false));
    document.SetVlrTotalAPagar(5000_cy);
    document.SetPonteiroCliente(1);
    EXPECT_TRUE(rules.ValidarEmissaoPVDAV_Decreto1248_de_20112012(&document, false));
}

TEST_F(CouponItems, ABranchsOwnSettingsCountOnlyWhenSwitchedOn) {
    const uint32_t branchKey = shop.Branch();
    const uint32_t wholesale = shop.PriceTable(demo::kWholesalePrices);
    for (const bool own : {false, true}) {
        // The company allows everything that the branch forbids, so each answer shows whose
        // setting was read. Both switches move together, so the test does not tell which of them
        // governs a given answer.
        ChangeSettings([&](auto& company, auto& branch) {
            company.SetPermiteTrocaTabPreco(true);
            company.SetPermiteMultiplasTabelasPreco(true);
            company.SetPermiteDescontoItemServico(true);
            company.SetPonteiroMensagemRodape(shop.Message());
            branch.SetPermiteTrocaTabPreco(false);
            branch.SetPermiteMultiplasTabelasPreco(false);
            branch.SetPermiteDescontoItemServico(false);
            branch.SetPonteiroTabPrecoProduto(wholesale);
            branch.SetUtilizaTabPrecoDiferenciada(own);
            branch.SetUtilizaDescontoDiferenciado(own);
        });
        EXPECT_EQ(rules.GetSugestaoTabPreco(branchKey, shop.Customer(), 'P'), own ? wholesale : shop.PriceTable());
        // A customer's own price table goes before that of the branch and that of the company,
        // whichever way the switch stands.
        EXPECT_EQ(rules.GetSugestaoTabPreco(branchKey, shop.Customer(demo::kCompanyCustomer), 'P'), wholesale);
        // An unknown customer gets 0, not the usual table.
        EXPECT_EQ(rules.GetSugestaoTabPreco(branchKey, 999, 'P'), 0u);
        EXPECT_EQ(rules.GetSugestaoMensagem(branchKey), shop.Message());
        EXPECT_EQ(rules.PermiteTrocarTabelas(branchKey), !own);
        EXPECT_EQ(rules.PermiteMultiplasTabelasPreco(branchKey), !own);
        Item item;
        sale.Restart().Sell(demo::kDelivery);
        // The last argument is true here, unlike in the discount test above, and the item is a
        // service, whose discount needs the permission.
        EXPECT_EQ(rules.EfetuaAcrescimoDescontoItemCupomFiscal(&coupon, &item, 1, false, false, 1_cy, true), !own);
    }
}

TEST_F(CouponItems, AQuantityKeepsToTheDecimalsOfItsUnit) {
    // Only the digits after the point count, so -0.5 fails for its fraction and not for its sign.
    // A unit with 9 decimals has more than the four that a quantity can hold, so 1.0001 passes.
    for (const auto& [decimals, quantity, valid] :
         {std::tuple{2, 1.25_cy, true}, {2, 1.255_cy, false}, {0, -0.5_cy, false}, {9, 1.0001_cy, true}}) {
        CCFDadosUnidadeMedida unit;
        unit.SetCasasDecimais(decimals);
        EXPECT_EQ(rules.ValidarQuantidadeDecimais(quantity, unit), valid) << quantity;
    }
}

}  // namespace
