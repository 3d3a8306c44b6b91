#include "platform/qt/qtdc.h"

#include "platform/look.h"
#include "platform/qt/bitmapresources.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPolygon>
#include <QRegion>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

QColor ToQColor(COLORREF colour) {
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

QString ToQString(const CString& text) {
    return QString::fromLatin1(text.c_str());
}

QRect ToQRect(const RECT& r) {
    return QRect(r.left, r.top, r.Width(), r.Height());
}

// The outline of a GDI rectangle or ellipse lies inside the rectangle, whose right and bottom
// edges are excluded; a one-pixel Qt outline of QRect(x, y, w, h) covers w + 1 pixels.
QRect OutlineRect(const RECT& r) {
    return QRect(r.left, r.top, r.Width() - 1, r.Height() - 1);
}

// Floor division, so that tab stops left of the origin still fall on the grid.
int FloorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

/// The pixels of a one-pixel segment from `from` towards `to`, the end pixel excluded.
QPolygon LinePixels(POINT from, POINT to) {
    QPolygon pixels;
    const int dx = std::abs(to.x - from.x);
    const int dy = -std::abs(to.y - from.y);
    const int stepX = from.x < to.x ? 1 : -1;
    const int stepY = from.y < to.y ? 1 : -1;
    int error = dx + dy;
    int x = from.x;
    int y = from.y;
    while (x != to.x || y != to.y) {
        pixels.append(QPoint(x, y));
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
    return pixels;
}

} // namespace

int PointTenthsToPixels(int tenths) {
    return (tenths * 96 + 360) / 720;
}

QFont ToQFont(const CFont& font) {
    // The canvas's own texts (labels, the output box, the Quick Start pages) were laid out
    // for a default font whose lines are 16 pixels apart; a sans face at 14 pixels keeps
    // that spacing, so multi-line boxes end where their pictures expect.
    QFont qfont("Liberation Sans");
    qfont.setPixelSize(kDefaultFontPixels);
    if (!font.face.IsEmpty())
        qfont = QFont(ToQString(font.face));
    if (font.pointSizeTenths > 0)
        qfont.setPixelSize(PointTenthsToPixels(font.pointSizeTenths));
    // Weight 0 asks for the face's normal weight, as the zeroed font descriptions do.
    if (font.weight > 0)
        qfont.setWeight(QFont::Weight(std::clamp(font.weight, 1, 1000)));
    else
        qfont.setWeight(QFont::Normal);
    return qfont;
}

void InstallFontSubstitutions() {
    QFont::insertSubstitution("Times New Roman", "Liberation Serif");
    QFont::insertSubstitution("Courier New", "Liberation Mono");
}

std::string FontFallbackNotice() {
    std::string notice;
    const QStringList families = QFontDatabase::families();
    for (const char* face : {"Liberation Sans", "Liberation Serif", "Liberation Mono"}) {
        if (families.contains(face, Qt::CaseInsensitive))
            continue;
        const std::string fallback = QFontInfo(QFont(face)).family().toStdString();
        notice += std::string("lumo: the font \"") + face + "\" is not installed; using \"" +
                  fallback +
                  "\" instead, so some texts may not fit their places (install the "
                  "fonts-liberation2 package for the intended look)\n";
    }
    return notice;
}

CQtDC::CQtDC(QPainter& painter, ELook look) : m_painter(painter) {
    SetLook(look);
}

CQtDC::CQtDC(QPaintDevice& device, ELook look)
    : m_ownPainter(std::make_unique<QPainter>(&device)), m_painter(*m_ownPainter) {
    SetLook(look);
}

QColor CQtDC::Painted(COLORREF colour) const {
    return ToQColor(LookColour(GetLook(), colour));
}

QFont CQtDC::CurrentFont() const {
    QFont font = ToQFont(GetFont());
    // One sans face for titles, labels and texts alike; sizes and weights stay.
    if (GetLook() != ELook::Classic)
        font.setFamily(QStringLiteral("Liberation Sans"));
    return font;
}

QRectF CQtDC::OutlineOf(const RECT& r) const {
    if (GetLook() == ELook::Classic)
        return OutlineRect(r);
    // A smoothed one-pixel outline on the pixel centres covers the same pixels as Classic's.
    return QRectF(r.left + 0.5, r.top + 0.5, r.Width() - 1, r.Height() - 1);
}

CQtDC::~CQtDC() = default;

void CQtDC::PrepareShape() {
    m_painter.setRenderHint(QPainter::Antialiasing, GetLook() != ELook::Classic);
    QPen pen(Painted(GetPen().colour), GetPen().width);
    // A flat cap leaves the end pixel of a line unset, as the canvas's lines expect.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    m_painter.setPen(pen);
    m_painter.setBrush(Painted(GetBrush().colour));
}

void CQtDC::PrepareText() {
    m_painter.setFont(CurrentFont());
    m_painter.setPen(Painted(GetTextColor()));
}

void CQtDC::FillSolidRect(const RECT& rect, COLORREF colour) {
    m_painter.fillRect(ToQRect(rect), Painted(colour));
}

void CQtDC::Rectangle(const RECT& rect) {
    PrepareShape();
    m_painter.drawRect(OutlineOf(rect));
}

void CQtDC::Ellipse(const RECT& rect) {
    PrepareShape();
    // Unsmoothed, an ellipse on whole pixels sets the pixels beside its rectangle's left and
    // right edges, which no overlay clears; on the pixel centres it stays inside in every look.
    m_painter.drawEllipse(
        QRectF(rect.left + 0.5, rect.top + 0.5, rect.Width() - 1, rect.Height() - 1));
}

void CQtDC::Arrowhead(POINT tip, POINT from, const RECT& bounds) {
    if (GetLook() == ELook::Classic)
        return;
    const QPointF head(tip.x, tip.y);
    const QPointF along = head - QPointF(from.x, from.y);
    const double length = std::hypot(along.x(), along.y());
    if (length < 1.0)
        return;
    constexpr double kHeadLength = 9.0;
    constexpr double kHalfWidth = 4.0;
    const QPointF unit = along / length;
    const QPointF normal(-unit.y(), unit.x());
    const QPointF base = head - unit * std::min(kHeadLength, length);
    const QPolygonF triangle{head, base + normal * kHalfWidth, base - normal * kHalfWidth};
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(Painted(GetPen().colour));
    // The head stays inside the line's rectangle, which is all an overlay repaints.
    m_painter.setClipRect(ToQRect(bounds), Qt::IntersectClip);
    m_painter.drawPolygon(triangle);
    m_painter.restore();
}

void CQtDC::FittedLabel(const RECT& rect, const CString& text) {
    if (GetLook() == ELook::Classic || text.IsEmpty())
        return;
    // Below this size a label is a smudge, not a number a learner can read.
    constexpr int kSmallestPixels = 7;
    const QRect box = ToQRect(rect);
    const QString qtext = ToQString(text);
    QFont font = CurrentFont();
    // The text stays inside the circle the rectangle holds: a little narrower than it.
    const int room = box.width() * 7 / 8;
    int pixels = box.height() * 3 / 4;
    for (; pixels >= kSmallestPixels; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).horizontalAdvance(qtext) <= room)
            break;
    }
    if (pixels < kSmallestPixels)
        return;
    m_painter.save();
    m_painter.setRenderHint(QPainter::TextAntialiasing, true);
    m_painter.setClipRect(box, Qt::IntersectClip);
    m_painter.setFont(font);
    m_painter.setPen(Painted(GetTextColor()));
    m_painter.drawText(box, Qt::AlignCenter, qtext);
    m_painter.restore();
}

