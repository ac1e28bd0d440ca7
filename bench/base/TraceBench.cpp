#include "base/Trace.h"
#include "base/settings/Paths.h"
#include "bench/Yardstick.h"
#include "platform/FileSystem.h"
#include "platform/Path.h"

// A few hundred places write to the trace, which is off nearly always. Off, a line must cost no more than the one
// look-up that tells it is off, that of the trace file, with no parse and no formatting.
namespace {

void LookUpTheTraceFile(benchmark::State& state) {
    const std::string trace = GetPathArquivoTrace();
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::FileExists(trace));
}
BENCHMARK(LookUpTheTraceFile);

void TraceWhileOff(benchmark::State& state) {
    Yardstick(state, "LookUpTheTraceFile", 1.5);
    int64_t number = 0;
    for (auto _ : state)
        GravaTrace("Gravado o registro %I64d do arquivo %s", ++number, "CFCUPOM.DAT");
}
BENCHMARK(TraceWhileOff);

}  // namespace
