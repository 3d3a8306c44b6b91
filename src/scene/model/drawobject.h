#pragma once

#include <memory>
#include <vector>

#include "platform/dc.h"
#include "scene/model/placement.h"

/// One object of a picture. Kind 0 (this class itself) paints nothing, or erases its
/// rectangle to the canvas background when m_eraseBackground is 1.
class CDrawObject {
public:
    CDrawObject(const RECT& r, const CString& label, COLORREF colour);
    CDrawObject(const CDrawObject&) = default;
    CDrawObject& operator=(const CDrawObject&) = default;
    virtual ~CDrawObject() = default;

    virtual CPlacement GetCentre() const;
    virtual CPlacement GetTopLeft() const;
    virtual CPlacement GetSideFacing(const CPlacement& towards) const;
    virtual void MoveTo(const CPlacement& p);
    virtual void SetState(int state);
    virtual int GetState() const { return m_state; }
    virtual void Draw(CDC& dc);
    /// 0 base, 1 circle, 2 rectangle, 3 line, 4 text, 5 bitmap.
    virtual int GetKind() const { return 0; }
    /// Steps a bitmap along its path; true when it moved and more points follow.
    virtual bool Advance(int direction);

    int m_state = 1;
    RECT m_rect;
    CString m_label;
    COLORREF m_colour = 0;
    int m_eraseBackground = 0;

protected:
    /// The centred, opaque label of kinds 0 to 2.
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
    CDrawLine(const CPlacement& start, const CPlacement& end, const CString& label,
              COLORREF colour);

    CPlacement GetTopLeft() const override { return m_start; }
    void SetState(int state) override;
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
    CDrawBitmap(const RECT& r, UINT bitmapId, DWORD rasterOp, COLORREF colour);
    /// A copy starts with an empty path at index 0.
    CDrawBitmap(const CDrawBitmap& other);
    CDrawBitmap& operator=(const CDrawBitmap& other);

    void MoveTo(const CPlacement& p) override;
    void Draw(CDC& dc) override;
    int GetKind() const override { return 5; }
    bool Advance(int direction) override;

    UINT m_bitmapId;
    DWORD m_rasterOp;
    int m_pathIndex = 0;
    std::vector<POINT> m_path;

private:
    void MoveCornerTo(POINT p);
};

/// A new object of the same kind made by that kind's copy; null for an unknown kind.
std::unique_ptr<CDrawObject> CloneDrawObject(const CDrawObject& object);

/// The canvas background colour: that of the background object of the case under
/// construction, or the system window colour while there is none.
COLORREF BackgroundColour();
/// Points BackgroundColour() at a case's background object; null for none. The object must
/// outlive the setting or be unset before it goes.
void SetBackgroundObject(const CDrawObject* background);
const CDrawObject* GetBackgroundObject();

/// One readable line: kind, state, rectangle, label, colour and the kind's own fields.
std::string Describe(const CDrawObject& object);
void PrintTo(const CDrawObject& object, std::ostream* os);
