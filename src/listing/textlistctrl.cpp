#include "listing/textlistctrl.h"

#include "listing/dictionary.h"

#include <algorithm>

namespace {

CTextChunk LineBreak() {
    CTextChunk chunk("\\");
    chunk.m_lineBreak = true;
    return chunk;
}

CTextChunk MakeChunk(const CString& text, COLORREF colour) {
    CTextChunk chunk(text);
    chunk.m_colour = colour;
    return chunk;
}

void AppendLineRuns(std::vector<CTextChunk>& runs, const CString& line,
                    const std::vector<CTextChunk>& dictionary) {
    std::vector<CWordHit> hits;
    CString searchText = line;
    const int comment = line.Find("//");
    if (comment != -1) {
        hits.push_back({comment, MakeChunk(line.Mid(comment), CTextListCtrl::kCommentColour)});
        // Keeping the first slash gives a word just before the comment its right boundary.
        searchText = line.Left(comment + 1);
    }
    for (CWordHit& hit : FindWords(searchText, dictionary))
        hits.push_back(std::move(hit));
    std::stable_sort(hits.begin(), hits.end(), [](const CWordHit& a, const CWordHit& b) {
        if (a.m_position != b.m_position)
            return a.m_position < b.m_position;
        return a.m_chunk < b.m_chunk;
    });

    int end = 0;
    for (const CWordHit& hit : hits) {
        // "#if" and "#else" overlap the keywords "if" and "else" one position later; the
        // directive, sorted first, keeps the text so that no character is drawn twice.
        if (hit.m_position < end)
            continue;
        if (end < hit.m_position)
            runs.push_back(
                MakeChunk(line.Mid(end, hit.m_position - end), CTextListCtrl::kPlainColour));
        runs.push_back(hit.m_chunk);
        end = hit.m_position + hit.m_chunk.m_text.GetLength();
    }
    if (end < line.GetLength())
        runs.push_back(MakeChunk(line.Mid(end), CTextListCtrl::kPlainColour));
}

} // namespace

bool IsLineBreak(const CTextChunk& chunk) {
    return chunk.m_lineBreak;
}

std::vector<CTextChunk> BuildRuns(const std::vector<CString>& lines,
                                  const std::vector<CTextChunk>& dictionary) {
    std::vector<CTextChunk> runs;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            runs.push_back(LineBreak());
        AppendLineRuns(runs, lines[i], dictionary);
    }
    return runs;
}

CTextListCtrl::CTextListCtrl()
    : m_dictionary(MakeDictionary()), m_listFont{"Courier New", 100, 400} {}

void CTextListCtrl::ClearSteps() {
    m_widestLine = 0;
    m_measured = 0;
    m_items.clear();
    m_strings.clear();
    m_curSel = -1;
}

void CTextListCtrl::AddStep(const CCaseStep& step) {
    // The runs go in before the string: a host measures the new item as soon as it exists.
    m_items.push_back(BuildRuns(step.m_lines, m_dictionary));
    m_strings.push_back(step.m_lines.empty() ? CString() : step.m_lines.front());
}

void CTextListCtrl::SetCurSel(int index) {
    m_curSel = (index >= 0 && index < GetCount()) ? index : -1;
}

int CTextListCtrl::MeasureItem(int index) const {
    const auto& runs = m_items[std::size_t(index)];
    const auto lines = 1 + std::count_if(runs.begin(), runs.end(), IsLineBreak);
    return LineHeight() * int(lines);
}

int CTextListCtrl::LineHeight() const {
    return int(m_dictionary.front().m_size * m_lineScale + 3.0);
}

void CTextListCtrl::DrawItem(CDC& dc, int index, const RECT& rect, CItemState state) const {
    const COLORREF fill = state.selected ? kSelectedColour : kSystemWindowColour;
    dc.FillSolidRect(rect, fill);
    dc.SetBkColor(fill);
    if (index < 0)
        return;
    if (state.focused)
        dc.DrawFocusRect(rect);
    DrawRuns(dc, index, rect);
}

void CTextListCtrl::MeasureNewItems(CDC& dc) {
    for (; m_measured < GetCount(); ++m_measured) {
        const int right = DrawRuns(dc, m_measured, {0, 0, 0, MeasureItem(m_measured)});
        m_widestLine = std::max(m_widestLine, right);
        m_horizontalExtent = std::max(m_horizontalExtent, right);
    }
}

int CTextListCtrl::DrawRuns(CDC& dc, int index, const RECT& rect) const {
    dc.SelectFont(m_listFont);
    int widest = 0;
    int x = 1;
    int y = 1;
    int lineHeight = 0;
    for (const CTextChunk& chunk : m_items[std::size_t(index)]) {
        if (IsLineBreak(chunk)) {
            widest = std::max(widest, x);
            x = 1;
            y += lineHeight + 1;
            continue;
        }
        dc.SetTextColor(chunk.m_colour);
        // Tab stops count from the item's left edge, so that they stay put when the list
        // is scrolled sideways (the item rectangle then starts left of the client area).
        const SIZE extent = dc.TabbedTextOut(rect.left + x, rect.top + y, chunk.m_text, rect.left);
        x += extent.cx + 1;
        lineHeight = extent.cy;
    }
    return std::max(widest, x);
}
