// Standing on operations inside a long library call, on the real canvas widget at 1920 x 1080
// on the offscreen platform.
//
// BM_GoToOperationOfALargeSort: a sort of 1,000 values in one step; the canvas goes to 41
// operations spread over the call, the last among them, each followed by its paint. Reported:
// the worst and the median of going there and painting (wall clock, and the thread's processor
// time, which a busy machine does not inflate), and of going to the step complete,
// and the pictures the canvas saved inside the call with the memory they take.
//
// BM_OverlayTickWithHighlight / WithoutHighlight: every overlay of a 16-value sort ticked
// with the comparison highlight on or off. Reported: the median tick with its paints.

#include "animate/sortanim.h"
#include "benchapp.h"
#include "content/usecase.h"
#include "shell/canvaswidget.h"
#include "visual/datavector.h"

#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <random>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const char* const kScript[] = {
    "BEGIN_CASE", "NAME = Bench", "TITLE = Bench", "CODE_TEXT =", "sort( v.begin(), v.end() );",
    "END_CASE",   nullptr};

std::vector<int> g_values;

void SortBuilder(CRecording&) {
    CPlacement label("i2", 0, 2);
    label.m_text = "end( )";
    const int endLabel = PushPlacement(label);
    label.m_text = "begin( )";
    const int beginLabel = PushPlacement(label);
    CPlacement p("B2", 0, 2);
    p.m_text = "v";
    p.m_widthCells = 3;
    p.m_textColour = 0xFF0000;
    PushPlacement(p);
    CDataVector<int> v(std::vector<CDataValue<int>>(g_values.begin(), g_values.end()));
    const CDataIterator<int> last = v.end(endLabel);
    const CDataIterator<int> first = v.begin(beginLabel);
    anim_sort(first, last);
}

std::unique_ptr<CUseCase> SortCase(int values) {
    std::mt19937 random(1965);
    g_values.assign(std::size_t(values), 0);
    for (int& v : g_values)
        v = int(random() % 1000);
    auto useCase = std::make_unique<CUseCase>(kScript, 0, 0);
    useCase->Build(SortBuilder);
    return useCase;
}

/// The step with the most sentences: the sort's.
int SortStep(const CUseCase& useCase) {
    const auto longest = std::max_element(useCase.m_steps.begin(), useCase.m_steps.end(),
                                          [](const CCaseStep& a, const CCaseStep& b) {
                                              return a.m_events.size() < b.m_events.size();
                                          });
    return int(longest - useCase.m_steps.begin());
}

double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The processor time this thread has spent, in milliseconds: on a machine shared with other
/// work it tells the cost of a paint where the wall clock also counts the waits.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

struct CCanvasOnScreen {
    explicit CCanvasOnScreen(const CUseCase& useCase) : canvas(playback) {
        canvas.AnimationTimer().stop();
        canvas.resize(1920, 1080);
        canvas.show();
        QCoreApplication::processEvents();
        playback.ChooseCase(&useCase);
        canvas.repaint();
    }
    CPlayback playback;
    CCanvasWidget canvas;
};

void BM_GoToOperationOfALargeSort(benchmark::State& state) {
    EnsureApplication();
    QStandardPaths::setTestModeEnabled(true);
    const std::unique_ptr<CUseCase> useCase = SortCase(1000);
    CCanvasOnScreen screen(*useCase);
    screen.playback.GoToStep(SortStep(*useCase));
    const int operations = screen.playback.OperationCount();
    std::vector<double> times;
    std::vector<double> cpuTimes;
    std::vector<double> complete;
    for (auto _ : state) {
        // The step's complete picture, the one place inside the call the canvas had before.
        const Clock::time_point start = Clock::now();
        screen.playback.GoToStep(SortStep(*useCase));
        screen.canvas.repaint();
        complete.push_back(MillisecondsSince(start));
        for (int i = 0; i <= 40; ++i) {
            const int operation = int(std::int64_t(operations - 1) * i / 40);
            const Clock::time_point start = Clock::now();
            const double cpuStart = ThreadMilliseconds();
            screen.playback.GoToOperation(operation);
            screen.canvas.repaint();
            times.push_back(MillisecondsSince(start));
            cpuTimes.push_back(ThreadMilliseconds() - cpuStart);
        }
    }
    state.counters["operations"] = operations;
    state.counters["worst_ms"] = *std::max_element(times.begin(), times.end());
    state.counters["median_ms"] = Median(times);
    state.counters["cpu_worst_ms"] = *std::max_element(cpuTimes.begin(), cpuTimes.end());
    state.counters["cpu_median_ms"] = Median(cpuTimes);
    state.counters["complete_step_ms"] = Median(complete);
    // The pictures the canvas saved inside the call, at most CCanvasCheckpoints::kMaxPictures.
    state.counters["checkpoints"] = double(screen.canvas.Checkpoints().Count());
    state.counters["checkpoint_MB"] = double(screen.canvas.Checkpoints().Bytes()) / 1e6;
}

void TickEveryOverlay(benchmark::State& state, bool highlight) {
    EnsureApplication();
    QStandardPaths::setTestModeEnabled(true);
    const std::unique_ptr<CUseCase> useCase = SortCase(16);
    CCanvasOnScreen screen(*useCase);
    screen.canvas.View().SetHighlightComparisons(highlight);
    std::vector<double> ticks;
    for (auto _ : state) {
        screen.playback.EnterStep(SortStep(*useCase));
        screen.canvas.repaint();
        while (!screen.canvas.View().IsIdle()) {
            const Clock::time_point start = Clock::now();
            screen.canvas.Tick();
            ticks.push_back(MillisecondsSince(start));
        }
    }
    state.counters["tick_median_ms"] = Median(ticks);
    state.counters["tick_worst_ms"] = *std::max_element(ticks.begin(), ticks.end());
}

void BM_OverlayTickWithHighlight(benchmark::State& state) {
    TickEveryOverlay(state, true);
}
void BM_OverlayTickWithoutHighlight(benchmark::State& state) {
    TickEveryOverlay(state, false);
}

} // namespace

BENCHMARK(BM_GoToOperationOfALargeSort)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OverlayTickWithHighlight)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OverlayTickWithoutHighlight)->Unit(benchmark::kMillisecond)->Iterations(3);
