/*
 * Carries out list and forward_list member operations on a CListNodes picture through its SetLink,
 * MakeNode and DestroyNode calls, with a Relayout once nodes have been relinked. Every operation
 * except MakeListOf first builds a CMemberCall: it resets the picture's link-write counter and
 * tells the call, and its destructor, run as the operation returns, tells the counts and clears
 * the caption. Hook, Unhook and Transfer hold the pointer-write sequences that insertion, erasure,
 * splice, merge and sort share. CToDestroy gathers removed nodes into a scratch list in a row of
 * its own and destroys them when it goes out of scope. MakeListOf and ListSort save m_linkByLink,
 * switch it off and restore it, so that their writes are drawn together.
 */
#include "visual/listoperations.h"

#include "scene/narration.h"

#include <cmath>
#include <vector>

namespace {

using ELink = CListNodes::ELink;
constexpr int kNone = CListNodes::kNone;

/// One member call of the narration: opened with what it works on, ended with its counts
/// (comparisons, copies, links written, iterator steps) against the standard's guarantee.
class CMemberCall {
public:
    // m_n is read before anything changes, so the opening sentence gives the list's size on entry.
    CMemberCall(CListNodes& p, int list, const CString& call, CString guarantee)
        : m_p(p), m_call(p.ListName(list) + "." + call), m_guarantee(std::move(guarantee)),
          m_n(int(p.Size(list))) {
        // The destructor tells the counts only when OpenCall returned true here.
        m_outermost = OpenCall(m_call);
        // Zeroed here so that the links-written figure in the closing sentence covers only this
        // call's writes.
        m_p.m_linkWrites = 0;
        Narrate(m_call + " on " + CountedNoun(m_n, "element", "elements"), ESentence::Call);
    }
    // With no comparisons, steps or copies counted, an erase's two Unhook writes end as "l.erase:
    // 2 links written, no element copied or moved (guarantee: constant)".
    ~CMemberCall() {
        if (m_outermost) {
            const COperationCounts counts = CallCounts();
            CString text = m_call + ": ";
            if (counts[EOperation::Comparison] > 0)
                text +=
                    CountedNoun(counts[EOperation::Comparison], "comparison", "comparisons") + ", ";
            if (counts[EOperation::IteratorMove] > 0)
                text += CountedNoun(counts[EOperation::IteratorMove], "iterator step",
                                    "iterator steps") +
                        ", ";
            // Always told, even when it is zero, unlike the comparison and step counts above it.
            text += CountedNoun(m_p.m_linkWrites, "link written", "links written") + ", ";
            text += counts[EOperation::Copy] > 0
                        ? CountedNoun(counts[EOperation::Copy], "element copied", "elements copied")
                        : CString("no element copied or moved");
            text += " (guarantee: " + m_guarantee + ")";
            Narrate(text, ESentence::Call, EEventKind::CallEnd);
        }
        CloseCall();
        m_p.ClearCaption();
    }
    CMemberCall(const CMemberCall&) = delete;
    CMemberCall& operator=(const CMemberCall&) = delete;

