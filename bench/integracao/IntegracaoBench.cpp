#include "bench/Yardstick.h"
#include "data/records/cupom/ConsultaCupom.h"
#include "data/records/integracao/PedidoIntegracao.h"
#include "tests/support/FakeClock.h"
#include "tests/support/TestRoot.h"
#include "tests/support/data/DemoShop.h"
#include "tests/support/data/Documents.h"

namespace {

constexpr uint32_t kDays = 20;

// A month's coupons, which were stored while the ERP was away, go in one request. The clock skips the pauses that
// let other writers in.
void Integrate(benchmark::State& state, uint32_t coupons) {
    const TestRoot root;
    const FakeClock clock({2026, 3, 31, 9, 0, 0});
    DemoShop shop;
    Till till{.branch = shop.Branch(),
              .printer = shop.Printer(),
              .products = {shop.Item(demo::kRice), shop.Item(demo::kCoffee)}};
    sim::erp::InstallLibrary("");
    bool stored = true;
    for (uint32_t day = 1, coo = 0; day <= kDays; ++day) {
        till.day = 20260300 + day;
        CCFArray<CCFDadosCupom> sales;
        while (sales.size() < coupons / kDays)
            sales.Adiciona(CashCoupon(till, ++coo));
        stored &= shop.Server().GravaListaCupomFiscal(&sales) == S_OK;
    }
    sim::erp::InstallLibrary("PXERPLINK");

    CCFDono<_REG_CF_LISTA_INTEGRACAO_ERROPS> errors;
    for (auto _ : state)
        shop.Server().GeraIntegracaoMultipla(
            {.ucIntegracaoEstoque = 1, .ucIntegracaoFinanceiro = 1, .ucApenasNaoIntegrados = 1}, &errors);
    CCFDono<_REG_CF_LISTA_POSICAO_CUPOMPS> pending;
    shop.Server().BuscaPonteirosCupomFiscal({.ucIntegracaoPendente = IntegracaoPendenteCupom::Estoque}, &pending);
    if (!stored || pending.ulQuantidade != 0)
        state.SkipWithError("not every coupon was integrated");
}

void Integrate10000Coupons(benchmark::State& state) {
    Integrate(state, 10'000);
}
BENCHMARK(Integrate10000Coupons)->Iterations(1)->UseRealTime();

void Integrate100000Coupons(benchmark::State& state) {
    Yardstick(state, "Integrate10000Coupons", 12);
    Integrate(state, 100'000);
}
BENCHMARK(Integrate100000Coupons)->Iterations(1)->UseRealTime();

}  // namespace
