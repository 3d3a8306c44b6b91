/*
 * A horizontal timeline slider that jumps to a click instead of paging, and draws a thin line
 * under its groove for how many of the current step's frames have played. SetStepProgress stores
 * the frame counts and repaints only on a change. paintEvent draws the slider above the height
 * reserved for the line, then the line itself.
 */
#include "shell/timelineslider.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

namespace {

/// Height of the progress line below the slider's groove.
constexpr int kProgressHeight = 3;

} // namespace

CTimelineSlider::CTimelineSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    setTickPosition(QSlider::NoTicks);
    setPageStep(1);
    setFocusPolicy(Qt::StrongFocus);
}

void CTimelineSlider::SetStepProgress(unsigned frame, unsigned frames) {
    // Unchanged values skip the repaint.
    if (frame == m_frame && frames == m_frames)
        return;
    m_frame = frame;
    m_frames = frames;
    update();
}

QRect CTimelineSlider::ProgressRect() const {
    if (m_frame == 0 || m_frames == 0)
        return {};
    // Widened to 64 bits before multiplying so width times frame cannot overflow; frame 3 of 12 on
    // a 400-pixel slider gives 100.
    const int width = int(qint64(this->width()) * m_frame / m_frames);
    return QRect(0, height() - kProgressHeight, width, kProgressHeight);
}

QSize CTimelineSlider::sizeHint() const {
    // Room for the line plus one pixel of gap.
    return QSlider::sizeHint() + QSize(0, kProgressHeight + 1);
}

QSize CTimelineSlider::minimumSizeHint() const {
    return QSlider::minimumSizeHint() + QSize(0, kProgressHeight + 1);
}

void CTimelineSlider::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // The value moves under the pointer first; the slider then finds its handle there
        // and a drag goes on from it.
        QStyleOptionSlider option;
        initStyleOption(&option);
        const QRect groove =
            style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
        const QRect handle =
            style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
        if (!handle.contains(event->position().toPoint())) {
            // The handle's centre travels the groove minus one handle width. x is offset by half a
            // handle, so a click there at the groove's left gives the minimum.
            const int span = groove.width() - handle.width();
            const int x = event->position().toPoint().x() - groove.x() - handle.width() / 2;
            setValue(
                QStyle::sliderValueFromPosition(minimum(), maximum(), x, span, option.upsideDown));
        }
    }
    QSlider::mousePressEvent(event);
}

void CTimelineSlider::paintEvent(QPaintEvent*) {
    // The slider is drawn above the line's room, so the two never overlap.
    QPainter painter(this);
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.rect.setBottom(height() - kProgressHeight - 2);
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
    const QRect progress = ProgressRect();
    if (progress.isEmpty())
        return;
    // The full width is filled in the mid colour as the track, and the played part is painted over
    // it in highlight.
    painter.fillRect(QRect(0, progress.top(), width(), kProgressHeight),
                     palette().color(QPalette::Mid));
    painter.fillRect(progress, palette().color(QPalette::Highlight));
}
