// Recording cost of the section "list and forward_list" of the container chapter: each case
// built as the tree builds it when the case is chosen (CUseCase::Build, pruning included).

#include "demos/listcases.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void BM_RecordListCase(benchmark::State& state) {
    const std::vector<CUseCase> cases = ListCases();
    const CUseCase& original = cases.at(std::size_t(state.range(0)));
    state.SetLabel(original.m_name.str());
    for (auto _ : state) {
        CUseCase useCase(original);
        useCase.Build();
        benchmark::DoNotOptimize(useCase.m_steps.data());
    }
}

} // namespace

BENCHMARK(BM_RecordListCase)
    ->DenseRange(0, int(ListCases().size()) - 1)
    ->Unit(benchmark::kMillisecond);
