#include <sys/resource.h>

#include "base/Codigos.h"
#include "bench/Yardstick.h"
#include "data/records/produto/CFDadosProdutoServico.h"
#include "data/records/produto/CFDadosTabelaPrecoValor.h"
#include "data/records/produto/LeituraProduto.h"
#include "platform/File.h"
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

struct LargeShop {
    LargeShop() {
        sim::erp::Generate(kLargeShop);
        shop.Import();
    }

    TestRoot root;
    DemoShop shop;
};

// The codes are scanned to find the product and again for its preferred code, and the prices once.
void BareReadsOfCodesAndPrices(benchmark::State& state) {
    const LargeShop large;
    std::vector<uint8_t> block(CCFArqEx::kTamanhoMaximoRegistro);
    const std::string folder = large.shop.ReplicaFolder();
    for (auto _ : state) {
        for (const std::string_view name : {Catalogo::ProdutoServicoCodigo.nome, Catalogo::ProdutoServicoCodigo.nome,
                                            Catalogo::TabelaPrecoItem.nome}) {
            const platform::File file(folder + std::string(name), platform::OpenMode::Read);
            for (uint64_t offset = 0; const size_t count = file.ReadAt(offset, block); offset += count)
                benchmark::DoNotOptimize(block.data());
        }
    }
}
BENCHMARK(BareReadsOfCodesAndPrices)->Iterations(200)->UseRealTime()->Unit(benchmark::kMicrosecond);

void FindAndPriceTheLastProduct(benchmark::State& state) {
    Yardstick(state, "BareReadsOfCodesAndPrices", 3);
    LargeShop large;
    CCFAcesso& replica = large.shop.Replica();
    const uint32_t branch = large.shop.Branch(), table = large.shop.PriceTable();
    const sim::erp::GeneratedProduct last = ProductAt(kLargeShop, kLargeShop.products - 1);
    for (auto _ : state) {
        CCFDadosProdutoServico product;
        CCFDadosTabelaPrecoValor value;
        replica.ExisteProdutoServico(TipoProdutoServico::Produto, last.gtin, &product, LeituraProduto::Cabecalho);
        replica.GetPrecoUnitarioVenda(branch, product.GetPonteiroProdutoServicoChave(), table, &value);
        if (value.GetVlrUnitario() != last.price)
            state.SkipWithError("the product was not priced");
    }
}
BENCHMARK(FindAndPriceTheLastProduct)->Iterations(200)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
