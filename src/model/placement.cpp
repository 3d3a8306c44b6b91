#include "model/placement.h"

#include "model/drawobject.h"
#include "model/recordingscope.h"
#include "platform/dc.h"
#include "platform/exceptions.h"

#include <cstdio>

namespace {

bool IsLetter(char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
}

char Upper(char ch) {
    return ch >= 'a' && ch <= 'z' ? char(ch - 'a' + 'A') : ch;
}

bool IsSpace(char ch) {
    return ch == ' ' || (ch >= '\t' && ch <= '\r');
}

// Rows beyond this cannot be drawn: on the coarse grid of 24 they would leave the 16-bit
// coordinate range every drawing context holds; the finer grid stays within it too.
constexpr int kMaxRow = 32767 / 24;

// Reads a row number the way atoi does (leading blanks, a sign, then digits; nothing
// readable gives 0). Throws for a row beyond kMaxRow either way, before anything overflows.
int ReadRow(const char* text) {
    while (IsSpace(*text))
        ++text;
    bool negative = false;
    if (*text == '+' || *text == '-')
        negative = *text++ == '-';
    int value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        value = value * 10 + (*text - '0');
        if (value > kMaxRow)
            throw CInvalidArgException("cell row out of range");
    }
    return negative ? -value : value;
}

} // namespace

int CellSize() {
    const CRecordingScope* recording = CRecordingScope::Current();
    return recording ? recording->CellSize() : kDefaultCellSize;
}

POINT CellPosition(const CString& cell, int cellSize) {
    if (cell.IsEmpty())
        throw CInvalidArgException("empty cell name");
    const char* text = cell.c_str();
    if (!IsLetter(text[0]))
        throw CInvalidArgException("cell name does not start with a column letter");
    int column = Upper(text[0]) - 'A';
    const char* row = text + 1;
    if (IsLetter(text[1])) {
        column = 26 * column + (Upper(text[1]) - 'A');
        row = text + 2;
    }
    return {column * cellSize, ReadRow(row) * cellSize};
}

CPlacement::CPlacement(const CString& cell, int mode, int side)
    : CPlacement(CellPosition(cell), mode, side) {}

CPlacement::CPlacement(POINT pt, int mode, int side)
    : m_mode(mode), m_side(side), m_fillColour(BackgroundColour()), m_x(pt.x), m_y(pt.y) {}

void CPlacement::SetCell(const CString& cell) {
    const POINT p = CellPosition(cell);
    m_x = p.x;
    m_y = p.y;
}

CPlacement CPlacement::Below(int n) const {
    CPlacement moved(*this);
    moved.RowsDown(n);
    return moved;
}

CPlacement CPlacement::Above(int n) const {
    CPlacement moved(*this);
    moved.RowsUp(n);
    return moved;
}

const CPlacement& DefaultPlacement() {
    // Made on first use rather than at static initialisation, so it cannot depend on the
    // order in which globals come up; the values are those the start of the program had:
    // the grid of 24 and no case yet, hence the system window colour.
    static const CPlacement placement = [] {
        CPlacement p(POINT{8 * kDefaultCellSize, 6 * kDefaultCellSize}, 0, 2);
        p.m_fillColour = kSystemWindowColour;
        return p;
    }();
    return placement;
}

void PrintTo(const CPlacement& p, std::ostream* os) {
    char colours[48];
    std::snprintf(colours, sizeof colours, " text=%06X fill=%06X", unsigned(p.m_textColour),
                  unsigned(p.m_fillColour));
    *os << "placement (" << p.m_x << ',' << p.m_y << ") mode=" << p.m_mode << " side=" << p.m_side
        << " origin=" << p.m_origin << colours << " cells=" << p.m_widthCells << 'x'
        << p.m_heightCells << " \"" << p.m_text << '"';
}