    int N() const { return m_n; }

private:
    CListNodes& m_p;
    CString m_call;
    CString m_guarantee;
    int m_n = 0;
    bool m_outermost = false;
};

/// The new node goes before pos: its own two links first, then its neighbours'.
void Hook(CListNodes& p, int node, int pos) {
    // Prev(pos) is still the old predecessor at the next two lines, because pos's own prev link is
    // the last one written.
    p.SetLink(node, ELink::Next, pos);
    p.SetLink(node, ELink::Prev, p.Prev(pos));
    p.SetLink(p.Prev(pos), ELink::Next, node);
    p.SetLink(pos, ELink::Prev, node);
}

void Unhook(CListNodes& p, int node) {
    // Both neighbours are read before any write. The node's own links are left as they were.
    const int next = p.Next(node);
    const int prev = p.Prev(node);
    p.SetLink(prev, ELink::Next, next);
    p.SetLink(next, ELink::Prev, prev);
}

/// Moves [first, last) before pos with six pointer writes, wherever the nodes were.
void Transfer(CListNodes& p, int pos, int first, int last) {
    // Next links are written first, while every prev link still holds its old value. tmp keeps
    // Prev(pos) before it is overwritten. For example, with H a b c, Transfer(H, a, b) writes
    // a.next=H, H.next=b, c.next=a, H.prev=a, b.prev=H and a.prev=c, giving H b c a. When pos ==
    // last the range already stands before pos.
    if (pos == last)
        return;
    p.SetLink(p.Prev(last), ELink::Next, pos);
    p.SetLink(p.Prev(first), ELink::Next, last);
    p.SetLink(p.Prev(pos), ELink::Next, first);
    const int tmp = p.Prev(pos);
    p.SetLink(pos, ELink::Prev, p.Prev(last));
    p.SetLink(last, ELink::Prev, p.Prev(first));
    p.SetLink(first, ELink::Prev, tmp);
}

/// A stage of the sort, told and shown in the caption of the overlay it opens.
void Say(CListNodes& p, const CString& text) {
    // Caption opens a new overlay, so each stage of the sort gets a picture of its own.
    Narrate(text);
    p.Caption(text);
}

bool Empty(const CListNodes& p, int header) {
    // A doubly linked header whose next is itself has no nodes; AddList makes a new header that
    // way.
    return p.Next(header) == header;
}

/// The two headers exchange their chains, as the library's node swap does.
void SwapHeaders(CListNodes& p, int x, int y) {
    // adopt copies from's chain ends into to, then points those end nodes back at to, reading the
    // links it has just written.
    const auto adopt = [&p](int to, int from) {
        p.SetLink(to, ELink::Next, p.Next(from));
        p.SetLink(to, ELink::Prev, p.Prev(from));
        p.SetLink(p.Prev(to), ELink::Next, to);
        p.SetLink(p.Next(to), ELink::Prev, to);
    };
    if (!Empty(p, x) && !Empty(p, y)) {
        // x's ends are saved because adopt overwrites them before y takes them.
        const int xNext = p.Next(x);
        const int xPrev = p.Prev(x);
        adopt(x, y);
        p.SetLink(y, ELink::Next, xNext);
        p.SetLink(y, ELink::Prev, xPrev);
        p.SetLink(p.Prev(y), ELink::Next, y);
        p.SetLink(p.Next(y), ELink::Prev, y);
    } else if (!Empty(p, x)) {
        adopt(y, x);
        // The header left without nodes is linked to itself, as an empty list's header is. When
        // both lists are empty, nothing is written.
        p.SetLink(x, ELink::Prev, x);
        p.SetLink(x, ELink::Next, x);
    } else if (!Empty(p, y)) {
        adopt(x, y);
        p.SetLink(y, ELink::Prev, y);
        p.SetLink(y, ELink::Next, y);
    }
}

/// The merge both list::merge and the sort's buckets run: a node of x goes before the first
/// node of this list it is less than; the rest of x goes at the end.
void MergeNodes(CListNodes& p, int into, int x) {
    // Only a node of x strictly less than one of into moves in front of it, so equal values keep
    // into's node first. For example, into 1 3 and x 2 4: 2 goes before 3, then the tail 4 goes
    // before the header into, which is the end, giving 1 2 3 4.
    int first1 = p.Next(into);
    int first2 = p.Next(x);
    while (first1 != into && first2 != x) {
        if (p.Value(first2) < p.Value(first1)) {
            // Saved first, because Transfer rewrites first2's next.
            const int next = p.Next(first2);
            Transfer(p, first1, first2, next);
            first2 = next;
            // The sort shows each merge as one picture; a member merge, each node it moves.
            if (p.m_linkByLink)
                p.Relayout();
        } else {
            first1 = p.Next(first1);
        }
    }
    if (first2 != x)
        Transfer(p, into, first2, x);
    if (p.m_linkByLink)
        p.Relayout();
}

/// The library's local list of the nodes to destroy, destroyed front to back at the end.
class CToDestroy {
public:
    // The scratch list named to_destroy is a doubly linked list in its own row.
    CToDestroy(CListNodes& p, int row)
        : m_p(p), m_header(p.AddList("to_destroy", row, CListNodes::EKind::Doubly)) {}
    ~CToDestroy() {
        // The next node is read before DestroyNode, so the walk never reads a destroyed node's
        // link.
        int node = m_p.Next(m_header);
        while (node != m_header) {
            const int next = m_p.Next(node);
            m_p.DestroyNode(node);
            node = next;
        }
        m_p.HideList(m_header);
    }
    CToDestroy(const CToDestroy&) = delete;
    CToDestroy& operator=(const CToDestroy&) = delete;

