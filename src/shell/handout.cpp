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
constexpr int kHeadingPixels = 18;
constexpr int kGap = 12;
constexpr int kSentencePixels = 11;

/// The sentences a page has room for: all of them, or the first ones, a line saying how many
/// are left out, and the last one (which tells what the step meant).
QStringList SentencesThatFit(const CCaseStep& step, int lines) {
    QStringList all;
    for (const CStepEvent& event : step.m_events)
        all << QString::fromLatin1(event.m_text.c_str());
    if (all.size() <= lines)
        return all;
    if (lines < 3)
        return all.mid(all.size() - std::max(lines, 0));
    const int head = lines - 2;
    QStringList shown = all.mid(0, head);
    shown << QString("\u2026 %1 more sentences (lumo --narrate) \u2026").arg(all.size() - head - 1);
    shown << all.last();
    return shown;
}

} // namespace

QString StepHeading(const CUseCase& useCase, int step) {
    const QString title = QString::fromLatin1(useCase.m_title.c_str());
    return QString("%1 \u2014 %2").arg(title, StepOfText(step, int(useCase.m_steps.size())));
}

void PaintStepPage(QPainter& painter, const QPagedPaintDevice& device, const QString& heading,
                   const QImage& picture, const CCaseStep* step) {
    const double scale = device.logicalDpiX() / kLayoutDpi;
    const QRect paintRect = device.pageLayout().paintRectPixels(device.logicalDpiX());
    const double width = paintRect.width() / scale;
    const double height = paintRect.height() / scale;
    painter.save();
    painter.scale(scale, scale);

    QFont font("Liberation Sans");
    font.setPixelSize(kHeadingPixels);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, 0, width, kHeadingPixels * 1.5), Qt::AlignLeft | Qt::AlignVCenter,
                     heading);
    double y = kHeadingPixels * 1.5 + kGap;

    // The picture takes the page's width, or less where it would leave no room for the code.
    const QSizeF shown = QSizeF(picture.size()).scaled(width, height * 0.6, Qt::KeepAspectRatio);
    painter.drawImage(QRectF(QPointF(0, y), shown), picture);
    y += shown.height() + kGap;

    if (step) {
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
        const double lineHeight = QFontMetricsF(sentenceFont).lineSpacing();
        const int lines = int((height - y) / lineHeight);
        for (const QString& sentence : SentencesThatFit(*step, lines)) {
            painter.drawText(QRectF(0, y, width, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                             sentence);
            y += lineHeight;
        }
    }
    painter.restore();
}

bool WriteHandout(CLumoDoc& doc, QSize size, QIODevice& device, const CExportProgress& progress,
                  QString& error) {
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
    CStepRenderer renderer(useCase, size);
    const int total = int(useCase.m_steps.size());
    for (int step = 0; step < total; ++step) {
        if (progress && !progress(step, total))
            return false;
        if (step > 0)
            pdf.newPage();
        renderer.ShowFinal(step);
        PaintStepPage(painter, pdf, StepHeading(useCase, step), renderer.Image(),
                      &useCase.m_steps[std::size_t(step)]);
    }
    if (progress && !progress(total, total))
        return false;
    if (!painter.end()) {
        error = "cannot finish the PDF";
        return false;
    }
    return true;
}
