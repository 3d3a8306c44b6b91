#include "shell/stepexport.h"

#include "shell/gifwriter.h"
#include "shell/steprenderer.h"

#include <QBuffer>

CPlayTiming TimingOf(CPlaySpeed speed) {
    // The pause is about a second at 1x and scales with the speed, as the playback's does.
    switch (speed) {
    case CPlaySpeed::Quarter:
        return {40, 400};
    case CPlaySpeed::Half:
        return {20, 200};
    case CPlaySpeed::Normal:
        return {10, 100};
    case CPlaySpeed::Double:
        return {5, 50};
    case CPlaySpeed::Quadruple:
        return {3, 25};
    case CPlaySpeed::Instant:
        return {0, 100};
    }
    return {};
}

bool WritePng(const QImage& picture, QIODevice& device, QString& error) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG")) {
        error = "cannot encode the PNG picture";
        return false;
    }
    // A device that fails keeps its own reason; the writer's caller reports it.
    if (device.write(bytes) != bytes.size()) {
        error = device.errorString();
        return false;
    }
    return true;
}

QImage RenderStep(CLumoDoc& doc, int step, int frame, QSize size) {
    CStepRenderer renderer(doc, size);
    if (frame == 0) {
        renderer.ShowFinal(step);
        return renderer.Image();
    }
    renderer.StartStep(step);
    while (renderer.PaintedFrame() < unsigned(frame) && !renderer.IsIdle())
        renderer.Tick();
    return renderer.Image();
}

bool ExportAnimation(CLumoDoc& doc, int from, int to, CPlaySpeed speed, QSize size,
                     QIODevice& device, const CExportProgress& progress, QString& error) {
    const CPlayTiming timing = TimingOf(speed);
    CGifWriter gif(device, size);
    CStepRenderer renderer(doc, size);
    const int total = to - from + 1;
    for (int step = from; step <= to; ++step) {
        if (progress && !progress(step - from, total))
            return false;
        if (speed == CPlaySpeed::Instant) {
            renderer.ShowFinal(step);
            gif.AddFrame(renderer.Image(), timing.pause, renderer.TakePaintedArea());
            continue;
        }
        renderer.StartStep(step);
        // Each tick paints one overlay; the tick that finds the overlays over paints the
        // whole step, and that last picture is held for the pause.
        const int ticks = doc.GetCurrentUseCase().m_steps[std::size_t(step)].FrameCount();
        for (int tick = 0;; ++tick) {
            const bool last = renderer.IsIdle() || tick > ticks;
            gif.AddFrame(renderer.Image(), last ? timing.pause : timing.tick,
                         renderer.TakePaintedArea());
            if (last)
                break;
            renderer.Tick();
        }
    }
    if (progress && !progress(total, total))
        return false;
    if (!gif.Finish()) {
        error = gif.Error();
        return false;
    }
    return true;
}
