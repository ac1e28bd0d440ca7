/*
 * Checks how a document's total is turned into instalments and how far discounts may go, then runs
 * random sales against the same arithmetic. The fixed tests compare exact instalments and refusals
 * for a sale of 100.00 or for a few items of 100.00. RandomSales makes changes through the rules,
 * and after each step ExpectSumsHold recomputes the totals from the items while a refused step
 * must leave the document as it was. Its random numbers come from a fixed seed.
 */
#include <random>

#include "data/records/mestre/CFDadosMestreFilial.h"
#include "data/records/mestre/LeituraMestre.h"
#include "tests/rules/pvdav/Counter.h"

namespace {

using Payment = Counter;
using Instalments = std::vector<std::tuple<uint32_t, uint32_t, CURRENCY>>;  // number, due date, value

// Flattens the instalments, in the document's order, into tuples that can be compared as a whole.
Instalments InstalmentsOf(const CCFDadosPVDAV& document) {
    Instalments all;
    for (const CCFDadosPVDAVParcela& one : document.GetRefListaParcela())
        all.emplace_back(one.GetNroParcela(), one.GetDataVencimento(), one.GetVlrParcela());
    return all;
}

// The special discount comes off first: 100.00 less 10% is 90.00, and the condition's 5% of that
// leaves 85.50. A negative discount counts as none. A discount of 0.005 is rounded up to a cent,
// and the 99.99 splits into 50.00 and 49.99, the last instalment taking up the rounding.
TEST_F(Payment, AConditionAppliesToWhatIsLeftAfterTheSpecialDiscount) {
    const struct {
        demo::Entry condition;
        CURRENCY typed;
        uint8_t kind;
        CURRENCY total;
        Instalments instalments;
    } cases[] = {
        {demo::kAtOnce, -5_cy, TipoDesconto::Valor, 100_cy, {{0, 20260310, 100_cy}}},
        {demo::kAtOnceWithDiscount, 10_cy, TipoDesconto::Percentual, 85.50_cy, {{0, 20260310, 85.50_cy}}},
        {demo::kTwoInstalments,
         0.005_cy,
         TipoDesconto::Valor,
         99.99_cy,
         {{1, 20260409, 50_cy}, {2, 20260509, 49.99_cy}}},
        // 75.00 in three at 2%: 1.50 / (1 - 1.02^-3) = 26.0066.
        {demo::kWithInterest,
         0,
         TipoDesconto::Valor,
         103.03_cy,
         {{0, 20260310, 25_cy}, {1, 20260409, 26.01_cy}, {2, 20260509, 26.01_cy}, {3, 20260608, 26.01_cy}}},
    };
    // One document serves all cases, so applying a condition must replace the previous one's
    // discount, interest and instalments instead of adding to them.
    CCFDadosPVDAV document = Ready();
    for (const auto& c : cases) {
        // The typed discount and its kind have to be set first; AtualizaCondicaoPagto works out
        // the amounts from them.
        document.SetDescontoEspecialDigitado(c.typed);
        document.SetTipoDescontoDigitado(c.kind);
        preSales.AtualizaCondicaoPagto(shop.Condition(c.condition), &document);
        EXPECT_EQ(document.GetVlrTotalAPagar(), c.total);
        EXPECT_EQ(InstalmentsOf(document), c.instalments);
    }
    // Condition 0 undoes the interest and the instalments, yet the document still points to the
    // last condition.
    preSales.AtualizaCondicaoPagto(0, &document);
    EXPECT_EQ(document.GetVlrTotalAPagar(), 100_cy);
    EXPECT_EQ(document.GetQuantidadeParcela(), 0);
    EXPECT_EQ(document.GetPonteiroCondicaoPagto(), shop.Condition(demo::kWithInterest));
}

// Instalments before the edited one stay, and those after it share what remains: 103.03 - 25.00 -
// 40.00 = 38.03, split into 19.02 and 19.01. The total does not change, and the later due dates
// stay as they were.
TEST_F(Payment, AnEditedInstalmentSpreadsTheRest) {
    const uint32_t condition = shop.Condition(demo::kWithInterest);
    CCFDadosPVDAV document = Ready();
    preSales.AtualizaCondicaoPagto(condition, &document);
    const auto edit = [&](int index, uint32_t date, CURRENCY value) {
        const auto edited = Make<CCFDadosPVDAVParcela>({value, date, uint32_t(index)});
        return Outcome(preSales.AlteraParcela(condition, &document, index, &edited));
    };
    EXPECT_EQ(edit(1, 20260415, 40_cy), kAccepted);
    const Instalments expected{
        {0, 20260310, 25_cy}, {1, 20260415, 40_cy}, {2, 20260509, 19.02_cy}, {3, 20260608, 19.01_cy}};
    EXPECT_EQ(InstalmentsOf(document), expected);

    // In turn: a due date before the previous instalment's, a value of 0, and 78.04 where 103.03 -
    // 25.00 leaves 78.03. An index past the last instalment throws instead of being refused.
    EXPECT_EQ(edit(2, 20260414, 10_cy), Refusal(137, 16));
    EXPECT_EQ(edit(2, 20260509, 0), Refusal(138, 17));
    EXPECT_EQ(edit(1, 20260415, 78.04_cy), Refusal(147, 17));
    EXPECT_THROW(edit(4, 20270101, 1_cy), std::invalid_argument);
    EXPECT_EQ(InstalmentsOf(document), expected);
}

// A percentage limit applies to the sum of the discounts: 5% of two active items of 100.00 is
// 10.00, so 9.00 + 1.00 passes and 10.01 does not. A limit in money is held against each item
// while there is no special discount; with one, the sum counts, and 5.50 + 5.50 + 0.01 is over
// 10.00.
TEST_F(Payment, DiscountsKeepToTheLimitOverTheActiveItems) {
    const struct {
        CURRENCY limit;
        uint8_t kind;
        CURRENCY first, second, special;
        bool allowed;
    } cases[] = {
        {5_cy, TipoLimiteDesconto::Percentual, 9_cy, 0, 1_cy, true},
        {5_cy, TipoLimiteDesconto::Percentual, 9_cy, 0, 1.01_cy, false},
        {5_cy, TipoLimiteDesconto::Percentual, 5_cy, 5.01_cy, 0, false},
        {10_cy, TipoLimiteDesconto::Valor, 5.50_cy, 10_cy, 0, true},  // each within it
        {10_cy, TipoLimiteDesconto::Valor, 5.50_cy, 5.50_cy, 0.01_cy, false},
    };
    // Declared outside the loop because the checks after it reuse the last case's document, with
    // discounts of 11.01 in all.
    CCFDadosPVDAV document;
    for (const auto& c : cases) {
        Configure([&](auto& settings) {
            settings.vLimiteDesconto = c.limit;
            settings.ucTipoLimiteDesconto = c.kind;
        });
        document = Document();
        for (const CURRENCY discount : {90_cy, c.first, c.second})
            ASSERT_EQ(Insert(document, ItemOf100(discount)), kAccepted);
        // The item with 90.00 off is cancelled, so neither its discount nor its price may count
        // towards the limit.
        preSales.CancelaItemPVDAV(&document, ItemAt(document, 0));
        document.SetVlrDescontoEspecial(c.special);
        EXPECT_EQ(Outcome(preSales.ValidarDescontos(&document, demo::kCashier.key)),
                  c.allowed ? kAccepted : Refusal(156, 0))
            << &c - cases;
    }

    CCFDadosMestreFilial branch;
    ASSERT_EQ(shop.Server().LeMestreFilial(shop.Branch(), &branch, LeituraMestreFilial::Basica), S_OK);
    // A user's own limit goes before the general one: 11.01 just covers the document for the
    // supervisor, while the cashier stays at 10.00.
    branch.AdicionaLimiteDesconto(
        Make<CCFDadosLimiteDesconto>({11.01_cy, demo::kSupervisor.key, TipoLimiteDesconto::Valor}));
    ASSERT_EQ(shop.Server().GravaMestreFilial(shop.Branch(), &branch), S_OK);
    // Without this the rules could go on using a branch read before the new limit was saved.
    shop.Server().LimparBuffer();
    EXPECT_TRUE(preSales.ValidarDescontos(&document, demo::kSupervisor.key));
    EXPECT_FALSE(preSales.ValidarDescontos(&document, demo::kCashier.key));
    // A record that is not a sale document is rejected as an invalid argument.
    EXPECT_FALSE(preSales.ValidarDescontos(&branch, demo::kSupervisor.key));
    EXPECT_EQ(Error().GetHr(), E_INVALIDARG);
}

// Recomputes the totals from the active items, to be compared to the last fraction. A kit's
// components, each less its share of the reduction, must add up to the kit's unit price; an item
// without components must give 0.
void ExpectSumsHold(const CCFDadosPVDAV& document) {
    CURRENCY gross = 0, net = 0, quantity = 0, instalments = 0;
    for (const CCFDadosPVDAVItem& item : document.GetRefListaItem()) {
        if (item.GetSituacaoItem() & SituacaoItemPVDAV::Cancelado)
            continue;
        gross += item.GetVlrTotalItem();
        net += item.GetVlrFinalItem();
        quantity += item.GetQuantidade();
        CURRENCY components = 0;
        for (const CCFDadosPVDAVItemComposicao& part : item.GetRefListaComposicao())
            components +=
                MultiplicaCY(part.GetVlrUnitario() - part.GetVlrRateadoDescontoEmRazaoDoKit(), part.GetQuantidade());
        EXPECT_EQ(components, item.GetQuantidadeComposicao() != 0 ? item.GetVlrUnitario() : 0);
    }
    EXPECT_EQ(document.GetVlrTotalItens(), gross);
    EXPECT_EQ(document.GetVlrTotalDescontoItens(), gross - net);
    EXPECT_EQ(document.GetQtdTotalItens(), quantity);
    EXPECT_EQ(document.GetVlrTotalAPagar(), net - document.GetVlrDescontoEspecial() -
                                                document.GetVlrDescontoCondicaoPgto() +
                                                document.GetVlrAcrescimosCondicaoPagto());
    for (const CCFDadosPVDAVParcela& instalment : document.GetRefListaParcela())
        instalments += instalment.GetVlrParcela();
    // Instalments are compared when there are any and something is left to pay.
    if (document.GetQuantidadeParcela() != 0 && document.GetVlrTotalAPagar() > 0) {
        EXPECT_EQ(instalments, document.GetVlrTotalAPagar());
    }
}

class RandomSales : public Counter {
protected:
    // The bound must be above 0. A plain remainder is used, as the standard distributions may give
    // other numbers with another library.
    int64_t Below(int64_t bound) { return static_cast<int64_t>(random_() % bound); }
    uint32_t AnyCondition() { return conditions_[Below(std::size(conditions_))]; }

