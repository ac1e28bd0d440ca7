// A whole sale on the coupon rules, with the calls that the till makes for each item. Every item is another product and
// the stock is checked, which is the dearest case.

#include "bench/Yardstick.h"
#include "data/records/mestre/CFDadosMestre.h"
#include "tests/support/data/Sale.h"

namespace {

// Generate and ProductAt must get the same description, so that the items sold are the products
// imported. Its 500 products are just enough for the largest coupon, where no product repeats.
constexpr sim::erp::Generated kCatalogue{.products = 500};

void Stock(DemoShop& shop) {
    sim::erp::Generate(kCatalogue);
    shop.Import();
    CCFDadosMestre settings;
    shop.Server().LeMestre(&settings);
    settings.SetCupomFiscalAvisarSaldoNegativo(true);
    if (Failed(shop.Server().GravaMestre(&settings)))
        throw std::runtime_error("the stock check could not be switched on");
    // Last, so that the replica is copied with the imported products and the changed setting in
    // place.
    shop.CopyToReplica();
}

void SellCoupons(benchmark::State& state, uint32_t count) {
    // Shared by both benchmarks and by the repeated calls that the library makes to settle its
    // iteration count. The catalogue is still empty only on the first call, which is when the shop
    // is stocked.
    static DemoShop shop;
    static std::vector<CCFDadosCupomItem> catalogue;
    if (catalogue.empty())
        Stock(shop);
    Sale sale(shop);
    // Adds only what is missing: after a run of 50 items, one of 500 makes the products 50 to 499.
    while (catalogue.size() < count) {
        const auto product = sim::erp::ProductAt(kCatalogue, static_cast<uint32_t>(catalogue.size()));
        catalogue.push_back(sale.NewItem({product.key, product.code, {}, {}, product.price}));
    }
    const uint32_t condition = shop.Condition();
    for (auto _ : state) {
        sale.Restart();
        // A copy of each item, since the rules get a pointer to it and the catalogue must stay the
        // same for the next iteration.
        for (CCFDadosCupomItem item : std::span(catalogue).first(count)) {
            const bool valid = sale.rules.AdicionaNovoItem(&sale.coupon, &item, true, false);
            // The answer is kept only so that the call is not optimised away; it does not refuse
            // the item.
            benchmark::DoNotOptimize(sale.rules.ValidarSaldoEstoque(&sale.coupon, &item));
            if (!valid || !sale.rules.AdicionaNovoItem(&sale.coupon, &item, false, false) ||
                !sale.rules.AlterarCondicaoPagamento(&sale.coupon, condition))
                return state.SkipWithError("an item was refused");
        }
        sale.Choose(demo::kAtOnceWithDiscount).Pay(demo::kCash).Close();
    }
}

void CouponOf50Items(benchmark::State& state) {
    SellCoupons(state, 50);
}
BENCHMARK(CouponOf50Items)->Unit(benchmark::kMillisecond);

void CouponOf500Items(benchmark::State& state) {
    SellCoupons(state, 500);
    Yardstick(state, "CouponOf50Items", 15);
}
BENCHMARK(CouponOf500Items)->Unit(benchmark::kMillisecond);

}  // namespace
