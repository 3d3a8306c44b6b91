#pragma once

#include "content/usecase.h"
#include "scene/playback.h"

#include <QImage>
#include <QString>

#include <functional>

class QIODevice;

/// How long, in hundredths of a second, an overlay stays and a finished step pauses.
struct CPlayTiming {
    int tick = 10;
    int pause = 100;
};
/// The timing of a speed as the canvas plays it: an overlay a tick (none at Instant), and
/// autoplay's pause after a step.
CPlayTiming TimingOf(ESpeed speed);

/// Told the work done and the whole as an export goes on; returns false to cancel it.
using CExportProgress = std::function<bool(int done, int total)>;

/// Writes the bytes of an export to a device; false to give up, with error set (an empty
/// error means cancelled).
using CExportWriter = std::function<bool(QIODevice& device, QString& error)>;

/// Writes a file through a temporary file beside it that is renamed on success, so that the
/// target is either complete or untouched. False when the target cannot be written (error
/// says why) or the writer gave up (its error; empty when cancelled).
bool WriteAtomically(const QString& path, const CExportWriter& write, QString& error);

/// The picture of step `step` of a case at `size`, as the canvas paints it: its final
/// picture for frame 0, the picture after overlay `frame` otherwise. Preconditions: the step
/// and the frame exist.
QImage RenderStep(const CUseCase& useCase, int step, int frame, QSize size);

/// Writes an animated GIF of steps from to `to` (inclusive, existing) of a case as the canvas
/// plays them at `speed`: one GIF frame per overlay, the last of each step held for the
/// pause, looping. False when cancelled or a write fails (error says which).
bool ExportAnimation(const CUseCase& useCase, int from, int to, ESpeed speed, QSize size,
                     QIODevice& device, const CExportProgress& progress, QString& error);
