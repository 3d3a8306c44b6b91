/*
 * Implements the scene's drawable objects. A base CDrawObject holds the rectangle, label, colour,
 * state and erase mode. Circle, rectangle, line, text and bitmap kinds override Draw and Clone,
 * and some also override geometry, state and comparison hooks. Equality and Describe work in two
 * layers: the base fields are compared or printed here, then the virtual SameOwnFields or
 * DescribeOwnFields adds each kind's own fields. CloneDrawObject refuses kinds outside
 * Plain..Bitmap, and ShareOrClone hands back the same pointer for objects that copy exactly. The
 * background colour comes from the current CRecordingScope when one exists.
 */
#include "model/drawobject.h"

#include "model/recordingscope.h"
#include "platform/colours.h"

#include <cstdio>
#include <sstream>

namespace {

// Every placement made here uses mode 0 and side 2, the same pair the demonstrations'
// CellPlacement uses.
CPlacement PlacementAt(int x, int y) {
    return CPlacement(POINT{x, y}, 0, 2);
}

// Zero-padded upper-case hex; 16 bytes hold the eight digits of any 32-bit value. For example,
// 0xFF gives "0000FF".
std::string Hex(COLORREF colour) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%06X", unsigned(colour));
    return buffer;
}

// Any state other than Visible or Hidden is printed by its number, so odd values still show in a
// description.
std::string StateName(CDrawObject::State state) {
    if (state == CDrawObject::Visible)
        return "visible";
    if (state == CDrawObject::Hidden)
        return "hidden";
    return "state=" + std::to_string(state);
}

// A kind counts as known when it lies between Plain and Bitmap inclusive.
bool IsKnownKind(CDrawObject::Kind kind) {
    return kind >= CDrawObject::Plain && kind <= CDrawObject::Bitmap;
}

std::string KindCode(CDrawObject::Kind kind) {
    return "kind" + std::to_string(kind);
}

// Compares everything the base class holds, starting with the kind, which operator== relies on
// before it calls SameOwnFields.
bool SameBase(const CDrawObject& a, const CDrawObject& b) {
    return a.GetKind() == b.GetKind() && a.m_state == b.m_state && a.m_rect == b.m_rect &&
           a.m_label == b.m_label && a.m_colour == b.m_colour &&
           a.m_eraseBackground == b.m_eraseBackground;
}

} // namespace

CDrawObject::CDrawObject(const RECT& r, const CString& label, COLORREF colour)
    : m_rect(r), m_label(label), m_colour(colour) {}

CPlacement CDrawObject::GetCentre() const {
    // Integer division truncates, so a rectangle {0, 0, 5, 5} has its centre at (2, 2).
    return PlacementAt((m_rect.left + m_rect.right) / 2, (m_rect.top + m_rect.bottom) / 2);
}

CPlacement CDrawObject::GetTopLeft() const {
    return PlacementAt(m_rect.left, m_rect.top);
}

CPlacement CDrawObject::GetSideFacing(const CPlacement& towards) const {
    const int centreX = (m_rect.left + m_rect.right) / 2;
    // Picks the vertical side nearer to towards. For left 10 and right 30, the centre is 20, so
    // towards.m_x 50 gives x 30; a tie at 20 gives the left side.
    const int x = centreX < towards.m_x ? m_rect.right : m_rect.left;
    return PlacementAt(x, (m_rect.top + m_rect.bottom) / 2);
}

void CDrawObject::MoveTo(const CPlacement& p) {
    // Shifts the rectangle so its top-left lands on p while width and height stay the same.
    m_rect = m_rect.Offset(p.m_x - m_rect.left, p.m_y - m_rect.top);
}

void CDrawObject::SetState(State state) {
    m_state = state;
}

void CDrawObject::Draw(CDC& dc) const {
    // A plain object draws only when it is a visible eraser: it fills its rectangle with the
    // canvas colour and then draws its label. A marker draws nothing itself.
    if (m_eraseBackground != EraseBackground || m_state != Visible)
        return;
    dc.FillSolidRect(m_rect, dc.GetCanvasColour());
    DrawLabel(dc);
}

