#include "shell/stepexport.h"

#include "shell/gifwriter.h"
#include "shell/steprenderer.h"

#include <QBuffer>

#include <algorithm>

CPlayTiming TimingOf(ESpeed speed) {
    // The tick in hundredths, rounded; the pause is autoplay's, about a second at 1x.
    const int period = CPlayback::TickPeriod(speed);
    const int tick = speed == ESpeed::Instant ? 0 : (period + 5) / 10;
    return {tick, period * CPlayback::kPauseTicks / 10};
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

QImage RenderStep(const CUseCase& useCase, int step, int frame, QSize size,
                  CPictureOptions options) {
    CStepRenderer renderer(useCase, size, options);
    if (frame == 0) {
        renderer.ShowFinal(step);
        return renderer.Image();
    }
    renderer.StartStep(step);
    while (renderer.PaintedFrame() < unsigned(frame) && !renderer.IsIdle())
        renderer.Tick();
    return renderer.Image();
}

QImage RenderStepToFit(const CUseCase& useCase, int step, QSize box, ELook look) {
    const CPictureOptions options{EPictureFit::Scaled, look};
    // A first renderer only measures: the picture's proportions decide the image's size.
    const CPictureTransform fitted = CStepRenderer(useCase, box, options).Transform();
    const QSize size(std::max(1, box.width() - 2 * int(fitted.Offset().x())),
                     std::max(1, box.height() - 2 * int(fitted.Offset().y())));
    return RenderStep(useCase, step, 0, size, options);
}

bool ExportAnimation(const CUseCase& useCase, int from, int to, ESpeed speed, QSize size,
                     QIODevice& device, const CExportProgress& progress, QString& error,
                     CPictureOptions options) {
    const CPlayTiming timing = TimingOf(speed);
    CGifWriter gif(device, size);
    CStepRenderer renderer(useCase, size, options);
    const int total = to - from + 1;
    for (int step = from; step <= to; ++step) {
        if (progress && !progress(step - from, total))
            return false;
        // The opening picture has no overlays: it is shown whole, like every step at Instant.
        if (speed == ESpeed::Instant || step < 0) {
            renderer.ShowFinal(step);
            gif.AddFrame(renderer.Image(), timing.pause, renderer.TakePaintedArea());
            continue;
        }
        renderer.StartStep(step);
        // Each tick paints one overlay; the tick that finds the overlays over paints the
        // whole step, and that last picture is held for the pause.
        const int ticks = useCase.m_steps[std::size_t(step)].FrameCount();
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
