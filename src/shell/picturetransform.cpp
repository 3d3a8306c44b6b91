/*
 * Maps rectangles between a picture's own pixels and device pixels using one uniform scale and an
 * offset, and builds that mapping for a picture extent and a device size. ToDevice rounds
 * outwards, so the device area it gives always covers the picture rectangle. ToPicture gives the
 * picture rectangle that covers a device rectangle. FitPicture picks the scale and offset for
 * either fit.
 */
#include "shell/picturetransform.h"

#include <algorithm>
#include <cmath>

QTransform CPictureTransform::Matrix() const {
    return QTransform(m_scale, 0, 0, m_scale, m_offset.x(), m_offset.y());
}

QRect CPictureTransform::ToDevice(const RECT& r) const {
    if (IsPixelExact())
        return QRect(r.left, r.top, r.Width(), r.Height()).translated(m_offset.toPoint());
    // A scaled edge can fall inside a device pixel, so each side is floored or ceiled and then
    // widened by one more pixel: at scale 0.5 and offset 0, left 3 gives floor(1.5) - 1 = 0.
    const double left = std::floor(r.left * m_scale + m_offset.x()) - 1;
    const double top = std::floor(r.top * m_scale + m_offset.y()) - 1;
    const double right = std::ceil(r.right * m_scale + m_offset.x()) + 1;
    const double bottom = std::ceil(r.bottom * m_scale + m_offset.y()) + 1;
    return QRect(int(left), int(top), int(right - left), int(bottom - top));
}

RECT CPictureTransform::ToPicture(const QRect& r) const {
    const double left = (r.left() - m_offset.x()) / m_scale;
    const double top = (r.top() - m_offset.y()) / m_scale;
    const double right = (r.left() + r.width() - m_offset.x()) / m_scale;
    const double bottom = (r.top() + r.height() - m_offset.y()) / m_scale;
    return {int(std::floor(left)), int(std::floor(top)), int(std::ceil(right)),
            int(std::ceil(bottom))};
}

CPictureTransform FitPicture(const RECT& extent, QSize target, EPictureFit fit) {
    if (extent.IsEmpty() || target.isEmpty())
        return {};
    // The smaller ratio keeps the proportions and fits both sides: an extent of 200x100 in a
    // 100x100 target gives min(0.5, 1.0) = 0.5.
    const double scale = std::min(double(target.width()) / extent.Width(),
                                  double(target.height()) / extent.Height());
    if (fit == EPictureFit::AsWindow) {
        // AsWindow never enlarges, so at a ratio of 1 or more the picture keeps its own pixels
        // unscaled.
        if (scale >= 1.0)
            return {};
        return {scale, QPointF(-extent.left * scale, -extent.top * scale)};
    }
    // The scaled picture is centred, and its extent's own left and top are shifted to the origin
    // first.
    const QPointF centre((target.width() - extent.Width() * scale) / 2.0,
                         (target.height() - extent.Height() * scale) / 2.0);
    return {scale, centre - QPointF(extent.left * scale, extent.top * scale)};
}
