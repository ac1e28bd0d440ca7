#pragma once

#include <gmock/gmock.h>

#include "base/text/Texto.h"
#include "tests/support/FakeClock.h"
#include "tests/support/data/DemoShop.h"
#include "tests/support/data/Documents.h"

inline std::string Pad(std::string_view text, int width) {
    return PreencheDireita(text, width);
}

// The demo shop on the day of its service invoice: 40.00 in cash. Three days before, it invoiced 394.00 on credit card.
class PafFixture : public testing::Test {
protected:
    static constexpr uint32_t kDay = 20260115;

    template <class Routine>
    Routine Start() {
        Routine routine;
        routine.SetConexoes(&shop_.Server());
        EXPECT_EQ(routine.Inicializa(shop_.Identity()), S_OK);
        return routine;
    }

    // A coupon of the day of the reduction begun in day_ is counted into it, as its printer counted it.
    void Store(CCFDadosCupom coupon) {
        ASSERT_EQ(shop_.Server().GravaCupomFiscal(&coupon), S_OK);
        ASSERT_EQ(day_.Count(shop_.Server(), coupon), S_OK);
    }

    uint64_t Store(const CCFDadosPVDAV& document) {
        uint64_t key = 0;
        uint32_t refusal = 0;
        EXPECT_EQ(shop_.Server().GravaPVDAV(0, &document, &key, &refusal), S_OK);
        return key;
    }

    uint32_t LastMessage() { return shop_.Server().GetUltimoErro()->GetCodigoErro(); }

    FakeClock clock_{{2026, 1, 15, 9, 0, 0}};
    DemoShop shop_;
    Till till_{.branch = shop_.Branch(),
               .printer = shop_.Printer(),
               .day = kDay,
               .products = {shop_.Item(demo::kCheese)},
               .cashForm = shop_.PaymentForm(demo::kCash),
               .chequeForm = shop_.PaymentForm(demo::kCheque),
               .cardForm = shop_.PaymentForm(demo::kCreditCard)};
    CountedDay day_;
};
