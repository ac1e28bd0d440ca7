#pragma once

#include "tests/support/FakeClock.h"
#include "tests/support/TestRoot.h"
#include "tests/support/data/DemoShop.h"
#include "tests/support/data/Documents.h"

// The demo shop in March 2026, whose month the integration and report benchmarks fill with cash coupons of two items.
// The clock stands still, so that the pauses that let other writers in are skipped.
class StoredMonth {
public:
    static constexpr uint32_t kDays = 20;

    // Stores `coupons` spread over the first kDays days, a day's in one request; false when a request failed.
    bool Store(uint32_t coupons) {
        bool stored = true;
        for (uint32_t day = 1, coo = 0; day <= kDays; ++day) {
            till.day = 20260300 + day;
            CCFArray<CCFDadosCupom> sales;
            while (sales.size() < coupons / kDays)
                sales.Adiciona(CashCoupon(till, ++coo));
            stored &= shop.Server().GravaListaCupomFiscal(&sales) == S_OK;
        }
        return stored;
    }

    const TestRoot root;
    const FakeClock clock{{2026, 3, 31, 9, 0, 0}};
    DemoShop shop;
    Till till{.branch = shop.Branch(),
              .printer = shop.Printer(),
              .products = {shop.Item(demo::kRice), shop.Item(demo::kCoffee)}};
};
