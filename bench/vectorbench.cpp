// Recording cost of the container chapter's vector section: each case built as the tree
// builds it when the case is chosen, and sixteen push_backs with their reallocations
// recorded on their own.

#include "content/recording.h"
#include "demos/vectorcases.h"
#include "scene/scenebuilder.h"
#include "visual/storagepicture.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void BM_RecordVectorCase(benchmark::State& state) {
    const std::vector<CUseCase> cases = VectorCases();
    const CUseCase& listed = cases.at(std::size_t(state.range(0)));
    state.SetLabel(listed.m_name.str());
    for (auto _ : state) {
        CUseCase useCase(listed);
        useCase.Build();
        benchmark::DoNotOptimize(useCase.m_steps.data());
    }
}

void BM_RecordSixteenPushBacks(benchmark::State& state) {
    const std::vector<CCaseStep> steps{CCaseStep(CString("v.push_back( i );"))};
    for (auto _ : state) {
        CUseCase useCase("sixteen push_backs", "", steps, [](CRecording&) {
            CStoragePicture v("v", "B2", "Item", ETransfer::Relocate);
            for (int i = 1; i <= 16; ++i)
                v.PushBack(i);
        });
        useCase.Build();
        benchmark::DoNotOptimize(useCase.m_steps.data());
    }
}

} // namespace

BENCHMARK(BM_RecordVectorCase)
    ->DenseRange(0, int(VectorCases().size()) - 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordSixteenPushBacks)->Unit(benchmark::kMillisecond);
