// Recording cost of the algorithm animations: each benchmark builds one use case (CUseCase::
// Build, pruning included) whose builder runs an animation on a vector picture of random
// ints. Reported per recording: time, and the frames and draw objects of the storyboard.
//
// The iterators' labels are pushed placements, so the arrows run horizontally at their
// elements' rows. With label boxes as label keys (the "BoxLabels" variant, as the sorting
// demonstrations lay them out) every arrow pivots from a box and its rectangle spans the
// rows in between; each erasure and travel must then repaint every arrow ever drawn across
// its place, and the storyboard itself grows with the square of the operations.
//
// BM_RecordSortOnce records once and reports the process's peak resident memory (peakMiB):
// run it alone in a fresh process (--benchmark_filter=Once) to see what a first recording
// costs before the allocator has memory to reuse.

#include "animate/linearwalkanim.h"
#include "animate/sortanim.h"
#include "content/usecase.h"
#include "visual/datavector.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

const char* const kScript[] = {
    "BEGIN_CASE", "NAME = Bench", "TITLE = Bench", "CODE_TEXT =", "sort( v.begin(), v.end() );",
    "END_CASE",   nullptr};

std::vector<int> g_values;
bool g_boxLabels = false;

/// A picture of the values with its "begin( )" and "end( )" labels: placements pushed before
/// it (horizontal arrows), or boxes at i4 and i5 (pivoting arrows).
struct CBenchPicture {
    CBenchPicture(const char* cell, const char* name)
        : m_beginBox(Label("begin( )")), m_endBox(Label("end( )")), m_vector(Pushed(cell, name)) {
        if (!g_boxLabels)
            return;
        m_beginBox = AddRectangle(CPlacement("i4", 1, 2), 4, "begin( )", 0);
        m_endBox = AddRectangle(CPlacement("i5", 1, 2), 4, "end( )", 0);
    }
    static int Label(const char* text) {
        CPlacement label("i2", 0, 2);
        label.m_text = text;
        return PushPlacement(label);
    }
    static std::vector<CDataValue<int>> Pushed(const char* cell, const char* name) {
        CPlacement p(cell, 0, 2);
        p.m_text = name;
        p.m_widthCells = 3;
        p.m_textColour = 0xFF0000;
        PushPlacement(p);
        return std::vector<CDataValue<int>>(g_values.begin(), g_values.end());
    }
    int m_beginBox = -1;
    int m_endBox = -1;
    CDataVector<int> m_vector;
};

void SortBuilder(CRecording&) {
    CBenchPicture v("B2", "v");
    const CDataIterator<int> last = v.m_vector.end(v.m_endBox);
    const CDataIterator<int> first = v.m_vector.begin(v.m_beginBox);
    anim_sort(first, last);
}

void FindBuilder(CRecording&) {
    CBenchPicture v("B2", "v");
    const CDataIterator<int> last = v.m_vector.end(v.m_endBox);
    const CDataIterator<int> first = v.m_vector.begin(v.m_beginBox);
    // Sought value absent: the walk visits every element.
    const CDataIterator<int> found =
        anim_find_if(first, last, [](const CDataValue<int>& x) { return x.m_value < 0; });
    benchmark::DoNotOptimize(found.m_pElem);
}

void CopyBuilder(CRecording&) {
    CBenchPicture v("B2", "v");
    CBenchPicture w("Q2", "w");
    const CDataIterator<int> dest = w.m_vector.begin(w.m_beginBox);
    const CDataIterator<int> last = v.m_vector.end(v.m_endBox);
    const CDataIterator<int> first = v.m_vector.begin(v.m_beginBox);
    const CDataIterator<int> end = anim_copy(first, last, dest);
    benchmark::DoNotOptimize(end.m_pElem);
}

void Record(benchmark::State& state, void (*animation)(CRecording&), bool boxLabels = false) {
    g_boxLabels = boxLabels;
    std::mt19937 random(1965);
    g_values.assign(std::size_t(state.range(0)), 0);
    for (int& v : g_values)
        v = int(random() % 1000);
    long frames = 0;
    long objects = 0;
    for (auto _ : state) {
        auto useCase = std::make_unique<CUseCase>(kScript, 0, 0);
        useCase->Build(animation);
        state.PauseTiming();
        frames = objects = 0;
        for (const CCaseStep& step : useCase->m_steps)
            for (const CStepFrame& frame : step.m_frames) {
                ++frames;
                objects += frame.Count();
            }
        useCase.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = double(frames);
    state.counters["objects"] = double(objects);
}

/// The largest resident set of this process so far, in MiB.
double PeakResidentMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // Linux counts in KiB
}

void BM_RecordSortOnce(benchmark::State& state) {
    Record(state, SortBuilder);
    state.counters["peakMiB"] = PeakResidentMiB();
}
void BM_RecordSort(benchmark::State& state) {
    Record(state, SortBuilder);
}
void BM_RecordSortBoxLabels(benchmark::State& state) {
    Record(state, SortBuilder, true);
}
void BM_RecordFind(benchmark::State& state) {
    Record(state, FindBuilder);
}
void BM_RecordCopy(benchmark::State& state) {
    Record(state, CopyBuilder);
}

} // namespace

BENCHMARK(BM_RecordSortOnce)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordSort)->Arg(32)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordSortBoxLabels)->Arg(32)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordFind)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordCopy)->Arg(100)->Unit(benchmark::kMillisecond);
