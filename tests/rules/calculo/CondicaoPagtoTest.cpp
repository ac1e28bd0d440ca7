/*
 * Checks how a payment condition turns an amount into instalments, against figures worked out by
 * hand. Condition and Interest build the terms, the calculator takes them with an amount and a
 * start date, and Instalments reads the values back out of the payment that the calculator holds.
 * Rounding, interest, due dates and the effect of an edited instalment are covered in turn.
 */
#include <gtest/gtest.h>

#include "rules/calculo/CFCalculoCondicaoPagto.h"
#include "tests/rules/Amounts.h"
#include "tests/support/FakeClock.h"
#include "tests/support/data/Documents.h"

namespace {

using Terms = _REG_CF_CONDICAO_PAGAMENTOPS;

// Monthly instalments, the first of them after that many days.
CCFDadosCondicaoPagto Condition(const Terms& terms, const Amounts& shares, uint32_t days) {
    auto condition = Make<CCFDadosCondicaoPagto>(terms);
    for (const CURRENCY share : shares) {
        condition.AdicionaParcela(Make<CCFDadosCondicaoPagtoParcela>({.vPercentualParcela = share, .ulQtdDias = days}));
        // A month is a fixed 30 days here: after a first delay of 30 the instalments fall on days
        // 30, 60 and 90.
        days += 30;
    }
    return condition;
}

// The rate is a percentage for 30 days, which grows simply or compounded according to the kind.
Terms Interest(CURRENCY rate, uint8_t kind, uint8_t period, bool downPayment = false, bool deducted = false) {
    return {.vPercentualDescAcresc = rate,
            .cTipoDescAcresc = TipoDescAcresc::Acrescimo,
            .cAbaterEntrada = deducted,
            .cTipoAcrescimo = TipoAcrescimo::Juros,
            .cTipoJuros = kind,
            .cTipoAmortizacao = period,
            .cPossuiEntrada = downPayment};
}

Amounts Instalments(CCFCalculoCondicaoPagto& calculator) {
    return Each(calculator.GetDadosPagamento()->GetRefListaParcela(), &CCFDadosPagamentoParcela::GetValorParcela);
}

const Amounts kHalves{50_cy, 50_cy};
const Amounts kThirds{33.33_cy, 33.33_cy, 33.34_cy};
const Amounts kQuarters(4, 25_cy);

TEST(CondicaoPagto, SplitsAsWorkedOutByHand) {
    using namespace TipoJuros;
    using namespace TipoAmortizacao;
    const Terms discount{.vPercentualDescAcresc = 5_cy, .cTipoDescAcresc = TipoDescAcresc::Desconto};
    // The factor of 3.333% is cut to four places, 0.0333, so 1000.00 gains 33.30 and not 33.33.
    const Terms surcharge{.vPercentualDescAcresc = 3.333_cy,
                          .cTipoDescAcresc = TipoDescAcresc::Acrescimo,
                          .cTipoAcrescimo = TipoAcrescimo::Percentual};
    const struct {
        const char* name;
        Terms terms;
        // Shares of 33.33, 33.33 and 33.34 count as equal, so 3000.00 gives 1000.00 three times
        // instead of 999.90 twice and 1000.20. For 0.55 at 49, 50 and 1 percent the first two
        // round to 0.27 and 0.28, which would leave zero, so one cent moves to the last.
        Amounts shares;
        // With instalments at 30 and 60 days and 2% a month, simple interest up to the last is 4%,
        // over the mean of 45 days 3%, and compound interest up to the last 4.04%.
        uint32_t firstDays;
        // A constant instalment for 1000.00 over three months at 2% is 346.75, and the total is
        // three times that rounded value. Paid in advance it is smaller by the factor 1.02,
        // 339.96. With a deducted down payment of 250.00 only the other 750.00 bears interest, as
        // three times 260.07.
        CURRENCY amount, total;
        Amounts instalments;
    } cases[] = {
        {"thirds are made equal", {}, kThirds, 0, 3000_cy, 3000_cy, {1000_cy, 1000_cy, 1000_cy}},
        {"the odd cent goes last", {}, kThirds, 0, 100_cy, 100_cy, {33.33_cy, 33.33_cy, 33.34_cy}},
        {"one instalment takes all", {}, {40_cy}, 0, 100_cy, 100_cy, {100_cy}},
        {"unequal shares stay", {}, {40_cy, 30_cy, 30_cy}, 0, 99.99_cy, 99.99_cy, {40_cy, 30_cy, 29.99_cy}},
        {"the last is not emptied", {}, {49_cy, 50_cy, 1_cy}, 0, 0.55_cy, 0.55_cy, {0.27_cy, 0.27_cy, 0.01_cy}},
        {"no instalments", discount, {}, 0, 100_cy, 95_cy, {}},
        {"0.505 rounds to even", discount, {100_cy}, 0, 10.10_cy, 9.60_cy, {9.60_cy}},
        {"the rate has four places", surcharge, kHalves, 30, 1000_cy, 1033.30_cy, {516.65_cy, 516.65_cy}},
        {"simple, last", Interest(2_cy, Simples, UltimaParcela), kHalves, 30, 100_cy, 104_cy, {52_cy, 52_cy}},
        {"simple, mean", Interest(2_cy, Simples, PorParcela), kHalves, 30, 100_cy, 103_cy, {51.5_cy, 51.5_cy}},
        {"compound", Interest(2_cy, Compostos, UltimaParcela), kHalves, 30, 100_cy, 104.04_cy, {52.02_cy, 52.02_cy}},
        {"constant", Interest(2_cy, Compostos, PorParcela), kThirds, 30, 1000_cy, 1040.25_cy, Amounts(3, 346.75_cy)},
        {"constant, in advance", Interest(2_cy, Compostos, PorParcela, true), kThirds, 0, 1000_cy, 1019.88_cy,
         Amounts(3, 339.96_cy)},
        {"down payment deducted",
         Interest(2_cy, Compostos, PorParcela, true, true),
         kQuarters,
         0,
         1000_cy,
         1030.21_cy,
         {250_cy, 260.07_cy, 260.07_cy, 260.07_cy}},
        {"no rate", Interest(0, Compostos, PorParcela), kHalves, 30, 100_cy, 100_cy, {50_cy, 50_cy}},
        {"no rate, in advance", Interest(0, Compostos, PorParcela, true), kHalves, 0, 100_cy, 100_cy, {50_cy, 50_cy}},
        {"no time", Interest(2_cy, Compostos, PorParcela), {100_cy}, 0, 100_cy, 100_cy, {100_cy}},
    };
    // One calculator serves all the cases, so an instalment left over from the case before would
    // show in the next comparison.
    CCFCalculoCondicaoPagto calculator;
    for (const auto& c : cases) {
        const CCFDadosCondicaoPagto condition = Condition(c.terms, c.shares, c.firstDays);
        calculator.SetCondicaoPagamento(&condition, c.amount, 20260310);
        EXPECT_EQ(calculator.GetDadosPagamento()->GetVlrTotalPagar(), c.total) << c.name;
        EXPECT_EQ(Instalments(calculator), c.instalments) << c.name;
    }
}

TEST(CondicaoPagto, NumbersFromTheDownPaymentAndCountsDaysFromToday) {
    FakeClock clock({2026, 12, 15, 9, 0, 0});
    const CCFDadosCondicaoPagto condition = Condition({.cPossuiEntrada = true}, kHalves, 0);
    CCFCalculoCondicaoPagto calculator;
    // A start date of 0 stands for the clock's today, 15 December 2026; 30 days later is 14
    // January 2027.
    calculator.SetCondicaoPagamento(&condition, 10_cy, 0);
    const auto& instalments = calculator.GetDadosPagamento()->GetRefListaParcela();
    EXPECT_EQ(instalments[0].GetNroParcela(), 0u);
    EXPECT_EQ(instalments[1].GetNroParcela(), 1u);
    EXPECT_EQ(instalments[1].GetDataVencimento(), 20270114u);
}

TEST(CondicaoPagto, AnEditMovesTheLaterInstalmentsOrAllWhenItIsTheLast) {
    const CCFDadosCondicaoPagto condition = Condition({}, kQuarters, 0);
    const auto edit = [&](int64_t index, CURRENCY amount) {
        CCFCalculoCondicaoPagto calculator;
        calculator.SetCondicaoPagamento(&condition, 100_cy, 20260310);
        // A copy is edited, so the new value reaches the calculator only through AlteraParcela.
        CCFDadosPagamento payment = *calculator.GetDadosPagamento();
        payment.GetPtrListaParcela()->GetAt(index).SetValorParcela(amount);
        calculator.AlteraParcela(index, &condition, &payment);
        return Instalments(calculator);
    };
    // The instalment before the edited one stays: 100.00 - 25.00 - 40.01 leaves 34.99 for the last
    // two, the odd cent going to the first of them.
    EXPECT_EQ(edit(1, 40.01_cy), (Amounts{25_cy, 40.01_cy, 17.50_cy, 17.49_cy}));
    // No instalment follows the last, so the 50.00 left is spread over the three before it.
    EXPECT_EQ(edit(3, 50_cy), (Amounts{16.67_cy, 16.67_cy, 16.66_cy, 50_cy}));
}

}  // namespace
