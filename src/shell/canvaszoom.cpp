/*
 * Holds the canvas's zoom, either a fixed scale or Fit, and keeps the scroll position inside what
 * the zoomed picture leaves to scroll. Every setter ends in Clamp, so the scroll is checked again
 * whenever the scale, extent or viewport changes. Scale is the one place Fit becomes a number, and
 * ScaledSize, ScrollRange and Transform are all derived from it.
 */
#include "shell/canvaszoom.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace {

/// Steps are compared with this tolerance, so that a scale set from a step is that step.
constexpr double kSameScale = 1e-6;

} // namespace

void CCanvasZoom::SetScale(double scale) {
    // Any explicit scale ends Fit.
    m_fit = false;
    // The scale is kept within the steps' range: 10.0 becomes 4.0 and 0.1 becomes 0.25.
    m_scale = std::clamp(scale, kSteps[0], kSteps[std::size(kSteps) - 1]);
    Clamp();
}

bool CCanvasZoom::ZoomIn() {
    const double now = Scale();
    for (const double step : kSteps) {
        // The tolerance keeps a scale already on a step from choosing that step again. From Fit's
        // 0.8, ZoomIn goes to 1.0 and ZoomOut goes to 0.75.
        if (step > now + kSameScale) {
            SetScale(step);
            return true;
        }
    }
    return false;
}

bool CCanvasZoom::ZoomOut() {
    const double now = Scale();
    for (auto step = std::rbegin(kSteps); step != std::rend(kSteps); ++step) {
        if (*step < now - kSameScale) {
            SetScale(*step);
            return true;
        }
    }
    return false;
}

double CCanvasZoom::Scale() const {
    if (!m_fit)
        return m_scale;
    if (m_extent.IsEmpty() || m_viewport.isEmpty())
        return 1.0;
    // Fit never enlarges the picture. An extent of 2000x1000 in an 1000x800 viewport gives min(1,
    // 0.5, 0.8) = 0.5.
    return std::min({1.0, double(m_viewport.width()) / m_extent.Width(),
                     double(m_viewport.height()) / m_extent.Height()});
}

void CCanvasZoom::SetExtent(const RECT& extent) {
    m_extent = extent;
    Clamp();
}

void CCanvasZoom::SetViewport(QSize viewport) {
    m_viewport = viewport;
    Clamp();
}

QSize CCanvasZoom::ScaledSize() const {
    const double scale = Scale();
    return {int(std::ceil(m_extent.Width() * scale)), int(std::ceil(m_extent.Height() * scale))};
}

QSize CCanvasZoom::ScrollRange() const {
    const QSize scaled = ScaledSize();
    return {std::max(0, scaled.width() - m_viewport.width()),
            std::max(0, scaled.height() - m_viewport.height())};
}

void CCanvasZoom::SetScroll(QPoint scroll) {
    m_scroll = scroll;
    Clamp();
}

void CCanvasZoom::Clamp() {
    const QSize range = ScrollRange();
    m_scroll = QPoint(std::clamp(m_scroll.x(), 0, range.width()),
                      std::clamp(m_scroll.y(), 0, range.height()));
}

CPictureTransform CCanvasZoom::Transform() const {
    const double scale = Scale();
    // The offset moves the extent's top-left corner to the origin and then shifts by the scroll.
    return {scale,
            QPointF(-m_extent.left * scale - m_scroll.x(), -m_extent.top * scale - m_scroll.y())};
}

QString CCanvasZoom::ToSetting() const {
    // Seventeen significant digits let FromSetting read back the same double.
    return m_fit ? QStringLiteral("fit") : QString::number(m_scale, 'g', 17);
}

void CCanvasZoom::FromSetting(const QString& value) {
    bool number = false;
    const double scale = value.toDouble(&number);
    // A zero, a negative number or text that is not a number all fall back to Fit.
    if (number && scale > 0)
        SetScale(scale);
    else
        Fit();
}
