#include <sys/resource.h>

#include "base/dates/CFDataEx.h"
#include "bench/Yardstick.h"
#include "data/records/livros/ParametrosArquivoFiscal.h"
#include "data/records/produto/CFDadosProdutoServico.h"
#include "fiscal/books/sped/CFGeradorArquivoCotepe0908.h"
#include "platform/FileSystem.h"
#include "tests/support/FakeClock.h"
#include "tests/support/TestRoot.h"
#include "tests/support/data/DemoShop.h"
#include "tests/support/data/Documents.h"

// The services and the simulated ERP run in this process, so their time and memory count too.
namespace {

constexpr uint32_t kFirstDay = 20260301;
constexpr uint32_t kCouponsPerDay = 1000;
constexpr size_t kItemsPerCoupon = 3;
constexpr double kMemoryLimitMB = 1024;

struct Size {
    uint32_t coupons;
    uint32_t products;
};
constexpr Size kLarge{100'000, 20'000};
constexpr Size kTenth{kLarge.coupons / 10, kLarge.products / 10};

// Each product is sold as often as any other, and each day is closed by its reduction. Gives the last day.
uint32_t StoreSales(DemoShop& shop, uint32_t count) {
    // A day's coupons are stored at once, since each store refreshes the compressed copies of the stock; the waits of
    // the lock that a long list gives up now and then pass at once.
    const FakeClock clock({2026, 3, 1, 8, 0, 0});
    CCFArray<uint32_t> products;
    if (shop.Server().BuscaPonteirosProdutoServico(
            {.cTipoProdutoServico = static_cast<uint8_t>(TipoProdutoServico::Produto)}, &products) != S_OK ||
        products.IsEmpty())
        throw std::runtime_error("the products could not be listed");
    Till till{.branch = shop.Branch(), .printer = shop.Printer()};
    size_t next = 0;
    for (uint32_t stored = 0; stored < count;) {
        CCFDataEx day(kFirstDay);
        day.SomaDias(static_cast<int32_t>(stored / kCouponsPerDay));
        till.day = day.GetData();
        const uint32_t crz = stored / kCouponsPerDay + 1;
        CCFArray<CCFDadosCupom> coupons;
        while (coupons.size() < kCouponsPerDay && stored < count) {
            till.products.clear();
            for (size_t i = 0; i < kItemsPerCoupon; ++i, next = (next + 1) % products.size())
                till.products.push_back(products[next]);
            coupons.Adiciona(CashCoupon(till, ++stored));
        }
        // The day's reduction counts what its coupons sold, as the books hold them against it.
        CCFDadosMapaResumo summary = CountedSummary(till, crz);
        _REG_CF_MAPA_RESUMOPS& figures = summary.GetDados();
        figures.ulCOOInicial = coupons[0].GetDados().ulNumeroCOO;
        figures.ulCOOFinal = stored;
        figures.ulCOOReducaoZ = stored + 1;
        for (const CCFDadosCupom& coupon : coupons)
            CountCoupon(summary, coupon);
        uint64_t key = 0;
        if (shop.Server().GravaMapaResumo(0, &summary, &key) != S_OK)
            throw std::runtime_error("a daily summary could not be stored");
        if (shop.Server().GravaListaCupomFiscal(&coupons) != S_OK)
            throw std::runtime_error("the coupons could not be stored");
    }
    return till.day;
}

void SpedFiscal(benchmark::State& state, Size size, uint8_t profile) {
    const TestRoot root;
    DemoShop shop;
    sim::erp::Generate({.products = size.products});
    shop.Import();
    const CCFGeradorArquivoCotepe0908::REG_PARAMETROS parameters{.ulPonteiroFilial = shop.Branch(),
                                                                 .ulDataInicial = kFirstDay,
                                                                 .ulDataFinal = StoreSales(shop, size.coupons),
                                                                 .ucPerfil = profile};
    shop.Reconnect();
    for (auto _ : state) {
        CCFGeradorArquivoCotepe0908 generator;
        generator.SetConexoes(&shop.Server());
        if (Failed(generator.Inicializa(shop.Identity())) || !generator.GerarArquivo(parameters))
            return state.SkipWithError("the file was not written");
        state.counters["MB"] = static_cast<double>(platform::GetFileInfo(generator.GetNomeArquivo())->size) / 1e6;
        platform::RemoveFile(generator.GetNomeArquivo());
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
    if (state.counters["peak_MB"] >= kMemoryLimitMB)
        state.SkipWithError("the file took too much memory");
}

void SpedFiscalOfATenth(benchmark::State& state) {
    SpedFiscal(state, kTenth, PerfilCotepe0908::A);
}
BENCHMARK(SpedFiscalOfATenth)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

void SpedFiscalOf100000CouponsOver20000Products(benchmark::State& state) {
    Yardstick(state, "SpedFiscalOfATenth", 12);
    SpedFiscal(state, kLarge, PerfilCotepe0908::A);
}
BENCHMARK(SpedFiscalOf100000CouponsOver20000Products)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
