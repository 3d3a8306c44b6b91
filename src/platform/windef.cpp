/*
 * Implements the rectangle helpers and the stream output that prints rectangles and points as
 * bracketed comma lists.
 */
#include "platform/windef.h"

#include <algorithm>

RECT RECT::Normalized() const {
    return {std::min(left, right), std::min(top, bottom), std::max(left, right),
            std::max(top, bottom)};
}

// Rectangles that only touch, such as (0,0,10,10) and (10,0,20,10), give right == left, so the
// result is the all-zero RECT.
RECT IntersectRect(const RECT& a, const RECT& b) {
    const RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                 std::min(a.bottom, b.bottom)};
    return r.IsEmpty() ? RECT{} : r;
}

bool Intersects(const RECT& a, const RECT& b) {
    return !IntersectRect(a, b).IsEmpty();
}

std::ostream& operator<<(std::ostream& os, const RECT& r) {
    return os << '(' << r.left << ',' << r.top << ',' << r.right << ',' << r.bottom << ')';
}

std::ostream& operator<<(std::ostream& os, const POINT& p) {
    return os << '(' << p.x << ',' << p.y << ')';
}
