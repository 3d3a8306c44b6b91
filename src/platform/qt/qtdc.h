#pragma once

#include "platform/dc.h"

#include <QFont>
#include <QPainter>

#include <memory>
#include <string>

class QPaintDevice;

/// Pixel size of a font given in tenths of a point, at the 96 DPI the tutorial was laid out
/// for, rounded like the original's conversion (220 -> 29, 110 -> 15, 100 -> 13).
int PointTenthsToPixels(int tenths);

/// Pixel size of the default font, whose lines are then 16 pixels apart.
constexpr int kDefaultFontPixels = 14;

/// Our font description as a QFont: an empty face is the canvas's default sans font.
QFont ToQFont(const CFont& font);

/// Maps the Windows faces the tutorial names to the metric-compatible fonts installed here,
/// so that text keeps the widths the layouts were made for. Safe to call more than once.
void InstallFontSubstitutions();

/// One line for each Liberation face the layouts were measured with that this machine lacks,
/// naming the family Qt draws instead, for the program to print once at start; empty when
/// every face is installed.
std::string FontFallbackNotice();

/// A device context that draws with a QPainter, on a widget or an image, in a look. In
/// Classic, shapes are drawn without antialiasing, so that pixel edges match the rectangles
/// the scene computes; the other looks smooth rectangles, ellipses and text within the same
/// pixels, map the colours (LookColour) and set every text in the canvas's sans face.
class CQtDC : public CDC {
public:
    /// Draws with a painter that stays the caller's; its clip region is the clip box.
    explicit CQtDC(QPainter& painter, ELook look = ELook::Classic);
    /// Opens its own painter on the device for its lifetime.
    explicit CQtDC(QPaintDevice& device, ELook look = ELook::Classic);
    ~CQtDC() override;
    CQtDC(const CQtDC&) = delete;
    CQtDC& operator=(const CQtDC&) = delete;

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
    RECT GetClipBox() const override;
    void PushClip(std::span<const RECT> rects) override;
    void PopClip() override;

private:
    void PrepareShape();
    void PrepareText();
    /// A colour of the storyboard as this look paints it.
    QColor Painted(COLORREF colour) const;
    QFont CurrentFont() const;
    /// The rectangle an outline of r is drawn on: the pixels inside r's edges.
    QRectF OutlineOf(const RECT& r) const;

    std::unique_ptr<QPainter> m_ownPainter;
    QPainter& m_painter;
};
