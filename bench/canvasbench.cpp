// Paint cost of the real main window at 1920 x 1080 on the offscreen platform: every case
// chosen once in the topic tree (its first choice records it and paints its opening picture),
// then every step of it entered by a click and every overlay ticked until the step is
// complete. Reported: the worst first case switch and the median tick, each with its paint,
// in the Classic (argument 0) and the Modern (1) look. A second benchmark resizes the window
// with a large case at Fit: the re-layout and the repaint at the new scale.

#include "animate/randomsource.h"
#include "benchapp.h"
#include "shell/canvaswidget.h"
#include "shell/lumoapp.h"
#include "shell/lumoview.h"
#include "shell/viewcommands.h"

#include <QSettings>
#include <QStandardPaths>
#include <QTreeWidgetItemIterator>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

struct CPaintTimes {
    double worstSwitch = 0;
    std::vector<double> ticks;
};

/// Plays every step of the current case from a click to its last overlay.
void TickEveryStep(CCanvasWidget& canvas, const CUseCase& useCase, CPaintTimes& times) {
    CDataView& view = canvas.View();
    for (std::size_t step = 0; step < useCase.m_steps.size(); ++step) {
        view.OnLButtonUp();
        QCoreApplication::processEvents();
        while (!view.IsIdle()) {
            const Clock::time_point start = Clock::now();
            canvas.Tick();
            QCoreApplication::processEvents();
            times.ticks.push_back(MillisecondsSince(start));
        }
    }
}

CPaintTimes PlayEveryCase(const char* look, const char* zoom) {
    QSettings().setValue(CViewCommands::kLookKey, look);
    QSettings().setValue(CViewCommands::kZoomKey, zoom);
    CLumoApp app;
    app.SetPrompts(CPrompts::StderrOnly);
    app.InitInstance({"lumo"}, false);
    CMainFrame& frame = app.MainFrame();
    CCanvasWidget& canvas = *frame.Canvas();
    canvas.AnimationTimer().stop();
    frame.resize(1920, 1080);
    frame.show();
    QCoreApplication::processEvents();
    CPaintTimes times;
    CLumoView& tree = *frame.TreeView();
    CLumoDoc& doc = app.Document();
    for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
        const Clock::time_point start = Clock::now();
        tree.setCurrentItem(*it);
        QCoreApplication::processEvents();
        const double switched = MillisecondsSince(start);
        // Topic items without a case of their own show the welcome page.
        if (!doc.HasCurrentUseCase() ||
            doc.GetCurrentName() != CString((*it)->text(0).toLatin1().toStdString()))
            continue;
        times.worstSwitch = std::max(times.worstSwitch, switched);
        TickEveryStep(canvas, doc.GetCurrentUseCase(), times);
    }
    return times;
}

void BM_PaintEveryCaseAndTick(benchmark::State& state) {
    EnsureApplication();
    QStandardPaths::setTestModeEnabled(true);
    FixClockSeed(2026);
    std::vector<double> worstSwitches;
    std::vector<double> ticks;
    // At a zoom that is not whole pixels every tick repaints the picture whole.
    const char* look = state.range(0) == 0 ? "classic" : "modern";
    const char* zoom = state.range(0) == 2 ? "0.8" : "fit";
    state.SetLabel(std::string(look) + " at " + zoom);
    for (auto _ : state) {
        CPaintTimes times = PlayEveryCase(look, zoom);
        worstSwitches.push_back(times.worstSwitch);
        ticks.insert(ticks.end(), times.ticks.begin(), times.ticks.end());
    }
    FixClockSeed(std::nullopt);
    state.counters["worst_switch_ms"] = Median(worstSwitches);
    state.counters["tick_median_ms"] = Median(ticks);
    state.counters["ticks"] = double(ticks.size()) / double(worstSwitches.size());
}

void BM_FitRelayoutOnResize(benchmark::State& state) {
    EnsureApplication();
    QStandardPaths::setTestModeEnabled(true);
    QSettings().setValue(CViewCommands::kLookKey, "modern");
    QSettings().setValue(CViewCommands::kZoomKey, "fit");
    CLumoApp app;
    app.SetPrompts(CPrompts::StderrOnly);
    app.InitInstance({"lumo"}, false);
    CMainFrame& frame = app.MainFrame();
    frame.Canvas()->AnimationTimer().stop();
    frame.resize(1920, 1080);
    frame.show();
    // The largest picture of the tutorial's own cases, so that Fit shrinks it.
    CLumoView& tree = *frame.TreeView();
    for (QTreeWidgetItemIterator it(&tree); *it; ++it)
        if ((*it)->text(0) == "sort, binary_search")
            tree.setCurrentItem(*it);
    QCoreApplication::processEvents();
    const QSize sizes[] = {{800, 600}, {1024, 700}, {640, 480}, {1280, 800}};
    std::vector<double> relayouts;
    std::size_t next = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        frame.resize(sizes[next++ % std::size(sizes)]);
        QCoreApplication::processEvents();
        frame.Canvas()->repaint();
        relayouts.push_back(MillisecondsSince(start));
    }
    state.counters["relayout_median_ms"] = Median(relayouts);
}

} // namespace

BENCHMARK(BM_PaintEveryCaseAndTick)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BM_FitRelayoutOnResize)->Unit(benchmark::kMillisecond)->Iterations(40);
