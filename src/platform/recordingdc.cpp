/*
 * Keeps each drawing call as one line of text: rectangles and points through the windef stream
 * operators, colours as six hex digits, text with newline and tab escaped. Shape calls add the pen
 * and brush colours, and text calls add the text colour, background colour and font through
 * TextState. Text is measured with the fixed kCharWidth and kLineHeight, so tests get the same
 * sizes on every machine. A bitmap is drawn and recorded only once AddBitmap has given it a size.
 */
#include "platform/recordingdc.h"

#include <sstream>

namespace {

// "%06X" pads to six digits, so a raster op such as SRCAND prints as 8800C6; the 16-byte buffer
// holds any 32-bit value.
std::string Hex(COLORREF c) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%06X", unsigned(c));
    return buffer;
}

std::string Rect(const RECT& r) {
    std::ostringstream os;
    os << r;
    return os.str();
}

// Escaping newline and tab as two characters keeps each call on a single line of Text().
std::string Escaped(const CString& text) {
    std::string out;
    for (char ch : text.str()) {
        if (ch == '\n')
            out += "\\n";
        else if (ch == '\t')
            out += "\\t";
        else
            out += ch;
    }
    return out;
}

// An empty face prints as "default" whatever its size and weight; any other prints as
// face/tenths/weight.
std::string FontName(const CFont& font) {
    if (font.face.IsEmpty())
        return "default";
    return font.face.str() + "/" + std::to_string(font.pointSizeTenths) + "/" +
           std::to_string(font.weight);
}

} // namespace

void CRecordingDC::Record(std::string call) {
    m_calls.push_back(std::move(call));
}

std::string CRecordingDC::TextState() const {
    return " text=" + Hex(GetTextColor()) + " bk=" + Hex(GetBkColor()) +
           " font=" + FontName(GetFont());
}

void CRecordingDC::FillSolidRect(const RECT& rect, COLORREF colour) {
    Record("FillSolidRect " + Rect(rect) + " " + Hex(colour));
}

void CRecordingDC::Rectangle(const RECT& rect) {
    Record("Rectangle " + Rect(rect) + " pen=" + Hex(GetPen().colour) +
           " brush=" + Hex(GetBrush().colour));
}

void CRecordingDC::Ellipse(const RECT& rect) {
    Record("Ellipse " + Rect(rect) + " pen=" + Hex(GetPen().colour) +
           " brush=" + Hex(GetBrush().colour));
}

void CRecordingDC::Line(POINT from, POINT to) {
    std::ostringstream os;
    os << "Line " << from << "-" << to << " pen=" << Hex(GetPen().colour);
    Record(os.str());
}

void CRecordingDC::TextOut(int x, int y, const CString& text) {
    std::ostringstream os;
    os << "TextOut (" << x << ',' << y << ") \"" << Escaped(text) << '"' << TextState();
    Record(os.str());
}

void CRecordingDC::DrawTextInRect(const CString& text, const RECT& rect) {
    Record("DrawText " + Rect(rect) + " \"" + Escaped(text) + '"' + TextState());
}

// Each tab moves to the next multiple of 64 units past tabOrigin; with x = 10, origin 0 and
// "ab\tc", right goes 26, then 64, then 72, and the width returned is 62.
SIZE CRecordingDC::TabbedTextOut(int x, int y, const CString& text, int tabOrigin) {
    constexpr int kTabStop = 8 * kCharWidth;
    int right = x;
    for (char ch : text.str()) {
        if (ch == '\t')
            right = tabOrigin + ((right - tabOrigin) / kTabStop + 1) * kTabStop;
        else
            right += kCharWidth;
    }
    std::ostringstream os;
    os << "TabbedTextOut (" << x << ',' << y << ") \"" << Escaped(text) << '"' << TextState();
    Record(os.str());
    return {right - x, kLineHeight};
}

// Records nothing; the width counts bytes, so "abc" measures 24 by 16.
SIZE CRecordingDC::GetTextExtent(const CString& text) {
    return {text.GetLength() * kCharWidth, kLineHeight};
}

// An id never given to AddBitmap yields nullopt and leaves no line; a known one returns the size
// AddBitmap stored.
std::optional<SIZE> CRecordingDC::DrawBitmap(POINT topLeft, UINT bitmapId, DWORD rasterOp) {
    const auto found = m_bitmaps.find(bitmapId);
    if (found == m_bitmaps.end())
        return std::nullopt;
    std::ostringstream os;
    os << "Bitmap " << bitmapId << " at " << topLeft << " rop=" << Hex(rasterOp);
    Record(os.str());
    return found->second;
}

void CRecordingDC::DrawFocusRect(const RECT& rect) {
    Record("FocusRect " + Rect(rect));
}

// Each call ends with a newline, so no calls give an empty string.
std::string CRecordingDC::Text() const {
    std::string out;
    for (const auto& call : m_calls)
        out += call + '\n';
    return out;
}
