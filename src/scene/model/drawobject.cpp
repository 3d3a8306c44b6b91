/*
 * Implements the drawing objects: each kind's placement queries, painting onto a CDC, copying by
 * kind code, equality and a one-line text description. Painting turns on the shared m_state (1
 * visible) and, for kind 0, on m_eraseBackground, while a line paints in whatever state in the
 * colour SetState chose. A bitmap records moves as a path that Advance walks and Draw applies
 * before painting, so the order of MoveTo, Advance and Draw decides where it appears. Describe,
 * Quoted and PrintTo turn objects into text for comparisons and messages.
 */
#include "scene/model/drawobject.h"

#include "scene/model/recordingscope.h"

#include <cstdio>
#include <sstream>

namespace {

// Every placement built here uses mode 0 and side 2; only the point differs.
CPlacement PlacementAt(int x, int y) {
    return CPlacement(POINT{x, y}, 0, 2);
}

std::string Hex(COLORREF colour) {
    char buffer[16];
    // Six uppercase hex digits, zero-padded: 255 prints as 0000FF.
    std::snprintf(buffer, sizeof buffer, "%06X", unsigned(colour));
    return buffer;
}

std::string KindName(const CDrawObject& object) {
    switch (object.GetKind()) {
    case 0:
        // Kind 0 is named by its erase flag; any other flag value is printed as a number so
        // descriptions stay distinct.
        if (object.m_eraseBackground == 0)
            return "marker";
        if (object.m_eraseBackground == 1)
            return "eraser";
        return "object(erase=" + std::to_string(object.m_eraseBackground) + ")";
    case 1:
        return "circle";
    case 2:
        return "rectangle";
    case 3:
        return "line";
    case 4:
        return "text";
    case 5:
        return "bitmap";
    default:
        return "kind" + std::to_string(object.GetKind());
    }
}

std::string StateName(int state) {
    if (state == 1)
        return "visible";
    if (state == 0)
        return "hidden";
    return "state=" + std::to_string(state);
}

// Kind equality comes first, so operator== can cast both objects to the same subclass afterwards.
bool SameBase(const CDrawObject& a, const CDrawObject& b) {
    return a.GetKind() == b.GetKind() && a.m_state == b.m_state && a.m_rect == b.m_rect &&
           a.m_label == b.m_label && a.m_colour == b.m_colour &&
           a.m_eraseBackground == b.m_eraseBackground;
}

} // namespace

CDrawObject::CDrawObject(const RECT& r, const CString& label, COLORREF colour)
    : m_rect(r), m_label(label), m_colour(colour) {}

CPlacement CDrawObject::GetCentre() const {
    // Integer halves: the centre of (0,0,5,5) is (2,2).
    return PlacementAt((m_rect.left + m_rect.right) / 2, (m_rect.top + m_rect.bottom) / 2);
}

CPlacement CDrawObject::GetTopLeft() const {
    return PlacementAt(m_rect.left, m_rect.top);
}

CPlacement CDrawObject::GetSideFacing(const CPlacement& towards) const {
    const int centreX = (m_rect.left + m_rect.right) / 2;
    // A tie picks the left edge: with the centre at 50 and towards.m_x 50, x is m_rect.left.
    const int x = centreX < towards.m_x ? m_rect.right : m_rect.left;
    return PlacementAt(x, (m_rect.top + m_rect.bottom) / 2);
}

void CDrawObject::MoveTo(const CPlacement& p) {
    // Offsetting by the difference keeps the size: (10,10,30,20) moved to (0,5) becomes
    // (0,5,20,15).
    m_rect = m_rect.Offset(p.m_x - m_rect.left, p.m_y - m_rect.top);
}

void CDrawObject::SetState(int state) {
    m_state = state;
}

void CDrawObject::Draw(CDC& dc) {
    // Only a visible eraser paints; a marker draws nothing, not even its label.
    if (m_eraseBackground != 1 || m_state != 1)
        return;
    // Uses the DC's canvas colour rather than BackgroundColour(), then draws the label over the
    // cleared area.
    dc.FillSolidRect(m_rect, dc.GetCanvasColour());
    DrawLabel(dc);
}

