#pragma once

#include "model/objectidentity.h"
#include "model/placement.h"
#include "platform/dc.h"

#include <concepts>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

/// One object of a picture. The plain kind (this class itself) paints nothing (a repaint
/// marker), or erases its rectangle to the DC's canvas colour when m_eraseBackground is
/// EraseBackground (an eraser). A plain value: copies are equal (==) and print (PrintTo).
/// Besides what it paints it knows what it stands for (m_identity), which neither its
/// description nor its comparison reads: two objects that paint alike are alike.
class CDrawObject {
public:
    /// What GetKind reports; the numbers are the kinds' codes.
    enum Kind : int { Plain = 0, Circle = 1, Rectangle = 2, Line = 3, Text = 4, Bitmap = 5 };
    /// Values of m_state; any value but Visible hides the object.
    enum State : int { Hidden = 0, Visible = 1 };
    /// Values of m_eraseBackground, which only the plain kind reads.
    enum Erasing : int { KeepBackground = 0, EraseBackground = 1 };

    /// Visible, not erasing.
    CDrawObject(const RECT& r, const CString& label, COLORREF colour);
    CDrawObject(const CDrawObject&) = default;
    CDrawObject& operator=(const CDrawObject&) = default;
    virtual ~CDrawObject() = default;

    /// The centre of the rectangle (integer halves), mode 0, side 2.
    virtual CPlacement GetCentre() const;
    /// The rectangle's top-left corner, mode 0, side 2; a line gives its start placement.
    virtual CPlacement GetTopLeft() const;
    /// Middle height of the rectangle, on the right edge when the centre lies left of
    /// towards.m_x, else (ties included) on the left edge; mode 0, side 2.
    virtual CPlacement GetSideFacing(const CPlacement& towards) const;
    /// Shifts the rectangle so that its top-left corner is p; a bitmap records p in its path.
    virtual void MoveTo(const CPlacement& p);
    /// A line also turns black (Visible) or into the background colour (otherwise).
    virtual void SetState(State state);
    virtual State GetState() const { return m_state; }
    virtual void Draw(CDC& dc) const;
    virtual Kind GetKind() const { return Plain; }
    /// A new object of this one's class, made by that class's copy constructor (in the
    /// current recording's arena, during a build).
    virtual std::shared_ptr<CDrawObject> Clone() const;
    /// True when Clone gives an object equal to this one in every field, so that frames may
    /// share this object instead of holding clones.
    virtual bool CopiesExactly() const { return true; }

    State m_state = Visible;
    RECT m_rect;
    /// Beside the rectangle, where it fills the room the label's alignment leaves empty.
    CObjectIdentity m_identity;
    CString m_label;
    COLORREF m_colour = 0;
    Erasing m_eraseBackground = KeepBackground;

protected:
    /// The centred, opaque label of the plain kind, circles and rectangles; nothing when
    /// empty or not visible.
    void DrawLabel(CDC& dc) const;
    /// The kind's word in Describe.
    virtual std::string KindName() const;
    /// Appends the fields the kind adds to the base ones, each as " name=value".
    virtual void DescribeOwnFields(std::ostream& os) const;
    /// True when the fields the kind adds equal those of `other`, which is of the same kind.
    virtual bool SameOwnFields(const CDrawObject& other) const;

    friend bool operator==(const CDrawObject& a, const CDrawObject& b);
    friend std::string Describe(const CDrawObject& object);
};

class CDrawCircle : public CDrawObject {
public:
    using CDrawObject::CDrawObject;
    void Draw(CDC& dc) const override;
    Kind GetKind() const override { return Circle; }
    std::shared_ptr<CDrawObject> Clone() const override;

protected:
    std::string KindName() const override { return "circle"; }
};

class CDrawRectangle : public CDrawObject {
public:
    using CDrawObject::CDrawObject;
    void Draw(CDC& dc) const override;
    Kind GetKind() const override { return Rectangle; }
    std::shared_ptr<CDrawObject> Clone() const override;

protected:
    std::string KindName() const override { return "rectangle"; }
};

/// A segment between two points. It keeps only the points of the placements it is given:
/// a line never reads their style, and a large recording holds many thousands of lines.
class CDrawLine : public CDrawObject {
public:
    /// The rectangle spans both points; a horizontal one is widened by a unit up and down.
    CDrawLine(const CPlacement& start, const CPlacement& end, const CString& label,
              COLORREF colour);

