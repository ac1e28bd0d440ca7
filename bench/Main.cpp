#include <benchmark/benchmark.h>

#include "tests/support/TestRoot.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // One installation for the whole program. As in the tests, its syncs don't reach the disk.
    const TestRoot root;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