bool CDrawObject::Advance(int) {
    return false;
}

void CDrawObject::DrawLabel(CDC& dc) const {
    if (m_label.IsEmpty() || m_state != 1)
        return;
    dc.SetTextColor(m_colour);
    // The label's background is always white, whatever m_colour or the fill beneath it.
    dc.SetBkColor(0x00FFFFFF);
    const SIZE extent = dc.GetTextExtent(m_label);
    const int cx = (m_rect.left + m_rect.right) / 2;
    const int cy = (m_rect.top + m_rect.bottom) / 2;
    // Centred by the text extent: a 20x10 label in (0,0,100,40) starts at (40,15).
    dc.TextOut(cx - extent.cx / 2, cy - extent.cy / 2, m_label);
}

void CDrawCircle::Draw(CDC& dc) {
    if (m_state != 1)
        return;
    dc.Ellipse(m_rect);
    DrawLabel(dc);
}

void CDrawRectangle::Draw(CDC& dc) {
    if (m_state != 1)
        return;
    dc.Rectangle(m_rect);
    DrawLabel(dc);
}

CDrawLine::CDrawLine(const CPlacement& start, const CPlacement& end, const CString& label,
                     COLORREF colour)
    : CDrawObject(RECT{start.m_x, start.m_y, end.m_x, end.m_y}.Normalized(), label, colour),
      m_start(start), m_end(end) {
    // A horizontal segment would have an empty rectangle, which the canvas never repaints.
    if (m_rect.top == m_rect.bottom) {
        // A line at y=10 gets top 9 and bottom 11, so a half-open containment test still finds
        // y=10.
        --m_rect.top;
        ++m_rect.bottom;
    }
}

void CDrawLine::SetState(int state) {
    m_state = state;
    // A hidden line paints over its old self in the background colour.
    m_colour = state == 1 ? 0 : BackgroundColour();
}

void CDrawLine::Draw(CDC& dc) {
    // A one-unit pen in m_colour is selected only for the stroke and the previous pen restored, so
    // later objects keep the DC's pen.
    const CPen previous = dc.SelectPen(CPen{1, m_colour});
    dc.Line(m_start.Point(), m_end.Point());
    dc.SelectPen(previous);
}

void CDrawLine::SetEnds(const CPlacement& start, const CPlacement& end) {
    // The rectangle is rebuilt from the new ends so it keeps spanning them.
    m_rect = RECT{start.m_x, start.m_y, end.m_x, end.m_y}.Normalized();
    m_start = start;
    m_end = end;
}

CDrawText::CDrawText(const RECT& r, const CString& text, COLORREF textColour, COLORREF fillColour,
                     BYTE framed, BYTE canvasFont, int margin)
    : CDrawObject(r, text, textColour), m_fillColour(fillColour), m_framed(framed),
      m_canvasFont(canvasFont), m_brush{fillColour}, m_pen{1, textColour}, m_margin(margin) {}

// m_font is absent from this list, so a copy takes the member's default initializer rather than
// the source's font.
CDrawText::CDrawText(const CDrawText& other)
    : CDrawObject(other), m_fillColour(other.m_fillColour), m_framed(other.m_framed),
      m_canvasFont(other.m_canvasFont), m_brush{other.m_fillColour}, m_pen{1, other.m_colour},
      m_margin(other.m_margin) {}

void CDrawText::Draw(CDC& dc) {
    if (m_state != 1)
        return;
    dc.SetTextColor(m_colour);
    dc.SetBkColor(m_fillColour);
    // Framed value 1 outlines with the text-coloured pen and fills with the brush; any other value
    // only fills.
    if (m_framed == 1) {
        const CPen previousPen = dc.SelectPen(m_pen);
        const CBrush previousBrush = dc.SelectBrush(m_brush);
        dc.Rectangle(m_rect);
        dc.SelectPen(previousPen);
        dc.SelectBrush(previousBrush);
    } else {
        dc.FillSolidRect(m_rect, m_fillColour);
    }
    const RECT inner = m_rect.Deflated(m_margin);
    // A nonzero m_canvasFont keeps the DC's current font; otherwise m_font is selected for the
    // text and the previous font restored.
    if (m_canvasFont != 0) {
        dc.DrawTextInRect(m_label, inner);
        return;
    }
    const CFont previousFont = dc.SelectFont(m_font);
    dc.DrawTextInRect(m_label, inner);
    dc.SelectFont(previousFont);
}

