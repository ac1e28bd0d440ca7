/*
 * Times one request that integrates a stored month's pending coupons, at 10,000 and at 100,000
 * coupons. The larger run names the smaller to Yardstick with 12, for ten times the coupons.
 * Storing the month and looking for leftovers stay outside the timed loop.
 */
#include "bench/StoredMonth.h"
#include "bench/Yardstick.h"
#include "data/records/cupom/ConsultaCupom.h"
#include "data/records/integracao/PedidoIntegracao.h"

namespace {

// A month's coupons, which were stored while the ERP was away, go in one request.
void Integrate(benchmark::State& state, uint32_t coupons) {
    StoredMonth month;
    DemoShop& shop = month.shop;
    sim::erp::InstallLibrary("");
    const bool stored = month.Store(coupons);
    sim::erp::InstallLibrary("PXERPLINK");

    CCFDono<_REG_CF_LISTA_INTEGRACAO_ERROPS> errors;
    for (auto _ : state)
        shop.Server().GeraIntegracaoMultipla(
            {.ucIntegracaoEstoque = 1, .ucIntegracaoFinanceiro = 1, .ucApenasNaoIntegrados = 1}, &errors);
    CCFDono<_REG_CF_LISTA_POSICAO_CUPOMPS> pending;
    shop.Server().BuscaPonteirosCupomFiscal({.ucIntegracaoPendente = IntegracaoPendenteCupom::Estoque}, &pending);
    // A month that was not stored whole could also leave nothing pending, so the count alone would
    // not show it.
    if (!stored || pending.ulQuantidade != 0)
        state.SkipWithError("not every coupon was integrated");
}

void Integrate10000Coupons(benchmark::State& state) {
    Integrate(state, 10'000);
}
// One iteration, since the first request uses up the pending coupons and a second would find none
// to integrate.
BENCHMARK(Integrate10000Coupons)->Iterations(1)->UseRealTime();

void Integrate100000Coupons(benchmark::State& state) {
    Yardstick(state, "Integrate10000Coupons", 12);
    Integrate(state, 100'000);
}
BENCHMARK(Integrate100000Coupons)->Iterations(1)->UseRealTime();

}  // namespace
