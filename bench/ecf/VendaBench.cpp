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

// From the item that the cashier enters to the open coupon's file saved: the rules, the printer and the file.
void ItemToOpenCoupon(benchmark::State& state) {
    Yardstick(state, "BareReplace", 3);
    OpenTill till;
    RealSyncs syncs;
    int items = 0;
    for (auto _ : state) {
        if (items++ % kItemsACoupon == 0) {
            state.PauseTiming();
            if (items > 1)
                till.cashier->Pay(demo::kCash).Finish();
            till.cashier->Begin();
            state.ResumeTiming();
        }
        till.cashier->Sell(till.rice);
    }
}
BENCHMARK(ItemToOpenCoupon)->Iterations(kItems)->UseRealTime();

}  // namespace
