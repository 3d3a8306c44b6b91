#pragma once

#include "listing/textchunk.h"

#include <vector>

/// A dictionary word found in a line: its position and a copy of the dictionary entry.
struct CWordHit {
    int m_position = 0;
    CTextChunk m_chunk;
};

/// The syntax-colouring dictionary in its fixed order: 67 language keywords (blue, size 10),
/// 13 preprocessor directives (blue, size 12), 166 library names (red, size 10).
std::vector<CTextChunk> MakeDictionary();

/// True for white space and punctuation of the C locale, except the underscore, which
/// belongs to identifiers.
bool IsWordBoundary(char ch);

/// Every occurrence of every entry in text that has a boundary (or the text's end) on both
/// sides, in dictionary order and within one entry by position. Overlapping hits are all
/// reported.
std::vector<CWordHit> FindWords(const CString& text, const std::vector<CTextChunk>& dictionary);
