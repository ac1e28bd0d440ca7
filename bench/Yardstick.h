#pragma once

#include <string>

#include <benchmark/benchmark.h>

// Says, from inside a benchmark, that it may cost at most `limit` times what another benchmark of the same program
// costs. The cost is the wall time of an iteration, or of an item when both call SetItemsProcessed. A benchmark with
// arguments is held against the yardstick's run with the same arguments, when there is one.
inline void Yardstick(benchmark::State& state, const std::string& name, double limit) {
    state.SetLabel(name);
    state.counters["limit"] = benchmark::Counter(limit, benchmark::Counter::kAvgThreads);
}

// As Yardstick, for a cost of which a part cannot be measured apart, such as a simulator's: each iteration is charged
// less `count` iterations of `aside`, another benchmark of the program that prices that part.
inline void YardstickAside(benchmark::State& state, const std::string& name, double limit, const std::string& aside,
                           double count) {
    Yardstick(state, name, limit);
    state.SetLabel(name + " aside " + aside);
    state.counters["aside"] = count;
}
