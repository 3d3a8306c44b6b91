/*
 * Lays the canvas in a grid, with a vertical bar to its right and a horizontal bar beneath, both
 * hidden until needed. Moving a bar writes both bars' values into the canvas's zoom as its scroll
 * position. The canvas's ZoomChanged then sets each bar's range, page step and value back from the
 * zoom, with the bars' signals blocked so that setting them does not scroll again.
 */
#include "shell/canvaspane.h"

#include "shell/canvaswidget.h"

#include <QGridLayout>
#include <QScrollBar>
#include <QSignalBlocker>

CCanvasPane::CCanvasPane(CCanvasWidget& canvas, QWidget* parent)
    : QWidget(parent), m_canvas(canvas), m_horizontal(new QScrollBar(Qt::Horizontal, this)),
      m_vertical(new QScrollBar(Qt::Vertical, this)) {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(&m_canvas, 0, 0);
    layout->addWidget(m_vertical, 0, 1);
    layout->addWidget(m_horizontal, 1, 0);
    m_horizontal->hide();
    m_vertical->hide();
    // The bars are the canvas's; the keyboard keeps to the canvas itself.
    m_horizontal->setFocusPolicy(Qt::NoFocus);
    m_vertical->setFocusPolicy(Qt::NoFocus);
    // Both values are taken, so moving one bar keeps the other direction's scroll as its bar shows
    // it.
    const auto scrollTo = [this] {
        CCanvasZoom zoom = m_canvas.Zoom();
        zoom.SetScroll({m_horizontal->value(), m_vertical->value()});
        m_canvas.SetZoom(zoom);
    };
    connect(m_horizontal, &QScrollBar::valueChanged, this, scrollTo);
    connect(m_vertical, &QScrollBar::valueChanged, this, scrollTo);
    connect(&m_canvas, &CCanvasWidget::ZoomChanged, this, &CCanvasPane::UpdateBars);
}

void CCanvasPane::UpdateBars() {
    const CCanvasZoom& zoom = m_canvas.Zoom();
    const QSize range = zoom.ScrollRange();
    // Showing a bar narrows the canvas, which tells its new size again; the bars settle once
    // the range no longer changes their visibility.
    const QSignalBlocker blockHorizontal(m_horizontal);
    const QSignalBlocker blockVertical(m_vertical);
    m_horizontal->setRange(0, range.width());
    m_horizontal->setPageStep(zoom.Viewport().width());
    m_horizontal->setSingleStep(20);
    m_horizontal->setValue(zoom.Scroll().x());
    m_vertical->setRange(0, range.height());
    m_vertical->setPageStep(zoom.Viewport().height());
    m_vertical->setSingleStep(20);
    m_vertical->setValue(zoom.Scroll().y());
    // A range of 0 means the zoomed picture fits in that direction, so its bar hides.
    m_horizontal->setVisible(range.width() > 0);
    m_vertical->setVisible(range.height() > 0);
}
