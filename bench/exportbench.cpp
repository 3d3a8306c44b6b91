// Export cost: the whole "sort, binary_search" case written as an animated GIF at the
// default picture size and 1x, as `lumo --export` writes it (the storyboard is recorded once,
// outside the timing). Reported per export: time, the GIF's size and its number of frames.

#include "animate/randomsource.h"
#include "benchapp.h"
#include "demos/dumpcommand.h"
#include "shell/stepexport.h"
#include "shell/steprenderer.h"

#include <QBuffer>

#include <benchmark/benchmark.h>

namespace {

void BM_ExportCaseAsGif(benchmark::State& state) {
    EnsureApplication();
    FixClockSeed(2026);
    CLumoDoc doc;
    LoadTutorial(doc);
    doc.SelectUseCase("sort, binary_search");
    const int last = int(doc.GetCurrentUseCase().m_steps.size()) - 1;
    const QSize size = DefaultPictureSize();
    qint64 bytes = 0;
    int frames = 0;
    for (auto _ : state) {
        QByteArray gif;
        QBuffer buffer(&gif);
        buffer.open(QIODevice::WriteOnly);
        QString error;
        frames = 0;
        const bool written = ExportAnimation(
            doc.GetCurrentUseCase(), 0, last, ESpeed::Normal, size, buffer,
            [&](int, int) {
                ++frames;
                return true;
            },
            error);
        if (!written)
            state.SkipWithError(error.toStdString().c_str());
        bytes = gif.size();
    }
    FixClockSeed(std::nullopt);
    state.counters["bytes"] = double(bytes);
    state.counters["steps"] = double(frames - 1);
    state.counters["width"] = size.width();
    state.counters["height"] = size.height();
}

} // namespace

BENCHMARK(BM_ExportCaseAsGif)->Unit(benchmark::kMillisecond);
