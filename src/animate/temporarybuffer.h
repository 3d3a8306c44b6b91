#pragma once

#include "model/placement.h"
#include "platform/colours.h"
#include "scene/scenebuilder.h"
#include "visual/datavalue.h"
#include "visual/datavector.h"

#include <cstddef>

namespace anim_detail {

/// Where the next vector made is drawn: the library's temporary buffer, a column captioned
/// "buffer" at `bufferCell`.
inline void PlaceTemporaryBuffer(const char* bufferCell) {
    CPlacement at(bufferCell, 0, 2);
    at.m_widthCells = 3;
    at.m_textColour = kBlue;
    at.m_text = "buffer";
    PushPlacement(at);
}

/// Fills the empty `buffer` with `slots` (at least 1) slots as the library makes them in raw
/// storage: by a chain of moves from `element`, each slot from the one before, and the last
/// moved back, so the element is where it was. No push_back: that would make copies the
/// library does not.
template <class T>
void MakeTemporaryBuffer(CDataVector<T>& buffer, CDataValue<T>& element, int slots) {
    Narrate(CString::Formatted("a temporary buffer of %d slots, made from ", slots) +
                element.Spoken() + " slot by slot",
            ESentence::Lifetime);
    buffer.m_elems.reserve(std::size_t(slots));
    buffer.m_elems.emplace_back(element);
    buffer.Redraw();
    for (int i = 1; i < slots; ++i) {
        buffer.m_elems.emplace_back(buffer.m_elems.back());
        buffer.Redraw();
    }
    element = buffer[std::size_t(slots - 1)];
}

} // namespace anim_detail
