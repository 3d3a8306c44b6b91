#pragma once

#include "content/lumodoc.h"
#include "shell/stepexport.h"

#include <QImage>

class QPainter;
class QPagedPaintDevice;

/// Paints one page of a step on a paged device: the case's title with "Step k of n", the
/// picture scaled to the page's width, and below it the step's code lines as the code list
/// draws them (its font and colours, unselected).
void PaintStepPage(QPainter& painter, const QPagedPaintDevice& device, const CUseCase& useCase,
                   int step, const QImage& picture);

/// Writes a PDF handout of the current case: one page per step with the step's final
/// picture at `size` and its code. False when cancelled or the PDF cannot be made.
bool WriteHandout(CLumoDoc& doc, QSize size, QIODevice& device, const CExportProgress& progress,
                  QString& error);
