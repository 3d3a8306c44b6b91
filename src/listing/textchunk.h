#pragma once

#include "platform/cstring.h"
#include "platform/windef.h"

#include <ostream>

/// One run of text with its style. The code list draws only the text and the colour; face,
/// weight, size and the two flags are carried and copied (size of the first dictionary entry
/// sets the listing's line height).
class CTextChunk {
public:
    CTextChunk() = default;
    explicit CTextChunk(const CString& text) : m_text(text) {}
    CTextChunk(const CString& text, const CString& face, BYTE firstFlag, BYTE secondFlag,
               int weight, int size, COLORREF colour);
    CTextChunk(const CTextChunk&) = default;
    CTextChunk& operator=(const CTextChunk&) = default;
    CTextChunk(CTextChunk&&) noexcept = default;
    CTextChunk& operator=(CTextChunk&&) noexcept = default;
    virtual ~CTextChunk() = default;

    /// Chunks order by their text alone, byte-wise.
    friend bool operator<(const CTextChunk& a, const CTextChunk& b) { return a.m_text < b.m_text; }

    CString m_text;
    CString m_face = "Courier New";
    BYTE m_firstFlag = 0;  ///< reserved: 0 in every chunk made here
    BYTE m_secondFlag = 0; ///< reserved: 0 in every chunk made here
    int m_weight = 400;
    int m_size = 10;
    COLORREF m_colour = 0x00FF0000;
    /// Set only on the break between two source lines of an item, so that a line whose text
    /// is the break's own single backslash is still text.
    bool m_lineBreak = false;
};

/// Prints the text and colour, e.g. "int"/FF0000, as tests compare runs.
void PrintTo(const CTextChunk& chunk, std::ostream* os);