    /// splice( begin( ), list, node ).
    void Take(int node) {
        // Each node taken goes to the front, so to_destroy holds the nodes in reverse order of
        // removal. Both early returns cover a node that already stands first, or just before the
        // first: nothing moves and nothing is counted.
        const int pos = m_p.Next(m_header);
        if (pos == node || pos == m_p.Next(node))
            return;
        Transfer(m_p, pos, node, m_p.Next(node));
        m_p.Relayout();
        ++m_count;
    }
    int Count() const { return m_count; }

private:
    CListNodes& m_p;
    int m_header;
    int m_count = 0;
};

/// The erase itself, inside its member call.
int ListEraseNode(CListNodes& p, int pos) {
    // Read before Unhook, so the node after the erased one is returned.
    const int next = p.Next(pos);
    Unhook(p, pos);
    // Only iterators to the erased node are invalidated: its own links go with it. They
    // dangle while the node still stands, unhooked, so that the learner sees which ones.
    p.InvalidateIterators(pos);
    p.DestroyNode(pos);
    p.Relayout();
    return next;
}

} // namespace

int MakeListOf(CListNodes& p, const CString& name, int row, CListNodes::EKind kind,
               const std::vector<int>& values) {
    // Link by link is switched off, so that all the writes of the build are drawn together by the
    // one Relayout below.
    const int list = p.AddList(name, row, kind);
    const bool linkByLink = p.m_linkByLink;
    p.m_linkByLink = false;
    int last = list;
    for (int value : values) {
        // MakeNode is given this local value and keeps a copy of its own; the local value goes at
        // the end of each pass.
        const CDataValue<int> made(value);
        const int node = p.MakeNode(made, last);
        // A doubly linked row hooks each node before the header, which is a push_back. A singly
        // linked row nulls the new node's next and links the previous last node to it; on the
        // first pass that node is the header. For {1, 2} the result is header→1→2→null.
        if (kind == CListNodes::EKind::Doubly) {
            Hook(p, node, list);
        } else {
            p.SetLink(node, ELink::Next, kNone);
            p.SetLink(last, ELink::Next, node);
        }
        last = node;
    }
    p.Relayout();
    p.m_linkByLink = linkByLink;
    // Zeroed so that building the list is not counted as link writes.
    p.m_linkWrites = 0;
    Narrate(name + " made with " + CountedNoun(int(values.size()), "element", "elements"),
            ESentence::Lifetime);
    return list;
}

int ListInsert(CListNodes& p, int list, int pos, const CDataValue<int>& value) {
    const CMemberCall call(p, list, "insert", "constant");
    // The node is drawn beside pos's predecessor, where Hook puts it.
    const int node = p.MakeNode(value, p.Prev(pos));
    Hook(p, node, pos);
    p.Relayout();
    return node;
}

int ListPushBack(CListNodes& p, int list, const CDataValue<int>& value) {
    const CMemberCall call(p, list, "push_back", "constant");
    const int node = p.MakeNode(value, p.Prev(list));
    Hook(p, node, list);
    p.Relayout();
    return node;
}

int ListPushFront(CListNodes& p, int list, const CDataValue<int>& value) {
    const CMemberCall call(p, list, "push_front", "constant");
    // On an empty list Next(list) is the header itself, so this works as a push_back.
    const int node = p.MakeNode(value, list);
    Hook(p, node, p.Next(list));
    p.Relayout();
    return node;
}

int ListErase(CListNodes& p, int list, int pos) {
    // Watched from before the call opens, so that the question stands before its first
    // sentence.
    const CIteratorWatch watch(p.ListName(list), p.ListName(list) + ".erase at " + p.NameOf(pos),
                               p.IteratorLabels(CListNodes::kWhole),
                               "list::erase destroys one node and relinks its neighbours; no "
                               "other node moves");
    int next = 0;
    {
        // The inner block ends the call (counts told, caption cleared) before the watch tells
        // which iterators dangle.
        const CMemberCall call(p, list, "erase", "constant");
        next = ListEraseNode(p, pos);
    }
    watch.Tell(p.IteratorLabels(CListNodes::kDangling));
    return next;
}

void ListSpliceAll(CListNodes& p, int list, int pos, int other) {
    const CMemberCall call(p, list, "splice", "constant");
    // Otherwise the range [first, other) is every node. Transfer's writes leave other's header
    // linked to itself.
    if (Empty(p, other))
        return;
    Transfer(p, pos, p.Next(other), other);
    p.Relayout();
}

void ListSpliceOne(CListNodes& p, int list, int pos, int other, int i) {
    (void)other;
    const CMemberCall call(p, list, "splice", "constant");
    const int j = p.Next(i);
    // i is already at pos, or already just before it: splicing would change nothing.
    if (pos == i || pos == j)
        return;
    Transfer(p, pos, i, j);
    p.Relayout();
}

