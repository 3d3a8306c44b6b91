#include "shell/steprenderer.h"

#include "platform/qt/qtdc.h"
#include "shell/canvaswidget.h"
#include "shell/mainframe.h"

#include <QPainter>

#include <utility>

CStepRenderer::CStepRenderer(CLumoDoc& doc, QSize size)
    : m_case(doc.GetCurrentUseCase()), m_savedStep(m_case.m_currentStep),
      m_savedPrevious(m_case.m_previousStep), m_image(size, QImage::Format_RGB32),
      m_view(doc, *this) {
    m_image.fill(Qt::white);
}

CStepRenderer::~CStepRenderer() {
    m_case.m_currentStep = m_savedStep;
    m_case.m_previousStep = m_savedPrevious;
}

void CStepRenderer::MoveTo(int step) {
    m_case.m_previousStep = step - 1;
    m_case.m_currentStep = step;
}

void CStepRenderer::ShowFinal(int step) {
    MoveTo(step);
    m_view.OnUpdate(nullptr, 0);
    UpdateWindow();
}

void CStepRenderer::StartStep(int step) {
    MoveTo(step);
    m_view.OnUpdate(nullptr, HINT_STEP_CHANGED);
    UpdateWindow();
}

QRect CStepRenderer::TakePaintedArea() {
    return std::exchange(m_painted, QRect());
}

RECT CStepRenderer::GetClientRect() const {
    return {0, 0, m_image.width(), m_image.height()};
}

void CStepRenderer::InvalidateRect(const RECT& rect) {
    m_dirty += QRect(rect.left, rect.top, rect.Width(), rect.Height()).intersected(m_image.rect());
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
    CQtDC dc(painter);
    m_view.OnDraw(dc);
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
