/*
 * Replays, comparison by comparison, how the library's red-black tree behind set and map runs on
 * int keys. Each comparison, link walk, new node, recolouring, rotation, unlink and freed node
 * becomes a CRbEvent that carries a copy of every node after it. Nodes live in one vector and are
 * addressed by index. The header's parent link holds the root, and its left and right links hold
 * the leftmost and rightmost nodes. Each public call starts a fresh CRbCall and passes it through
 * the private descents, iterator steps and rebalancing; these set the call's result node, second
 * node, count and insertion flag. Removed nodes stay in the vector marked not live, so indices in
 * earlier snapshots keep their meaning.
 */
#include "model/rbtree.h"

#include <utility>

// Counts only Compare events, which is the number of less-than questions the call asked; steps,
// recolourings and rotations do not count.
int CRbCall::Comparisons() const {
    int n = 0;
    for (const CRbEvent& e : m_events)
        n += e.m_kind == ERbEventKind::Compare ? 1 : 0;
    return n;
}

namespace {

/// Which operand of a comparison the node's key is.
constexpr bool kNodeFirst = true;
// With kKeyFirst a comparison asks whether key < node's key, and with kNodeFirst whether node's
// key < key. Only less-than is ever asked, so equal keys show as two false answers.
constexpr bool kKeyFirst = false;

} // namespace

CRbTree::CRbTree(ERbKeys keys) : m_keys(keys) {
    Clear();
}

void CRbTree::Clear() {
    // Leaves only the header, with both side links pointing at itself, so Leftmost() and
    // Rightmost() name the header in an empty tree.
    m_nodes.assign(1, CRbNode{});
    // The library's header is red, which is how -- tells end() from the root.
    At(kRbHeader).m_left = kRbHeader;
    At(kRbHeader).m_right = kRbHeader;
    m_size = 0;
}

void CRbTree::Record(CRbCall& call, CRbEvent event) const {
    // Each event stores a full copy of the node vector taken after the change it describes, so a
    // call's memory grows with its event count times the node count.
    event.m_after = m_nodes;
    call.m_events.push_back(std::move(event));
}

bool CRbTree::Less(CRbCall& call, int node, int key, bool nodeFirst) const {
    CRbEvent e;
    e.m_kind = ERbEventKind::Compare;
    e.m_node = node;
    e.m_lhs = nodeFirst ? Node(node).m_key : key;
    e.m_rhs = nodeFirst ? key : Node(node).m_key;
    e.m_answer = e.m_lhs < e.m_rhs;
    e.m_nodeFirst = nodeFirst;
    Record(call, e);
    return e.m_answer;
}

namespace {

/// A walk along a link; a descent says which way it went, which a null link cannot tell.
CRbEvent StepEvent(int from, int to, ERbSide side = ERbSide::Right) {
    CRbEvent e;
    e.m_kind = ERbEventKind::Step;
    e.m_node = from;
    e.m_other = to;
    e.m_side = side;
    return e;
}

ERbSide Way(bool left) {
    return left ? ERbSide::Left : ERbSide::Right;
}

} // namespace

// x must be a real node; the walk stops at the first null left link.
int RbMinimum(const std::vector<CRbNode>& nodes, int x) {
    while (nodes[std::size_t(x)].m_left != kRbNull)
        x = nodes[std::size_t(x)].m_left;
    return x;
}

int RbMaximum(const std::vector<CRbNode>& nodes, int x) {
    while (nodes[std::size_t(x)].m_right != kRbNull)
        x = nodes[std::size_t(x)].m_right;
    return x;
}

// Counts parent links from x up to the root: the root gives 0 and its children 1; the header and
// null also give 0.
int RbDepth(const std::vector<CRbNode>& nodes, int x) {
    int depth = 0;
    const int root = nodes[kRbHeader].m_parent;
    while (x != root && x != kRbNull && x != kRbHeader) {
        x = nodes[std::size_t(x)].m_parent;
        ++depth;
    }
    return depth;
}

// ---------------------------------------------------------------------------------------------
// Descents