std::shared_ptr<CDrawObject> CDrawObject::Clone() const {
    // Each class's Clone names its own type, so the result keeps the dynamic kind.
    return MakeDrawObject<CDrawObject>(*this);
}

std::string CDrawObject::KindName() const {
    // The name follows the erase mode; an unexpected mode is shown by its number.
    if (m_eraseBackground == KeepBackground)
        return "marker";
    if (m_eraseBackground == EraseBackground)
        return "eraser";
    return "object(erase=" + std::to_string(m_eraseBackground) + ")";
}

// The base class has no fields of its own to add to a description.
void CDrawObject::DescribeOwnFields(std::ostream&) const {}

// With no own fields, two plain objects are equal once SameBase holds.
bool CDrawObject::SameOwnFields(const CDrawObject&) const {
    return true;
}

void CDrawObject::DrawLabel(CDC& dc) const {
    // An empty or hidden label draws nothing.
    if (m_label.IsEmpty() || m_state != Visible)
        return;
    dc.SetTextColor(m_colour);
    dc.SetBkColor(0x00FFFFFF);
    const SIZE extent = dc.GetTextExtent(m_label);
    const int cx = (m_rect.left + m_rect.right) / 2;
    const int cy = (m_rect.top + m_rect.bottom) / 2;
    // Centres the text on the rectangle: for left 0, right 100 and a text 40 wide, x is 50 - 20 =
    // 30.
    dc.TextOut(cx - extent.cx / 2, cy - extent.cy / 2, m_label);
}

void CDrawCircle::Draw(CDC& dc) const {
    if (m_state != Visible)
        return;
    // The ellipse fills m_rect, using whatever pen and brush the context has selected.
    dc.Ellipse(m_rect);
    DrawLabel(dc);
    // A travelling value's dot is too small for the label font; the looks that can fit a
    // smaller one show which value travels.
    if (m_identity.Role() == CObjectIdentity::ERole::Travel) {
        dc.SetTextColor(m_colour);
        dc.FittedLabel(m_rect, m_identity.Name());
    }
}

std::shared_ptr<CDrawObject> CDrawCircle::Clone() const {
    return MakeDrawObject<CDrawCircle>(*this);
}

void CDrawRectangle::Draw(CDC& dc) const {
    if (m_state != Visible)
        return;
    dc.Rectangle(m_rect);
    DrawLabel(dc);
}

std::shared_ptr<CDrawObject> CDrawRectangle::Clone() const {
    return MakeDrawObject<CDrawRectangle>(*this);
}

// The rectangle is normalized from the two ends, so a line drawn leftward or upward still has left
// <= right and top <= bottom.
CDrawLine::CDrawLine(const CPlacement& start, const CPlacement& end, const CString& label,
                     COLORREF colour)
    : CDrawObject(RECT{start.m_x, start.m_y, end.m_x, end.m_y}.Normalized(), label, colour),
      m_start(start.Point()), m_end(end.Point()) {
    // A horizontal segment would have an empty rectangle, which the canvas never repaints.
    if (m_rect.top == m_rect.bottom) {
        // For example, a line at y 40 gets the rectangle rows 39 to 41.
        --m_rect.top;
        ++m_rect.bottom;
    }
}

CPlacement CDrawLine::GetTopLeft() const {
    // The start point is reported, which differs from the rectangle's corner when the line runs
    // leftward or upward.
    return PlacementAt(m_start.x, m_start.y);
}

void CDrawLine::SetState(State state) {
    m_state = state;
    // A hidden line paints over its old self in the background colour.
    m_colour = state == Visible ? kBlack : BackgroundColour();
}

