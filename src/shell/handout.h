#pragma once

#include "content/lumodoc.h"
#include "shell/stepexport.h"

#include <QImage>

#include <functional>

class QPainter;
class QPagedPaintDevice;

/// Renders the picture to fit within a size in pixels, keeping its proportions.
using CPictureSource = std::function<QImage(QSize box)>;

/// Paints a step on a paged device from its current page on: the heading, the picture fitted
/// to the page, and below it the step's code lines as the code list draws them (its font and
/// colours, unselected) and every sentence of the step, wrapped at the page's width and
/// continued on new pages as needed; a null step leaves both out.
void PaintStepPage(QPainter& painter, QPagedPaintDevice& device, const QString& heading,
                   const CPictureSource& picture, const CCaseStep* step);

/// The heading of a step's page: the case's title and "Step k of n" as the window counts
/// (the step of index k - 1; "Step 0 of n" for the opening picture, index -1).
QString StepHeading(const CUseCase& useCase, int step);

/// Writes a PDF handout of the current case: from a new page for each step, the step's final
/// picture fitted to the page (rendered at up to twice `size`, in the look), its code and its
/// sentences. False
/// when cancelled or the PDF cannot be made.
bool WriteHandout(CLumoDoc& doc, QSize size, QIODevice& device, const CExportProgress& progress,
                  QString& error, ELook look = ELook::Classic);
