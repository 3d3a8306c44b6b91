#pragma once

#include <string>
#include <vector>

/// What a deque does to memory or to an element, in libstdc++'s order.
enum class EDequeKind {
    AllocateMap,   ///< a map of m_count block pointers
    AllocateBlock, ///< a block of m_count elements, entered in map slot m_mapSlot
    Make,          ///< the temporary made from the argument
    Move,          ///< the temporary moved into (m_mapSlot, m_offset)
    Destroy,       ///< the temporary (m_mapSlot -1) or the element at (m_mapSlot, m_offset)
    Recentre,      ///< the block pointers shifted within the map to start at m_mapSlot
    ReleaseBlock,  ///< the block of map slot m_mapSlot given back
    ReleaseMap,    ///< the map of m_count pointers given back (its blocks live on)
};

struct CDequeEvent {
    EDequeKind m_kind = EDequeKind::AllocateMap;
    int m_value = 0;
    int m_mapSlot = -1;
    int m_offset = 0;
    int m_count = 0;

    /// In the words of the oracle's logging element and allocator: "allocate map 8",
    /// "allocate block 8", "make 5", "move 5", "destroy 5", "deallocate block 8",
    /// "deallocate map 8"; a recentring touches no element and no allocator: empty.
    std::string Text() const;
    friend bool operator==(const CDequeEvent&, const CDequeEvent&) = default;
};

/// A std::deque<T> of a type T holding one int, kept as libstdc++ keeps it: a map of block
/// pointers (8 to begin with), blocks of 512 / sizeof(T) elements (one at least), and the
/// start and finish positions as map slot and offset. push_front and push_back invalidate
/// every iterator (never a reference), pop_front and pop_back only those to the element they
/// destroy (and end( ) for pop_back); the calls return what they did, step by step.
class CDequeStorage {
public:
    /// An empty deque of elements of `elementBytes` bytes: its map and its first block.
    explicit CDequeStorage(int elementBytes);

    /// The events of the construction (map and first block).
    const std::vector<CDequeEvent>& Made() const { return m_made; }
    std::vector<CDequeEvent> PushBack(int value);
    std::vector<CDequeEvent> PushFront(int value);
    /// pop_back and pop_front of a deque that is not empty (not checked): the element
    /// destroyed, and the block it leaves empty given back, in libstdc++'s order.
    std::vector<CDequeEvent> PopBack();
    std::vector<CDequeEvent> PopFront();
    /// The deque's end of life: elements front to back, then blocks, then the map.
    std::vector<CDequeEvent> Destroy();

    int BlockSize() const { return m_blockSize; }
    int MapSize() const { return m_mapSize; }
    int Size() const { return int(m_values.size()); }
    const std::vector<int>& Values() const { return m_values; }
    /// Where element i lives: its map slot and its offset in that slot's block.
    int MapSlotOf(int i) const { return (Linear(i)) / m_blockSize; }
    int OffsetOf(int i) const { return (Linear(i)) % m_blockSize; }
    int StartSlot() const { return m_startSlot; }
    int StartOffset() const { return m_startOffset; }
    int FinishSlot() const { return m_finishSlot; }
    int FinishOffset() const { return m_finishOffset; }

private:
    int Linear(int i) const { return m_startSlot * m_blockSize + m_startOffset + i; }
    /// Makes room in the map for one more block at the front or the back.
    void ReserveMap(std::vector<CDequeEvent>& events, bool atFront);
    static CDequeEvent Event(EDequeKind kind, int value, int mapSlot, int offset, int count);

    int m_blockSize;
    int m_mapSize = 0;
    int m_startSlot = 0;
    int m_startOffset = 0;
    int m_finishSlot = 0;
    int m_finishOffset = 0;
    std::vector<int> m_values;
    std::vector<CDequeEvent> m_made;
};