void ListSpliceRange(CListNodes& p, int list, int pos, int other, int first, int last) {
    const CMemberCall call(p, list, "splice",
                           other == list ? "constant; libstdc++ still walks the range"
                                         : "linear in the range from another list");
    if (first == last)
        return;
    // size( ) is stored, so the range's length is counted even within one list.
    int n = 0;
    // Each node of the range costs one counted iterator step.
    for (int node = first; node != last; node = p.Next(node)) {
        CountOperation(EOperation::IteratorMove);
        ++n;
    }
    Narrate("libstdc++ counts the range for size( ): " + CountedNoun(n, "node", "nodes"));
    Transfer(p, pos, first, last);
    p.Relayout();
}

int ListRemove(CListNodes& p, int list, int value, int scratchRow) {
    const CMemberCall call(p, list, "remove",
                           CString::Formatted("exactly N = %zu comparisons", p.Size(list)));
    // toDestroy is declared after call, so it is destroyed first: the gathered nodes go before the
    // closing counts are told.
    CToDestroy toDestroy(p, scratchRow);
    int first = p.Next(list);
    while (first != list) {
        // Saved before Take can move first into to_destroy.
        const int next = p.Next(first);
        if (p.Value(first) == value)
            toDestroy.Take(first);
        first = next;
    }
    return toDestroy.Count();
}

int ListRemoveIf(CListNodes& p, int list, bool (*pred)(int), int scratchRow) {
    const CMemberCall call(
        p, list, "remove_if",
        CString::Formatted("exactly N = %zu applications of the predicate", p.Size(list)));
    CToDestroy toDestroy(p, scratchRow);
    int first = p.Next(list);
    while (first != list) {
        const int next = p.Next(first);
        const CDataValue<int>& value = p.Value(first);
        // Each application of pred is counted as a comparison, then asked as a question marked on
        // the value where it is drawn.
        CountOperation(EOperation::Comparison);
        const bool answer = pred(value.m_value);
        NarrateQuestion(
            PredicateSentence(CString(), value.Spoken(), answer), ESentence::Predicate,
            CQuestion{value.Where(), RECT{}, PredicateMark(CString(), value.Label(), answer)});
        if (answer)
            toDestroy.Take(first);
        first = next;
    }
    return toDestroy.Count();
}

int ListUnique(CListNodes& p, int list, int scratchRow) {
    // n is taken before the call opens. n ? n - 1 : 0 keeps an empty list from wrapping the
    // unsigned count.
    const std::size_t n = p.Size(list);
    const CMemberCall call(p, list, "unique",
                           CString::Formatted("exactly N - 1 = %zu comparisons", n ? n - 1 : 0));
    int first = p.Next(list);
    if (first == list)
        return 0;
    // Made only after the empty check, so an empty list draws no scratch row.
    CToDestroy toDestroy(p, scratchRow);
    int next = first;
    // first is the last node kept. Each candidate is the node after it, so a run is compared
    // against its first node. For 1 1 1 2 this gives three comparisons and two nodes removed.
    while ((next = p.Next(next)) != list) {
        if (p.Value(first) == p.Value(next))
            toDestroy.Take(next);
        else
            first = next;
        next = first;
    }
    return toDestroy.Count();
}

void ListMerge(CListNodes& p, int list, int other) {
    const std::size_t n = p.Size(list) + p.Size(other);
    const CMemberCall call(
        p, list, "merge", CString::Formatted("at most N + M - 1 = %zu comparisons", n ? n - 1 : 0));
    // Merging a list into itself changes nothing.
    if (list == other)
        return;
    MergeNodes(p, list, other);
}

void ListReverse(CListNodes& p, int list) {
    const CMemberCall call(p, list, "reverse", "linear");
    int node = list;
    // The header is handled first, and a node's next and prev are swapped. Prev(node) then gives
    // its old next, so the walk still goes forward. An empty header swaps with itself and the loop
    // ends.
    do {
        const int next = p.Next(node);
        const int prev = p.Prev(node);
        p.SetLink(node, ELink::Next, prev);
        p.SetLink(node, ELink::Prev, next);
        node = p.Prev(node);
    } while (node != list);
    p.Relayout();
}

