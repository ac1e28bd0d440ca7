/*
 * Checks the arithmetic that gives items their final values: the totals of one item, the spreading
 * of a kit's price over its components, and the apportioning of a coupon's discounts and surcharge
 * among its items, on which the tax is then worked out. Each test builds records, runs the
 * calculation on them and reads the changed fields back. Cutting to whole cents leaves cents over,
 * and the expected lists pin down which item takes them.
 */
#include <gtest/gtest.h>

#include "rules/CodigosVenda.h"
#include "rules/MsgVenda.h"
#include "rules/calculo/CFCalculoItens.h"
#include "rules/cupom/RateioCupom.h"
#include "tests/rules/Amounts.h"
#include "tests/support/data/Documents.h"

namespace {

// 3 x 3.3333 is 9.9999 and is cut to 9.99, not rounded to 10.00. The typed 10 takes a tenth off;
// read as money it would exceed the price.
TEST(CalculoItens, TotalsAreCutAndATypedPercentageIsNotMoney) {
    auto item = Make<CCFDadosCupomItem>({.vQuantidade = 3_cy,
                                         .vVlrUnitario = 3.3333_cy,
                                         .vVlrUnitarioIPI = 0.3333_cy,
                                         .vDescontoUnitarioDigitado = 10_cy,
                                         .cTipoDescontoDigitado = TipoDesconto::Percentual});
    CCFCalculoItens().CalculaValoresTotais(&item);
    EXPECT_EQ(item.GetVlrTotalItem(), 9.99_cy);
    EXPECT_EQ(item.GetVlrTotalIPI(), 0.99_cy);
    EXPECT_EQ(item.GetVlrTotalDesconto(), 0.99_cy);
    EXPECT_EQ(item.GetVlrFinalItem(), 9_cy);
}

TEST(CalculoItens, SpreadsAKitAsWorkedOutByHand) {
    struct Part {
        CURRENCY quantity, price;
    };
    const std::vector<Part> basket{{1_cy, 24.90_cy}, {2_cy, 18.50_cy}};
    // At 55.00 the basket of 61.90 gives up 6.90. The first part's share, 2.7756, is cut to 2.77;
    // the second takes the remaining 4.13, which over its two units is 2.065 and rounds up to
    // 2.07, so 4.14 comes off. The parts then make 22.13 + 32.86 = 54.99, one cent below the price
    // asked.
    const struct {
        const char* name;
        std::vector<Part> parts;
        CURRENCY quantity, price, discount;
        // 9999.9999 of a part is still accepted, but 5000 baskets need 10000 of the second one. A
        // kit may cost as much as its parts together, not a cent more. After a refusal the final
        // values are still zero.
        NumeroMensagem refusal;
        Amounts finals;
        // The unit price after the spreading but before the kit's own discount, so 54.99 also
        // holds in the case that takes 5.50 off.
        CURRENCY netPrice;
    } cases[] = {
        {"the price of its parts", basket, 1_cy, 61.90_cy, 0, 0, {24.90_cy, 37_cy}, 61.90_cy},
        {"2.065 off is rounded up", basket, 1_cy, 55_cy, 0, 0, {22.13_cy, 32.86_cy}, 54.99_cy},
        {"with a discount, three times", basket, 3_cy, 55_cy, 5.50_cy, 0, {59.76_cy, 88.68_cy}, 54.99_cy},
        {"a tie", {{1_cy, 1_cy}, {1_cy, 1_cy}}, 1_cy, 1.99_cy, 0, 0, {0.99_cy, 1_cy}, 1.99_cy},
        {"free parts", {{1_cy, 0}}, 1_cy, 0, 0, 0, {0}, 0},
        {"a part of no quantity", {{0, 1_cy}}, 1_cy, 0, 0, 0, {0}, 0},
        {"empty", {}, 1_cy, 0, 0, 0, {}, 0},
        {"the largest quantity", {{9999.9999_cy, 1_cy}}, 1_cy, 9999.99_cy, 0, 0, {9999.99_cy}, 9999.99_cy},
        {"too many", basket, 5000_cy, 55_cy, 0, Msg::QuantidadeComponenteExcessiva, {0, 0}, 55_cy},
        {"too dear", basket, 1_cy, 61.91_cy, 0, Msg::KitMaisCaroQueComponentes, {0, 0}, 61.91_cy},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto preSale = Make<CCFDadosPVDAVItem>(
            {.vQuantidade = c.quantity, .vVlrUnitario = c.price, .vVlrDescontoUnitario = c.discount});
        const auto kit = Make<CCFDadosCupomItem>(
            {.vQuantidade = c.quantity, .vVlrUnitario = c.price, .vDescontoUnitarioDigitado = c.discount});
        CCFArray<CCFDadosCupomItem> parts;
        for (const Part& part : c.parts) {
            preSale.AdicionaComposicao(
                Make<CCFDadosPVDAVItemComposicao>({.vQuantidade = part.quantity, .vVlrUnitario = part.price}));
            // A coupon part holds the quantity for all the kits, the pre-sale composition above
            // that of one kit. Both factors carry the scale of the currency type, and dividing by
            // 1_cy takes one of them out again.
            parts.Adiciona(Make<CCFDadosCupomItem>(
                {.vQuantidade = part.quantity * c.quantity / 1_cy, .vVlrUnitario = part.price}));
        }
        CCFCalculoItens calculator;
        // The pre-sale and the coupon form of the calculation must agree in verdict and in final
        // values.
        EXPECT_EQ(calculator.CalculaValoresKit(&preSale), c.refusal == 0);
        EXPECT_EQ(calculator.CalculaValoresKit(&kit, &parts), c.refusal == 0);
        EXPECT_EQ(calculator.GetCodigoErro(), c.refusal);
        EXPECT_EQ(Each(parts, &CCFDadosCupomItem::GetVlrFinalItem), c.finals);
        EXPECT_EQ(Each(preSale.GetRefListaComposicao(), &CCFDadosPVDAVItemComposicao::GetVlrFinalItem), c.finals);
        EXPECT_EQ(preSale.GetVlrUnitario(), c.netPrice);
    }
}

TEST(RateioCupom, ApportionsAndTaxesAsWorkedOutByHand) {
    struct Line {
        CURRENCY total, rate;
        uint8_t situation = SituacaoTributaria::Tributado;
        uint8_t state = SituacaoItem::Emitido;
    };
    // A cancelled item stays out of the apportioning: it adds nothing to the base and keeps its
    // 50.00 and the tax of 9.00 on it.
    const Line cancelled{50_cy, 18_cy, 'T', SituacaoItem::Cancelado};
    // Items of one situation and rate form a group. A surcharge of 1.00 over groups of 2.00 and
    // 1.00 is cut to 0.66 and 0.33; the odd cent goes to the larger group and there to the first
    // of its equal items. The tax follows the same path: 18% of 2.67 is cut to 0.48, the items
    // alone give 0.24 and 0.23, and the first takes the missing cent.
    const struct {
        const char* name;
        std::vector<Line> lines;
        // Each of the three is apportioned on its own. Discounts of 10.00 and 5.00 over 60.00 and
        // 30.00 take 6.67 + 3.34 and 3.33 + 1.66, which leaves 49.99 and 25.01; 15.00 in one go
        // would leave 50.00 and 25.00.
        CURRENCY surcharge, discount, special;
        Amounts finals, taxes;
    } cases[] = {
        {"exact tax", {{10_cy, 18_cy}}, 0, 0, 0, {10_cy}, {1.80_cy}},
        {"largest group, first item",
         {{1_cy, 18_cy}, {1_cy, 18_cy}, {1_cy, 12_cy}},
         1_cy,
         0,
         0,
         {1.34_cy, 1.33_cy, 1.33_cy},
         {0.25_cy, 0.23_cy, 0.15_cy}},
        {"largest item", {{1_cy, 7_cy}, {2_cy, 7_cy}}, 0, 0, 0.10_cy, {0.97_cy, 1.93_cy}, {0.06_cy, 0.14_cy}},
        {"higher rate", {{10_cy, 7_cy}, {10_cy, 18_cy}}, 0, 0, 0.01_cy, {10_cy, 9.99_cy}, {0.70_cy, 1.79_cy}},
        // At equal shares the rate decides, even over a larger base.
        {"higher rate, smaller base",
         {{2.65_cy, 18_cy}, {2.43_cy, 25_cy}},
         0,
         0,
         0.03_cy,
         {2.64_cy, 2.41_cy},
         {0.47_cy, 0.60_cy}},
        {"higher situation", {{10_cy, 0, 'F'}, {10_cy, 0, 'I'}}, 0, 0, 0.01_cy, {10_cy, 9.99_cy}, {0, 0}},
        {"both discounts",
         {{60_cy, 18_cy}, cancelled, {30_cy, 12_cy}},
         0,
         5_cy,
         10_cy,
         {49.99_cy, 50_cy, 25.01_cy},
         {8.99_cy, 9_cy, 3_cy}},
        {"nothing issued", {cancelled}, 0, 0, 1_cy, {50_cy}, {9_cy}},
        // 8.16 x 225 / 270 is 6.80 and 8.16 x 45 / 270 is 1.36, as the printer gives them: a share that comes out
        // whole loses no cent to the cut of the ratio, for groups and for the items of a group alike.
        {"whole shares", {{225_cy, 25_cy}, {45_cy, 0, 'F'}}, 8.16_cy, 0, 0, {231.80_cy, 46.36_cy}, {57.95_cy, 0}},
        {"whole shares of items",
         {{112.50_cy, 25_cy}, {112.50_cy, 25_cy}, {45_cy, 0, 'F'}},
         0,
         0,
         8.16_cy,
         {109.10_cy, 109.10_cy, 43.64_cy},
         {27.28_cy, 27.27_cy, 0}},
    };
    for (const auto& c : cases) {
        auto coupon = Make<CCFDadosCupom>({.vVlrDescontoEspecial = c.special,
                                           .vVlrDescontoCondicaoPgto = c.discount,
                                           .vVlrAcrescimosCondicaoPagto = c.surcharge});
        for (const Line& line : c.lines) {
            // With the shares of an earlier closing, which must leave no trace.
            coupon.AdicionaItem(Make<CCFDadosCupomItem>({.vVlrTotalItem = line.total,
                                                         .vVlrDescontoRateioCondicao = 0.2_cy,
                                                         .vVlrDescontoRateioEspecial = 0.3_cy,
                                                         .vVlrAcrescimoRateio = 0.4_cy,
                                                         .vAliquota = line.rate,
                                                         .cSituacaoItem = line.state,
                                                         .cSituacaoTributaria = line.situation}));
        }
        EfetuaRateioCupom(&coupon);
        EXPECT_EQ(Each(coupon.GetRefListaItem(), &CCFDadosCupomItem::GetVlrFinalItem), c.finals) << c.name;
        EXPECT_EQ(Each(coupon.GetRefListaItem(), &CCFDadosCupomItem::GetVlrAliquota), c.taxes) << c.name;
    }
}

TEST(RateioCupom, TheIpiFollowsTheFinalValue) {
    auto coupon = Make<CCFDadosCupom>({.vVlrDescontoEspecial = 1_cy});
    coupon.AdicionaItem(Make<CCFDadosCupomItem>(
        {.vVlrTotalItem = 3_cy, .vVlrTotalIPI = 0.87_cy, .cSituacaoItem = SituacaoItem::Emitido}));
    EfetuaRateioCupom(&coupon);
    // The final value is 2.00 of 3.00, and 0.87 x 2 / 3 is exactly 0.58. A ratio cut to 0.6666
    // beforehand would give 0.5799, a cent less once cut.
    EXPECT_EQ(coupon.GetRefItem(0).GetVlrIPI(), 0.58_cy);
}

}  // namespace
