#pragma once

#include "platform/cstring.h"
#include "platform/windef.h"

#include <ostream>

/// The grid cell of every picture, in logical units, unless a builder picks a finer one for
/// its own recording (the Quick Start pages are laid out on a grid of 8).
inline constexpr int kDefaultCellSize = 24;

/// The grid cell of the innermost recording alive (kDefaultCellSize outside every build).
/// Conversions read it when they run, so a placement keeps the coordinates computed then.
int CellSize();

/// Position of a spreadsheet-like cell name ("b2", "BA6") on a grid of cellSize units: one or
/// two letters in either case and a decimal row read like atoi (no digits: row 0). "AA" is
/// column 0 like "A". Throws CInvalidArgException for an empty name, a first character that
/// is no letter, and a row beyond +-1365 (the 16-bit drawing range on the grid of 24); what
/// follows the row is not checked.
POINT CellPosition(const CString& cell, int cellSize);
/// The same on the grid of the current recording (CellSize()).
inline POINT CellPosition(const CString& cell) {
    return CellPosition(cell, CellSize());
}

/// A position with a style, passed to every scene-builder operation.
class CPlacement {
public:
    /// Throws CInvalidArgException for a cell name that CellPosition rejects.
    CPlacement(const CString& cell, int mode, int side);
    CPlacement(POINT pt, int mode, int side);

    /// Moves to a cell; the style is kept.
    void SetCell(const CString& cell);
    void NextRow() { m_y += CellSize(); }
    void PrevRow() { m_y -= CellSize(); }
    void RowsDown(int n) { m_y += n * CellSize(); }
    void RowsUp(int n) { m_y -= n * CellSize(); }
    /// A copy n rows further down (Below) or up (Above); this placement is unchanged.
    CPlacement Below(int n) const;
    CPlacement Above(int n) const;
    POINT Point() const { return {m_x, m_y}; }
    void SetX(int x) { m_x = x; }
    void SetY(int y) { m_y = y; }

    friend bool operator==(const CPlacement&, const CPlacement&) = default;

    int m_origin = -1;
    int m_mode = 0;
    int m_side = 0;
    COLORREF m_textColour = 0;
    COLORREF m_fillColour = 0; ///< the canvas background when the placement was made
    int m_widthCells = 2;
    int m_heightCells = 5;
    CString m_text;
    int m_x = 0;
    int m_y = 0;
};

/// The placement of cell "I6" on the grid of 24 (192, 144), mode 0, side 2, filled with the
/// system window colour: what the program made at start, whenever it is first asked for.
const CPlacement& DefaultPlacement();

void PrintTo(const CPlacement& p, std::ostream* os);
