/*
 * Times the storing of a day's summary with one day of coupons behind it and with thirty. A Shop
 * holds a demo shop with the integration switched on, a till, and running coupon and summary
 * numbers. Sell stores a day's coupons; Close stores the summary and moves the till to the next
 * day, so the two are called in turn. CloseAfter builds the history untimed, and asks the Shop
 * only at the end whether anything failed.
 */
#include "base/Codigos.h"
#include "base/dates/CFDataEx.h"
#include "bench/Yardstick.h"
#include "data/records/mestre/CFDadosParametrosIntegracaoZafirela.h"
#include "data/records/mestre/CFDadosControleEmissorECF.h"
#include "tests/support/FakeClock.h"
#include "tests/support/TestRoot.h"
#include "tests/support/data/DemoShop.h"
#include "tests/support/data/Documents.h"

// Each day's close exports that day's coupons to the intranet, so a close after a month of trading must cost what one
// after a day does.
namespace {

constexpr uint32_t kIntegrationStart = 20260101;
constexpr uint32_t kCouponsPerDay = 200;

class Shop {
public:
    Shop() {
        auto settings = Make<CCFDadosParametrosIntegracaoZafirela>(
            {.ulDataInicioIntegracao = kIntegrationStart, .ucHabilitarIntegracaoAutomatica = 1});
        settings.SetDiretorioGravacao(TestPath("intranet"));
        stored_ &= shop_.Server().GravaParametrosIntegracaoZafirela(&settings) == S_OK;
        // The printer opened after the integration's start, and the branch was never exported.
        auto opening = Make<CCFDadosControleEmissorECF>({.ulPonteiroECF = till_.printer,
                                                         .ulNumeroCOO = 1,
                                                         .ulDataMovimentacao = till_.day,
                                                         .ulDataRegistro = till_.day,
                                                         .ulHoraRegistro = 80000,
                                                         .usTipoOperacao = TipoOperacao::AberturaDia});
        opening.SetNumeroSerial(demo::kPrinter.serial);
        stored_ &= shop_.Server().GravaControleECF(demo::kPrinter.serial, &opening) == S_OK;
    }

    void Sell() {
        CCFArray<CCFDadosCupom> sales;
        // The numbers run on over the days: 1 to 200 on the first, 201 to 400 on the second.
        while (sales.size() < kCouponsPerDay)
            sales.Adiciona(CashCoupon(till_, ++coo_));
        stored_ &= shop_.Server().GravaListaCupomFiscal(&sales) == S_OK;
    }

    void Close() {
        CCFArray<CCFDadosMapaResumo> summaries;
        summaries.Adiciona(DailySummary(till_, ++crz_));
        stored_ &= shop_.Server().GravaListaMapaResumo(&summaries) == S_OK;
        // Moves on only after the summary has taken the day that it closes. SomaDias carries over
        // a month's end, 20260331 to 20260401, where adding one to the number would give 20260332.
        CCFDataEx next(till_.day);
        next.SomaDias(1);
        till_.day = next.GetData();
    }

    bool Stored() const { return stored_; }

private:
    // Members are built in this order: the clock is set before the shop starts, and the till takes
    // its branch, printer and products from the shop.
    const FakeClock clock_{{2026, 6, 30, 9, 0, 0}};
    DemoShop shop_;
    Till till_{.branch = shop_.Branch(),
               .printer = shop_.Printer(),
               .day = 20260301,
               .products = {shop_.Item(demo::kRice), shop_.Item(demo::kCoffee)}};
    uint32_t coo_ = 0;
    uint32_t crz_ = 0;
    // Once false it stays false, yet the later stores are still made, since &= does not
    // short-circuit.
    bool stored_ = true;
};

// The days before are sold and closed first; each iteration sells a day, and only its close is timed.
void CloseAfter(benchmark::State& state, uint32_t days) {
    const TestRoot root;
    Shop shop;
    for (uint32_t day = 0; day < days; ++day) {
        shop.Sell();
        shop.Close();
    }
    for (auto _ : state) {
        state.PauseTiming();
        shop.Sell();
        state.ResumeTiming();
        shop.Close();
    }
    if (!shop.Stored())
        state.SkipWithError("a sale or a close was refused");
}

void CloseAfterOneDay(benchmark::State& state) {
    CloseAfter(state, 1);
}
BENCHMARK(CloseAfterOneDay)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

void CloseAfterThirtyDays(benchmark::State& state) {
    Yardstick(state, "CloseAfterOneDay", 1.5);
    CloseAfter(state, 30);
}
// After thirty days from 1 March, the timed closes are those of 31 March, 1 April and 2 April. The
// count is fixed because each iteration lengthens the history.
BENCHMARK(CloseAfterThirtyDays)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
