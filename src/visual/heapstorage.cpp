/*
 * Replays a std::priority_queue<int> heap and records every comparison and move it makes as a
 * CHeapEvent. Push and Pop run the same sift-up and hole-sinking loops as libstdc++ and return the
 * recorded events. Less and MoveTo read index -1 as the held value m_saved, so a move to -1 has to
 * come before any use of -1, and Push and Pop each begin that way.
 */
#include "visual/heapstorage.h"

#include <bit>

std::string CHeapEvent::Text() const {
    if (m_kind == EHeapKind::Compare)
        return "less " + std::to_string(m_a) + " " + std::to_string(m_b);
    return "move " + std::to_string(m_a);
}

bool CHeapStorage::Less(int i, int j, std::vector<CHeapEvent>& events) {
    const int a = i < 0 ? m_saved : m_values[size_t(i)];
    const int b = j < 0 ? m_saved : m_values[size_t(j)];
    events.push_back({EHeapKind::Compare, i, j, a, b, a < b});
    return a < b;
}

void CHeapStorage::MoveTo(int from, int to, std::vector<CHeapEvent>& events) {
    const int value = from < 0 ? m_saved : m_values[size_t(from)];
    events.push_back({EHeapKind::Move, from, to, value, 0, false});
    if (to < 0)
        m_saved = value;
    else
        m_values[size_t(to)] = value;
}

// libstdc++'s __push_heap: the parent is compared with the held value and moved down while
// it is smaller; the held value then fills the hole.
void CHeapStorage::SiftUp(int hole, int top, std::vector<CHeapEvent>& events) {
    int parent = (hole - 1) / 2;
    // hole > top is tested first, so a value placed at the root makes no comparison. The climb
    // stops at the first parent that is not smaller than the held value.
    while (hole > top && Less(parent, -1, events)) {
        MoveTo(parent, hole, events);
        hole = parent;
        parent = (hole - 1) / 2;
    }
    MoveTo(-1, hole, events);
}

std::vector<CHeapEvent> CHeapStorage::Push(int value) {
    std::vector<CHeapEvent> events;
    m_values.push_back(value);
    const int last = Size() - 1;
    // push_heap takes the new back aside before it climbs.
    MoveTo(last, -1, events);
    SiftUp(last, 0, events);
    return events;
}

std::vector<CHeapEvent> CHeapStorage::Pop() {
    std::vector<CHeapEvent> events;
    const int len = Size() - 1;
    if (len > 0) {
        // __pop_heap: the back aside, the top into the back, then __adjust_heap over [0, len).
        MoveTo(len, -1, events);
        MoveTo(0, len, events);
        int hole = 0;
        int second = 0;
        // Sinks the hole by its larger child while it has two children in [0, len). On a tie the
        // right child, 2(second + 1), is taken, because Less must say right < left to choose the
        // left one.
        while (second < (len - 1) / 2) {
            second = 2 * (second + 1);
            if (Less(second, second - 1, events))
                --second;
            MoveTo(second, hole, events);
            hole = second;
        }
        // An even len leaves one node with only a left child (len 6: node 2, child 5). When the
        // hole has reached that node, the child rises into it without a comparison.
        if ((len & 1) == 0 && second == (len - 2) / 2) {
            second = 2 * (second + 1);
            MoveTo(second - 1, hole, events);
            hole = second - 1;
        }
        SiftUp(hole, 0, events);
    }
    m_values.pop_back();
    return events;
}

int CHeapStorage::PushBound(int n) {
    // bit_width less one is floor(log2 n), so n = 5 gives 3 - 1 = 2. Sizes 0 and 1 both get 0.
    return n < 1 ? 0 : std::bit_width(unsigned(n)) - 1;
}

int CHeapStorage::PopBound(int n) {
    return 2 * PushBound(n);
}

CHeapTreeSpot HeapTreeSpot(int i) {
    // For index 4: the depth is bit_width(5) - 1 = 2, the level starts at node 3, and x = 1.5 / 4
    // = 0.375.
    const int depth = std::bit_width(unsigned(i + 1)) - 1;
    const int first = (1 << depth) - 1;
    return {depth, (double(i - first) + 0.5) / double(1 << depth)};
}
