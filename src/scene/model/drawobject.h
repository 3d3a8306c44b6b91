#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/dc.h"
#include "scene/model/placement.h"

/// One object of a picture. Kind 0 (this class itself) paints nothing (a repaint marker), or
/// erases its rectangle to the DC's canvas colour when m_eraseBackground is 1 (an eraser).
class CDrawObject {
public:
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
    /// 1 = visible; a line also turns black (1) or into the background colour (otherwise).
    virtual void SetState(int state);
    virtual int GetState() const { return m_state; }
    virtual void Draw(CDC& dc);
    /// 0 base, 1 circle, 2 rectangle, 3 line, 4 text, 5 bitmap.
    virtual int GetKind() const { return 0; }
    /// Steps a bitmap along its path; true when it moved to a point of its path going forward.
    virtual bool Advance(int direction);

    int m_state = 1;
    RECT m_rect;
    CString m_label;
    COLORREF m_colour = 0;
    int m_eraseBackground = 0;

protected:
    /// The centred, opaque label of kinds 0 to 2; nothing when empty or not visible.
    void DrawLabel(CDC& dc) const;
};

class CDrawCircle : public CDrawObject {
public:
    using CDrawObject::CDrawObject;
    void Draw(CDC& dc) override;
    int GetKind() const override { return 1; }
};

class CDrawRectangle : public CDrawObject {
public:
    using CDrawObject::CDrawObject;
    void Draw(CDC& dc) override;
    int GetKind() const override { return 2; }
};

class CDrawLine : public CDrawObject {
public:
    /// The rectangle spans both points; a horizontal one is widened by a unit up and down.
    CDrawLine(const CPlacement& start, const CPlacement& end, const CString& label,
              COLORREF colour);

    CPlacement GetTopLeft() const override { return m_start; }
    void SetState(int state) override;
    /// Paints whatever its state, in m_colour; the label is not drawn.
    void Draw(CDC& dc) override;
    int GetKind() const override { return 3; }
    /// Re-places both ends; the rectangle is not widened for a horizontal line.
    void SetEnds(const CPlacement& start, const CPlacement& end);

    CPlacement m_start;
    CPlacement m_end;
};

class CDrawText : public CDrawObject {
public:
    CDrawText(const RECT& r, const CString& text, COLORREF textColour, COLORREF fillColour,
              BYTE framed, BYTE canvasFont, int margin);
    /// A copy makes its own pen and brush from the copied colours.
    CDrawText(const CDrawText& other);
    CDrawText& operator=(const CDrawText&) = delete;

    void Draw(CDC& dc) override;
    int GetKind() const override { return 4; }

    CFont m_font{"Times New Roman", 120, 100};
    COLORREF m_fillColour;
    BYTE m_framed;
    BYTE m_canvasFont;
    CBrush m_brush;
    CPen m_pen;
    int m_margin;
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
    /// Shows the picture at the path's current point and takes the picture's size.
    void Draw(CDC& dc) override;
    int GetKind() const override { return 5; }
    /// direction < 0 jumps to one end of the path and returns false; otherwise moves to the
    /// next point (true) or, past the end, back to the first point (false).
    bool Advance(int direction) override;

    UINT m_bitmapId;
    DWORD m_rasterOp;
    int m_pathIndex = 0;
    std::vector<POINT> m_path;

private:
    void MoveCornerTo(POINT p);
};

/// A new object of the same kind made by that kind's copy; null for an unknown kind code.
std::unique_ptr<CDrawObject> CloneDrawObject(const CDrawObject& object);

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
void PrintTo(const CDrawObject& object, std::ostream* os);
