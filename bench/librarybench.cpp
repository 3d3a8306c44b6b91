// Recording cost of the "Algorithm Library" chapter: each entry's default example built as
// the tree builds it when the entry is chosen (CUseCase::Build, pruning included), one
// benchmark per entry and one for the whole chapter.

#include "demos/librarychapter.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

std::vector<const char*> Entries() {
    std::vector<const char*> texts;
    for (const CLibraryGroup& group : LibraryGroups())
        texts.insert(texts.end(), group.m_examples.begin(), group.m_examples.end());
    return texts;
}

void BM_RecordLibraryEntry(benchmark::State& state) {
    const CExampleSpec spec = LibraryExample(Entries().at(std::size_t(state.range(0))));
    state.SetLabel(LibraryCaseName(spec).str());
    for (auto _ : state) {
        CUseCase useCase = MakeLibraryCase(spec);
        useCase.Build();
        benchmark::DoNotOptimize(useCase.m_steps.data());
    }
}

void BM_RecordLibraryChapter(benchmark::State& state) {
    std::vector<CExampleSpec> specs;
    for (const char* text : Entries())
        specs.push_back(LibraryExample(text));
    for (auto _ : state) {
        for (const CExampleSpec& spec : specs) {
            CUseCase useCase = MakeLibraryCase(spec);
            useCase.Build();
            benchmark::DoNotOptimize(useCase.m_steps.data());
        }
    }
}

} // namespace

BENCHMARK(BM_RecordLibraryEntry)
    ->DenseRange(0, int(Entries().size()) - 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordLibraryChapter)->Unit(benchmark::kMillisecond);