void CQtDC::Line(POINT from, POINT to) {
    PrepareShape();
    // Lines stay sharp in every look: smoothing would set pixels beside their rectangles,
    // which an overlay neither repaints nor clears.
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    // Zoomed, a line is a vector like the rest of the picture: pixels of the picture's own
    // size would show as steps.
    if (GetPen().width > 1 || !m_painter.transform().isIdentity()) {
        m_painter.drawLine(QPoint(from.x, from.y), QPoint(to.x, to.y));
        return;
    }
    // Qt's own thin lines may drop the start pixel instead of the end one, depending on the
    // direction; the scene repaints lines in both directions, so set the pixels ourselves.
    m_painter.drawPoints(LinePixels(from, to));
}

void CQtDC::TextOut(int x, int y, const CString& text) {
    PrepareText();
    const QFontMetrics metrics = m_painter.fontMetrics();
    const QString qtext = ToQString(text);
    m_painter.fillRect(QRect(x, y, metrics.horizontalAdvance(qtext), metrics.height()),
                       Painted(GetBkColor()));
    m_painter.drawText(x, y + metrics.ascent(), qtext);
}

void CQtDC::DrawTextInRect(const CString& text, const RECT& rect) {
    PrepareText();
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    const QString qtext = ToQString(text);
    const QRect box = ToQRect(rect);
    // Opaque text: the lines sit on the background colour, inside the rectangle only.
    const QRect used = m_painter.boundingRect(box, flags, qtext).intersected(box);
    m_painter.fillRect(used, Painted(GetBkColor()));
    m_painter.drawText(box, flags, qtext);
}