CRbTree::CPos CRbTree::InsertUniquePos(CRbCall& call, int key) const {
    // Descends left when key < node and right otherwise, recording each comparison and then the
    // step it caused; goesLeft remembers the last step's direction.
    int x = Root();
    int y = kRbHeader;
    bool goesLeft = true;
    while (x != kRbNull) {
        y = x;
        goesLeft = Less(call, x, key, kKeyFirst);
        x = goesLeft ? Node(x).m_left : Node(x).m_right;
        Record(call, StepEvent(y, x, Way(goesLeft)));
    }
    // The key is new unless the node before the place found holds it; that one further
    // comparison is the price of keeping a single less-than.
    int j = y;
    // A key smaller than everything ends left of the leftmost node, which has no predecessor to
    // check, so no further comparison is made.
    if (goesLeft) {
        if (j == Leftmost())
            return {x, y};
        j = Decrement(&call, j);
    }
    // If the predecessor j is less than key, the key is new and {x, y} places it under y.
    // Otherwise j holds the key, and {j, kRbNull} names that node; the null parent tells callers
    // nothing is to be inserted.
    if (Less(call, j, key, kNodeFirst))
        return {x, y};
    return {j, kRbNull};
}

CRbTree::CPos CRbTree::InsertEqualPos(CRbCall& call, int key) const {
    int x = Root();
    int y = kRbHeader;
    while (x != kRbNull) {
        y = x;
        const int from = x;
        // Only key < node turns left, so an equal key goes right and a duplicate lands after its
        // equals.
        const bool left = Less(call, x, key, kKeyFirst);
        x = left ? Node(x).m_left : Node(x).m_right;
        Record(call, StepEvent(from, x, Way(left)));
    }
    return {x, y};
}

CRbTree::CPos CRbTree::InsertHintUniquePos(CRbCall& call, int hint, int key) const {
    // The hint is end(). A key above the rightmost node is appended under it after one comparison;
    // anything else falls back to the full descent.
    if (hint == kRbHeader) {
        if (m_size > 0 && Less(call, Rightmost(), key, kNodeFirst))
            return {kRbNull, Rightmost()};
        return InsertUniquePos(call, key);
    }
    // The key lies before the hint and fits after the predecessor. It goes right of the
    // predecessor if that link is free; otherwise the hint has no left child and takes it there,
    // since a non-null first member makes InsertAt link on the left.
    if (Less(call, hint, key, kKeyFirst)) {
        if (hint == Leftmost())
            return {Leftmost(), Leftmost()};
        const int before = Decrement(&call, hint);
        if (Less(call, before, key, kNodeFirst)) {
            if (Node(before).m_right == kRbNull)
                return {kRbNull, before};
            return {hint, hint};
        }
        return InsertUniquePos(call, key);
    }
    // The key lies after the hint, which is the same case one step forward: right of the hint if
    // that link is free, else left of the successor.
    if (Less(call, hint, key, kNodeFirst)) {
        if (hint == Rightmost())
            return {kRbNull, Rightmost()};
        const int after = Increment(&call, hint);
        if (Less(call, after, key, kKeyFirst)) {
            if (Node(hint).m_right == kRbNull)
                return {kRbNull, hint};
            return {after, after};
        }
        return InsertUniquePos(call, key);
    }
    // Neither comparison was true, so the hint holds the key and is returned with a null parent.
    return {hint, kRbNull};
}

// y carries the last node whose key is not less than key, starting at the header for end(), and
// each such node sends the walk left to look for an earlier one. With keys 10, 20 and 30, key 20
// returns the 20 node and key 35 the header.
int CRbTree::LowerBoundFrom(CRbCall& call, int x, int y, int key) const {
    while (x != kRbNull) {
        const int from = x;
        if (!Less(call, x, key, kNodeFirst)) {
            y = x;
            x = Node(x).m_left;
            Record(call, StepEvent(from, x, ERbSide::Left));
        } else {
            x = Node(x).m_right;
            Record(call, StepEvent(from, x, ERbSide::Right));
        }
    }
    return y;
}

// The same walk with key < node as the test, so it yields the first node strictly greater than
// key.
int CRbTree::UpperBoundFrom(CRbCall& call, int x, int y, int key) const {
    while (x != kRbNull) {
        const int from = x;
        if (Less(call, x, key, kKeyFirst)) {
            y = x;
            x = Node(x).m_left;
            Record(call, StepEvent(from, x, ERbSide::Left));
        } else {
            x = Node(x).m_right;
            Record(call, StepEvent(from, x, ERbSide::Right));
        }
    }
    return y;
}

