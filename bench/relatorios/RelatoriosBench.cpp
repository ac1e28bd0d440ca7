// The reports over a large month: every coupon with its items goes to the ERP's report generator.

#include "bench/Yardstick.h"
#include "data/records/relatorios/CFDadosFiltroRel.h"
#include "platform/FileSystem.h"
#include "tests/support/FakeClock.h"
#include "tests/support/TestRoot.h"
#include "tests/support/data/DemoShop.h"
#include "tests/support/data/Documents.h"

namespace {

constexpr uint32_t kDays = 20;

// The coupons issued of the month, in the demo's layout: the coupon's fields and each item's.
void Report(benchmark::State& state, uint32_t coupons) {
    const TestRoot root;
    const FakeClock clock({2026, 3, 31, 9, 0, 0});
    DemoShop shop;
    Till till{.branch = shop.Branch(),
              .printer = shop.Printer(),
              .products = {shop.Item(demo::kRice), shop.Item(demo::kCoffee)}};
    bool stored = true;
    for (uint32_t day = 1, coo = 0; day <= kDays; ++day) {
        till.day = 20260300 + day;
        CCFArray<CCFDadosCupom> sales;
        while (sales.size() < coupons / kDays)
            sales.Adiciona(CashCoupon(till, ++coo));
        stored &= shop.Server().GravaListaCupomFiscal(&sales) == S_OK;
    }

    CCFDadosFiltroRelCuponsEmitidos month;
    month.SetDataMovimentacaoInicial(20260301);
    month.SetDataMovimentacaoFinal(20260331);
    const std::string file = TestPath("cupons.txt");
    HRESULT hr = S_OK;
    for (auto _ : state)
        hr = shop.Server().EmiteRelatorioCuponsEmitidos(file, "Mercado Exemplo", "", &month);
    // A title, the descriptions and a line for each item.
    const std::string text = platform::FileExists(file) ? platform::ReadFile(file) : std::string();
    const auto lines = static_cast<uint32_t>(std::count(text.begin(), text.end(), '\n'));
    if (!stored || hr != S_OK || lines != 2 + 2 * coupons)
        state.SkipWithError("not every coupon was reported");
}

void Report10000Coupons(benchmark::State& state) {
    Report(state, 10'000);
}
BENCHMARK(Report10000Coupons)->Iterations(1)->UseRealTime();

void Report100000Coupons(benchmark::State& state) {
    Yardstick(state, "Report10000Coupons", 12);
    Report(state, 100'000);
}
BENCHMARK(Report100000Coupons)->Iterations(1)->UseRealTime();

}  // namespace
