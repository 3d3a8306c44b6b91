/*
 * Replays, as a list of events, what a libstdc++ vector does to memory and to its elements on each
 * member call, using a model that keeps int values, a capacity and a block number. Each public
 * call builds a CStorageChange, appends events through Add, and updates m_values and m_capacity to
 * match. A call that grows or shrinks the storage first takes a new block through Allocate, which
 * changes m_block. It then moves or copies the old elements across, destroys them in the old block
 * and releases it. Text gives each event the oracle's wording, and Transfers counts the crossings
 * out of the old block.
 */
#include "visual/vectorstorage.h"

#include <algorithm>

namespace {

/// An element of a block that is going away ends its life where it stands.
void DestroyIn(CStorageChange& change, int block, int slot, int value) {
    // The block is passed in rather than taken from m_block, because by the time old elements die
    // m_block already names the new block.
    CStorageEvent destroy;
    destroy.m_kind = EStorageKind::Destroy;
    destroy.m_value = value;
    destroy.m_block = block;
    destroy.m_slot = slot;
    change.m_events.push_back(destroy);
}

// Like DestroyIn, it names the block explicitly, since the block being given back is no longer the
// current one.
void Release(CStorageChange& change, int block, int slots) {
    CStorageEvent release;
    release.m_kind = EStorageKind::Release;
    release.m_block = block;
    release.m_slots = slots;
    change.m_events.push_back(release);
}

} // namespace

// Allocate and Release print m_slots, not the value; Assign also prints m_over, so value 5 over 3
// gives "assign 5 over 3".
std::string CStorageEvent::Text() const {
    const std::string value = std::to_string(m_value);
    switch (m_kind) {
    case EStorageKind::Allocate:
        return "allocate " + std::to_string(m_slots);
    case EStorageKind::Make:
        return "make " + value;
    case EStorageKind::Move:
        return "move " + value;
    case EStorageKind::Copy:
        return "copy " + value;
    case EStorageKind::Assign:
        return "assign " + value + " over " + std::to_string(m_over);
    case EStorageKind::Destroy:
        return "destroy " + value;
    case EStorageKind::Release:
        return "deallocate " + std::to_string(m_slots);
    }
    return {};
}

// The move of the new element itself comes from the temporary, so its m_fromSlot is kTemporary and
// it is not counted. Example: push_back on a full vector of 2 gives Make, Allocate, Move (new),
// Move, Destroy, Move, Destroy, Release, Destroy (temporary), so Transfers is 2.
int CStorageChange::Transfers() const {
    if (!m_reallocated)
        return 0;
    return int(std::count_if(m_events.begin(), m_events.end(), [&](const CStorageEvent& e) {
        return (e.m_kind == EStorageKind::Move || e.m_kind == EStorageKind::Copy) &&
               e.m_fromSlot != kTemporary && e.m_fromBlock == m_oldBlock;
    }));
}

// Size 0 grows to 1, size 1 to 2, and size 4 to 8.
int CVectorStorage::GrownCapacity() const {
    return Size() + std::max(Size(), 1);
}

void CVectorStorage::Add(CStorageChange& change, EStorageKind kind, int value, int slot,
                         int fromSlot, int over, int fromBlock) {
    CStorageEvent event;
    event.m_kind = kind;
    event.m_value = value;
    // An event on the temporary has no block (-1). Otherwise it is stamped with the block current
    // at the time of the call.
    event.m_block = slot == kTemporary ? -1 : m_block;
    event.m_slot = slot;
    event.m_fromSlot = fromSlot;
    // A fromBlock below 0 means the source is in the current block. Reallocating passes oldBlock
    // explicitly because m_block has already moved on.
    event.m_fromBlock = fromSlot == kTemporary ? -1 : (fromBlock < 0 ? m_block : fromBlock);
    event.m_over = over;
    change.m_events.push_back(event);
}

// Block numbers come from m_nextBlock and are never reused, so each block taken gets a new number.
// A shrink_to_fit of an empty vector with capacity ends with no block (-1).
void CVectorStorage::Allocate(CStorageChange& change, int slots) {
    // libstdc++ asks the allocator for nothing when the new block would be empty.
    if (slots == 0) {
        m_block = -1;
        return;
    }
    m_block = m_nextBlock++;
    CStorageEvent allocate;
    allocate.m_kind = EStorageKind::Allocate;
    allocate.m_block = m_block;
    allocate.m_slots = slots;
    change.m_events.push_back(allocate);
}

