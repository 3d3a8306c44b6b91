#pragma once

#include "model/drawobject.h"

#include <cstddef>
#include <functional>
#include <vector>

/// Reused buffers of MarkRepeatedLines, so that a caller running it for every overlay does
/// not allocate each time.
struct CRepeatedLinesScratch {
    std::vector<bool> repeated;
    std::vector<std::size_t> table;
};

/// Spreads a hash over all its bits, so that its low bits can pick a slot.
constexpr std::size_t MixedHash(std::size_t h) {
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9u;
    return h ^ (h >> 29);
}

/// Fills scratch.repeated for the objects objectAt(0) .. objectAt(count - 1), painted in that
/// order: true for each line, from index `first` on, whose rectangle a later object of any
/// kind paints again, so that painting the line changes nothing.
template <typename ObjectAt>
void MarkRepeatedLines(std::size_t count, std::size_t first, ObjectAt objectAt,
                       CRepeatedLinesScratch& scratch) {
    std::vector<bool>& repeated = scratch.repeated;
    repeated.assign(count, false);
    const auto isLine = [&](std::size_t k) {
        return k >= first && objectAt(k).GetKind() == CDrawObject::Line;
    };
    // Most overlays hold a handful of objects: comparing each line with the objects after it
    // is cheaper than ordering them.
    constexpr std::size_t kFewObjects = 32;
    if (count <= kFewObjects) {
        for (std::size_t k = 0; k < count; ++k) {
            if (!isLine(k))
                continue;
            const RECT& rect = objectAt(k).m_rect;
            for (std::size_t later = k + 1; later < count && !repeated[k]; ++later)
                repeated[k] = objectAt(later).m_rect == rect;
        }
        return;
    }
    // Walking from the back, an open-addressing table holds the rectangles of every later
    // object (as positions plus one; 0 is a free slot), so one pass finds each line that a
    // later object paints again.
    std::vector<std::size_t>& table = scratch.table;
    std::size_t capacity = 64;
    while (capacity < 2 * count)
        capacity *= 2;
    table.assign(capacity, 0);
    const std::size_t mask = capacity - 1;
    for (std::size_t k = count; k-- > 0;) {
        const RECT& rect = objectAt(k).m_rect;
        std::size_t slot = MixedHash(std::hash<RECT>{}(rect)) & mask;
        while (table[slot] != 0 && !(objectAt(table[slot] - 1).m_rect == rect))
            slot = (slot + 1) & mask;
        if (table[slot] != 0)
            repeated[k] = isLine(k);
        else
            table[slot] = k + 1;
    }
}
