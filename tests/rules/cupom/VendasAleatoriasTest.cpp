/*
 * Puts thousands of random sales through the coupon rules and checks after each closing that
 * items, instalments and payments add up to the coupon's totals. A sale goes through selling and
 * correcting, then twice through terms, payment and closing. Refused steps are expected; Try
 * counts them and checks that they left the coupon alone. The draws come from one seeded
 * generator, so a run repeats itself, but a single sale can't be replayed without the ones before
 * it.
 */
#include <map>
#include <numeric>
#include <random>

#include "tests/rules/cupom/SaleFixture.h"

namespace {

using Item = CCFDadosCupomItem;
using Form = CCFDadosCupomFormaPagamento;

constexpr int kSales = 3000;
constexpr CURRENCY kCent = 0.01_cy;

CURRENCY Sum(const Amounts& amounts) {
    return std::reduce(amounts.begin(), amounts.end());
}

// A careless cashier, many of whose steps are refused.
class RandomSales : public SaleFixture {
protected:
    RandomSales() {
        for (const auto& product : {demo::kRice, demo::kCoffee, demo::kDetergent, demo::kSoda, demo::kEggs,
                                    demo::kCheese, demo::kBread, demo::kWine, demo::kBook, demo::kDelivery})
            products_.push_back(sale.NewItem(product));
        for (const auto& entry : {demo::kAtOnce, demo::kAtOnceWithDiscount, demo::kTwoInstalments, demo::kWithInterest})
            conditions_.push_back(shop.Condition(entry));
        for (const auto& entry : {demo::kCash, demo::kCreditCard, demo::kCheque})
            forms_.push_back(shop.PaymentForm(entry));
    }

    // Both ends are included: Between(1, 4) has a span of 4, so the remainder 0 to 3 gives 1 to 4.
    // high must not be below low, as a span of 0 would divide by zero; AnyOf therefore needs a
    // list that isn't empty.
    int64_t Between(int64_t low, int64_t high) { return low + static_cast<int64_t>(random_() % (high - low + 1)); }
    bool OneIn(int64_t odds) { return Between(1, odds) == 1; }
    auto AnyOf(const auto& list) { return list[Between(0, std::ssize(list) - 1)]; }

    // A step answers false when the rules refuse it, and that isn't a failure of the test. What
    // fails is a refusal that left a trace in the coupon.
    bool Try(auto step) {
        const CCFDadosCupom before = coupon;
        if (step())
            return true;
        ++refusals;
        EXPECT_TRUE(coupon == before) << "refusal " << sale.Error().GetCodigoErro() << " changed the coupon";
        return false;
    }

    // The rules are asked twice, with true and then with false as the third argument, and both
    // answers must agree. A refused item thus counts as two refusals.
    void Add(Item item) {
        const bool valid = Try([&] { return rules.AdicionaNovoItem(&coupon, &item, true, false); });
        EXPECT_EQ(Try([&] { return rules.AdicionaNovoItem(&coupon, &item, false, false); }), valid);
    }

    void SellSomething() {
        const bool kit = OneIn(8);
        Item item = kit ? basket_ : AnyOf(products_);
        item.SetQuantidade(!kit && OneIn(4) ? Between(1, 3000) * 0.001_cy : Between(1, 9) * 1_cy);
        if (OneIn(3)) {
            item.SetTipoDescontoDigitado(OneIn(2) ? TipoDesconto::Valor : TipoDesconto::Percentual);
            // Drawn in the smallest unit of CURRENCY, so discounts finer than a cent occur as
            // well.
            item.SetDescontoUnitarioDigitado(Between(1, 12_cy));
        }
        if (!kit)
            return Add(item);
        item.SetVlrUnitario(Between(4000, 6500) * kCent);
        CCFArray<Item> parts;
        Try([&] { return rules.CalculaComposicao(&coupon, &item, &parts); });
        for (const Item& part : parts)
            Add(part);
    }

    void CorrectSomething() {
        // Reaches beyond the items, and an empty coupon has no valid position at all, so some of
        // these steps are bound to be refused.
        const int64_t position = Between(0, coupon.GetQuantidadeItem() + 1);
        Item item;
        Try([&] {
            if (OneIn(2))
                return OneIn(2) ? rules.CancelarItemCupomFiscal(&coupon, position, false)
                                : rules.RemoveItemCupomFiscal(&coupon, position);
            const bool newPrice = OneIn(3);
            const bool percent = OneIn(2);
            return rules.EfetuaAcrescimoDescontoItemCupomFiscal(&coupon, &item, position, newPrice, percent,
                                                                Between(1, 1500) * kCent, false);
        });
    }

    void ChooseTerms() {
        const CURRENCY net = coupon.GetVlrTotalItens() - coupon.GetVlrTotalDescontosItens();
        const bool percent = OneIn(2);
        coupon.SetTipoDescontoDigitado(percent ? TipoDesconto::Percentual : TipoDesconto::Valor);
        // At most half of the sale is discounted, so the terms have an amount to divide and must
        // be accepted.
        coupon.SetDescontoEspecialDigitado(OneIn(3) ? 0 : Between(0, percent ? 50_cy : net / 2));
        ASSERT_TRUE(rules.AlterarCondicaoPagamento(&coupon, AnyOf(conditions_)));
        if (OneIn(3)) {
            const int64_t index = Between(0, Payment().GetQuantidadeParcela() - 1);
            CCFDadosCupomParcela instalment = Payment().GetParcela(index);
            instalment.SetVlrParcela(Between(0, coupon.GetVlrTotalAPagar() / kCent) * kCent);
            Try([&] { return rules.AlteraParcela(&coupon, 0, index, &instalment); });
        }
    }

