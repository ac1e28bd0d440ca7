/*
 * Times the writing of the PAF register file against a growing number of coupons, then of
 * products. Each set-up fills a new shop outside the timed loop and hands it to WriteRegisters,
 * which makes a new generator for every iteration. Each large run has ten times the load of its
 * small one and names it to Yardstick with 12.
 */
#include "base/dates/CFDataEx.h"
#include "bench/Yardstick.h"
#include "fiscal/paf/CFGeradorArquivoRegistrosPAF.h"
#include "platform/FileSystem.h"
#include "sim/erp/Generated.h"
#include "sim/erp/Simulator.h"
#include "tests/support/TestRoot.h"
#include "tests/support/data/DemoShop.h"
#include "tests/support/data/Documents.h"

namespace {

constexpr uint32_t kFirstDay = 20260301;
constexpr uint32_t kCouponsPerDay = 1000;
constexpr uint32_t kCouponsPerList = 50;

// Gives the last day.
uint32_t StoreCoupons(DemoShop& shop, uint32_t count) {
    Till till{.branch = shop.Branch(),
              .printer = shop.Printer(),
              .products = {shop.Item(demo::kRice), shop.Item(demo::kCoffee), shop.Item(demo::kCheese)}};
    // The count moves only in the inner loop, a list of 50 at a time, so one that is no multiple
    // of 50 is passed: 120 would store 150.
    for (uint32_t stored = 0; stored < count;) {
        CCFDataEx day(kFirstDay);
        // Whole days past the first: the list that starts at 950 stays on 20260301 and the one at
        // 1000 goes to the next day. A list has one day only, which holds because 1000 is a
        // multiple of 50.
        day.SomaDias(stored / kCouponsPerDay);
        till.day = day.GetData();
        CCFArray<CCFDadosCupom> coupons;
        while (coupons.size() < kCouponsPerList)
            coupons.Adiciona(CashCoupon(till, ++stored));
        if (shop.Server().GravaListaCupomFiscal(&coupons) != S_OK)
            throw std::runtime_error("the coupons could not be stored");
    }
    return till.day;
}

// Writes the file once an iteration and gives its size.
void WriteRegisters(benchmark::State& state, const DemoShop& shop, REG_CF_PARAMETROS_REGISTROS_PAF parameters) {
    for (auto _ : state) {
        CCFGeradorArquivoRegistrosPAF generator;
        if (Failed(generator.Inicializa(shop.Identity())) || !generator.GerarArquivo(&parameters))
            return state.SkipWithError("the file was not written");
        // Set again by each iteration, so the last file's size is what remains, in millions of
        // bytes.
        state.counters["MB"] = platform::GetFileInfo(generator.GetNomeArquivo())->size / 1e6;
    }
}

void RegistersFile(benchmark::State& state, uint32_t coupons) {
    const TestRoot root;
    DemoShop shop;
    // StoreCoupons runs while the arguments are built, so before the timed loop, and the day it
    // gives closes the range: 10,000 coupons span 20260301 to 20260310.
    WriteRegisters(state, shop,
                   {.ulPonteiroFilial = shop.Branch(),
                    .ulDataInicial = kFirstDay,
                    .ulDataFinal = StoreCoupons(shop, coupons),
                    .cGerarProdutosEstoque = 1});
}

void RegistersFileOf10000Coupons(benchmark::State& state) {
    RegistersFile(state, 10'000);
}
BENCHMARK(RegistersFileOf10000Coupons)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

void RegistersFileOf100000Coupons(benchmark::State& state) {
    RegistersFile(state, 100'000);
    Yardstick(state, "RegistersFileOf10000Coupons", 12);
}
BENCHMARK(RegistersFileOf100000Coupons)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// With its prices and stock, the file lists every product: it must cost in proportion to them.
void RegistersFileOfProducts(benchmark::State& state, uint32_t products) {
    const TestRoot root;
    DemoShop shop;
    // Generated before the import, which is what brings the products into the shop.
    sim::erp::Generate({.products = products});
    shop.Import();
    // This set-up stores no coupon and the range is a single day, so what grows between the two
    // runs is the products.
    WriteRegisters(state, shop,
                   {.ulPonteiroFilial = shop.Branch(),
                    .ulPonteiroECF = shop.Printer(),
                    .ulDataInicial = kFirstDay,
                    .ulDataFinal = kFirstDay,
                    .cGerarProdutosEstoque = 1});
}

void RegistersFileOf3000Products(benchmark::State& state) {
    RegistersFileOfProducts(state, 3'000);
}
BENCHMARK(RegistersFileOf3000Products)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

void RegistersFileOf30000Products(benchmark::State& state) {
    RegistersFileOfProducts(state, 30'000);
    Yardstick(state, "RegistersFileOf3000Products", 12);
}
BENCHMARK(RegistersFileOf30000Products)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
