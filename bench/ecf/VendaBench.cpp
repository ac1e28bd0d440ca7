#include <fcntl.h>
#include <unistd.h>

#include "base/text/CampoTexto.h"
#include "bench/Yardstick.h"
#include "platform/FileSystem.h"
#include "sim/demo/till/Cashier.h"
#include "sim/demo/till/Till.h"
#include "sim/ecf/core/Storage.h"
#include "tests/support/FakeClock.h"
#include "tests/support/TestRoot.h"
#include "tests/support/data/DemoShop.h"

namespace {

constexpr int kItems = 200;
constexpr int kItemsACoupon = 20;

// A test's root skips the syncs; these reach the disk. Those of the simulated printer's files are skipped still: a real
// printer keeps its state in its own memory, so they are part of the simulator's time, which an item is not charged.
class RealSyncs : EnvironmentLayer {
public:
    RealSyncs() : simulator_(platform::ParentFolder(sim::ecf::SimulatorPath(sim::ecf::kStateFile))) {}

private:
    int Sync(int descriptor, std::string_view path) override {
        if (path.starts_with(simulator_))
            return 0;
        return fdatasync(descriptor) == 0 ? 0 : errno;
    }

    const std::string simulator_;
};

// The demo shop's till, enrolled, with its day open.
struct OpenTill {
    OpenTill() : serial(sim::demo::InstallPrinter(shop.Server(), sim::ecf::Model::Bematech)) {
        sim::demo::CopyReplica(shop.Identity(), serial);
        shop.Reconnect();
        {
            CCFAcessoECF ecf;
            ecf.SetBaseLocal(true);
            ecf.Inicializa(shop.Identity());
            sim::demo::Require(ecf, ecf.InicializaAcesso(false, true), "InicializaAcesso");
            sim::demo::EnrolPrinter(ecf);
        }
        cashier.emplace(shop.Identity());
        cashier->OpenDay(100_cy);
        rice = cashier->Find(demo::kRice.code);
    }

    TestRoot root;
    FakeClock clock{{2026, 12, 31, 9, 0, 0}};
    DemoShop shop;
    const std::string serial;
    std::optional<sim::demo::Cashier> cashier;
    sim::demo::Article rice;
};

// The same bytes as the open coupon's file of a coupon with half its items, written beside it, synced and renamed.
void BareReplace(benchmark::State& state) {
    OpenTill till;
    till.cashier->Begin();
    for (int i = 0; i < kItemsACoupon / 2; ++i)
        till.cashier->Sell(till.rice);
    const std::string stored = CCFGeradorXMLCupomFiscal().GetNomeArquivo(till.serial);
    const std::string bytes = platform::ReadFile(stored);
    const std::string path = stored + ".bare", temporary = path + ".tmp";
    for (auto _ : state) {
        const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const bool done = file >= 0 && write(file, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
                          fdatasync(file) == 0 && close(file) == 0 && rename(temporary.c_str(), path.c_str()) == 0;
        if (!done)
            state.SkipWithError("the replace failed");
    }
}
BENCHMARK(BareReplace)->Iterations(kItems)->UseRealTime();

// From the item that the cashier enters to the open coupon's file saved: the rules, the printer and the file. Less the
// printer's part, which PrinterItem prices, an item should cost at most three BareReplace. The counter "printer calls"
// is how many calls into the printer's library an item makes; PrinterItem's must be the same.
void ItemToOpenCoupon(benchmark::State& state) {
    OpenTill till;
    RealSyncs syncs;
    sim::ecf::Change([](sim::ecf::State& printer) { printer.logCalls = true; });
    int items = 0;
    size_t calls = 0;
    for (auto _ : state) {
        // The coupon's opening, payment and closing are not an item's.
        if (items++ % kItemsACoupon == 0) {
            state.PauseTiming();
            calls += sim::ecf::TakeCalls().size();
            if (items > 1)
                till.cashier->Pay(demo::kCash).Finish();
            till.cashier->Begin().Sell(till.rice);
            sim::ecf::TakeCalls();
            state.ResumeTiming();
        }
        till.cashier->Sell(till.rice);
    }
    calls += sim::ecf::TakeCalls().size();
    YardstickAside(state, "BareReplace", 3, "PrinterItem", 1);
    state.counters["printer calls"] =
        benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kAvgIterations);
}
BENCHMARK(ItemToOpenCoupon)->Iterations(kItems)->UseRealTime();

// The printer's part of an item: the calls that the till makes for one, straight to the printer's driver, in coupons of
// as many items.
void PrinterItem(benchmark::State& state) {
    OpenTill till;
    RealSyncs syncs;
    sim::ecf::Change([](sim::ecf::State& printer) { printer.logCalls = true; });
    till.cashier->Begin().Sell(till.rice);
    const CCFDadosCupomItem sold = till.cashier->Coupon().GetItem(0);
    REG_PXPRINT_CUPOM_FISCAL_ITEM item{.vQuantidade = sold.GetQuantidade(),
                                       .vValorUnitario = sold.GetVlrUnitario(),
                                       .vAliquota = sold.GetAliquota(),
                                       .ucDecimaisQuantidade = 3,
                                       .ucDecimaisValorUnitario = 2,
                                       .cSituacaoTributaria = static_cast<char>(sold.GetSituacaoTributaria()),
                                       .cTipoProdutoServico = static_cast<char>(sold.GetTipoProdutoServico())};
    GravaCampo(item.szUnidadeMedida, "UN");
    GravaCampo(item.szCodigoAliquota, sold.GetCodigoAliquota());
    GravaCampo(item.szCodigoProduto, demo::kRice.code);
    GravaCampo(item.szDescricao, "##1006.30.21#Arroz Agulhinha 5 kg");
    CCFConexaoImpressora& printer = *till.cashier->Printer().GetConexaoImpressora();
    const REG_PXPRINT_CUPOM_FISCAL coupon{};
    int items = 1;
    size_t calls = 0;
    sim::ecf::TakeCalls();
    for (auto _ : state) {
        if (items++ % kItemsACoupon == 0) {
            state.PauseTiming();
            calls += sim::ecf::TakeCalls().size();
            if (!printer.CancelarCupom(coupon) || !printer.AbrirCupom(coupon) || !printer.VenderItem(item))
                return state.SkipWithError("the next coupon did not open");
            sim::ecf::TakeCalls();
            state.ResumeTiming();
        }
        CCFDataEx now;
        CURRENCY before = 0, after = 0;
        if (!printer.DataHoraAtualImpressora(now) || !printer.SubTotal(before) || !printer.VenderItem(item) ||
            !printer.SubTotal(after) || after <= before)
            return state.SkipWithError("the item was not sold");
    }
    calls += sim::ecf::TakeCalls().size();
    state.counters["printer calls"] =
        benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kAvgIterations);
}
BENCHMARK(PrinterItem)->Iterations(kItems)->UseRealTime();

}  // namespace