    // Now and then one that must be refused.
    CCFDadosPVDAVItem AnyItem() {
        CCFDadosPVDAVItem item = items_[Below(std::size(items_))];
        // One in four quantities is fractional, up to 4.999, and the others are whole, up to 39.
        // Either may be 0, which is refused, as is a fraction of a product sold in whole units.
        item.SetQuantidade(Below(4) == 0 ? Below(5000) * 0.001_cy : Below(40) * 1_cy);
        // Moves the price from 0.10 above the list to 1.89 below it.
        item.SetVlrUnitario(item.GetVlrUnitario() - (Below(200) - 10) * 0.01_cy);
        item.SetTipoDescontoDigitado(Below(2) == 0 ? TipoDesconto::Valor : TipoDesconto::Percentual);
        item.SetDescontoUnitarioDigitado(Below(2) * Below(12_cy));
        return item;
    }

    // Returns false when the rules refuse. An empty document can only gain an item; otherwise half
    // of the calls insert, and the rest cancel, remove or change, with a change twice as likely as
    // either of the others.
    bool ChangeAnItem(CCFDadosPVDAV& document) {
        CCFTrataDadosPVDAV& rules = RulesOf(document);
        CCFDadosPVDAVItem item = AnyItem();
        if (document.GetQuantidadeItem() == 0 || Below(2) == 0)
            return rules.InsereItemPVDAV(&document, &item, true, false);
        const int64_t index = Below(document.GetQuantidadeItem());
        switch (Below(4)) {
            case 0: return rules.CancelaItemPVDAV(&document, ItemAt(document, index));
            case 1:
                // The rules take the item out of the totals while it is still in the list;
                // deleting it first would leave ItemAt pointing at something else.
                rules.RemoveItemPVDAV(&document, ItemAt(document, index));
                document.DeletarItem(index);
                return true;
        }
        if (!rules.AlteraItemPVDAV(&document, ItemAt(document, index), &item))
            return false;
        // Reached only after acceptance, so a refused change never gets into the list.
        document.SetItem(index, item);
        return true;
    }

