#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>

using BYTE = std::uint8_t;
using UINT = unsigned int;
using DWORD = std::uint32_t;
using BOOL = int;

/// A colour as 0x00BBGGRR.
using COLORREF = std::uint32_t;

constexpr COLORREF RGB(int r, int g, int b) {
    return COLORREF(BYTE(r)) | (COLORREF(BYTE(g)) << 8) | (COLORREF(BYTE(b)) << 16);
}
constexpr int GetRValue(COLORREF c) {
    return int(c & 0xFF);
}
constexpr int GetGValue(COLORREF c) {
    return int((c >> 8) & 0xFF);
}
constexpr int GetBValue(COLORREF c) {
    return int((c >> 16) & 0xFF);
}

/// Raster operations of a bitmap block transfer.
constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr DWORD SRCAND = 0x008800C6;

struct POINT {
    int x = 0;
    int y = 0;
    friend bool operator==(const POINT&, const POINT&) = default;
};

struct SIZE {
    int cx = 0;
    int cy = 0;
    friend bool operator==(const SIZE&, const SIZE&) = default;
};

/// A rectangle whose right and bottom edges lie outside it, as on the canvas.
struct RECT {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    friend bool operator==(const RECT&, const RECT&) = default;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    /// True when the rectangle encloses no pixel.
    bool IsEmpty() const { return right <= left || bottom <= top; }
    /// Swaps the edges so that left <= right and top <= bottom.
    RECT Normalized() const;
    RECT Offset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    RECT Deflated(int by) const { return {left + by, top + by, right - by, bottom - by}; }
    bool Contains(POINT p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
};

/// The overlap of two rectangles; empty (all zero) when they share no pixel.
RECT IntersectRect(const RECT& a, const RECT& b);
/// True when the two rectangles share at least one pixel.
bool Intersects(const RECT& a, const RECT& b);

std::ostream& operator<<(std::ostream& os, const RECT& r);
std::ostream& operator<<(std::ostream& os, const POINT& p);

/// Rectangles as keys of unordered containers (the pruning and the overlap index use them).
template <> struct std::hash<RECT> {
    std::size_t operator()(const RECT& r) const noexcept {
        std::size_t h = std::hash<int>{}(r.left);
        for (int v : {r.top, r.right, r.bottom})
            h = h * 1000003u ^ std::hash<int>{}(v);
        return h;
    }
};
