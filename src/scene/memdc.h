#pragma once

#include "platform/dc.h"

/// The context a canvas paint draws into. The canvas widget hands OnDraw a context over its
/// off-screen image (the double buffer, copied to the screen when the paint ends); this
/// wrapper gives the paint a context in its default state (black text on opaque white,
/// default font, black pen, white brush) and leaves the target's own selections as they were
/// when it goes. It does not clear the clip box: the paint covers it once, with its own
/// background.
class CMemDC : public CDC {
public:
    explicit CMemDC(CDC& target);
    ~CMemDC() override;
    CMemDC(const CMemDC&) = delete;
    CMemDC& operator=(const CMemDC&) = delete;

    void FillSolidRect(const RECT& rect, COLORREF colour) override;
    void Rectangle(const RECT& rect) override;
    void Ellipse(const RECT& rect) override;
    void Line(POINT from, POINT to) override;
    void Arrowhead(POINT tip, POINT from, const RECT& bounds) override;
    void FittedLabel(const RECT& rect, const CString& text) override;
    void TextOut(int x, int y, const CString& text) override;
    void DrawTextInRect(const CString& text, const RECT& rect) override;
    SIZE TabbedTextOut(int x, int y, const CString& text, int tabOrigin) override;
    SIZE GetTextExtent(const CString& text) override;
    std::optional<SIZE> DrawBitmap(POINT topLeft, UINT bitmapId, DWORD rasterOp) override;
    void DrawFocusRect(const RECT& rect) override;
    RECT GetClipBox() const override { return m_rect; }
    void PushClip(std::span<const RECT> rects) override { m_target.PushClip(rects); }
    void PopClip() override { m_target.PopClip(); }

private:
    /// The target draws with its own selections: hand it ours before every call.
    CDC& Synced();

    CDC& m_target;
    RECT m_rect;
    COLORREF m_savedText;
    COLORREF m_savedBk;
    CFont m_savedFont;
    CPen m_savedPen;
    CBrush m_savedBrush;
};
