// The reports over a large month: every coupon with its items goes to the ERP's report generator.

#include "bench/StoredMonth.h"
#include "bench/Yardstick.h"
#include "data/records/relatorios/CFDadosFiltroRel.h"
#include "platform/FileSystem.h"

namespace {

// The coupons issued of the month, in the demo's layout: the coupon's fields and each item's.
void Report(benchmark::State& state, uint32_t coupons) {
    StoredMonth month;
    DemoShop& shop = month.shop;
    const bool stored = month.Store(coupons);

    CCFDadosFiltroRelCuponsEmitidos filter;
    filter.SetDataMovimentacaoInicial(20260301);
    filter.SetDataMovimentacaoFinal(20260331);
    const std::string file = TestPath("cupons.txt");
    HRESULT hr = S_OK;
    for (auto _ : state)
        hr = shop.Server().EmiteRelatorioCuponsEmitidos(file, "Mercado Exemplo", "", &filter);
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