    /// The start point (not the rectangle's corner), mode 0, side 2.
    CPlacement GetTopLeft() const override;
    void SetState(State state) override;
    /// Paints whatever its state, in m_colour; the label is not drawn.
    void Draw(CDC& dc) const override;
    Kind GetKind() const override { return Line; }
    std::shared_ptr<CDrawObject> Clone() const override;
    /// Re-places both ends; the rectangle is not widened for a horizontal line.
    void SetEnds(const CPlacement& start, const CPlacement& end);

    POINT m_start;
    POINT m_end;

protected:
    std::string KindName() const override { return "line"; }
    void DescribeOwnFields(std::ostream& os) const override;
    bool SameOwnFields(const CDrawObject& other) const override;
};

class CDrawText : public CDrawObject {
public:
    CDrawText(const RECT& r, const CString& text, COLORREF textColour, COLORREF fillColour,
              BYTE framed, BYTE canvasFont, int margin);
    /// A copy makes its own pen and brush from the copied colours.
    CDrawText(const CDrawText& other);
    CDrawText& operator=(const CDrawText&) = delete;

    void Draw(CDC& dc) const override;
    Kind GetKind() const override { return Text; }
    std::shared_ptr<CDrawObject> Clone() const override;
    /// False: a copy makes its pen and brush anew from the colours.
    bool CopiesExactly() const override { return false; }

    CFont m_font{"Times New Roman", 120, 100};
    COLORREF m_fillColour;
    BYTE m_framed;
    BYTE m_canvasFont;
    CBrush m_brush;
    CPen m_pen;
    int m_margin;

protected:
    std::string KindName() const override { return "text"; }
    void DescribeOwnFields(std::ostream& os) const override;
    bool SameOwnFields(const CDrawObject& other) const override;
};

class CDrawBitmap : public CDrawObject {
public:
    /// An empty label and an empty path.
    CDrawBitmap(const RECT& r, UINT bitmapId, DWORD rasterOp, COLORREF colour);
    /// A copy starts with an empty path at index 0.
    CDrawBitmap(const CDrawBitmap& other);
    /// Copies all but the path, which is emptied (the path index is copied).
    CDrawBitmap& operator=(const CDrawBitmap& other);

    void MoveTo(const CPlacement& p) override;
    /// Shows the picture at the path's current point.
    void Draw(CDC& dc) const override;
    /// Shows the picture with its top-left corner at `corner`; returns the rectangle it
    /// covers, as large as the picture (the object's own rectangle where nothing was drawn).
    RECT DrawAt(CDC& dc, POINT corner) const;
    Kind GetKind() const override { return Bitmap; }
    std::shared_ptr<CDrawObject> Clone() const override;
    /// False: a copy starts with an empty path.
    bool CopiesExactly() const override { return false; }

    UINT m_bitmapId;
    DWORD m_rasterOp;
    int m_pathIndex = 0;
    std::vector<POINT> m_path;

protected:
    std::string KindName() const override { return "bitmap"; }
    void DescribeOwnFields(std::ostream& os) const override;
    bool SameOwnFields(const CDrawObject& other) const override;
};

/// A new object of the same kind made by that kind's copy; null when GetKind reports a code
/// outside Kind.
std::shared_ptr<CDrawObject> CloneDrawObject(const CDrawObject& object);
/// The object itself when its kind copies exactly (CopiesExactly), else CloneDrawObject of it;
/// what a frame holds in place of a clone.
std::shared_ptr<CDrawObject> ShareOrClone(const std::shared_ptr<CDrawObject>& object);

/// The canvas background colour while a case is recorded: that of its background object, or
/// the system window colour outside every recording. Painting reads the DC's canvas colour.
COLORREF BackgroundColour();

/// Same kind and equal fields (a text box's font, pen and brush included).
bool operator==(const CDrawObject& a, const CDrawObject& b);

/// One readable line: kind, state, rectangle, label, colour and the kind's own fields, e.g.
/// `circle visible (48,96,96,120) "7" colour=000000`.
std::string Describe(const CDrawObject& object);
/// A text in double quotes with line breaks, tabs, quotes and backslashes escaped, so that a
/// description stays on one line.
std::string Quoted(const CString& text);
/// Any kind prints as its Describe line when a test shows it, not only through a base
/// reference, followed by what it stands for.
template <class Object>
requires std::derived_from<Object, CDrawObject>
void PrintTo(const Object& object, std::ostream* os) {
    *os << Describe(object);
    if (!object.m_identity.IsNone())
        *os << " as " << Describe(object.m_identity);
}
