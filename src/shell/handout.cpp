/*
 * Lays out a use case as a PDF handout, one run of pages per step. WriteHandout opens a QPdfWriter
 * on the device, walks the steps in order and passes each one to PaintStepPage. It hands over the
 * step's heading and a picture source that renders the step no larger than twice the requested
 * size. PaintStepPage works in 96-dpi layout pixels scaled up to the device. It paints the
 * heading, the fitted picture, the step's code line through CTextListCtrl and a CQtDC, and then
 * the step's sentences, opening a new page with a "continued" heading whenever a sentence would
 * pass the bottom. The progress callback is asked before each step and once more at the end, and
 * can cancel.
 */
#include "shell/handout.h"

#include "listing/textlistctrl.h"
#include "platform/qt/qtdc.h"
#include "shell/stepnumber.h"
#include "shell/steprenderer.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace {

/// Pages are laid out in the canvas's pixels, 96 to the inch, whatever the device's resolution.
constexpr double kLayoutDpi = 96.0;
// Heading font size in layout pixels; the heading band is one and a half times this, 27 pixels
// tall.
constexpr int kHeadingPixels = 18;
// Space in layout pixels after the heading, the picture and the code line.
constexpr int kGap = 12;
constexpr int kSentencePixels = 11;

/// The picture is rendered at twice the layout's pixels: sharp on paper without images the
/// size of a printer's resolution.
constexpr double kPictureDensity = 2.0;
/// The share of the page's height the picture may take, leaving room for the code.
constexpr double kPictureShare = 0.6;

} // namespace

QString StepHeading(const CUseCase& useCase, int step) {
    const QString title = QString::fromLatin1(useCase.m_title.c_str());
    return QString("%1 \u2014 %2").arg(title, StepOfText(step, int(useCase.m_steps.size())));
}

void PaintStepPage(QPainter& painter, QPagedPaintDevice& device, const QString& heading,
                   const CPictureSource& picture, const CCaseStep* step) {
    // Converts layout pixels to device pixels: a device at 1200 logical dpi gives a scale of 12.5,
    // so the 12-pixel gap spans 150 device pixels. The page's paint rectangle is divided by the
    // same scale, so width and height are in layout pixels.
    const double scale = device.logicalDpiX() / kLayoutDpi;
    const QRect paintRect = device.pageLayout().paintRectPixels(device.logicalDpiX());
    const double width = paintRect.width() / scale;
    const double height = paintRect.height() / scale;
    // The scale and fonts set below stay inside this save; the restore at the end hands the
    // caller's painter back unchanged.
    painter.save();
    painter.scale(scale, scale);

    QFont font("Liberation Sans");
    font.setPixelSize(kHeadingPixels);
    font.setBold(true);
    // Returns the height the heading takes, 18 * 1.5 + 12 = 39 layout pixels, so the caller can
    // move y below it.
    const auto paintHeading = [&](const QString& text) {
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, 0, width, kHeadingPixels * 1.5),
                         Qt::AlignLeft | Qt::AlignVCenter, text);
        return kHeadingPixels * 1.5 + kGap;
    };
    double y = paintHeading(heading);

    // The whole picture, as large as the page's width and its share of the height allow.
    const QSizeF box(width, height * kPictureShare);
    // The image is asked at twice the box (a 700 by 600 box asks for 1400 by 1200) and drawn back
    // at the box's size, keeping its proportions and centred across the page.
    const QImage image = picture((box * kPictureDensity).toSize());
    const QSizeF shown = QSizeF(image.size()).scaled(box, Qt::KeepAspectRatio);
    painter.drawImage(QRectF(QPointF((width - shown.width()) / 2, y), shown), image);
    y += shown.height() + kGap;

    if (step) {
        // A list holding only this step, so item 0 is the step's code line; its measured height
        // gives both the drawing rectangle and the advance of y.
        CTextListCtrl list;
        list.AddStep(*step);
        const int top = int(y);
        CQtDC dc(painter);
        list.DrawItem(dc, 0, RECT{0, top, int(width), top + list.MeasureItem(0)}, CItemState{});
        y += list.MeasureItem(0) + kGap;

        QFont sentenceFont("Liberation Sans");
        sentenceFont.setPixelSize(kSentencePixels);
        painter.setFont(sentenceFont);
        painter.setPen(Qt::black);
        const QFontMetricsF metrics(sentenceFont);
        const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
        for (const CStepEvent& event : step->m_events) {
            const QString sentence = QString::fromLatin1(event.m_text.c_str());
            const double needed =
                metrics.boundingRect(QRectF(0, 0, width, height), flags, sentence).height();
            // A sentence is never split: what does not fit goes on at the top of a new page.
            if (y + needed > height) {
                device.newPage();
                y = paintHeading(heading + " (continued)");
                // paintHeading switched the painter to the bold heading font, so the sentence font
                // is set again.
                painter.setFont(sentenceFont);
            }
            painter.drawText(QRectF(0, y, width, needed), flags, sentence);
            y += needed;
        }
    }
    painter.restore();
}

bool WriteHandout(CLumoDoc& doc, QSize size, QIODevice& device, const CExportProgress& progress,
                  QString& error, ELook look) {
    CUseCase& useCase = doc.GetCurrentUseCase();
    QPdfWriter pdf(&device);
    pdf.setTitle(QString::fromLatin1(useCase.m_title.c_str()));
    pdf.setCreator("lumo");
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    QPainter painter;
    if (!painter.begin(&pdf)) {
        error = "cannot start the PDF";
        return false;
    }
    const int total = int(useCase.m_steps.size());
    for (int step = 0; step < total; ++step) {
        // A cancel returns false without touching error; error is set only when the PDF itself
        // fails.
        if (progress && !progress(step, total))
            return false;
        // Each step after the first begins on a fresh page; a step whose sentences overflow adds
        // its own pages inside PaintStepPage.
        if (step > 0)
            pdf.newPage();
        PaintStepPage(
            painter, pdf, StepHeading(useCase, step),
            [&](QSize box) {
                // The box is capped at twice `size`: with size 640 by 480 and a box of 1400 by
                // 1200 the step is rendered within 1280 by 960.
                return RenderStepToFit(useCase, step, box.boundedTo(size * 2), look);
            },
            &useCase.m_steps[std::size_t(step)]);
    }
    // The final call reports completion and can still cancel before the PDF is finished.
    if (progress && !progress(total, total))
        return false;
    if (!painter.end()) {
        error = "cannot finish the PDF";
        return false;
    }
    return true;
}