void CDrawLine::Draw(CDC& dc) const {
    // Draw does not check m_state; a hidden line is drawn in the colour SetState gave it. The
    // previous pen is restored at the end so that later objects keep the context's pen.
    const CPen previous = dc.SelectPen(CPen{1, m_colour});
    dc.Line(m_start, m_end);
    // An iterator's arrow starts at its element; the head stays inside the line's own
    // rectangle, which is all an overlay repaints or an eraser clears.
    if (dc.GetLook() != ELook::Classic && m_identity.Role() == CObjectIdentity::ERole::Iterator)
        dc.Arrowhead(m_start, m_end, m_rect);
    dc.SelectPen(previous);
}

void CDrawLine::SetEnds(const CPlacement& start, const CPlacement& end) {
    m_rect = RECT{start.m_x, start.m_y, end.m_x, end.m_y}.Normalized();
    m_start = start.Point();
    m_end = end.Point();
}

std::shared_ptr<CDrawObject> CDrawLine::Clone() const {
    return MakeDrawObject<CDrawLine>(*this);
}

void CDrawLine::DescribeOwnFields(std::ostream& os) const {
    os << " from=" << m_start << " to=" << m_end;
}

bool CDrawLine::SameOwnFields(const CDrawObject& other) const {
    // The cast relies on operator== having matched the kinds in SameBase first.
    const auto& line = static_cast<const CDrawLine&>(other);
    return m_start == line.m_start && m_end == line.m_end;
}

// The brush and pen are built from the fill and text colours given here.
CDrawText::CDrawText(const RECT& r, const CString& text, COLORREF textColour, COLORREF fillColour,
                     BYTE framed, BYTE canvasFont, int margin)
    : CDrawObject(r, text, textColour), m_fillColour(fillColour), m_framed(framed),
      m_canvasFont(canvasFont), m_brush{fillColour}, m_pen{1, textColour}, m_margin(margin) {}

// The pen and brush are rebuilt from the colours rather than taken from other.
CDrawText::CDrawText(const CDrawText& other)
    : CDrawObject(other), m_fillColour(other.m_fillColour), m_framed(other.m_framed),
      m_canvasFont(other.m_canvasFont), m_brush{other.m_fillColour}, m_pen{1, other.m_colour},
      m_margin(other.m_margin) {}

void CDrawText::Draw(CDC& dc) const {
    if (m_state != Visible)
        return;
    dc.SetTextColor(m_colour);
    dc.SetBkColor(m_fillColour);
    // Only the value 1 draws a framed rectangle with the object's own pen and brush; any other
    // value just fills the rectangle.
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
    // A nonzero m_canvasFont lays out the text in whatever font the context holds. Otherwise
    // m_font is selected for the text and the previous font is restored afterwards.
    if (m_canvasFont != 0) {
        dc.DrawTextInRect(m_label, inner);
        return;
    }
    const CFont previousFont = dc.SelectFont(m_font);
    dc.DrawTextInRect(m_label, inner);
    dc.SelectFont(previousFont);
}

std::shared_ptr<CDrawObject> CDrawText::Clone() const {
    return MakeDrawObject<CDrawText>(*this);
}

void CDrawText::DescribeOwnFields(std::ostream& os) const {
    os << " fill=" << Hex(m_fillColour) << " framed=" << int(m_framed)
       << " canvasFont=" << int(m_canvasFont) << " margin=" << m_margin;
    // Pen and brush follow the colours unless a field was changed after construction.
    if (m_pen != CPen{1, m_colour})
        os << " pen=" << Hex(m_pen.colour);
    if (m_brush != CBrush{m_fillColour})
        os << " brush=" << Hex(m_brush.colour);
}

bool CDrawText::SameOwnFields(const CDrawObject& other) const {
    const auto& text = static_cast<const CDrawText&>(other);
    return m_font == text.m_font && m_fillColour == text.m_fillColour &&
           m_framed == text.m_framed && m_canvasFont == text.m_canvasFont &&
           m_brush == text.m_brush && m_pen == text.m_pen && m_margin == text.m_margin;
}

// A bitmap carries no label; its picture comes from m_bitmapId.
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
    m_pathIndex = other.m_pathIndex;
    m_path.clear();
    return *this;
}

