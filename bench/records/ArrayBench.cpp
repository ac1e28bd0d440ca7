/*
 * Appends a million copies of one record to a std::vector and to a CCFArray. The list starts empty
 * in every iteration, so its growth is timed along with the copies, and the array's run names the
 * vector's to Yardstick with 2.
 */
#include "bench/Yardstick.h"
#include "data/records/CFArray.h"
#include "data/records/cupom/CFDadosCupomPagamento.h"

namespace {

constexpr int kElements = 1'000'000;

void VectorAppend(benchmark::State& state) {
    const CCFDadosCupomParcela instalment;
    for (auto _ : state) {
        std::vector<CCFDadosCupomParcela> list;
        for (int i = 0; i < kElements; ++i)
            list.push_back(instalment);
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(VectorAppend);

void ArrayAppend(benchmark::State& state) {
    Yardstick(state, "VectorAppend", 2.0);
    const CCFDadosCupomParcela instalment;
    for (auto _ : state) {
        CCFArray<CCFDadosCupomParcela> list;
        for (int i = 0; i < kElements; ++i)
            list.Adiciona(instalment);
        benchmark::DoNotOptimize(list.GetData());
    }
}
BENCHMARK(ArrayAppend);

}  // namespace
