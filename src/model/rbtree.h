#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// The red-black tree under set, multiset, map and multimap as g++'s library builds it: the
// same descents with the same comparisons in the same order, the same rebalancing, so that
// the shape, the colours and every comparison asked match the real container's. Nodes are
// kept by index and never reused, so that an index names one node for its whole life (the
// drawing's identity of a circle).

enum class ERbColour { Red, Black };
enum class ERbSide { Left, Right };
/// Whether equal keys are refused (set, map) or kept side by side (multiset, multimap).
enum class ERbKeys { Unique, Equal };

/// One node. Index 0 is the header: its parent is the root, its left the leftmost node and
/// its right the rightmost; it is end(). -1 is a null link.
struct CRbNode {
    int m_key = 0;
    int m_mapped = 0;
    ERbColour m_colour = ERbColour::Red;
    int m_parent = -1;
    int m_left = -1;
    int m_right = -1;
    bool m_live = true;

    friend bool operator==(const CRbNode&, const CRbNode&) = default;
};

inline constexpr int kRbHeader = 0;
inline constexpr int kRbNull = -1;

enum class ERbEventKind {
    /// comp(m_lhs, m_rhs) asked at node m_node, answered m_answer.
    Compare,
    /// A walk along one link, from m_node to m_other (-1 for a null link, 0 for the header).
    Step,
    /// A new red node m_node holding m_lhs (and m_rhs, the mapped value).
    Create,
    /// m_node becomes the m_side child of m_other (the header for the root).
    Link,
    /// m_node takes m_colour.
    Recolour,
    /// A rotation around m_node: m_other, its right (Left) or left (Right) child, rises.
    RotateLeft,
    RotateRight,
    /// m_node leaves the tree; m_other (-1 when none) takes its place: its successor, which
    /// also takes its colour (m_answer true), or its only child.
    Unlink,
    /// m_node is destroyed.
    Destroy,
};

/// What happened, with the whole tree right after it, so that a picture can be made of any
/// moment.
struct CRbEvent {
    ERbEventKind m_kind = ERbEventKind::Compare;
    int m_node = kRbNull;
    int m_other = kRbNull;
    int m_lhs = 0;
    int m_rhs = 0;
    bool m_answer = false;
    /// For a comparison: whether m_node's key is the left operand.
    bool m_nodeFirst = false;
    ERbColour m_colour = ERbColour::Red;
    ERbSide m_side = ERbSide::Left;
    std::vector<CRbNode> m_after;
};

/// One member call: its events in order and what it returned.
struct CRbCall {
    std::vector<CRbEvent> m_events;
    /// The node returned (0: end()); for equal_range the first of the pair.
    int m_result = kRbHeader;
    /// The second of equal_range's pair.
    int m_second = kRbHeader;
    /// insert: whether a node was made; erase and count: how many.
    bool m_inserted = false;
    std::size_t m_count = 0;

    int Comparisons() const;
};

class CRbTree {
public:
    explicit CRbTree(ERbKeys keys = ERbKeys::Unique);

    /// insert / emplace of a key (with its mapped value for maps).
    CRbCall Insert(int key, int mapped = 0);
    /// map::operator[]: lower_bound, then an insertion at that hint when the key is missing.
    /// m_result is the node holding the key.
    CRbCall Subscript(int key);
    /// erase(key): equal_range, then each node of the range erased in order (all at once,
    /// without rebalancing, when the range is the whole tree). m_count is how many went.
    CRbCall Erase(int key);
    /// erase(iterator): the node must be live and not the header.
    CRbCall EraseAt(int node);
    CRbCall Find(int key) const;
    CRbCall LowerBound(int key) const;
    CRbCall UpperBound(int key) const;
    CRbCall EqualRange(int key) const;
    /// set and map ask find; multiset and multimap walk their equal_range.
    CRbCall Count(int key) const;
    /// ++ and -- of an iterator standing on `node` (the header for --end()).
    CRbCall Next(int node) const;
    CRbCall Prev(int node) const;
    void Clear();
    /// Assigns a node's mapped value, as `m[k] = v` does through the reference [] returns.
    void SetMapped(int node, int value) { At(node).m_mapped = value; }

    const std::vector<CRbNode>& Nodes() const { return m_nodes; }
    const CRbNode& Node(int index) const { return m_nodes[std::size_t(index)]; }
    int Root() const { return m_nodes[kRbHeader].m_parent; }
    std::size_t size() const { return m_size; }
    ERbKeys Keys() const { return m_keys; }
    /// The live nodes in order (begin() to end()).
    std::vector<int> InOrder() const;
    /// The shape as text, "(5B (3R 1B 4B) 8B)" with "." for a null child, and the header's
    /// leftmost and rightmost: what the tests compare with the real tree.
    std::string Shape() const;

private:
    struct CPos {
        int m_x = kRbNull;
        int m_parent = kRbNull;
    };

    CRbNode& At(int index) { return m_nodes[std::size_t(index)]; }
    /// comp(key, node's key), or with `nodeFirst` comp(node's key, key), recorded.
    bool Less(CRbCall& call, int node, int key, bool nodeFirst) const;
    void Record(CRbCall& call, CRbEvent event) const;
    CPos InsertUniquePos(CRbCall& call, int key) const;
    CPos InsertEqualPos(CRbCall& call, int key) const;
    CPos InsertHintUniquePos(CRbCall& call, int hint, int key) const;
    int InsertAt(CRbCall& call, CPos pos, int key, int mapped);
    void InsertAndRebalance(CRbCall& call, bool insertLeft, int x, int p);
    void Rebalance(CRbCall& call, int x);
    void RebalanceForErase(CRbCall& call, int z);
    /// The library writes every rebalancing case twice, once per side; here each is written
    /// once for the side it stands on, and the other side is its mirror.
    int Child(int node, ERbSide side) const;
    int& ChildRef(int node, ERbSide side);
    bool IsBlack(int node) const;
    /// Rotates around x towards `side`: x's child on the other side rises into its place.
    void Rotate(CRbCall& call, int x, ERbSide side);
    void Paint(CRbCall& call, int node, ERbColour colour);
    int LowerBoundFrom(CRbCall& call, int x, int y, int key) const;
    int UpperBoundFrom(CRbCall& call, int x, int y, int key) const;
    void EqualRangeInto(CRbCall& call, int key) const;
    void DestroySubtree(CRbCall& call, int x);
    /// One step along a link, recorded when there is a call to record it in.
    void Walk(CRbCall* call, int from, int to) const;
    /// Follows the `side` links from x to their end.
    int WalkDown(CRbCall* call, int x, ERbSide side) const;
    /// Climbs from x while it is its parent's `side` child; the last two nodes passed.
    std::pair<int, int> ClimbWhile(CRbCall* call, int x, ERbSide side) const;
    int Increment(CRbCall* call, int x) const;
    int Decrement(CRbCall* call, int x) const;
    int Leftmost() const { return m_nodes[kRbHeader].m_left; }
    int Rightmost() const { return m_nodes[kRbHeader].m_right; }

    ERbKeys m_keys = ERbKeys::Unique;
    std::vector<CRbNode> m_nodes;
    std::size_t m_size = 0;
};

/// The smallest and largest of a subtree.
int RbMinimum(const std::vector<CRbNode>& nodes, int x);
int RbMaximum(const std::vector<CRbNode>& nodes, int x);
/// The depth of a node below the root (0) in a snapshot.
int RbDepth(const std::vector<CRbNode>& nodes, int x);

void PrintTo(const CRbEvent& event, std::ostream* os);