// Walks once while the key lies wholly on one side, and splits into the two bound searches at the
// first node equal to key. With no equal node both ends are y, an empty range at the place the key
// would go.
void CRbTree::EqualRangeInto(CRbCall& call, int key) const {
    int x = Root();
    int y = kRbHeader;
    while (x != kRbNull) {
        const int from = x;
        if (Less(call, x, key, kNodeFirst)) {
            x = Node(x).m_right;
            Record(call, StepEvent(from, x, ERbSide::Right));
        } else if (Less(call, x, key, kKeyFirst)) {
            y = x;
            x = Node(x).m_left;
            Record(call, StepEvent(from, x, ERbSide::Left));
        } else {
            // An equal key splits the search: the lower bound lies in its left subtree (or
            // is this node), the upper bound in its right one.
            const int upperX = Node(x).m_right;
            const int upperY = y;
            y = x;
            x = Node(x).m_left;
            Record(call, StepEvent(from, x, ERbSide::Left));
            // g++ evaluates the two arguments of the pair it returns right to left: the
            // upper bound is searched first.
            call.m_second = UpperBoundFrom(call, upperX, upperY, key);
            call.m_result = LowerBoundFrom(call, x, y, key);
            return;
        }
    }
    call.m_result = y;
    call.m_second = y;
}

CRbCall CRbTree::Find(int key) const {
    CRbCall call;
    const int j = LowerBoundFrom(call, Root(), kRbHeader, key);
    // The lower bound holds the key only if the key is not less than it; otherwise, or at end(),
    // the answer is the header and the count 0.
    call.m_result = (j == kRbHeader || Less(call, j, key, kKeyFirst)) ? kRbHeader : j;
    call.m_count = call.m_result == kRbHeader ? 0 : 1;
    return call;
}

CRbCall CRbTree::LowerBound(int key) const {
    CRbCall call;
    call.m_result = LowerBoundFrom(call, Root(), kRbHeader, key);
    return call;
}

CRbCall CRbTree::UpperBound(int key) const {
    CRbCall call;
    call.m_result = UpperBoundFrom(call, Root(), kRbHeader, key);
    return call;
}

CRbCall CRbTree::EqualRange(int key) const {
    CRbCall call;
    EqualRangeInto(call, key);
    return call;
}

CRbCall CRbTree::Count(int key) const {
    if (m_keys == ERbKeys::Unique)
        return Find(key);
    CRbCall call;
    EqualRangeInto(call, key);
    // A multi-key tree counts by stepping from the range's first node to its end, so every step
    // appears among the events.
    for (int i = call.m_result; i != call.m_second; i = Increment(&call, i))
        ++call.m_count;
    return call;
}

// ---------------------------------------------------------------------------------------------
// Iterator steps

void CRbTree::Walk(CRbCall* call, int from, int to) const {
    if (call)
        Record(*call, StepEvent(from, to));
}

// Follows the side link from x until it is null and returns the last node reached.
int CRbTree::WalkDown(CRbCall* call, int x, ERbSide side) const {
    while (Child(x, side) != kRbNull) {
        Walk(call, x, Child(x, side));
        x = Child(x, side);
    }
    return x;
}

// Goes up at least once, then keeps climbing while x is the side child of its parent. Returns the
// last child and the parent where the climb stopped.
std::pair<int, int> CRbTree::ClimbWhile(CRbCall* call, int x, ERbSide side) const {
    int y = Node(x).m_parent;
    Walk(call, x, y);
    while (x == Child(y, side)) {
        x = y;
        y = Node(y).m_parent;
        Walk(call, x, y);
    }
    return {x, y};
}

int CRbTree::Increment(CRbCall* call, int x) const {
    if (Node(x).m_right != kRbNull) {
        Walk(call, x, Node(x).m_right);
        return WalkDown(call, Node(x).m_right, ERbSide::Left);
    }
    // With one node r: r has no right child, so the climb goes to the header, whose right link is
    // r, then climbs to r and stops because r's right link is null. The header's right link equals
    // r, so the header (end()) is returned.
    const auto [from, to] = ClimbWhile(call, x, ERbSide::Right);
    // From the rightmost node the climb passes the root up to the header, whose parent is
    // the root again: then the header, where the climb stands, is the answer.
    return Node(from).m_right == to ? from : to;
}

