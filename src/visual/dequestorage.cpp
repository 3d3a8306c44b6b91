/*
 * Models how libstdc++'s std::deque lays out elements of a type holding one int, and records the
 * memory and element events each operation causes. The constructor records the map and the first
 * block into m_made. PushBack, PushFront, PopBack, PopFront and Destroy each return their own
 * event list. They move the start and finish positions, kept as a map slot and an offset, and
 * mirror the values in m_values. Both push calls go through ReserveMap when a new block would fall
 * outside the map; ReserveMap either recentres the block pointers or grows the map.
 */
#include "visual/dequestorage.h"

#include <algorithm>

namespace {

// Elements per block come from this: 512 / elementBytes. For example, 4-byte elements give 128 per
// block, and elements of 512 bytes or more get one block each.
constexpr int kBlockBytes = 512;
constexpr int kInitialMapSize = 8;

} // namespace

// Recentre gives an empty string because it touches neither an element nor the allocator. A value
// outside the enumerators falls through to the empty string after the switch.
std::string CDequeEvent::Text() const {
    switch (m_kind) {
    case EDequeKind::AllocateMap:
        return "allocate map " + std::to_string(m_count);
    case EDequeKind::AllocateBlock:
        return "allocate block " + std::to_string(m_count);
    case EDequeKind::Make:
        return "make " + std::to_string(m_value);
    case EDequeKind::Move:
        return "move " + std::to_string(m_value);
    case EDequeKind::Destroy:
        return "destroy " + std::to_string(m_value);
    case EDequeKind::Recentre:
        return {};
    case EDequeKind::ReleaseBlock:
        return "deallocate block " + std::to_string(m_count);
    case EDequeKind::ReleaseMap:
        return "deallocate map " + std::to_string(m_count);
    }
    return {};
}

CDequeEvent CDequeStorage::Event(EDequeKind kind, int value, int mapSlot, int offset, int count) {
    CDequeEvent event;
    event.m_kind = kind;
    event.m_value = value;
    event.m_mapSlot = mapSlot;
    event.m_offset = offset;
    event.m_count = count;
    return event;
}

CDequeStorage::CDequeStorage(int elementBytes)
    : m_blockSize(elementBytes < kBlockBytes ? kBlockBytes / elementBytes : 1) {
    // One block for no elements, in the middle of a map of eight, so that the deque can grow
    // either way before the map is full.
    const int blocks = 1;
    m_mapSize = std::max(kInitialMapSize, blocks + 2);
    m_made.push_back(Event(EDequeKind::AllocateMap, 0, -1, 0, m_mapSize));
    // The finish position is one past the last element, so with no elements it equals the start:
    // slot (8 - 1) / 2 = 3, offset 0.
    m_startSlot = (m_mapSize - blocks) / 2;
    m_finishSlot = m_startSlot;
    m_made.push_back(Event(EDequeKind::AllocateBlock, 0, m_startSlot, 0, m_blockSize));
}

void CDequeStorage::ReserveMap(std::vector<CDequeEvent>& events, bool atFront) {
    // Full means no free slot on the growing side. At the front, the start block is in slot 0. At
    // the back, m_mapSize - m_finishSlot < 2, so the finish block is in the last slot.
    const bool full = atFront ? m_startSlot < 1 : 2 > m_mapSize - m_finishSlot;
    if (!full)
        return;
    const int oldBlocks = m_finishSlot - m_startSlot + 1;
    const int newBlocks = oldBlocks + 1;
    int newStart = 0;
    // Example: a map of 18 with blocks in slots 15..17, growing at the back, gives newBlocks 4.
    // Since 18 > 8, newStart = (18 - 4) / 2 = 7, the blocks move to slots 7..9, and slot 10 is
    // left for the new block.
    if (m_mapSize > 2 * newBlocks) {
        // Room enough: the block pointers shift to the middle of the same map.
        newStart = (m_mapSize - newBlocks) / 2 + (atFront ? 1 : 0);
        events.push_back(Event(EDequeKind::Recentre, 0, newStart, 0, m_mapSize));
    } else {
        // Example: a map of 8 with blocks 0..3, growing at the front, gives newSize 8 + 8 + 2 = 18
        // and newStart (18 - 5) / 2 + 1 = 7. The blocks then occupy 7..10, and the new block goes
        // in slot 6.
        const int newSize = m_mapSize + std::max(m_mapSize, 1) + 2;
        events.push_back(Event(EDequeKind::AllocateMap, 0, -1, 0, newSize));
        newStart = (newSize - newBlocks) / 2 + (atFront ? 1 : 0);
        events.push_back(Event(EDequeKind::Recentre, 0, newStart, 0, newSize));
        // The old map is released only after the pointers are in the new one, giving the event
        // order allocate, recentre, release.
        events.push_back(Event(EDequeKind::ReleaseMap, 0, -1, 0, m_mapSize));
        m_mapSize = newSize;
    }
    m_finishSlot = newStart + oldBlocks - 1;
    m_startSlot = newStart;
}

