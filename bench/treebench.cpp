// The red-black tree of set and map: laying out a tree of 31 nodes, and recording a set that
// receives 31 keys, every comparison, recolouring and rotation drawn.

#include "demos/vocabulary.h"
#include "model/rbtree.h"
#include "model/rbtreelayout.h"
#include "visual/treepicture.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

std::vector<int> ShuffledKeys() {
    std::vector<int> keys(31);
    for (int i = 0; i < 31; ++i)
        keys[std::size_t(i)] = i;
    std::shuffle(keys.begin(), keys.end(), std::mt19937(2026));
    return keys;
}

void BM_LayOutTree31(benchmark::State& state) {
    CRbTree tree;
    for (int k : ShuffledKeys())
        tree.Insert(k);
    // Laid out from the picture before the last insertion, as the drawing does it.
    std::vector<CTreeSpot> previous = LayOutTree(tree.Nodes(), {}, 32);
    previous.back() = CTreeSpot{};
    for (auto _ : state) {
        std::vector<CTreeSpot> spots = LayOutTree(tree.Nodes(), previous, 32);
        benchmark::DoNotOptimize(spots.data());
    }
}

void BM_RecordSetInsert31(benchmark::State& state) {
    const std::vector<int> keys = ShuffledKeys();
    const std::vector<CCaseStep> steps(keys.size() + 1, CCaseStep("\ts.insert( k );"));
    for (auto _ : state) {
        CUseCase useCase("31 keys", "31 keys", steps, [&keys](CRecording&) {
            CRbTree model;
            CTreePicture s("s", CellPlacement("B2"), model, ETreeLabels::Key);
            for (int k : keys) {
                NextStep();
                const std::size_t n = model.size();
                s.PlayCall("s.insert", model.Insert(k), n, "an iterator and true");
            }
        });
        useCase.Build();
        benchmark::DoNotOptimize(useCase.m_steps.data());
    }
}

} // namespace

BENCHMARK(BM_LayOutTree31)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordSetInsert31)->Unit(benchmark::kMillisecond);
