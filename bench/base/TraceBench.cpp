#include "base/Trace.h"
#include "base/settings/Paths.h"
#include "bench/Yardstick.h"
#include "platform/FileSystem.h"
#include "platform/Path.h"

// A few hundred places write to the trace, which is off nearly always. Off, a line must cost no more than the few
// look-ups that tell it is off: the settings, the replica folder and the trace file, with no parse and no formatting.
namespace {

void LookUpThreeFiles(benchmark::State& state) {
    const std::string settings = platform::PathInRoot("machine.ini");
    const std::string folder = GetPathReplicado();
    const std::string trace = GetPathArquivoTrace();
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::FileExists(settings));
        benchmark::DoNotOptimize(platform::FolderExists(folder));
        benchmark::DoNotOptimize(platform::FileExists(trace));
    }
}
BENCHMARK(LookUpThreeFiles);

void TraceWhileOff(benchmark::State& state) {
    Yardstick(state, "LookUpThreeFiles", 3.0);
    int64_t number = 0;
    for (auto _ : state)
        GravaTrace("Gravado o registro %I64d do arquivo %s", ++number, "CFCUPOM.DAT");
}
BENCHMARK(TraceWhileOff);

}  // namespace
