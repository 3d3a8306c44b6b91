#include "scene/pictureextent.h"

#include <algorithm>

namespace {

/// The picture ends this far past its last object, a border like the layouts' own on the left.
constexpr int kMargin = 12;

void Include(RECT& extent, const RECT& r) {
    // A vertical line's rectangle has no width, yet it paints.
    if (r.right < r.left || r.bottom < r.top)
        return;
    extent.right = std::max(extent.right, r.right);
    extent.bottom = std::max(extent.bottom, r.bottom);
}

/// Only what paints counts: a hidden object or a repaint marker leaves no ink.
bool Paints(const CDrawObject& object) {
    if (object.GetKind() == CDrawObject::Line)
        return true;
    if (object.m_state != CDrawObject::Visible)
        return false;
    return object.GetKind() != CDrawObject::Plain ||
           object.m_eraseBackground == CDrawObject::EraseBackground;
}

void IncludeObject(RECT& extent, const CDrawObject& object) {
    if (!Paints(object))
        return;
    Include(extent, object.m_rect);
    if (object.GetKind() != CDrawObject::Bitmap)
        return;
    const auto& bitmap = static_cast<const CDrawBitmap&>(object);
    for (const POINT corner : bitmap.m_path)
        Include(extent,
                bitmap.m_rect.Offset(corner.x - bitmap.m_rect.left, corner.y - bitmap.m_rect.top));
}

} // namespace

RECT PictureExtent(const CUseCase& useCase, CDC& dc, const CFont& titleFont) {
    RECT extent{0, 0, 0, 0};
    const CFont previous = dc.SelectFont(titleFont);
    const SIZE title = dc.GetTextExtent(useCase.m_title);
    dc.SelectFont(previous);
    Include(extent, {kTitlePosition.x, kTitlePosition.y, kTitlePosition.x + title.cx,
                     kTitlePosition.y + title.cy});
    if (useCase.m_background.m_bitmapId != 0)
        Include(extent, useCase.m_background.m_rect);
    for (const CCaseStep& step : useCase.m_steps)
        for (const CStepFrame& frame : step.m_frames)
            for (const auto& object : frame.m_objects)
                IncludeObject(extent, *object);
    extent.right += kMargin;
    extent.bottom += kMargin;
    return extent;
}
