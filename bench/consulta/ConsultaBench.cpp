// The product look-up of a large shop: the list of positions that the box asks for, and the dialog that shows it.

#include "bench/Yardstick.h"
#include "data/access/CFBufferDados.h"
#include "data/records/produto/CFDadosProdutoServico.h"
#include "tests/support/data/ManyProducts.h"
#include "tests/support/data/TestCompany.h"
#include "tests/support/ui/Screen.h"
#include "ui/admin/consulta/CFConsultaProdutoServicoDlg.h"

namespace {

constexpr uint32_t kProducts = 100'000;

// One installation holds one company of a name, so all sizes share it, set up once.
TestCompany& Company() {
    static const std::unique_ptr<TestCompany> company = [] {
        auto made = std::make_unique<TestCompany>();
        AddPlainProducts(made->Tables(), kProducts, 9.9_cy);
        made->Reconnect();
        return made;
    }();
    return *company;
}

// The first products that the service lists, as a box would get them from a shop of that many.
CCFArray<uint32_t> Positions(int64_t count) {
    CCFArray<uint32_t> positions;
    Company().Server().BuscaPonteirosProdutoServico({.cTipoProdutoServico = 'P'}, &positions);
    while (positions.GetSize() > count)
        positions.RemoveAt(positions.GetSize() - 1);
    return positions;
}

// Until the first rows are painted; each time on a connection without cached products.
void Open(benchmark::State& state) {
    Screen screen;
    TestCompany& company = Company();
    const CCFArray<uint32_t> positions = Positions(state.range(0));
    if (positions.GetSize() != state.range(0))
        return state.SkipWithError("the products were not all listed");
    for (auto _ : state) {
        company.Server().LimparBuffer();
        CCFConsultaProdutoServicoDlg dialog;
        dialog.InicializaDlgSemDoModal(TestCompany::kName, TestCompany::kUser, TestCompany::kSession, true);
        dialog.SetConexoes(&company.Server());
        dialog.SetListaPonteiros(&positions);
        screen.Show(dialog);
        dialog.repaint();
        state.counters["records read"] = static_cast<double>(company.Server().GetQuantidadeNoBuffer());
    }
}

void OpenTheLookUp(benchmark::State& state) {
    if (state.range(0) != 1'000)
        Yardstick(state, "OpenTheLookUp/1000", 2.0);
    Open(state);
}
BENCHMARK(OpenTheLookUp)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// What the box asks of the service before the dialog opens.
void ListThePositions(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Positions(kProducts));
    state.SetItemsProcessed(state.iterations() * kProducts);
}
BENCHMARK(ListThePositions)->Unit(benchmark::kMillisecond);

}  // namespace
