#pragma once

#include "platform/dc.h"

#include <map>
#include <string>
#include <vector>

/// A device context for tests: it draws nothing and keeps every drawing call, in order, as
/// one line of text with the state that call used. Text is measured as kCharWidth units a
/// character and kLineHeight units a line; bitmaps exist only where a size was given.
class CRecordingDC : public CDC {
public:
    static constexpr int kCharWidth = 8;
    static constexpr int kLineHeight = 16;

    explicit CRecordingDC(RECT clipBox = {0, 0, 1024, 768}) : m_clipBox(clipBox) {}

    /// Makes bitmap resource id exist with the given size.
    void AddBitmap(UINT id, SIZE size) { m_bitmaps[id] = size; }

    void FillSolidRect(const RECT& rect, COLORREF colour) override;
    void Rectangle(const RECT& rect) override;
    void Ellipse(const RECT& rect) override;
    void Line(POINT from, POINT to) override;
    void TextOut(int x, int y, const CString& text) override;
    void DrawTextInRect(const CString& text, const RECT& rect) override;
    SIZE TabbedTextOut(int x, int y, const CString& text, int tabOrigin) override;
    SIZE GetTextExtent(const CString& text) override;
    std::optional<SIZE> DrawBitmap(POINT topLeft, UINT bitmapId, DWORD rasterOp) override;
    void DrawFocusRect(const RECT& rect) override;
    RECT GetClipBox() const override { return m_clipBox; }

    const std::vector<std::string>& Calls() const { return m_calls; }
    /// All calls, one a line.
    std::string Text() const;
    void Clear() { m_calls.clear(); }

private:
    void Record(std::string call);
    std::string TextState() const;

    RECT m_clipBox;
    std::map<UINT, SIZE> m_bitmaps;
    std::vector<std::string> m_calls;
};