// Moving a bitmap does not change m_rect; it appends p to the path, and Draw picks the path entry
// at m_pathIndex.
void CDrawBitmap::MoveTo(const CPlacement& p) {
    m_path.push_back(p.Point());
}

void CDrawBitmap::Draw(CDC& dc) const {
    POINT corner{m_rect.left, m_rect.top};
    // The rectangle's own corner is used when the path is empty or m_pathIndex is out of range.
    if (!m_path.empty() && m_pathIndex >= 0 && std::size_t(m_pathIndex) < m_path.size())
        corner = m_path[std::size_t(m_pathIndex)];
    DrawAt(dc, corner);
}

RECT CDrawBitmap::DrawAt(CDC& dc, POINT corner) const {
    // The rectangle moved to corner with its size kept: {0, 0, 10, 10} at (5, 7) becomes {5, 7,
    // 15, 17}. This is returned when nothing is drawn, or when DrawBitmap reports no size.
    const RECT placed = m_rect.Offset(corner.x - m_rect.left, corner.y - m_rect.top);
    if (m_state != Visible || m_bitmapId == 0)
        return placed;
    const auto size = dc.DrawBitmap(corner, m_bitmapId, m_rasterOp);
    if (!size)
        return placed;
    // Once drawn, the extent reported by the context replaces the rectangle's size.
    return {corner.x, corner.y, corner.x + size->cx, corner.y + size->cy};
}

std::shared_ptr<CDrawObject> CDrawBitmap::Clone() const {
    return MakeDrawObject<CDrawBitmap>(*this);
}

void CDrawBitmap::DescribeOwnFields(std::ostream& os) const {
    // The raster operation is printed in the same hex form as the colours.
    os << " id=" << m_bitmapId << " rop=" << Hex(m_rasterOp) << " path=[";
    for (std::size_t i = 0; i < m_path.size(); ++i)
        os << (i ? " " : "") << m_path[i];
    os << "] index=" << m_pathIndex;
}

bool CDrawBitmap::SameOwnFields(const CDrawObject& other) const {
    const auto& bitmap = static_cast<const CDrawBitmap&>(other);
    return m_bitmapId == bitmap.m_bitmapId && m_rasterOp == bitmap.m_rasterOp &&
           m_pathIndex == bitmap.m_pathIndex && m_path == bitmap.m_path;
}

// Returns nullptr for an unknown kind.
std::shared_ptr<CDrawObject> CloneDrawObject(const CDrawObject& object) {
    // A class outside the family would be copied as whichever kind it derives from.
    if (!IsKnownKind(object.GetKind()))
        return nullptr;
    return object.Clone();
}

std::shared_ptr<CDrawObject> ShareOrClone(const std::shared_ptr<CDrawObject>& object) {
    // An object that copies exactly is shared, not copied: both holders then see the same
    // instance.
    if (object->CopiesExactly())
        return object;
    return CloneDrawObject(*object);
}

COLORREF BackgroundColour() {
    // Inside a recording scope its background colour is used; otherwise the system window colour.
    const CRecordingScope* recording = CRecordingScope::Current();
    return recording ? recording->BackgroundColour() : kSystemWindowColour;
}

bool operator==(const CDrawObject& a, const CDrawObject& b) {
    // && stops at SameBase when the kinds differ, so SameOwnFields only ever sees an object of its
    // own kind.
    return SameBase(a, b) && a.SameOwnFields(b);
}

std::string Quoted(const CString& text) {
    std::string out = "\"";
    // Newline, tab, quote and backslash are escaped and other bytes are copied as they are; for
    // example, a"b becomes "a\"b".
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
    const CDrawObject::Kind kind = object.GetKind();
    std::ostringstream os;
    // An unknown kind is printed as "kind" followed by its number instead of calling its KindName.
    os << (IsKnownKind(kind) ? object.KindName() : KindCode(kind)) << ' '
       << StateName(object.m_state) << ' ' << object.m_rect << ' ' << Quoted(object.m_label)
       << " colour=" << Hex(object.m_colour);
    object.DescribeOwnFields(os);
    return os.str();
}
