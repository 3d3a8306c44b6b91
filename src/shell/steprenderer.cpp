#include "shell/steprenderer.h"

#include "platform/qt/qtdc.h"
#include "scene/pictureextent.h"
#include "shell/canvaswidget.h"
#include "shell/mainframe.h"

#include <QPainter>

#include <utility>

CStepRenderer::CStepRenderer(const CUseCase& useCase, QSize size, CPictureOptions options)
    : m_playback(useCase), m_image(size, QImage::Format_RGB32), m_look(options.look),
      m_view(m_playback, *this) {
    m_image.fill(Qt::white);
    // Pictures and animations show the comparisons as the window does.
    m_view.SetHighlightComparisons(CCanvasWidget::HighlightInSettings());
    CQtDC measure(m_image, m_look);
    m_transform =
        FitPicture(PictureExtent(useCase, measure, m_view.TitleFont()), size, options.fit);
}

void CStepRenderer::ShowFinal(int step) {
    m_playback.GoToStep(step);
    Invalidate();
    UpdateWindow();
}

void CStepRenderer::StartStep(int step) {
    m_playback.EnterStep(step);
    Invalidate();
    UpdateWindow();
}

QRect CStepRenderer::TakePaintedArea() {
    return std::exchange(m_painted, QRect());
}

RECT CStepRenderer::GetClientRect() const {
    return m_transform.ToPicture(m_image.rect());
}

void CStepRenderer::InvalidateRect(const RECT& rect) {
    m_dirty += m_transform.ToDevice(rect).intersected(m_image.rect());
}

void CStepRenderer::Invalidate() {
    m_dirty = m_image.rect();
}

void CStepRenderer::UpdateWindow() {
    if (m_dirty.isEmpty())
        return;
    const QRegion region = std::exchange(m_dirty, QRegion());
    m_painted |= region.boundingRect();
    // The same paint as the canvas widget's: everything, clipped to the invalidated region.
    QPainter painter(&m_image);
    painter.setClipRegion(region);
    painter.setTransform(m_transform.Matrix());
    {
        CQtDC dc(painter, m_look);
        m_view.OnDraw(dc);
    }
    m_view.OnPainted();
}

QSize DefaultPictureSize() {
    CLumoDoc doc;
    CMainFrame frame(doc);
    // The panes take their shares when the window is first shown; it is never on screen.
    frame.setAttribute(Qt::WA_DontShowOnScreen);
    frame.resize(1280, 800);
    frame.show();
    return frame.Canvas()->size();
}
