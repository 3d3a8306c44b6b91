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

/// The heading of a step's page: the case's title and "Step k of n" (k from 1); the title
/// alone for the case's opening picture (step -1).
QString StepHeading(const CUseCase& useCase, int step);

/// Writes a PDF handout of the current case: one page per step with the step's final
/// picture at `size` and its code. False when cancelled or the PDF cannot be made.
bool WriteHandout(CLumoDoc& doc, QSize size, QIODevice& device, const CExportProgress& progress,
                  QString& error);
