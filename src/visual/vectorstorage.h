#pragma once

#include <climits>
#include <string>
#include <vector>

/// How the element type crosses into a new block when the storage is reallocated, which
/// libstdc++ decides from the type: a move constructor declared noexcept lets it relocate
/// (each element moved, then its old self destroyed at once); otherwise it copies every
/// element first and destroys the old ones only after, so that a throwing copy leaves the
/// vector as it was.
enum class ETransfer { Relocate, Copy };

/// One thing the storage does to memory or to an element, in the order libstdc++ does it.
enum class EStorageKind {
    Allocate, ///< a new block of m_slots slots
    Make,     ///< a temporary made from the plain value the call was given
    Move,     ///< move-constructed into (m_block, m_slot) from (m_fromBlock, m_fromSlot)
    Copy,     ///< copy-constructed, as Move
    Assign,   ///< move-assigned over m_over at (m_block, m_slot) from the source
    Destroy,  ///< the element at (m_block, m_slot) destroyed
    Release,  ///< block m_block of m_slots slots given back
};

/// A slot of -1 stands for the temporary the call made from its argument.
inline constexpr int kTemporary = -1;

struct CStorageEvent {
    EStorageKind m_kind = EStorageKind::Allocate;
    int m_value = 0;
    int m_block = -1;
    int m_slot = kTemporary;
    int m_fromBlock = -1;
    int m_fromSlot = kTemporary;
    int m_over = 0;
    int m_slots = 0;

    /// The event in the words of the oracle's logging element and allocator: "allocate 4",
    /// "make 5", "move 5", "copy 5", "assign 5 over 3", "destroy 5", "deallocate 4".
    std::string Text() const;
    friend bool operator==(const CStorageEvent&, const CStorageEvent&) = default;
};

/// What one member call did: its events, whether it moved the elements to a new block, and
/// which iterators the standard says it invalidated: those to the positions from
/// m_invalidFrom on (0: every one; the old size: only end( ); kNoneInvalid: none).
struct CStorageChange {
    static constexpr int kNoneInvalid = INT_MAX;
    std::vector<CStorageEvent> m_events;
    bool m_reallocated = false;
    int m_oldBlock = -1;
    int m_invalidFrom = kNoneInvalid;

    /// How many elements the reallocation moved or copied into the new block (the new
    /// element itself not counted).
    int Transfers() const;
};

/// A std::vector<T> of a type T holding one int, kept as libstdc++ keeps it: the values in
/// their slots, the capacity, and a block number that changes with every reallocation. Each
/// member call returns what it did, step by step, so a picture can play it and a test can
/// hold it against the real library. Positions are trusted (0 <= pos <= size).
class CVectorStorage {
public:
    explicit CVectorStorage(ETransfer transfer) : m_transfer(transfer) {}

    /// push_back of a T made from `value` (the temporary is moved in, then destroyed).
    CStorageChange PushBack(int value);
    /// insert(begin( ) + pos, value), the T made from `value` as for PushBack.
    CStorageChange Insert(int pos, int value);
    CStorageChange Erase(int pos);
    CStorageChange Reserve(int n);
    CStorageChange ShrinkToFit();
    /// The vector's end of life: every element destroyed front to back, the block released.
    CStorageChange Destroy();

    int Size() const { return int(m_values.size()); }
    int Capacity() const { return m_capacity; }
    /// The block the elements live in; -1 while there is none.
    int Block() const { return m_block; }
    const std::vector<int>& Values() const { return m_values; }
    ETransfer Transfer() const { return m_transfer; }
    /// The capacity the next growth takes: size + max(size, 1), as _M_check_len computes it.
    int GrownCapacity() const;

private:
    /// Takes a new block of `slots` as the current one; none when `slots` is 0.
    void Allocate(CStorageChange& change, int slots);
    /// Takes a new block of `slots`, brings the elements over with the new one (if any) at
    /// `gap` already made there, and gives the old block back.
    void Reallocate(CStorageChange& change, int slots, int gap, int gapValue);
    void Add(CStorageChange& change, EStorageKind kind, int value, int slot,
             int fromSlot = kTemporary, int over = 0, int fromBlock = -1);

    ETransfer m_transfer;
    std::vector<int> m_values;
    int m_capacity = 0;
    int m_block = -1;
    int m_nextBlock = 0;
};
