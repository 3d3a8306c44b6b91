#include "shell/handout.h"

#include "listing/textlistctrl.h"
#include "platform/qt/qtdc.h"
#include "shell/steprenderer.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace {

/// Pages are laid out in the canvas's pixels, 96 to the inch, whatever the device's resolution.
constexpr double kLayoutDpi = 96.0;
constexpr int kHeadingPixels = 18;
constexpr int kGap = 12;

} // namespace

QString StepHeading(const CUseCase& useCase, int step) {
    const QString title = QString::fromLatin1(useCase.m_title.c_str());
    if (step < 0)
        return title;
    return QString("%1 \u2014 Step %2 of %3").arg(title).arg(step + 1).arg(useCase.m_steps.size());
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
    CStepRenderer renderer(doc, size);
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
