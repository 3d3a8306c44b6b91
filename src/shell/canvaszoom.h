#pragma once

#include "shell/picturetransform.h"

#include <QPoint>
#include <QSize>

/// The canvas's zoom without its widget: a fixed scale, or Fit (the picture's own size,
/// shrunk to fit the canvas where it is larger), and the scroll position where the zoomed
/// picture is larger than the canvas. The picture's extent and the canvas's size are given;
/// the transform the paint uses follows from them.
class CCanvasZoom {
public:
    /// The scales Zoom In and Zoom Out step through.
    static constexpr double kSteps[] = {0.25, 1.0 / 3, 0.5, 2.0 / 3, 0.75, 1.0,
                                        1.25, 1.5,     2.0, 3.0,     4.0};

    /// Fit: the picture's whole extent, shrunk where it is larger than the canvas.
    void Fit() {
        m_fit = true;
        Clamp();
    }
    bool IsFit() const { return m_fit; }
    /// A fixed scale, clamped to the steps' range.
    void SetScale(double scale);
    /// The next step above (below) the scale shown; false at the end of the steps.
    bool ZoomIn();
    bool ZoomOut();
    bool CanZoomIn() const { return Scale() < kSteps[std::size(kSteps) - 1]; }
    bool CanZoomOut() const { return Scale() > kSteps[0]; }

    /// The scale the picture is shown at, Fit's included.
    double Scale() const;
    void SetExtent(const RECT& extent);
    const RECT& Extent() const { return m_extent; }
    void SetViewport(QSize viewport);
    QSize Viewport() const { return m_viewport; }
    /// The zoomed picture's size: what the scroll bars scroll over.
    QSize ScaledSize() const;
    /// The largest scroll position in each direction; 0 where the picture fits.
    QSize ScrollRange() const;
    /// The top-left of the canvas in the zoomed picture, clamped to the range.
    void SetScroll(QPoint scroll);
    QPoint Scroll() const { return m_scroll; }
    CPictureTransform Transform() const;

    /// The zoom as settings keep it: "fit" or the scale.
    QString ToSetting() const;
    /// Reads a kept zoom; anything not understood is Fit.
    void FromSetting(const QString& value);

    friend bool operator==(const CCanvasZoom&, const CCanvasZoom&) = default;

private:
    void Clamp();

    bool m_fit = true;
    double m_scale = 1.0;
    RECT m_extent{0, 0, 0, 0};
    QSize m_viewport;
    QPoint m_scroll;
};
