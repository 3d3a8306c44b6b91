#pragma once

#include <string>
#include <vector>

/// What a priority_queue's heap does, in libstdc++'s order.
enum class EHeapKind {
    Compare, ///< comp(m_from's value, m_to's value), m_result its answer
    Move,    ///< the value at m_from moved to m_to; -1 names the temporary held aside
};

struct CHeapEvent {
    EHeapKind m_kind = EHeapKind::Compare;
    int m_from = 0;
    int m_to = 0;
    /// The values compared (Compare) or the value moved (Move, in m_a).
    int m_a = 0;
    int m_b = 0;
    bool m_result = false;

    /// In the words of the oracle's logging comparator: "less 3 5"; a move: "move 5".
    std::string Text() const;
    friend bool operator==(const CHeapEvent&, const CHeapEvent&) = default;
};

/// A std::priority_queue<int> over a vector<int> with std::less, kept as libstdc++ keeps it:
/// push is push_back and push_heap's sift-up; pop is pop_heap (the top moved to the back, the
/// hole sifted down to a leaf by the larger child, the old back pushed up from there) and
/// pop_back. The calls return what they did, step by step, so that the array and its tree can
/// show each move in the same frame.
class CHeapStorage {
public:
    std::vector<CHeapEvent> Push(int value);
    /// pop of a queue that is not empty (not checked).
    std::vector<CHeapEvent> Pop();

    int Top() const { return m_values.front(); }
    int Size() const { return int(m_values.size()); }
    const std::vector<int>& Values() const { return m_values; }

    /// The guarantees' bounds for a queue of n elements: push compares at most log2(n)
    /// times, pop at most 2 log2(n) (floor of the logarithm, as the heap's height).
    static int PushBound(int n);
    static int PopBound(int n);

private:
    // The temporary that holds the value being placed while a hole travels.
    int m_saved = 0;
    std::vector<int> m_values;

    void SiftUp(int hole, int top, std::vector<CHeapEvent>& events);
    bool Less(int i, int j, std::vector<CHeapEvent>& events);
    void MoveTo(int from, int to, std::vector<CHeapEvent>& events);
};

/// Where node i of a heap is drawn in its tree: depth floor(log2(i + 1)) and a horizontal
/// place in [0, 1) centred in its share of the level, so that a node sits above the middle
/// of its two children and no two nodes of a level share a column.
struct CHeapTreeSpot {
    int m_depth = 0;
    double m_x = 0;
};

CHeapTreeSpot HeapTreeSpot(int i);
/// The parent of node i (i > 0), the node its link goes up to.
inline int HeapParent(int i) {
    return (i - 1) / 2;
}