int CRbTree::Decrement(CRbCall* call, int x) const {
    // The header is the one red node whose grandparent is itself.
    if (Node(x).m_colour == ERbColour::Red && Node(x).m_parent != kRbNull &&
        Node(Node(x).m_parent).m_parent == x) {
        // Stepping back from end() gives the rightmost node, read from the header's right link.
        Walk(call, x, Node(x).m_right);
        return Node(x).m_right;
    }
    if (Node(x).m_left != kRbNull) {
        Walk(call, x, Node(x).m_left);
        return WalkDown(call, Node(x).m_left, ERbSide::Right);
    }
    // With no left child the answer is the parent reached after the last climb from a left child.
    return ClimbWhile(call, x, ERbSide::Left).second;
}

CRbCall CRbTree::Next(int node) const {
    CRbCall call;
    call.m_result = Increment(&call, node);
    return call;
}

CRbCall CRbTree::Prev(int node) const {
    CRbCall call;
    call.m_result = Decrement(&call, node);
    return call;
}

// ---------------------------------------------------------------------------------------------
// Insertion

void CRbTree::Paint(CRbCall& call, int node, ERbColour colour) {
    // Records a Recolour event on every call, even when the node already had that colour.
    At(node).m_colour = colour;
    CRbEvent e;
    e.m_kind = ERbEventKind::Recolour;
    e.m_node = node;
    e.m_colour = colour;
    Record(call, e);
}

namespace {

ERbSide Opposite(ERbSide side) {
    return side == ERbSide::Left ? ERbSide::Right : ERbSide::Left;
}

} // namespace

int CRbTree::Child(int node, ERbSide side) const {
    return side == ERbSide::Left ? Node(node).m_left : Node(node).m_right;
}

int& CRbTree::ChildRef(int node, ERbSide side) {
    return side == ERbSide::Left ? At(node).m_left : At(node).m_right;
}

bool CRbTree::IsBlack(int node) const {
    return node == kRbNull || Node(node).m_colour == ERbColour::Black;
}

// Rotate(x, Left) lifts x's right child y above x and hands y's left subtree to x; Right is the
// mirror. If x was the root, the header's parent link moves to y.
void CRbTree::Rotate(CRbCall& call, int x, ERbSide side) {
    const ERbSide other = Opposite(side);
    const int y = Child(x, other);
    ChildRef(x, other) = Child(y, side);
    if (Child(y, side) != kRbNull)
        At(Child(y, side)).m_parent = x;
    At(y).m_parent = Node(x).m_parent;
    if (x == Root())
        At(kRbHeader).m_parent = y;
    else if (x == Child(Node(x).m_parent, side))
        ChildRef(Node(x).m_parent, side) = y;
    else
        ChildRef(Node(x).m_parent, other) = y;
    ChildRef(y, side) = x;
    At(x).m_parent = y;
    CRbEvent e;
    e.m_kind = side == ERbSide::Left ? ERbEventKind::RotateLeft : ERbEventKind::RotateRight;
    e.m_node = x;
    e.m_other = y;
    Record(call, e);
}

int CRbTree::InsertAt(CRbCall& call, CPos pos, int key, int mapped) {
    // The new node goes left when the position's first member is non-null (a hint position), when
    // it sits under the header, or when key < parent. Only the last case costs a comparison.
    const bool insertLeft =
        pos.m_x != kRbNull || pos.m_parent == kRbHeader || Less(call, pos.m_parent, key, kKeyFirst);
    // The new index is the vector's size, so indices only grow and are never reused.
    const int z = int(m_nodes.size());
    m_nodes.push_back(CRbNode{key, mapped});
    CRbEvent made;
    made.m_kind = ERbEventKind::Create;
    made.m_node = z;
    made.m_lhs = key;
    made.m_rhs = mapped;
    Record(call, made);
    InsertAndRebalance(call, insertLeft, z, pos.m_parent);
    ++m_size;
    call.m_inserted = true;
    call.m_count = 1;
    return z;
}

void CRbTree::InsertAndRebalance(CRbCall& call, bool insertLeft, int x, int p) {
    At(x).m_parent = p;
    At(x).m_left = kRbNull;
    At(x).m_right = kRbNull;
    At(x).m_colour = ERbColour::Red;
    if (insertLeft) {
        // The first node goes left of the header, which makes it the leftmost too.
        At(p).m_left = x;
        // Linked under the header, the node becomes the root and both leftmost and rightmost; the
        // header's left link was set just above.
        if (p == kRbHeader) {
            At(kRbHeader).m_parent = x;
            At(kRbHeader).m_right = x;
        } else if (p == Leftmost()) {
            At(kRbHeader).m_left = x;
        }
    } else {
        At(p).m_right = x;
        if (p == Rightmost())
            At(kRbHeader).m_right = x;
    }
    CRbEvent linked;
    linked.m_kind = ERbEventKind::Link;
    linked.m_node = x;
    linked.m_other = p;
    linked.m_side = insertLeft ? ERbSide::Left : ERbSide::Right;
    Record(call, linked);
    Rebalance(call, x);
}

