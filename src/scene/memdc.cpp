/*
 * Wraps a target device context so a paint draws with its own colours, font, pen and brush. The
 * constructor saves the target's five selections and takes its clip box and look. Each drawing
 * override first copies this wrapper's selections onto the target through Synced and then forwards
 * the call there. The destructor puts the saved selections back; clipping goes straight to the
 * target.
 */
#include "scene/memdc.h"

// The clip box is read once here, so GetClipBox keeps returning it even if the target's clip
// changes during the paint.
CMemDC::CMemDC(CDC& target)
    : m_target(target), m_rect(target.GetClipBox()), m_savedText(target.GetTextColor()),
      m_savedBk(target.GetBkColor()), m_savedFont(target.GetFont()), m_savedPen(target.GetPen()),
      m_savedBrush(target.GetBrush()) {
    SetLook(target.GetLook());
}

// Restores the same five selections Synced writes, so nothing a paint selected through this
// wrapper stays on the target.
CMemDC::~CMemDC() {
    m_target.SetTextColor(m_savedText);
    m_target.SetBkColor(m_savedBk);
    m_target.SelectFont(m_savedFont);
    m_target.SelectPen(m_savedPen);
    m_target.SelectBrush(m_savedBrush);
}

// Copies all five selections before every call instead of tracking changes, so anything set on the
// wrapper between calls takes effect; the reference returned is the target itself.
CDC& CMemDC::Synced() {
    m_target.SetTextColor(GetTextColor());
    m_target.SetBkColor(GetBkColor());
    m_target.SelectFont(GetFont());
    m_target.SelectPen(GetPen());
    m_target.SelectBrush(GetBrush());
    return m_target;
}

void CMemDC::FillSolidRect(const RECT& rect, COLORREF colour) {
    Synced().FillSolidRect(rect, colour);
}

void CMemDC::Arrowhead(POINT tip, POINT from, const RECT& bounds) {
    Synced().Arrowhead(tip, from, bounds);
}

void CMemDC::FittedLabel(const RECT& rect, const CString& text) {
    Synced().FittedLabel(rect, text);
}

void CMemDC::Rectangle(const RECT& rect) {
    Synced().Rectangle(rect);
}

void CMemDC::Ellipse(const RECT& rect) {
    Synced().Ellipse(rect);
}

void CMemDC::Line(POINT from, POINT to) {
    Synced().Line(from, to);
}

void CMemDC::TextOut(int x, int y, const CString& text) {
    Synced().TextOut(x, y, text);
}

void CMemDC::DrawTextInRect(const CString& text, const RECT& rect) {
    Synced().DrawTextInRect(text, rect);
}

SIZE CMemDC::TabbedTextOut(int x, int y, const CString& text, int tabOrigin) {
    return Synced().TabbedTextOut(x, y, text, tabOrigin);
}

SIZE CMemDC::GetTextExtent(const CString& text) {
    return Synced().GetTextExtent(text);
}

std::optional<SIZE> CMemDC::DrawBitmap(POINT topLeft, UINT bitmapId, DWORD rasterOp) {
    return Synced().DrawBitmap(topLeft, bitmapId, rasterOp);
}

void CMemDC::DrawFocusRect(const RECT& rect) {
    Synced().DrawFocusRect(rect);
}
