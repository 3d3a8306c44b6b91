#pragma once

#include "platform/cstring.h"
#include "platform/windef.h"

#include <optional>
#include <span>

/// A font description. An empty face stands for the platform's default interface font.
struct CFont {
    CString face;
    int pointSizeTenths = 0; ///< 0 with an empty face: the default size
    int weight = 400;
    friend bool operator==(const CFont&, const CFont&) = default;
};

/// A solid pen.
struct CPen {
    int width = 1;
    COLORREF colour = 0;
    friend bool operator==(const CPen&, const CPen&) = default;
};

/// A solid brush.
struct CBrush {
    COLORREF colour = 0x00FFFFFF;
    friend bool operator==(const CBrush&, const CBrush&) = default;
};

/// How pictures are painted. The storyboards are the same in every look: a look chooses
/// colours, faces, smoothing and decorations, never what is drawn where.
enum class ELook {
    Classic, ///< the original pixels: sharp edges, the storyboards' own colours and faces
    Modern,  ///< smoothed shapes, one sans face, a calm light palette, arrowheads
    Dark,    ///< Modern's shapes on a dark palette, for projectors
};

/// The system window colour: the background of the list, the welcome page and the tree.
constexpr COLORREF kSystemWindowColour = 0x00FFFFFF;

/// An abstract device context: the drawing the canvas and the code list need, in logical
/// units of one pixel with y growing downwards. The selection state (colours, font, pen,
/// brush) lives here; implementations read it when they draw. New contexts start with a
/// black pen of width 1, a white brush, the default font, black text on opaque white.
class CDC {
public:
    virtual ~CDC() = default;

    virtual void FillSolidRect(const RECT& rect, COLORREF colour) = 0;
    /// Outline with the current pen, inside filled with the current brush.
    virtual void Rectangle(const RECT& rect) = 0;
    /// An ellipse inscribed in rect, with the current pen and brush.
    virtual void Ellipse(const RECT& rect) = 0;
    /// A segment with the current pen; the end pixel itself is not set.
    virtual void Line(POINT from, POINT to) = 0;
    /// A solid arrowhead in the current pen's colour with its tip at `tip`, pointing away from
    /// `from`, kept inside `bounds`. Only the looks other than Classic draw one; a context
    /// that cannot draws nothing.
    virtual void Arrowhead(POINT /*tip*/, POINT /*from*/, const RECT& /*bounds*/) {}
    /// `text` centred in `rect` in the current text colour, in the largest size that fits
    /// inside it, or nothing where even a small size does not. Only the looks other than
    /// Classic draw one; a context that cannot draws nothing.
    virtual void FittedLabel(const RECT& /*rect*/, const CString& /*text*/) {}
    /// One line of text with its top-left corner at (x, y), opaque on the background colour.
    virtual void TextOut(int x, int y, const CString& text) = 0;
    /// Text word-wrapped at the rectangle's width, left-aligned from its top; "\n" breaks a line.
    virtual void DrawTextInRect(const CString& text, const RECT& rect) = 0;
    /// Text with tabs expanded to stops every eight average character widths, counted from
    /// tabOrigin. Returns the extent of what was drawn.
    virtual SIZE TabbedTextOut(int x, int y, const CString& text, int tabOrigin) = 0;
    /// Extent of one line of text in the current font.
    virtual SIZE GetTextExtent(const CString& text) = 0;
    /// Copies a bitmap resource to topLeft with a raster operation (SRCCOPY, SRCAND). Returns
    /// the bitmap's size, or nothing when the resource does not exist (nothing is drawn).
    virtual std::optional<SIZE> DrawBitmap(POINT topLeft, UINT bitmapId, DWORD rasterOp) = 0;
    /// The dotted focus rectangle of a list item.
    virtual void DrawFocusRect(const RECT& rect) = 0;
    /// The smallest rectangle around everything that may be painted now.
    virtual RECT GetClipBox() const = 0;
    /// Narrows painting to the union of `rects` inside the clip in force, until the matching
    /// PopClip; the clip box stays as it was. A context that clips nothing ignores both.
    virtual void PushClip(std::span<const RECT> /*rects*/) {}
    virtual void PopClip() {}

    COLORREF SetTextColor(COLORREF colour) { return Exchange(m_textColour, colour); }
    COLORREF SetBkColor(COLORREF colour) { return Exchange(m_bkColour, colour); }
    COLORREF GetTextColor() const { return m_textColour; }
    COLORREF GetBkColor() const { return m_bkColour; }
    /// The background of the picture being painted, which an eraser clears to; the system
    /// window colour until set.
    COLORREF SetCanvasColour(COLORREF colour) { return Exchange(m_canvasColour, colour); }
    COLORREF GetCanvasColour() const { return m_canvasColour; }
    /// The look this context paints in; Classic until set.
    ELook SetLook(ELook look) { return Exchange(m_look, look); }
    ELook GetLook() const { return m_look; }
    /// Each Select returns the previous selection, to be selected back afterwards.
    CFont SelectFont(const CFont& font) { return Exchange(m_font, font); }
    CPen SelectPen(const CPen& pen) { return Exchange(m_pen, pen); }
    CBrush SelectBrush(const CBrush& brush) { return Exchange(m_brush, brush); }
    const CFont& GetFont() const { return m_font; }
    const CPen& GetPen() const { return m_pen; }
    const CBrush& GetBrush() const { return m_brush; }

private:
    template <typename T> static T Exchange(T& slot, const T& value) {
        T previous = slot;
        slot = value;
        return previous;
    }

    COLORREF m_textColour = 0;
    COLORREF m_bkColour = 0x00FFFFFF;
    COLORREF m_canvasColour = kSystemWindowColour;
    ELook m_look = ELook::Classic;
    CFont m_font;
    CPen m_pen;
    CBrush m_brush;
};
