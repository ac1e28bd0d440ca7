#include <fcntl.h>
#include <unistd.h>

#include "bench/Yardstick.h"
#include "platform/FileSystem.h"
#include "sim/demo/till/Cashier.h"
#include "sim/demo/till/Till.h"
#include "tests/support/FakeClock.h"
#include "tests/support/TestRoot.h"
#include "tests/support/data/DemoShop.h"

namespace {

constexpr int kItems = 200;
constexpr int kItemsACoupon = 20;

// A test's root skips the syncs.
struct RealSyncs : EnvironmentLayer {
    int Sync(int descriptor, std::string_view) override { return fdatasync(descriptor) == 0 ? 0 : errno; }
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

// From the item that the cashier enters to the open coupon's file saved: the rules, the printer and the file. The
// counter "printer calls" is how many calls into the printer's library an item makes, which PrinterCall prices. Less
// those, an item should cost at most three BareReplace; no yardstick holds it, as it cannot set the simulator aside.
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
    state.counters["printer calls"] =
        benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kAvgIterations);
}
BENCHMARK(ItemToOpenCoupon)->Iterations(kItems)->UseRealTime();

// One simple read of the simulated printer, which keeps its state in a file: the part of an item that a real printer
// would spend in its own way.
void PrinterCall(benchmark::State& state) {
    OpenTill till;
    CURRENCY total = 0;
    for (auto _ : state) {
        if (!till.cashier->Printer().GetConexaoImpressora()->GrandeTotal(total))
            state.SkipWithError("the read failed");
    }
}
BENCHMARK(PrinterCall)->Iterations(kItems)->UseRealTime();

}  // namespace
