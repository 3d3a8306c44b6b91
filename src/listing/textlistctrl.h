#pragma once

#include "content/casestep.h"
#include "listing/textchunk.h"
#include "platform/dc.h"

#include <vector>

/// How a list item is to be drawn.
struct CItemState {
    bool selected = false;
    bool focused = false;
};

/// The code list without its window: one item per step, each a list of coloured runs, the
/// selection, and the measuring and drawing of items. The hosting widget has new items
/// measured (MeasureNewItems) before it lays them out, asks MeasureItem for heights and
/// GetHorizontalExtent for its horizontal scroll range, and calls DrawItem to paint.
class CTextListCtrl {
public:
    static constexpr COLORREF kSelectedColour = 0x00B4FFFF;
    static constexpr COLORREF kCommentColour = 0x00008200;
    static constexpr COLORREF kPlainColour = 0x00000000;

    /// Builds the dictionary and the list font ("Courier New", 10 points, weight 400).
    CTextListCtrl();

    /// Empties the list and removes the selection; the widest line restarts at 0, the
    /// horizontal extent is kept.
    void ClearSteps();
    /// Appends one item: the step's lines as runs, its first line as the item string.
    void AddStep(const CCaseStep& step);

    int GetCount() const { return int(m_items.size()); }
    /// The first source line of item index (0 <= index < GetCount()).
    const CString& GetText(int index) const { return m_strings[std::size_t(index)]; }
    /// The runs of item index in drawing order (0 <= index < GetCount()).
    const std::vector<CTextChunk>& GetRuns(int index) const { return m_items[std::size_t(index)]; }

    /// The selected item, -1 for none.
    int GetCurSel() const { return m_curSel; }
    /// Selects index; -1, or an index outside the list, removes the selection.
    void SetCurSel(int index);

    /// Height in pixels of one source line (18): set by the size of the first dictionary entry.
    int LineHeight() const;
    /// Height in pixels of item index (0 <= index < GetCount()): LineHeight per source line.
    int MeasureItem(int index) const;
    /// Paints item index (below GetCount()) into rect, text from one pixel inside its
    /// top-left corner, tab stops counted from rect.left. A negative index (an empty list
    /// drawing its focus) paints only the background. Leaves the context's background
    /// colour at the item's fill colour and the list font selected.
    void DrawItem(CDC& dc, int index, const RECT& rect, CItemState state) const;
    /// Measures the widths of the items added since the last measuring, by laying them out
    /// in dc (a scratch context with the list's metrics; what lands in it is of no use).
    void MeasureNewItems(CDC& dc);

    /// The greatest right end of a line measured since the last clear, relative to the item.
    int GetWidestLine() const { return m_widestLine; }
    /// The horizontal scroll extent: the widest line ever measured; it only grows.
    int GetHorizontalExtent() const { return m_horizontalExtent; }
    const CFont& GetListFont() const { return m_listFont; }
    const std::vector<CTextChunk>& GetDictionary() const { return m_dictionary; }

private:
    /// Draws the runs of item index from one pixel inside rect; returns the right end of its
    /// widest line, relative to rect.left.
    int DrawRuns(CDC& dc, int index, const RECT& rect) const;

    int m_widestLine = 0;
    /// How many items, from the first, have been measured.
    int m_measured = 0;
    std::vector<CTextChunk> m_dictionary;
    CFont m_listFont;
    std::vector<std::vector<CTextChunk>> m_items;
    float m_lineScale = 1.5f;
    std::vector<CString> m_strings;
    int m_curSel = -1;
    int m_horizontalExtent = 0;
};

/// A line break between two source lines of a step: a chunk holding a single backslash that
/// BuildRuns made as a break; a chunk of code text is never one, whatever its text.
bool IsLineBreak(const CTextChunk& chunk);

/// The runs of a step's lines: line breaks between lines, comments (from the first "//")
/// green, dictionary words in their colours, everything else black. Tabs stay in the text;
/// an empty line gives no run.
std::vector<CTextChunk> BuildRuns(const std::vector<CString>& lines,
                                  const std::vector<CTextChunk>& dictionary);
