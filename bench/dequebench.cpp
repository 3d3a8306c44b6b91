// Recording cost of the sections "deque" and "stack and queue" of the container chapter: each
// case built as the tree builds it when the case is chosen (CUseCase::Build, pruning included).

#include "demos/adaptorcases.h"
#include "demos/dequecases.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

std::vector<CUseCase> Cases() {
    std::vector<CUseCase> cases = DequeCases();
    for (CUseCase& adaptor : AdaptorCases())
        cases.push_back(adaptor);
    return cases;
}

void BM_RecordDequeCase(benchmark::State& state) {
    const std::vector<CUseCase> cases = Cases();
    const CUseCase& original = cases.at(std::size_t(state.range(0)));
    state.SetLabel(original.m_name.str());
    for (auto _ : state) {
        CUseCase useCase(original);
        useCase.Build();
        benchmark::DoNotOptimize(useCase.m_steps.data());
    }
}

} // namespace

BENCHMARK(BM_RecordDequeCase)
    ->DenseRange(0, int(Cases().size()) - 1)
    ->Unit(benchmark::kMillisecond);