SIZE CQtDC::TabbedTextOut(int x, int y, const CString& text, int tabOrigin) {
    PrepareText();
    const QFontMetrics metrics = m_painter.fontMetrics();
    const int tabStop = std::max(1, 8 * metrics.averageCharWidth());
    const QColor background = Painted(GetBkColor());
    const QStringList pieces = ToQString(text).split(QLatin1Char('\t'));
    int cursor = x;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0) {
            // The gap up to the next stop is part of the opaque text.
            const int next = tabOrigin + (FloorDiv(cursor - tabOrigin, tabStop) + 1) * tabStop;
            m_painter.fillRect(QRect(cursor, y, next - cursor, metrics.height()), background);
            cursor = next;
        }
        const int width = metrics.horizontalAdvance(pieces[i]);
        m_painter.fillRect(QRect(cursor, y, width, metrics.height()), background);
        m_painter.drawText(cursor, y + metrics.ascent(), pieces[i]);
        cursor += width;
    }
    return {cursor - x, metrics.height()};
}

SIZE CQtDC::GetTextExtent(const CString& text) {
    m_painter.setFont(CurrentFont());
    const QFontMetrics metrics = m_painter.fontMetrics();
    return {metrics.horizontalAdvance(ToQString(text)), metrics.height()};
}

std::optional<SIZE> CQtDC::DrawBitmap(POINT topLeft, UINT bitmapId, DWORD rasterOp) {
    // Rendered for the device's pixels, so a picture on a high-density screen is as sharp as
    // the text beside it; placement and the size returned stay logical.
    // Zoomed in, the picture is rendered for the zoom too, in quarter steps so that the
    // rendered pictures a zoom needs are few.
    const qreal zoom = std::max(1.0, std::ceil(m_painter.transform().m11() * 4) / 4);
    const QImage image =
        LoadBitmapResource(bitmapId, m_painter.device()->devicePixelRatio() * zoom);
    if (image.isNull())
        return std::nullopt;
    m_painter.save();
    m_painter.setCompositionMode(rasterOp == SRCAND ? QPainter::RasterOp_SourceAndDestination
                                                    : QPainter::CompositionMode_Source);
    m_painter.drawImage(QPoint(topLeft.x, topLeft.y), image);
    m_painter.restore();
    const QSize size = image.deviceIndependentSize().toSize();
    return SIZE{size.width(), size.height()};
}

void CQtDC::DrawFocusRect(const RECT& rect) {
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    // Inverting a dotted outline makes it visible on any item colour; drawing it twice
    // removes it again, as a focus rectangle does.
    QPen pen(Qt::white, 1);
    pen.setDashPattern({1.0, 1.0});
    m_painter.setPen(pen);
    m_painter.setBrush(Qt::NoBrush);
    m_painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    m_painter.drawRect(OutlineRect(rect));
    m_painter.restore();
}

RECT CQtDC::GetClipBox() const {
    // Both are in the painter's logical pixels, those of a zoomed picture included.
    const QRect box =
        m_painter.hasClipping()
            ? m_painter.clipBoundingRect().toAlignedRect()
            : m_painter.transform()
                  .inverted()
                  .mapRect(QRectF(0, 0, m_painter.device()->width(), m_painter.device()->height()))
                  .toAlignedRect();
    return {box.left(), box.top(), box.left() + box.width(), box.top() + box.height()};
}

void CQtDC::PushClip(std::span<const RECT> rects) {
    QRegion region;
    for (const RECT& r : rects)
        region += QRect(r.left, r.top, r.Width(), r.Height());
    m_painter.save();
    if (m_painter.hasClipping())
        m_painter.setClipRegion(region, Qt::IntersectClip);
    else
        m_painter.setClipRegion(region);
}

void CQtDC::PopClip() {
    m_painter.restore();
}