    // Ends with everything paid.
    void PayUp() {
        Form form;
        while (rules.SugerirFormaPagamento(&coupon, AnyOf(forms_), 0, &form, false) && form.GetVlrAPagar() > 0) {
            // Up to one and a half times the open amount in whole cents: 10.00 open allows up to
            // 15.00, which tries change as well as part payments.
            if (OneIn(2))
                form.SetVlrPago(Between(0, form.GetVlrAPagar() / kCent * 3 / 2) * kCent);
            if (!Try([&] { return rules.PreValidarFormaPagamento(&coupon, 0, &form, false, false); })) {
                // Payments already made can be what rules out the form. Taking one back now and
                // then lets the loop get past that.
                if (Payment().GetQuantidadeFormaPagamento() > 0 && OneIn(4))
                    rules.RemoveFormaPagamento(&coupon, 0, Between(0, Payment().GetQuantidadeFormaPagamento() - 1));
                continue;
            }
            ASSERT_TRUE(rules.EfetuaPagamentoOutro(&coupon, 0, &form)) << sale.Error().GetCodigoErro();
        }
    }

    void CheckItems() {
        CURRENCY gross = 0, finals = 0, special = 0, discount = 0, surcharge = 0;
        std::map<std::pair<CURRENCY, uint8_t>, std::pair<CURRENCY, CURRENCY>> byRate;
        uint32_t number = 0;
        for (const Item& item : coupon.GetRefListaItem()) {
            // exchange returns the previous number and stores this one. Cancelled items are
            // compared too, as the check comes before the filter.
            EXPECT_GT(item.GetNumeroItem(), std::exchange(number, item.GetNumeroItem()));
            if (item.GetSituacaoItem() != SituacaoItem::Emitido)
                continue;
            EXPECT_EQ(item.GetVlrFinalItem() % kCent, 0);
            gross += item.GetVlrTotalItem();
            finals += item.GetVlrFinalItem();
            special += item.GetVlrDescontoRateioEspecial();
            discount += item.GetVlrDescontoRateioCondicao();
            surcharge += item.GetVlrAcrescimoRateio();
            auto& [base, tax] = byRate[{item.GetAliquota(), item.GetSituacaoTributaria()}];
            base += item.GetVlrFinalItem();
            tax += item.GetVlrAliquota();
        }
        EXPECT_EQ(gross, coupon.GetVlrTotalItens());
        EXPECT_EQ(finals, coupon.GetVlrTotalAPagar());
        EXPECT_EQ(special, coupon.GetVlrDescontoEspecial());
        EXPECT_EQ(discount, coupon.GetVlrDescontoCondicaoPgto());
        EXPECT_EQ(surcharge, coupon.GetVlrAcrescimosCondicaoPagto());
        // The tax is cut to cents once per rate, not per item. At 18%, two items of 0.05 would
        // each give 0.009 and so nothing, but their 0.10 gives 0.018, and the items must share
        // 0.01.
        for (const auto& [key, sums] : byRate)
            EXPECT_EQ(sums.second, sums.first * key.first / 100_cy / kCent * kCent);
    }

    void CheckPayment() {
        EXPECT_EQ(Sum(Due()), coupon.GetVlrTotalAPagar());
        // Parentheses make one zero for each instalment; braces would make a list of one number.
        Amounts shares(Due().size());
        CURRENCY paid = 0;
        for (const Form& form : Payment().GetRefListaFormaPagamento()) {
            paid += form.GetVlrPago();
            for (const auto& share : form.GetRefListaIndiceParcela())
                shares.at(share.GetIndiceParcela()) += share.GetVlrRecebidoParcela();
        }
        EXPECT_EQ(shares, Received());
        EXPECT_EQ(Sum(shares), paid);
        EXPECT_EQ(coupon.GetVlrTotalRecebido(), paid);
    }

    int refusals = 0;

private:
    std::mt19937_64 random_{20260310};
    std::vector<Item> products_;
    Item basket_ = sale.NewItem(demo::kBasket);
    std::vector<uint32_t> conditions_;
    std::vector<uint32_t> forms_;
};

TEST_F(RandomSales, KeepEverySum) {
    int closed = 0;
    for (int number = 0; number < kSales && !HasFailure(); ++number) {
        SCOPED_TRACE(number);
        sale.Restart();
        for (int64_t steps = Between(1, 10); steps > 0; --steps)
            OneIn(4) ? CorrectSomething() : SellSomething();
        // Too little is left to be divided into instalments and paid, so such a sale doesn't count
        // as closed.
        if (coupon.GetVlrTotalItens() - coupon.GetVlrTotalDescontosItens() < 1_cy)
            continue;
        // The customer changes the terms after a first closing.
        for (int attempt = 0; attempt < 2; ++attempt) {
            ChooseTerms();
            PayUp();
            sale.Close();
            CheckItems();
            CheckPayment();
        }
        if (++closed % 100 == 0)
            sale.Store();
    }
    // Guards the test itself: if most sales were skipped or hardly a step refused, the checks
    // above would pass without proving much.
    EXPECT_GT(closed, kSales * 3 / 4);
    EXPECT_GT(refusals, kSales);
}

}  // namespace
