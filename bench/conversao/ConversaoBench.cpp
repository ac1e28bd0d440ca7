// Converting the coupons of a shop from the oldest layout, beside copying and syncing the same files.

#include <fcntl.h>
#include <unistd.h>

#include "base/dates/CFDataEx.h"
#include "base/settings/Paths.h"
#include "bench/Yardstick.h"
#include "data/files/ArquivoVersao.h"
#include "data/files/conversion/CFConversaoFacade.h"
#include "data/services/mestre/AtalhosPadrao.h"
#include "platform/FileSystem.h"
#include "tests/support/TestRoot.h"
#include "tests/support/data/OldCoupons.h"
#include "tests/support/data/TestCompany.h"

namespace {

constexpr uint32_t kCouponsPerDay = 1000;

TestCompany& Company() {
    static TestCompany company;
    return company;
}

const uint32_t& Branch() {
    static const uint32_t branch = Company().AddBranchAndUser();
    return branch;
}

// The company's folder with that many coupons in layout 1, a thousand a day, and its coupon files asking for a
// conversion. Another number of coupons replaces them.
std::vector<std::string> OldCouponFiles(uint32_t coupons) {
    const std::string folder = Company().Folder();
    for (const std::string& name : platform::ListFiles(folder, "CFCX*"))
        platform::RemoveFile(folder + name);
    CCFDataEx date(20240101);
    for (uint32_t day = 0; day * kCouponsPerDay < coupons; ++day, date.SomaDias(1))
        WriteOldCoupons(folder, 1, date.GetData(), Branch(), std::min(kCouponsPerDay, coupons - day * kCouponsPerDay));
    REG_CF_VERSAO version = kVersaoAtual;
    version.usVersaoCupomFiscal = 1;
    Company().Tables().Put(Catalogo::Versao, 0, version);
    std::vector<std::string> files;
    for (const std::string& name : platform::ListFiles(folder, "CFCX*"))
        files.push_back(folder + name);
    return files;
}

void ConvertCoupons(benchmark::State& state) {
    const auto coupons = static_cast<uint32_t>(state.range(0));
    if (coupons > 10'000)
        Yardstick(state, "ConvertCoupons/10000", 12.0);
    for (auto _ : state) {
        state.PauseTiming();
        OldCouponFiles(coupons);
        CCFConversaoFacade conversion;
        conversion.SetAtalhosPadrao(GetAtalhosPadrao());
        if (Failed(conversion.Inicializa(TestCompany::kName, 1, 1)))
            return state.SkipWithError("the conversion did not start");
        state.ResumeTiming();
        if (Failed(conversion.FazConversao()))
            return state.SkipWithError("the conversion failed");
    }
}
BENCHMARK(ConvertCoupons)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Iterations(3);

// What the files cost to copy whole, as the conversion's copy back does.
void CopyCouponFiles(benchmark::State& state) {
    const std::vector<std::string> files = OldCouponFiles(static_cast<uint32_t>(state.range(0)));
    const std::string copies = TestPath("copies/");
    platform::CreateFolders(copies);
    for (auto _ : state) {
        for (const std::string& file : files)
            platform::CopyFile(file, copies + ExtraiNomeArquivo(file), platform::IfExists::Replace);
    }
}
BENCHMARK(CopyCouponFiles)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Iterations(3);

// What the files cost to reach the disk, which the benchmarks' installation otherwise spares everyone.
void SyncCouponFiles(benchmark::State& state) {
    const std::vector<std::string> files = OldCouponFiles(static_cast<uint32_t>(state.range(0)));
    for (auto _ : state) {
        for (const std::string& file : files) {
            const int descriptor = open(file.c_str(), O_RDWR);
            if (descriptor < 0 || fdatasync(descriptor) != 0)
                return state.SkipWithError("a file could not be synced");
            close(descriptor);
        }
    }
}
BENCHMARK(SyncCouponFiles)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