CDrawBitmap::CDrawBitmap(const RECT& r, UINT bitmapId, DWORD rasterOp, COLORREF colour)
    : CDrawObject(r, CString(), colour), m_bitmapId(bitmapId), m_rasterOp(rasterOp) {}

CDrawBitmap::CDrawBitmap(const CDrawBitmap& other)
    : CDrawObject(other), m_bitmapId(other.m_bitmapId), m_rasterOp(other.m_rasterOp) {}

CDrawBitmap& CDrawBitmap::operator=(const CDrawBitmap& other) {
    if (this == &other)
        return *this;
    CDrawObject::operator=(other);
    m_bitmapId = other.m_bitmapId;
    m_rasterOp = other.m_rasterOp;
    // The index is copied while the path is emptied; Draw and Advance both range-check the index
    // against the path before using it.
    m_pathIndex = other.m_pathIndex;
    m_path.clear();
    return *this;
}

void CDrawBitmap::MoveTo(const CPlacement& p) {
    // Moving a bitmap only records the point; the rectangle follows when Draw or Advance reaches
    // it.
    m_path.push_back(p.Point());
}

void CDrawBitmap::MoveCornerTo(POINT p) {
    m_rect = m_rect.Offset(p.x - m_rect.left, p.y - m_rect.top);
}

void CDrawBitmap::Draw(CDC& dc) {
    // An index at or past the path's end leaves the rectangle where Advance last put it.
    if (!m_path.empty() && m_pathIndex >= 0 && std::size_t(m_pathIndex) < m_path.size())
        MoveCornerTo(m_path[std::size_t(m_pathIndex)]);
    if (m_state != 1 || m_bitmapId == 0)
        return;
    // The rectangle takes the drawn picture's size from its top-left corner; no size returned
    // leaves it unchanged.
    const auto size = dc.DrawBitmap({m_rect.left, m_rect.top}, m_bitmapId, m_rasterOp);
    if (!size)
        return;
    m_rect.right = m_rect.left + size->cx;
    m_rect.bottom = m_rect.top + size->cy;
}

bool CDrawBitmap::Advance(int direction) {
    const int length = int(m_path.size());
    if (direction < 0 && length > 0) {
        // Going back shows the step's end state: jump to the last point, or to the first
        // when the path had already been walked to its end.
        if (m_pathIndex < length) {
            m_pathIndex = length;
            MoveCornerTo(m_path.back());
        } else {
            m_pathIndex = 0;
            MoveCornerTo(m_path.front());
        }
        return false;
    }
    // Forward with three points: indices 0, 1 and 2 each move there and return true, leaving index
    // 3; the next call resets to 0 on the first point and returns false.
    if (m_pathIndex >= 0 && m_pathIndex < length) {
        MoveCornerTo(m_path[std::size_t(m_pathIndex)]);
        ++m_pathIndex;
        return true;
    }
    if (m_pathIndex == length) {
        m_pathIndex = 0;
        if (length > 0)
            MoveCornerTo(m_path.front());
    }
    return false;
}

std::unique_ptr<CDrawObject> CloneDrawObject(const CDrawObject& object) {
    // Dispatches on GetKind, so each subclass must report its own code for its own fields to be
    // copied.
    switch (object.GetKind()) {
    case 0:
        return std::make_unique<CDrawObject>(object);
    case 1:
        return std::make_unique<CDrawCircle>(static_cast<const CDrawCircle&>(object));
    case 2:
        return std::make_unique<CDrawRectangle>(static_cast<const CDrawRectangle&>(object));
    case 3:
        return std::make_unique<CDrawLine>(static_cast<const CDrawLine&>(object));
    case 4:
        return std::make_unique<CDrawText>(static_cast<const CDrawText&>(object));
    case 5:
        return std::make_unique<CDrawBitmap>(static_cast<const CDrawBitmap&>(object));
    default:
        return nullptr;
    }
}