std::vector<CDequeEvent> CDequeStorage::PushBack(int value) {
    std::vector<CDequeEvent> events;
    events.push_back(Event(EDequeKind::Make, value, -1, 0, 0));
    // m_finishOffset always lies inside the finish block. When it is the block's last place, that
    // place takes the element and the finish must move on to a new block.
    if (m_finishOffset != m_blockSize - 1) {
        events.push_back(Event(EDequeKind::Move, value, m_finishSlot, m_finishOffset, 0));
        ++m_finishOffset;
    } else {
        // The last free place of the finish block takes the element, and a fresh block
        // becomes the finish block before it is needed.
        ReserveMap(events, false);
        events.push_back(Event(EDequeKind::AllocateBlock, 0, m_finishSlot + 1, 0, m_blockSize));
        events.push_back(Event(EDequeKind::Move, value, m_finishSlot, m_finishOffset, 0));
        ++m_finishSlot;
        m_finishOffset = 0;
    }
    m_values.push_back(value);
    // The temporary is destroyed last, after the element has been moved out of it, so each push
    // reads make, move, destroy around any allocation.
    events.push_back(Event(EDequeKind::Destroy, value, -1, 0, 0));
    return events;
}

std::vector<CDequeEvent> CDequeStorage::PushFront(int value) {
    std::vector<CDequeEvent> events;
    events.push_back(Event(EDequeKind::Make, value, -1, 0, 0));
    // Unlike push_back, the element goes into the new block: at offset 0 there is no place before
    // the start in its block.
    if (m_startOffset != 0) {
        --m_startOffset;
    } else {
        ReserveMap(events, true);
        events.push_back(Event(EDequeKind::AllocateBlock, 0, m_startSlot - 1, 0, m_blockSize));
        --m_startSlot;
        // The new start is the last place of the new block, for example offset 127 with
        // 128-element blocks.
        m_startOffset = m_blockSize - 1;
    }
    events.push_back(Event(EDequeKind::Move, value, m_startSlot, m_startOffset, 0));
    // m_values stays in front-to-back order, so index i maps to the position Linear(i) counted
    // from the start.
    m_values.insert(m_values.begin(), value);
    events.push_back(Event(EDequeKind::Destroy, value, -1, 0, 0));
    return events;
}

std::vector<CDequeEvent> CDequeStorage::PopBack() {
    std::vector<CDequeEvent> events;
    const int value = m_values.back();
    // m_finishOffset 0 means the finish block holds no element, so the last element is in the
    // final place of the block before it.
    if (m_finishOffset != 0) {
        --m_finishOffset;
        events.push_back(Event(EDequeKind::Destroy, value, m_finishSlot, m_finishOffset, 0));
    } else {
        // The empty finish block goes before the element in the block before it does.
        events.push_back(Event(EDequeKind::ReleaseBlock, 0, m_finishSlot, 0, m_blockSize));
        --m_finishSlot;
        m_finishOffset = m_blockSize - 1;
        events.push_back(Event(EDequeKind::Destroy, value, m_finishSlot, m_finishOffset, 0));
    }
    m_values.pop_back();
    return events;
}

std::vector<CDequeEvent> CDequeStorage::PopFront() {
    std::vector<CDequeEvent> events;
    // The element is destroyed before any release, because its block is given back only once it
    // has emptied.
    events.push_back(Event(EDequeKind::Destroy, m_values.front(), m_startSlot, m_startOffset, 0));
    // Reaching the block's last place means the popped element was that block's final one.
    if (m_startOffset != m_blockSize - 1) {
        ++m_startOffset;
    } else {
        events.push_back(Event(EDequeKind::ReleaseBlock, 0, m_startSlot, 0, m_blockSize));
        ++m_startSlot;
        m_startOffset = 0;
    }
    m_values.erase(m_values.begin());
    return events;
}

std::vector<CDequeEvent> CDequeStorage::Destroy() {
    std::vector<CDequeEvent> events;
    // libstdc++ destroys the full blocks between the ends first, then the start block's
    // elements, then the finish block's.
    auto destroyIn = [&](int first, int last) {
        // Walks every element front to back and keeps those whose slot lies in [first, last], so
        // each group is also destroyed front to back.
        for (int i = 0; i < Size(); ++i)
            if (MapSlotOf(i) >= first && MapSlotOf(i) <= last)
                events.push_back(Event(EDequeKind::Destroy, m_values[std::size_t(i)], MapSlotOf(i),
                                       OffsetOf(i), 0));
    };
    if (m_startSlot == m_finishSlot) {
        destroyIn(m_startSlot, m_startSlot);
    } else {
        destroyIn(m_startSlot + 1, m_finishSlot - 1);
        destroyIn(m_startSlot, m_startSlot);
        destroyIn(m_finishSlot, m_finishSlot);
    }
    // Blocks are released only after all elements. The finish block is included even when it holds
    // no element.
    for (int slot = m_startSlot; slot <= m_finishSlot; ++slot)
        events.push_back(Event(EDequeKind::ReleaseBlock, 0, slot, 0, m_blockSize));
    events.push_back(Event(EDequeKind::ReleaseMap, 0, -1, 0, m_mapSize));
    // Only the values are cleared; the slots, offsets and map size keep their last values.
    m_values.clear();
    return events;
}
