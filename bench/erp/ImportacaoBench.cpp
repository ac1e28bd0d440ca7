#include <sys/resource.h>

#include "bench/Yardstick.h"
#include "tests/support/TestRoot.h"
#include "tests/support/data/DemoShop.h"

// The services and the simulated ERP run in this process, so the ERP's own time and memory count too.
namespace {

constexpr sim::erp::Generated kLargeShop{.products = 100'000, .customers = 50'000};
constexpr sim::erp::Generated kTenth{.products = kLargeShop.products / 10, .customers = kLargeShop.customers / 10};
constexpr double kMemoryLimitMB = 512;

void Import(benchmark::State& state, const sim::erp::Generated& generated) {
    const TestRoot root;
    DemoShop shop;
    sim::erp::Generate(generated);
    for (auto _ : state) {
        if (shop.Server().AtualizarBaseDados(sim::demo::kAllTables) != S_OK)
            state.SkipWithError("the import failed");
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
    if (state.counters["peak_MB"] >= kMemoryLimitMB)
        state.SkipWithError("the import took too much memory");
}

// A first import, and then two over the records that it left.
void ImportTenth(benchmark::State& state) {
    Import(state, kTenth);
}
BENCHMARK(ImportTenth)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

void ImportLargeShop(benchmark::State& state) {
    Yardstick(state, "ImportTenth", 13);
    Import(state, kLargeShop);
}
BENCHMARK(ImportLargeShop)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
