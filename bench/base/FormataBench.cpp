#include <cinttypes>
#include <cstdio>

#include "base/text/Formata.h"
#include "bench/Yardstick.h"

// The fiscal files format every field of every item, so the formatter must keep up with the C library's.
namespace {

constexpr const char* kDescription = "ARROZ PARBOILIZADO 5KG";

void SnprintfItemLine(benchmark::State& state) {
    int64_t number = 0;
    for (auto _ : state) {
        char line[128];
        ++number;
        std::snprintf(line, sizeof line, "E15%06d%-40s%014" PRId64, static_cast<int>(number % 1000), kDescription,
                      number);
        benchmark::DoNotOptimize(std::string(line));
    }
}
BENCHMARK(SnprintfItemLine);

void FormataItemLine(benchmark::State& state) {
    Yardstick(state, "SnprintfItemLine", 2.0);
    int64_t number = 0;
    for (auto _ : state) {
        ++number;
        benchmark::DoNotOptimize(Formata("E15%06d%-40s%014I64d", number % 1000, kDescription, number));
    }
}
BENCHMARK(FormataItemLine);

}  // namespace
