#pragma once

#include "model/placement.h"
#include "platform/cstring.h"
#include "visual/heapstorage.h"

#include <vector>

/// Where a heap's drawing puts node i: its array slot and its tree circle, in cells from the
/// picture's origin (left and top). The tree spreads over as many cells as 16 array slots so
/// that up to 16 nodes keep their circles apart, each above the middle of its children.
struct CHeapLayout {
    static constexpr int kSlotCells = 2;
    static constexpr int kTemporaryRow = 0;
    static constexpr int kArrayRow = 1;
    static constexpr int kSizesRow = 2;
    static constexpr int kTreeRow = 4;
    /// Rows from one level of the tree to the next, the links between them.
    static constexpr int kLevelRows = 2;
    static constexpr int kTreeCells = 16 * kSlotCells;
    /// Rows the whole picture takes for 16 nodes (five levels).
    static constexpr int kRows = kTreeRow + 4 * kLevelRows + 1;

    /// The top-left of slot i and of node i's circle, in logical units from the origin.
    static POINT Slot(int i);
    static POINT Node(int i);
};

/// The picture of a std::priority_queue<int> over its vector c, as libstdc++ keeps it
/// (CHeapStorage): the array c as a row of slots, and the same elements as a binary tree
/// under it (node i's children 2i+1 and 2i+2, linked). push places the value at the back and
/// plays push_heap comparison by comparison: the value taken aside into a temporary above
/// the array, each smaller parent moved down into the hole, the value put where the hole
/// stopped. pop plays pop_heap: the back taken aside, the top moved into the back, the hole
/// walked down to a leaf by the larger child, then the temporary pushed up from there; then
/// pop_back. Compared nodes are drawn red while they are compared; a hole is an empty slot in
/// the array and an empty circle in the tree. Each call ends with its comparisons against the
/// standard's bound.
class CHeapPicture {
public:
    /// Draws the empty queue `name` ("pq"), its array's first slot at `cell`.
    CHeapPicture(const CString& name, const char* cell);
    CHeapPicture(const CHeapPicture&) = delete;
    CHeapPicture& operator=(const CHeapPicture&) = delete;
    ~CHeapPicture() = default;

    void Push(int value);
    /// Expects an element (not checked).
    void Pop();
    /// top( ): marks c[0] and tells it; expects an element (not checked).
    int Top();
    /// The queue's end of life: its elements destroyed, the drawing hidden.
    void Destroy();

    const CHeapStorage& Storage() const { return m_storage; }

private:
    void Play(const std::vector<CHeapEvent>& events);
    void PlayEvent(const CHeapEvent& event);
    /// Adds the slot, the tree node and its link for element i (its value drawn).
    void AddNode(int i, int value);
    void RemoveNode(int i);
    /// The array circle of i shows `value`, or is hidden for a hole; the tree circle the same
    /// or empty.
    void Fill(int i, int value);
    void Vacate(int i);
    void Mark(int i);
    void ClearMarks();
    void ShowSizes();
    CString Name(int i) const;
    CPlacement SlotCentre(int i) const;
    CPlacement NodeCentre(int i) const;
    CPlacement TemporaryAt(int i) const;

    CString m_name;
    CHeapStorage m_storage;
    POINT m_origin{};
    /// Per element: the slot rectangle, its circle, the tree circle and the link up to it.
    std::vector<int> m_slots;
    std::vector<int> m_circles;
    std::vector<int> m_nodes;
    std::vector<int> m_links;
    int m_temporary = -1;
    int m_sizes = -1;
    /// The circles drawn red by the comparison in progress.
    std::vector<int> m_marked;
    int m_comparisons = 0;
};