void ListSort(CListNodes& p, int list, int scratchRow) {
    const std::size_t size = p.Size(list);
    // For 0 or 1 elements the guarantee given is 0.
    const double nLogN = size > 1 ? double(size) * std::log2(double(size)) : 0.0;
    const CMemberCall call(
        p, list, "sort", "about N log2 N = " + NarratedNumber(std::round(nLogN)) + " comparisons");
    if (Empty(p, list) || p.Next(p.Next(list)) == list)
        return;
    // The sort relinks whole runs at a time: its pictures are the node taken into carry and
    // the buckets once that node has found its place, each stage told and captioned on the
    // way; the comparisons mark the nodes where the last picture drew them.
    const bool linkByLink = p.m_linkByLink;
    p.m_linkByLink = false;
    const int carry = p.AddList("carry", scratchRow, CListNodes::EKind::Doubly);
    std::vector<int> tmp;
    // Buckets are added only on demand. Each index asked for is at most tmp.size(), because
    // bucket(fill) is reached at the swap below before fill grows.
    const auto bucket = [&](std::size_t k) {
        if (k == tmp.size())
            tmp.push_back(p.AddList(CString::Formatted("tmp[%zu]", k), scratchRow + 1 + int(k),
                                    CListNodes::EKind::Doubly));
        return tmp[k];
    };
    std::size_t fill = 0;
    do {
        Say(p, "carry takes the first node of " + p.ListName(list));
        // Moves the single first node of the list into carry.
        Transfer(p, carry, p.Next(list), p.Next(p.Next(list)));
        p.Relayout();
        std::size_t counter = 0;
        // carry is merged into each non-empty bucket from tmp[0] upward and then takes the
        // bucket's nodes, stopping at the first empty bucket. For 3 1 2 the passes leave
        // tmp[0]=[3], then tmp[1]=[1 3], then tmp[0]=[2].
        for (; counter != fill && !Empty(p, bucket(counter)); ++counter) {
            Say(p, p.ListName(bucket(counter)) + ".merge( carry )");
            MergeNodes(p, bucket(counter), carry);
            Say(p, "carry.swap( " + p.ListName(bucket(counter)) + " )");
            SwapHeaders(p, carry, bucket(counter));
        }
        Say(p, "carry.swap( " + p.ListName(bucket(counter)) + " )");
        SwapHeaders(p, carry, bucket(counter));
        p.Relayout();
        if (counter == fill)
            ++fill;
    } while (!Empty(p, list));
    // Each bucket is merged into the next one up, so tmp[fill - 1] ends with every node. For 3 1 2
    // this gives [1 2 3].
    for (std::size_t counter = 1; counter < fill; ++counter) {
        Say(p, p.ListName(tmp[counter]) + ".merge( " + p.ListName(tmp[counter - 1]) + " )");
        MergeNodes(p, tmp[counter], tmp[counter - 1]);
        p.Relayout();
    }
    Say(p, p.ListName(tmp[fill - 1]) + ".swap( " + p.ListName(list) + " )");
    SwapHeaders(p, tmp[fill - 1], list);
    p.Relayout();
    // By now every bucket and carry is empty, as HideList requires.
    for (auto k = tmp.rbegin(); k != tmp.rend(); ++k)
        p.HideList(*k);
    p.HideList(carry);
    p.m_linkByLink = linkByLink;
}

int ForwardInsertAfter(CListNodes& p, int list, int pos, const CDataValue<int>& value) {
    const CMemberCall call(p, list, "insert_after", "constant");
    const int node = p.MakeNode(value, pos);
    // The node's next is written first, while pos's next still names the old successor.
    p.SetLink(node, ELink::Next, p.Next(pos));
    p.SetLink(pos, ELink::Next, node);
    p.Relayout();
    return node;
}

int ForwardPushFront(CListNodes& p, int list, const CDataValue<int>& value) {
    const CMemberCall call(p, list, "push_front", "constant");
    const int node = p.MakeNode(value, list);
    p.SetLink(node, ELink::Next, p.Next(list));
    p.SetLink(list, ELink::Next, node);
    p.Relayout();
    return node;
}

int ForwardEraseAfter(CListNodes& p, int list, int pos) {
    const CMemberCall call(p, list, "erase_after", "constant");
    const int node = p.Next(pos);
    // One write unlinks the node. The value returned is read after it, so it is kNone at the end.
    p.SetLink(pos, ELink::Next, p.Next(node));
    p.DestroyNode(node);
    p.Relayout();
    return p.Next(pos);
}

void ForwardSpliceAfter(CListNodes& p, int list, int pos, int other) {
    const CMemberCall call(p, list, "splice_after", "linear in the size of the other list");
    // The last node of the other list is found by walking it: a singly linked list cannot
    // step back from its end.
    int end = other;
    // The walk from the header stops at the last node, one counted step per node. For an empty
    // list end stays at the header.
    while (end != kNone && p.Next(end) != kNone) {
        CountOperation(EOperation::IteratorMove);
        end = p.Next(end);
    }
    if (end == other)
        return;
    // For other H→x→y and pos p→q the three writes give H→null, y→q and p→x, so the result is p x
    // y q.
    const int keep = p.Next(other);
    p.SetLink(other, ELink::Next, p.Next(end));
    p.SetLink(end, ELink::Next, p.Next(pos));
    p.SetLink(pos, ELink::Next, keep);
    p.Relayout();
}
