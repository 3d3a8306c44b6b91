/*
 * Builds text chunks from every style field. It also prints a chunk for tests as its quoted text,
 * a slash and its colour.
 */
#include "listing/textchunk.h"

#include <cstdio>

CTextChunk::CTextChunk(const CString& text, const CString& face, BYTE firstFlag, BYTE secondFlag,
                       int weight, int size, COLORREF colour)
    : m_text(text), m_face(face), m_firstFlag(firstFlag), m_secondFlag(secondFlag),
      m_weight(weight), m_size(size), m_colour(colour) {}

void PrintTo(const CTextChunk& chunk, std::ostream* os) {
    char colour[16];
    // Six zero-padded upper-case hex digits; for example, 255 prints as 0000FF.
    std::snprintf(colour, sizeof colour, "%06X", unsigned(chunk.m_colour));
    *os << '"' << chunk.m_text << "\"/" << colour;
}
