#pragma once

#include "platform/dc.h"
#include "platform/windef.h"

#include <QPointF>
#include <QRect>
#include <QSize>
#include <QTransform>

/// Where the picture's own pixels land on a device: scaled, then shifted by an offset in the
/// device's independent pixels. The scene keeps painting in its own pixels; only the painter
/// and the invalidated rectangles go through this.
class CPictureTransform {
public:
    CPictureTransform() = default;
    CPictureTransform(double scale, QPointF offset) : m_scale(scale), m_offset(offset) {}

    double Scale() const { return m_scale; }
    QPointF Offset() const { return m_offset; }
    bool IsIdentity() const { return m_scale == 1.0 && m_offset.isNull(); }
    /// Whether every picture pixel lands on one whole device pixel: at scale 1, shifted by
    /// whole pixels.
    bool IsPixelExact() const { return m_scale == 1.0 && m_offset == m_offset.toPoint(); }
    QTransform Matrix() const;
    /// The device pixels a picture rectangle may touch: at scale 1 exactly the rectangle
    /// shifted, otherwise rounded outwards by a pixel, where a scaled edge may fall.
    QRect ToDevice(const RECT& r) const;
    /// The smallest picture rectangle that covers a device rectangle.
    RECT ToPicture(const QRect& r) const;

    friend bool operator==(const CPictureTransform&, const CPictureTransform&) = default;

private:
    double m_scale = 1.0;
    QPointF m_offset;
};

/// How a picture is placed on a device.
enum class EPictureFit {
    /// As the canvas at Fit: its own size from the top-left corner, shrunk to fit where it is
    /// larger than the device, never enlarged.
    AsWindow,
    /// As large as fits, up or down, keeping its proportions, centred.
    Scaled,
};

/// How an exported picture is painted: where it goes in its size, and in which look.
struct CPictureOptions {
    EPictureFit fit = EPictureFit::AsWindow;
    ELook look = ELook::Classic;
};

/// The transform that places a picture of the given extent on a device of size target; an
/// empty extent or target gives the identity.
CPictureTransform FitPicture(const RECT& extent, QSize target, EPictureFit fit);