void CRbTree::Rebalance(CRbCall& call, int x) {
    // Runs while x's parent is red. side is the parent's side of the grandparent, and the uncle is
    // the grandparent's other child.
    while (x != Root() && Node(Node(x).m_parent).m_colour == ERbColour::Red) {
        const int parent = Node(x).m_parent;
        const int grand = Node(parent).m_parent;
        const ERbSide side = parent == Node(grand).m_left ? ERbSide::Left : ERbSide::Right;
        const int uncle = Child(grand, Opposite(side));
        if (!IsBlack(uncle)) {
            // A red uncle: the colours move up and the grandparent may now clash above.
            Paint(call, parent, ERbColour::Black);
            Paint(call, uncle, ERbColour::Black);
            Paint(call, grand, ERbColour::Red);
            x = grand;
            continue;
        }
        // An inner child first turns outer, then the grandparent turns away from it.
        if (x == Child(parent, Opposite(side))) {
            x = parent;
            Rotate(call, x, side);
        }
        Paint(call, Node(x).m_parent, ERbColour::Black);
        Paint(call, grand, ERbColour::Red);
        Rotate(call, grand, Opposite(side));
    }
    // The library paints the root black every time; only a change is an event.
    if (Node(Root()).m_colour != ERbColour::Black)
        Paint(call, Root(), ERbColour::Black);
}

CRbCall CRbTree::Insert(int key, int mapped) {
    CRbCall call;
    if (m_keys == ERbKeys::Equal) {
        call.m_result = InsertAt(call, InsertEqualPos(call, key), key, mapped);
        return call;
    }
    const CPos pos = InsertUniquePos(call, key);
    // A unique tree stops at an existing key and returns that node without setting the insertion
    // flag or the count.
    if (pos.m_parent == kRbNull) {
        call.m_result = pos.m_x;
        return call;
    }
    call.m_result = InsertAt(call, pos, key, mapped);
    return call;
}

CRbCall CRbTree::Subscript(int key) {
    CRbCall call;
    // Follows a map subscript: a lower-bound search, then, if the key is missing, an insertion
    // hinted by that bound with mapped value 0. A miss therefore repeats comparisons the search
    // already made.
    const int i = LowerBoundFrom(call, Root(), kRbHeader, key);
    if (i != kRbHeader && !Less(call, i, key, kKeyFirst)) {
        call.m_result = i;
        return call;
    }
    const CPos pos = InsertHintUniquePos(call, i, key);
    if (pos.m_parent == kRbNull) {
        call.m_result = pos.m_x;
        return call;
    }
    call.m_result = InsertAt(call, pos, key, 0);
    return call;
}

// ---------------------------------------------------------------------------------------------
// Erasure

void CRbTree::DestroySubtree(CRbCall& call, int x) {
    // Right subtrees by recursion, left spines by the loop, as the library frees them.
    while (x != kRbNull) {
        DestroySubtree(call, Node(x).m_right);
        const int left = Node(x).m_left;
        // Nodes are only marked not live, and they stay in the vector under their index.
        At(x).m_live = false;
        CRbEvent e;
        e.m_kind = ERbEventKind::Destroy;
        e.m_node = x;
        Record(call, e);
        x = left;
    }
}

CRbCall CRbTree::Erase(int key) {
    CRbCall call;
    EqualRangeInto(call, key);
    const std::size_t before = m_size;
    // The range starts at the leftmost node and ends at end() only when every node matches; then
    // the whole tree is destroyed at once. On an empty tree both ends are the header and nothing
    // is recorded, which is why the last event is checked before its snapshot is replaced.
    if (call.m_result == Leftmost() && call.m_second == kRbHeader) {
        DestroySubtree(call, Root());
        // Copies the nodes, all now marked dead, before Clear shrinks the vector to the header
        // alone.
        const std::vector<CRbNode> dead = m_nodes;
        Clear();
        // The dead nodes keep their indices.
        m_nodes.insert(m_nodes.end(), dead.begin() + 1, dead.end());
        // The header is reset after the last node is freed; the last picture shows it so.
        if (!call.m_events.empty())
            call.m_events.back().m_after = m_nodes;
    } else {
        for (int i = call.m_result; i != call.m_second;) {
            // The successor is found before the node is unlinked, because unlinking clears its
            // links.
            const int next = Increment(&call, i);
            RebalanceForErase(call, i);
            --m_size;
            i = next;
        }
    }
    // Counts the nodes removed, zero when no key matched; the result becomes the node after the
    // range.
    call.m_count = before - m_size;
    call.m_result = call.m_second;
    return call;
}