void CVectorStorage::Reallocate(CStorageChange& change, int slots, int gap, int gapValue) {
    const int oldBlock = m_block;
    const int oldCapacity = m_capacity;
    // The old values are kept because Allocate and the gap insertion change what m_block and the
    // slots mean before the old elements are logged.
    const std::vector<int> old = m_values;
    change.m_reallocated = true;
    change.m_oldBlock = oldBlock;
    // Every iterator is invalidated, since every element leaves the old block.
    change.m_invalidFrom = 0;
    Allocate(change, slots);
    m_capacity = slots;
    std::vector<int> fresh = old;
    // The new element is made in the new block before any old one crosses, because the
    // argument may refer to an element of the old block.
    const bool hasGap = gap >= 0;
    if (hasGap) {
        Add(change, EStorageKind::Move, gapValue, gap);
        fresh.insert(fresh.begin() + gap, gapValue);
    }
    // Old slots at or after the gap shift up by one. With gap 1 and 3 old elements, slots 0, 1 and
    // 2 go to 0, 2 and 3.
    auto target = [&](int i) { return hasGap && i >= gap ? i + 1 : i; };
    const int n = int(old.size());
    if (m_transfer == ETransfer::Relocate) {
        for (int i = 0; i < n; ++i) {
            Add(change, EStorageKind::Move, old[std::size_t(i)], target(i), i, 0, oldBlock);
            DestroyIn(change, oldBlock, i, old[std::size_t(i)]);
        }
    } else {
        for (int i = 0; i < n; ++i)
            Add(change, EStorageKind::Copy, old[std::size_t(i)], target(i), i, 0, oldBlock);
        for (int i = 0; i < n; ++i) {
            DestroyIn(change, oldBlock, i, old[std::size_t(i)]);
        }
    }
    // An old capacity of 0 means there was no old block (the first growth), so nothing is given
    // back.
    if (oldCapacity > 0)
        Release(change, oldBlock, oldCapacity);
    m_values = fresh;
}

CStorageChange CVectorStorage::PushBack(int value) {
    return Insert(Size(), value);
}

// The temporary is made first and destroyed last on all three paths, as libstdc++ brackets an
// insert of a converted value.
CStorageChange CVectorStorage::Insert(int pos, int value) {
    CStorageChange change;
    Add(change, EStorageKind::Make, value, kTemporary);
    const int n = Size();
    // On a full vector the new element goes into the new block at pos; the rest is done by
    // Reallocate.
    if (n == m_capacity) {
        Reallocate(change, GrownCapacity(), pos, value);
    } else if (pos == n) {
        Add(change, EStorageKind::Move, value, n);
        m_values.push_back(value);
        // Only end( ) moves, so iterators from the old size on are invalid.
        change.m_invalidFrom = n;
    } else {
        // A new last element moved from the old last, the rest moved one place back from
        // the back, and the new value moved over the element at pos.
        Add(change, EStorageKind::Move, m_values.back(), n, n - 1);
        m_values.push_back(m_values.back());
        for (int j = n - 2; j >= pos; --j) {
            Add(change, EStorageKind::Assign, m_values[std::size_t(j)], j + 1, j,
                m_values[std::size_t(j) + 1]);
            m_values[std::size_t(j) + 1] = m_values[std::size_t(j)];
        }
        Add(change, EStorageKind::Assign, value, pos, kTemporary, m_values[std::size_t(pos)]);
        m_values[std::size_t(pos)] = value;
        change.m_invalidFrom = pos;
    }
    Add(change, EStorageKind::Destroy, value, kTemporary);
    return change;
}

// Elements after pos are assigned down one place, then the last slot is destroyed. For {1,2,3}
// erase 0: assign 2 over 1, assign 3 over 2, destroy 3. The capacity and block stay as they are,
// and pos must name an existing element.
CStorageChange CVectorStorage::Erase(int pos) {
    CStorageChange change;
    const int n = Size();
    for (int j = pos + 1; j < n; ++j) {
        Add(change, EStorageKind::Assign, m_values[std::size_t(j)], j - 1, j,
            m_values[std::size_t(j) - 1]);
        m_values[std::size_t(j) - 1] = m_values[std::size_t(j)];
    }
    Add(change, EStorageKind::Destroy, m_values.back(), n - 1);
    m_values.pop_back();
    change.m_invalidFrom = pos;
    return change;
}

// A request at or below the capacity logs nothing and leaves m_invalidFrom at kNoneInvalid.
CStorageChange CVectorStorage::Reserve(int n) {
    CStorageChange change;
    if (n > m_capacity)
        Reallocate(change, n, -1, 0);
    return change;
}

// When the capacity already equals the size, no event is logged.
CStorageChange CVectorStorage::ShrinkToFit() {
    CStorageChange change;
    if (m_capacity == Size())
        return change;
    // A vector built from move_if_noexcept iterators takes the elements, swaps with this
    // one and dies with the old block: every element crosses before any old one goes, even
    // for a type that could have been relocated.
    const int oldBlock = m_block;
    const int oldCapacity = m_capacity;
    const std::vector<int> old = m_values;
    change.m_reallocated = true;
    change.m_oldBlock = oldBlock;
    change.m_invalidFrom = 0;
    const int n = Size();
    Allocate(change, n);
    const EStorageKind cross =
        m_transfer == ETransfer::Relocate ? EStorageKind::Move : EStorageKind::Copy;
    for (int i = 0; i < n; ++i)
        Add(change, cross, old[std::size_t(i)], i, i, 0, oldBlock);
    for (int i = 0; i < n; ++i) {
        DestroyIn(change, oldBlock, i, old[std::size_t(i)]);
    }
    // Release is unconditional here because the early return guarantees the old capacity is above
    // the size and therefore above 0.
    Release(change, oldBlock, oldCapacity);
    m_capacity = n;
    return change;
}

// A block is given back only when the capacity is positive, so a vector that never allocated logs
// only its element destructions, which are none when it is empty.
CStorageChange CVectorStorage::Destroy() {
    CStorageChange change;
    for (int i = 0; i < Size(); ++i)
        Add(change, EStorageKind::Destroy, m_values[std::size_t(i)], i);
    if (m_capacity > 0)
        Release(change, m_block, m_capacity);
    change.m_invalidFrom = 0;
    m_values.clear();
    m_capacity = 0;
    m_block = -1;
    return change;
}
