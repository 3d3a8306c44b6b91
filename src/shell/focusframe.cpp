/*
 * Puts the content in a layout with a kWidth-pixel margin on each side. On every application focus
 * change, it checks whether the focus is inside the content and repaints only the margin when that
 * answer changes. The margin is painted in the highlight colour while focused and in the window
 * colour otherwise.
 */
#include "shell/focusframe.h"

#include <QApplication>
#include <QPainter>
#include <QVBoxLayout>

CFocusFrame::CFocusFrame(QWidget& content, QWidget* parent) : QWidget(parent), m_content(content) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kWidth, kWidth, kWidth, kWidth);
    layout->setSpacing(0);
    layout->addWidget(&content);
    connect(qApp, &QApplication::focusChanged, this, &CFocusFrame::FocusMoved);
}

void CFocusFrame::FocusMoved() {
    const QWidget* focus = QApplication::focusWidget();
    // With no focus widget, such as when the application is inactive, the frame is not shown.
    const bool shown = focus && (focus == &m_content || m_content.isAncestorOf(focus));
    if (shown == m_shown)
        return;
    m_shown = shown;
    // Only the margin changes; the content is not painted again.
    update(QRegion(rect()) - QRegion(m_content.geometry()));
}

void CFocusFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor colour =
        m_shown ? palette().color(QPalette::Highlight) : palette().color(QPalette::Window);
    const QRegion margin = QRegion(rect()) - QRegion(m_content.geometry());
    // The margin region splits into rectangles; each one is filled in turn.
    for (const QRect& part : margin)
        painter.fillRect(part, colour);
}