CRbCall CRbTree::EraseAt(int node) {
    CRbCall call;
    // The successor is read before unlinking and is the returned iterator.
    call.m_result = Increment(&call, node);
    RebalanceForErase(call, node);
    --m_size;
    call.m_count = 1;
    return call;
}

void CRbTree::RebalanceForErase(CRbCall& call, int z) {
    int y = z;
    int x = kRbNull;
    int xParent = kRbNull;
    // With two children, the in-order successor (the leftmost node of the right subtree) moves
    // into z's place. Otherwise z is spliced out and its one child, or null, takes its place.
    const bool bySuccessor = Node(z).m_left != kRbNull && Node(z).m_right != kRbNull;
    if (Node(y).m_left == kRbNull) {
        x = Node(y).m_right;
    } else if (Node(y).m_right == kRbNull) {
        x = Node(y).m_left;
    } else {
        y = RbMinimum(m_nodes, Node(y).m_right);
        x = Node(y).m_right;
    }
    if (y != z) {
        // The successor y takes z's place, links and colour; z's old colour is what leaves.
        At(Node(z).m_left).m_parent = y;
        At(y).m_left = Node(z).m_left;
        // A successor deeper than z's right child first leaves its spot to its own right child,
        // then adopts z's right subtree. When the successor is z's right child, it keeps its right
        // subtree and becomes x's parent.
        if (y != Node(z).m_right) {
            xParent = Node(y).m_parent;
            if (x != kRbNull)
                At(x).m_parent = Node(y).m_parent;
            At(Node(y).m_parent).m_left = x;
            At(y).m_right = Node(z).m_right;
            At(Node(z).m_right).m_parent = y;
        } else {
            xParent = y;
        }
        if (Root() == z)
            At(kRbHeader).m_parent = y;
        else if (Node(Node(z).m_parent).m_left == z)
            At(Node(z).m_parent).m_left = y;
        else
            At(Node(z).m_parent).m_right = y;
        At(y).m_parent = Node(z).m_parent;
        std::swap(At(y).m_colour, At(z).m_colour);
        std::swap(y, z);
        // From here y is the node that goes (z) and z the successor in its place.
    } else {
        xParent = Node(y).m_parent;
        if (x != kRbNull)
            At(x).m_parent = Node(y).m_parent;
        if (Root() == z)
            At(kRbHeader).m_parent = x;
        else if (Node(Node(z).m_parent).m_left == z)
            At(Node(z).m_parent).m_left = x;
        else
            At(Node(z).m_parent).m_right = x;
        // Only in the splice case can z be an end node. The new leftmost is z's parent when z had
        // no right child, else the minimum under x, its right child.
        if (Leftmost() == z)
            At(kRbHeader).m_left =
                Node(z).m_right == kRbNull ? Node(z).m_parent : RbMinimum(m_nodes, x);
        if (Rightmost() == z)
            At(kRbHeader).m_right =
                Node(z).m_left == kRbNull ? Node(z).m_parent : RbMaximum(m_nodes, x);
    }
    // y is the node leaving; the node in its place is z when they were swapped, else x.
    const int leaving = y;
    // After the swap, leaving is the original z and the successor replaces it; in the splice case
    // the replacement is x, which may be null.
    const int replacement = leaving == z ? x : z;
    At(leaving).m_parent = kRbNull;
    At(leaving).m_left = kRbNull;
    At(leaving).m_right = kRbNull;
    At(leaving).m_live = false;
    CRbEvent unlinked;
    unlinked.m_kind = ERbEventKind::Unlink;
    unlinked.m_node = leaving;
    unlinked.m_other = replacement;
    unlinked.m_answer = bySuccessor;
    Record(call, unlinked);

    // Reads the colour the leaving node carries now, which is the successor's former colour when
    // they were swapped. Removing a red node changes no black count.
    if (Node(leaving).m_colour != ERbColour::Red) {
        // A black node left: x's side is one black short until a recolouring or rotation
        // below makes it up, or the shortage climbs to the root.
        while (x != Root() && IsBlack(x)) {
            // w, x's sibling, stands on the far side.
            const ERbSide near = x == Node(xParent).m_left ? ERbSide::Left : ERbSide::Right;
            const ERbSide far = Opposite(near);
            int w = Child(xParent, far);
            // A red sibling is recoloured and rotated toward x, so x gets a black sibling.
            if (!IsBlack(w)) {
                Paint(call, w, ERbColour::Black);
                Paint(call, xParent, ERbColour::Red);
                Rotate(call, xParent, near);
                w = Child(xParent, far);
            }
            // Both nephews are black: w turns red and the shortage moves up to the parent.
            if (IsBlack(Child(w, near)) && IsBlack(Child(w, far))) {
                Paint(call, w, ERbColour::Red);
                x = xParent;
                xParent = Node(xParent).m_parent;
                continue;
            }
            // The far nephew is black: rotating w away makes the red near nephew the new far one.
            if (IsBlack(Child(w, far))) {
                Paint(call, Child(w, near), ERbColour::Black);
                Paint(call, w, ERbColour::Red);
                Rotate(call, w, far);
                w = Child(xParent, far);
            }
            // Final case: w takes the parent's colour, the parent and far nephew turn black, and
            // the rotation at xParent ends the shortage.
            Paint(call, w, Node(xParent).m_colour);
            Paint(call, xParent, ERbColour::Black);
            if (Child(w, far) != kRbNull)
                Paint(call, Child(w, far), ERbColour::Black);
            Rotate(call, xParent, near);
            break;
        }
        // A red x, or the root once reached, absorbs the shortage by turning black.
        if (x != kRbNull && Node(x).m_colour != ERbColour::Black)
            Paint(call, x, ERbColour::Black);
    }
    // The Destroy event comes last, after every recolouring and rotation of the fix-up.
    CRbEvent gone;
    gone.m_kind = ERbEventKind::Destroy;
    gone.m_node = leaving;
    Record(call, gone);
}