    bool ChangeThePayment(CCFDadosPVDAV& document) {
        // With several instalments one of them is edited, at times with a value that must be
        // refused. Otherwise a new special discount and condition are applied.
        if (document.GetQuantidadeParcela() > 1) {
            const auto index = static_cast<int32_t>(Below(document.GetQuantidadeParcela()));
            CCFDadosPVDAVParcela edited = document.GetParcela(index);
            edited.SetVlrParcela(Below(10000) * 0.01_cy);
            return RulesOf(document).AlteraParcela(document.GetPonteiroCondicaoPagto(), &document, index, &edited);
        }
        document.SetTipoDescontoDigitado(Below(2) == 0 ? TipoDesconto::Valor : TipoDesconto::Percentual);
        document.SetDescontoEspecialDigitado(Below(2) * Below(10_cy));
        RulesOf(document).AtualizaCondicaoPagto(AnyCondition(), &document);
        return true;
    }

private:
    std::mt19937_64 random_{20260310};
    // Initialised through shop, which the base class has already constructed by then.
    const uint32_t conditions_[4] = {shop.Condition(), shop.Condition(demo::kTwoInstalments),
                                     shop.Condition(demo::kWithInterest), shop.Condition(demo::kAtOnceWithDiscount)};
    const CCFDadosPVDAVItem items_[6] = {Item(demo::kRice, 0),   Item(demo::kDetergent, 0), Item(demo::kCheese, 0),
                                         Item(demo::kBasket, 0), Item(demo::kBook, 0),      Item(demo::kDelivery, 0)};
};

TEST_F(RandomSales, HoldTheirSumsAndARefusalChangesNothing) {
    Configure([](auto& settings) { settings.ucPreVendaAvisarSaldoNegativo = 1; });
    const CCFDadosPVDAV blanks[] = {Document(TipoPVDAV::PreVenda), Document(TipoPVDAV::DAV),
                                    Document(TipoPVDAV::DAVOS)};
    const uint32_t cash = shop.PaymentForm();
    int refused = 0, finished = 0;
    // Stops at the first sale that fails, whose number the trace gives.
    for (int sale = 0; sale < 2000 && !HasFailure(); ++sale) {
        SCOPED_TRACE(sale);
        CCFDadosPVDAV document = blanks[sale % 3];
        for (int step = 0; step < 10; ++step) {
            const CCFDadosPVDAV before = document;
            // The first six steps change items; after that, three in four change the payment. An
            // item change drops the condition, so a sale may end without one.
            if (!(step < 6 || Below(4) == 0 ? ChangeAnItem(document) : ChangeThePayment(document))) {
                ++refused;
                EXPECT_TRUE(document == before);
            }
            ExpectSumsHold(document);
        }

        // Set after the last step, since an item change would have cleared it.
        document.SetPonteiroFormaPagto(cash);
        CCFDadosPVDAV before = document;
        const bool valid = RulesOf(document).ValidarGravacao(&document);
        // The title is the one field that the final check may fill in, so it is copied over before
        // the comparison.
        before.SetTitulo(document.GetTitulo());
        EXPECT_TRUE(document == before) << "the last check finds nothing to correct";
        // Counts the valid sales and stores one in fifty, whose sums must still hold in the
        // document that Store returns.
        if (valid && ++finished % 50 == 0)
            ExpectSumsHold(Store(document));
    }
    // Keeps the test from passing on sales that were nearly all accepted or nearly all invalid.
    EXPECT_GT(refused, 1000);
    EXPECT_GT(finished, 500);
}

}  // namespace
