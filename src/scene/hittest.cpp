#include "scene/hittest.h"

#include <cstdint>
#include <optional>

namespace {

bool Contains(const RECT& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

bool InEllipse(const RECT& r, POINT p) {
    if (!Contains(r, p))
        return false;
    // Doubled coordinates keep the centre of an odd-sized rectangle whole.
    const std::int64_t dx = 2 * std::int64_t(p.x) - r.left - r.right;
    const std::int64_t dy = 2 * std::int64_t(p.y) - r.top - r.bottom;
    const std::int64_t a = r.right - r.left;
    const std::int64_t b = r.bottom - r.top;
    return dx * dx * b * b + dy * dy * a * a <= a * a * b * b;
}

/// True when p lies within the tolerance of the segment from a to b.
bool NearSegment(POINT a, POINT b, POINT p) {
    const double vx = b.x - a.x;
    const double vy = b.y - a.y;
    const double wx = p.x - a.x;
    const double wy = p.y - a.y;
    const double length2 = vx * vx + vy * vy;
    double t = length2 > 0 ? (wx * vx + wy * vy) / length2 : 0;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    const double dx = wx - t * vx;
    const double dy = wy - t * vy;
    return dx * dx + dy * dy <= double(kLineHitTolerance) * kLineHitTolerance;
}

/// What one object's painting does at a point.
enum class EMark { Nothing, Covers, Clears, WipesLines };

EMark MarkAt(const CDrawObject& object, POINT p) {
    switch (object.GetKind()) {
    case CDrawObject::Line: {
        const auto& line = static_cast<const CDrawLine&>(object);
        if (!NearSegment(line.m_start, line.m_end, p))
            return EMark::Nothing;
        // A hidden line is painted in the background colour over the lines it lies on.
        return object.GetState() == CDrawObject::Visible ? EMark::Covers : EMark::WipesLines;
    }
    case CDrawObject::Plain:
        if (object.m_eraseBackground != CDrawObject::EraseBackground ||
            object.GetState() != CDrawObject::Visible)
            return EMark::Nothing;
        return Contains(object.m_rect, p) ? EMark::Clears : EMark::Nothing;
    case CDrawObject::Circle:
        if (object.GetState() != CDrawObject::Visible)
            return EMark::Nothing;
        return InEllipse(object.m_rect, p) ? EMark::Covers : EMark::Nothing;
    default:
        if (object.GetState() != CDrawObject::Visible)
            return EMark::Nothing;
        return Contains(object.m_rect, p) ? EMark::Covers : EMark::Nothing;
    }
}

/// The topmost object of a frame painted at p: a hit, the cleared background (an empty
/// hit), or nothing of this frame (no value), so that the layers under it decide.
std::optional<CHit> HitInFrame(const CStepFrame& frame, POINT p) {
    bool linesWiped = false;
    for (auto it = frame.m_objects.rbegin(); it != frame.m_objects.rend(); ++it) {
        const CDrawObject& object = **it;
        switch (MarkAt(object, p)) {
        case EMark::Nothing:
            break;
        case EMark::WipesLines:
            linesWiped = true;
            break;
        case EMark::Clears:
            return CHit{};
        case EMark::Covers:
            if (!(linesWiped && object.GetKind() == CDrawObject::Line))
                return CHit{object.m_identity, &object};
            break;
        }
    }
    return std::nullopt;
}

/// True when p lies in the region an overlay invalidates: its objects' rectangles.
bool InRepaintedRegion(const CStepFrame& overlay, POINT p) {
    for (const auto& object : overlay.m_objects)
        if (Contains(object->m_rect, p))
            return true;
    return false;
}

} // namespace

void PrintTo(const CHit& hit, std::ostream* os) {
    *os << Describe(hit.m_identity);
    if (hit.m_object)
        *os << " (" << Describe(*hit.m_object) << ')';
}

CHit HitTest(const CUseCase& useCase, int step, int frame, POINT point, const RECT& titleRect) {
    if (step < 0 || step >= int(useCase.m_steps.size()))
        return {};
    const CCaseStep& shown = useCase.m_steps[std::size_t(step)];
    if (shown.FrameCount() == 0)
        return {};
    // A case over a background picture is never animated: it always shows complete steps.
    const bool complete =
        frame <= 0 || frame >= shown.FrameCount() || useCase.m_background.m_bitmapId != 0;
    const auto underObjects = [&]() -> CHit {
        if (Contains(titleRect, point))
            return CHit{CObjectIdentity(CObjectIdentity::ERole::Title), nullptr};
        return {};
    };
    if (complete)
        return HitInFrame(shown.m_frames[0], point).value_or(underObjects());
    // Overlays 2 and later each own the region they repaint: what lies there is theirs.
    for (int k = frame; k >= 2; --k) {
        const CStepFrame& overlay = shown.m_frames[std::size_t(k)];
        if (!InRepaintedRegion(overlay, point))
            continue;
        return HitInFrame(overlay, point).value_or(underObjects());
    }
    if (std::optional<CHit> hit = HitInFrame(shown.m_frames[1], point))
        return *hit;
    if (step > 0) {
        const CCaseStep& previous = useCase.m_steps[std::size_t(step - 1)];
        if (previous.FrameCount() > 0)
            if (std::optional<CHit> hit = HitInFrame(previous.m_frames[0], point))
                return *hit;
    }
    return underObjects();
}