// ---------------------------------------------------------------------------------------------
// Reading

std::vector<int> CRbTree::InOrder() const {
    std::vector<int> order;
    // An empty tree is checked first because Leftmost() is then the header and the loop would step
    // from end(). Walking with a null call records nothing.
    if (m_size == 0)
        return order;
    for (int i = Leftmost(); i != kRbHeader; i = Increment(nullptr, i))
        order.push_back(i);
    return order;
}

namespace {

// Writes a subtree as "(key+colour left right)", a leaf as just its key and colour, and a null
// link as ".". A black 10 with a red 5 on its left prints "(10B 5R .)".
void AppendShape(const std::vector<CRbNode>& nodes, int x, std::string& text) {
    if (x == kRbNull) {
        text += '.';
        return;
    }
    const CRbNode& n = nodes[std::size_t(x)];
    const std::string self = std::to_string(n.m_key) + (n.m_colour == ERbColour::Red ? "R" : "B");
    if (n.m_left == kRbNull && n.m_right == kRbNull) {
        text += self;
        return;
    }
    text += "(" + self + " ";
    AppendShape(nodes, n.m_left, text);
    text += " ";
    AppendShape(nodes, n.m_right, text);
    text += ")";
}

} // namespace

std::string CRbTree::Shape() const {
    std::string text;
    AppendShape(m_nodes, Root(), text);
    const auto key = [&](int i) {
        return i == kRbHeader ? std::string("end") : std::to_string(Node(i).m_key);
    };
    // An empty tree prints "." with "end" for both ends.
    return text + " leftmost " + key(Leftmost()) + " rightmost " + key(Rightmost());
}

void PrintTo(const CRbEvent& e, std::ostream* os) {
    // The kind's number indexes this list, so the names follow the order of the kinds' values.
    static constexpr const char* kNames[] = {"compare",      "step",     "create",
                                             "link",         "recolour", "rotate-left",
                                             "rotate-right", "unlink",   "destroy"};
    *os << kNames[int(e.m_kind)] << " node " << e.m_node << " other " << e.m_other << " ("
        << e.m_lhs << ", " << e.m_rhs << ") " << (e.m_answer ? "yes" : "no");
}
