/*
 * Times the writing of the stock document for shops of 3,000 and of 30,000 generated products. The
 * shop is filled and its branch read once, before the loop; each iteration then takes a new
 * generator through the whole work. The larger run names the smaller to Yardstick with 12, for ten
 * times the products.
 */
#include "bench/Yardstick.h"
#include "data/access/CFBufferDados.h"
#include "data/records/empresa/CFDadosFilial.h"
#include "sim/erp/Generated.h"
#include "sim/erp/Simulator.h"
#include "tests/support/TestRoot.h"
#include "tests/support/data/DemoShop.h"
#include "xml/CFGeradorXMLEstoqueFisco.h"

// The month's stock for the tax office lists every product in stock, so it must cost in proportion to the products.
namespace {

void StockDocument(benchmark::State& state, uint32_t products) {
    const TestRoot root;
    DemoShop shop;
    sim::erp::Generate({.products = products});
    shop.Import();
    CCFDadosFilial branch;
    if (Failed(shop.Server().LeFilial(shop.Branch(), &branch)))
        return state.SkipWithError("the branch was not read");
    for (auto _ : state) {
        CCFGeradorXMLEstoqueFisco generator;
        generator.SetDadosFilial(branch);
        // The && keeps a generator that failed to start from being asked for the document.
        if (Failed(generator.Inicializa(shop.Identity())) || !generator.GeraArquivoEstoque(CCFDataEx(20261201)))
            return state.SkipWithError("the stock document was not written");
    }
}

void StockDocumentOf3000Products(benchmark::State& state) {
    StockDocument(state, 3'000);
}
// The iteration count is fixed, so the library does not repeat the run to reach its minimum time,
// and wall-clock time is what it reports.
BENCHMARK(StockDocumentOf3000Products)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

void StockDocumentOf30000Products(benchmark::State& state) {
    StockDocument(state, 30'000);
    Yardstick(state, "StockDocumentOf3000Products", 12);
}
BENCHMARK(StockDocumentOf30000Products)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