COLORREF BackgroundColour() {
    // A current recording scope supplies the colour; otherwise the system window colour is used.
    const CRecordingScope* recording = CRecordingScope::Current();
    return recording ? recording->BackgroundColour() : kSystemWindowColour;
}

bool operator==(const CDrawObject& a, const CDrawObject& b) {
    // Base fields decide first; kinds 0 to 2 have no further fields, so equal bases make them
    // equal.
    if (!SameBase(a, b))
        return false;
    switch (a.GetKind()) {
    case 3: {
        const auto& la = static_cast<const CDrawLine&>(a);
        const auto& lb = static_cast<const CDrawLine&>(b);
        return la.m_start == lb.m_start && la.m_end == lb.m_end;
    }
    case 4: {
        const auto& ta = static_cast<const CDrawText&>(a);
        const auto& tb = static_cast<const CDrawText&>(b);
        return ta.m_font == tb.m_font && ta.m_fillColour == tb.m_fillColour &&
               ta.m_framed == tb.m_framed && ta.m_canvasFont == tb.m_canvasFont &&
               ta.m_brush == tb.m_brush && ta.m_pen == tb.m_pen && ta.m_margin == tb.m_margin;
    }
    case 5: {
        const auto& ba = static_cast<const CDrawBitmap&>(a);
        const auto& bb = static_cast<const CDrawBitmap&>(b);
        return ba.m_bitmapId == bb.m_bitmapId && ba.m_rasterOp == bb.m_rasterOp &&
               ba.m_pathIndex == bb.m_pathIndex && ba.m_path == bb.m_path;
    }
    default:
        return true;
    }
}

std::string Quoted(const CString& text) {
    std::string out = "\"";
    // Escapes byte by byte; other control characters pass through, so a"b becomes "a\"b".
    for (char ch : text.str()) {
        switch (ch) {
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        case '"':
        case '\\':
            out += '\\';
            out += ch;
            break;
        default:
            out += ch;
        }
    }
    return out + '"';
}

std::string Describe(const CDrawObject& object) {
    std::ostringstream os;
    // Base fields first, in fixed order, then the kind's own fields appended below.
    os << KindName(object) << ' ' << StateName(object.m_state) << ' ' << object.m_rect << ' '
       << Quoted(object.m_label) << " colour=" << Hex(object.m_colour);
    switch (object.GetKind()) {
    case 3: {
        const auto& line = static_cast<const CDrawLine&>(object);
        os << " from=" << line.m_start.Point() << " to=" << line.m_end.Point();
        break;
    }
    case 4: {
        const auto& text = static_cast<const CDrawText&>(object);
        os << " fill=" << Hex(text.m_fillColour) << " framed=" << int(text.m_framed)
           << " canvasFont=" << int(text.m_canvasFont) << " margin=" << text.m_margin;
        // Pen and brush follow the colours unless a field was changed after construction.
        if (text.m_pen != CPen{1, text.m_colour})
            os << " pen=" << Hex(text.m_pen.colour);
        if (text.m_brush != CBrush{text.m_fillColour})
            os << " brush=" << Hex(text.m_brush.colour);
        break;
    }
    case 5: {
        const auto& bitmap = static_cast<const CDrawBitmap&>(object);
        // The raster operation is printed in hex like the colours.
        os << " id=" << bitmap.m_bitmapId << " rop=" << Hex(bitmap.m_rasterOp) << " path=[";
        for (std::size_t i = 0; i < bitmap.m_path.size(); ++i)
            os << (i ? " " : "") << bitmap.m_path[i];
        os << "] index=" << bitmap.m_pathIndex;
        break;
    }
    default:
        break;
    }
    return os.str();
}

void PrintTo(const CDrawObject& object, std::ostream* os) {
    *os << Describe(object);
}
