#pragma once

#include <algorithm>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>

#include "base/text/Texto.h"
#include "data/records/mestre/CFDadosControleEmissorECF.h"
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
        LogTheDay();
        Routine routine;
        routine.SetConexoes(&shop_.Server());
        EXPECT_EQ(routine.Inicializa(shop_.Identity()), S_OK);
        return routine;
    }

    // A coupon of the day of the reduction begun in day_ is counted into it, as its printer counted it; one of a day
    // not reduced is logged, as its till finished it, before a file reads it (LogTheDay).
    void Store(CCFDadosCupom coupon) {
        ASSERT_EQ(shop_.Server().GravaCupomFiscal(&coupon), S_OK);
        const _REG_CF_CUPOMPS& reg = coupon.GetDados();
        if (!day_.Counts(coupon) && NumberedByThePrinter(reg) && reg.ulPonteiroEmissorECF == shop_.Printer())
            unreduced_.push_back({reg.ulDataMovimentacao, reg.ulNumeroCOO, reg.ulNumeroCCF});
        ASSERT_EQ(day_.Count(shop_.Server(), coupon), S_OK);
    }

    uint64_t Store(const CCFDadosPVDAV& document) {
        uint64_t key = 0;
        uint32_t refusal = 0;
        EXPECT_EQ(shop_.Server().GravaPVDAV(0, &document, &key, &refusal), S_OK);
        return key;
    }

    // What the printer did as its till logged it, in the printer's order, before a file reads it: each coupon of a day
    // not reduced that is not logged yet, as finished with its COO and CCF alone, and once the day begun in day_, each
    // coupon counted into it and then its reduction. A test that logs that day otherwise says so in `dayLogged_`.
    void LogTheDay() {
        std::ranges::sort(unreduced_);
        for (const auto& [day, coo, ccf] : unreduced_) {
            auto entry = Make<CCFDadosControleEmissorECF>({.ulPonteiroECF = shop_.Printer(),
                                                           .ulNumeroCOO = coo,
                                                           .ulNumeroCCF = ccf,
                                                           .ulDataMovimentacao = day,
                                                           .ulDataRegistro = day,
                                                           .ulHoraRegistro = 90000,
                                                           .usTipoOperacao = TipoOperacao::FinalizacaoCupom});
            entry.SetNumeroSerial(demo::kPrinter.serial);
            ASSERT_EQ(shop_.Server().GravaControleECF(demo::kPrinter.serial, &entry), S_OK);
        }
        unreduced_.clear();
        if (dayLogged_ || !day_.Begun())
            return;
        dayLogged_ = true;
        ASSERT_EQ(day_.LogCounted(shop_.Server(), demo::kPrinter.serial), S_OK);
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
    bool dayLogged_ = false;
    std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> unreduced_;  // day, COO and CCF
};
