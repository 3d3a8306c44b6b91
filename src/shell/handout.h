#pragma once

#include "content/lumodoc.h"
#include "shell/stepexport.h"

#include <QImage>

class QPainter;
class QPagedPaintDevice;

/// Paints one page on a paged device: the heading, the picture scaled to the page's width,
/// and below it the step's code lines as the code list draws them (its font and colours,
/// unselected) and the step's sentences, as many as fit; a null step leaves both out.
void PaintStepPage(QPainter& painter, const QPagedPaintDevice& device, const QString& heading,
                   const QImage& picture, const CCaseStep* step);

/// The heading of a step's page: the case's title and "Step k of n" as the window counts
/// (the step of index k - 1; "Step 0 of n" for the opening picture, index -1).
QString StepHeading(const CUseCase& useCase, int step);

/// Writes a PDF handout of the current case: one page per step with the step's final
/// picture at `size` and its code. False when cancelled or the PDF cannot be made.
bool WriteHandout(CLumoDoc& doc, QSize size, QIODevice& device, const CExportProgress& progress,
                  QString& error);
