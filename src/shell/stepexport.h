#pragma once

#include "content/usecase.h"
#include "platform/qt/filelayer.h"
#include "scene/playback.h"
#include "shell/picturetransform.h"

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

/// Writes a picture as PNG. It is encoded first and written in one piece, so that a failed
/// write is told once, by the device's owner, and not also by the PNG library on stderr.
/// False with error set when it cannot be encoded or written.
bool WritePng(const QImage& picture, QIODevice& device, QString& error);

/// The picture of step `step` of a case at `size`, as the canvas paints it: its final
/// picture for frame 0, the picture after overlay `frame` otherwise, placed and painted as
/// the options say.
/// Preconditions: the step and the frame exist.
QImage RenderStep(const CUseCase& useCase, int step, int frame, QSize size,
                  CPictureOptions options = {});

/// The final picture of a step scaled to fit within `box`, in an image of the picture's own
/// proportions (nothing around it), for a page to place.
QImage RenderStepToFit(const CUseCase& useCase, int step, QSize box, ELook look);

/// Writes an animated GIF of steps from to `to` (inclusive, existing; -1 is the opening
/// picture, held like a step's last picture) of a case as the canvas plays them at `speed`:
/// one GIF frame per overlay, the last of each step held for the pause, looping, each picture
/// placed and painted as the options say. False when cancelled or a write fails (error says
/// which).
bool ExportAnimation(const CUseCase& useCase, int from, int to, ESpeed speed, QSize size,
                     QIODevice& device, const CExportProgress& progress, QString& error,
                     CPictureOptions options = {});
