#pragma once

#include "model/placement.h"
#include "platform/cstring.h"
#include "visual/danglingarrow.h"
#include "visual/datavalue.h"

#include <memory>
#include <utility>
#include <vector>

/// The picture of linked lists as libstdc++ keeps them: each node a circle with its own
/// links, a `std::list`'s sentinel node (its end( ), whose next is the first node and whose
/// prev the last) or a `std::forward_list`'s head node (what before_begin( ) points at)
/// standing at the left of its row. Every link is an arrow: a link to the neighbour on the
/// right (next) or on the left (prev) runs straight, a link anywhere else in the row bends
/// above (next) or below (prev) it, and a link to another row runs across.
///
/// The members mirror the library's node operations, each pointer write made in the order
/// the library makes it and drawn in an overlay of its own with its sentence (while link by
/// link is on). Nodes never move in storage: the picture only slides them along their row to
/// make room when asked (Relayout). Several lists share one picture, one row each, so that
/// nodes may travel between them. Values are ints; node and list handles are plain indices,
/// never checked.
class CListNodes {
public:
    enum class EKind { Doubly, Singly };
    enum class ELink { Next, Prev };
    static constexpr int kNone = -1;

    /// The picture's rows start at `topLeft`, `rowCells` apart (room for iterators above a
    /// row takes 4); the caption that shows the pointer write at work stands three cells
    /// above the first.
    explicit CListNodes(POINT topLeft, int rowCells = 4);
    /// Destroys the values still held and hides what is left of the picture.
    ~CListNodes();
    CListNodes(const CListNodes&) = delete;
    CListNodes& operator=(const CListNodes&) = delete;

    /// A new empty list in `row`: its name box and its sentinel (head) node linked to itself
    /// (to nothing). Returns the header node's handle.
    int AddList(const CString& name, int row, EKind kind);
    /// Hides a list's header and name box; its chain must be empty.
    void HideList(int header);
    /// A node holding a copy of `value`, drawn below the row of `near` between it and its
    /// prev (or its next, for a singly linked row); linked to nothing yet.
    int MakeNode(const CDataValue<int>& value, int near);
    /// Destroys the node's value (its circle goes) and hides its links.
    void DestroyNode(int node);

    /// One pointer write: draws it (link by link) or leaves it to the next Relayout.
    void SetLink(int node, ELink link, int target);
    /// Slides every node to its place along its list's row, with the links and iterators
    /// that follow them, in one overlay; nothing when nothing moves.
    void Relayout();
    /// Shows a sentence in the caption, in a new overlay; Relayout keeps it.
    void Caption(const CString& text);
    /// Empties the caption in the last frame.
    void ClearCaption();

    /// An iterator drawn as an arrow from a label box above its row onto `node`.
    int AddIterator(const CString& label, int node);
    /// Moves the iterator onto `node` along one link: counted as an iterator move and told.
    void StepIterator(int iterator, int node);
    /// Puts the iterator onto `node` at once, as an assignment does (nothing counted).
    void SetIterator(int iterator, int node);
    void HideIterator(int iterator);
    /// Draws every iterator on `node` dangling, as the node's erasure leaves it, and tells
    /// so; an iterator put elsewhere later (SetIterator) gets its arrow back.
    void InvalidateIterators(int node);
    int IteratorNode(int iterator) const { return m_iterators[std::size_t(iterator)].m_node; }
    /// The labels of the drawn iterators whose arrows dangle (kDangling) or are whole (kWhole),
    /// in the order they were added.
    static constexpr bool kWhole = false;
    static constexpr bool kDangling = true;
    std::vector<CString> IteratorLabels(bool dangling) const;

    int Next(int node) const { return Node(node).m_next; }
    int Prev(int node) const { return Node(node).m_prev; }
    bool IsHeader(int node) const { return !Node(node).m_value; }
    CDataValue<int>& Value(int node) { return *Node(node).m_value; }
    /// The values of a list, front to back along the next links.
    std::vector<int> Values(int header) const;
    /// The values of the nodes drawn in the list's row, left to right: what the picture shows.
    std::vector<int> DrawnValues(int header) const;
    std::size_t Size(int header) const { return Values(header).size(); }
    /// "node 7", "l.end( )": how a sentence names a node.
    CString NameOf(int node) const;
    const CString& ListName(int header) const { return Node(header).m_name; }

    /// Link writes since the last reset: the narration's measure of a relinking.
    int m_linkWrites = 0;
    /// False: pointer writes are drawn together by the next Relayout, silently.
    bool m_linkByLink = true;

private:
    using CRoute = std::vector<std::pair<POINT, POINT>>;
    struct CNode {
        std::unique_ptr<CDataValue<int>> m_value; // none for a header
        CString m_name;                           // a header's list name
        EKind m_kind = EKind::Doubly;
        int m_row = 0;
        int m_nameBox = -1;
        int m_shape = -1;
        int m_next = kNone;
        int m_prev = kNone;
        RECT m_rect{};
        bool m_alive = true;
        std::vector<int> m_nextLines;
        std::vector<int> m_prevLines;
        CRoute m_nextRoute{};
        CRoute m_prevRoute{};
    };
    struct CIterator {
        int m_node = kNone;
        int m_box = -1;
        int m_arrow = -1;
        CString m_label;
        CDanglingArrow m_dangling;
    };

    CNode& Node(int node) { return *m_nodes[std::size_t(node)]; }
    const CNode& Node(int node) const { return *m_nodes[std::size_t(node)]; }
    int RowTop(int row) const;
    RECT SlotRect(int row, int slot) const;
    CRoute RouteOf(int node, ELink link) const;
    /// Draws or re-places the link's lines (only those whose place changes); true when it
    /// changed.
    bool DrawLink(int node, ELink link);
    void HideLink(int node, ELink link);
    /// True when the link is to be drawn: it points somewhere, or is a singly linked null.
    bool IsDrawnLink(int node, ELink link) const;
    /// True when what is drawn of the link differs from what it should be.
    bool NeedsDrawing(int node, ELink link) const;
    void PlaceIterator(CIterator& it, bool newFrame);
    /// Paints again the lines moved since the last call and the middle of every bent link.
    void RepaintCut();
    /// Where every node of every list belongs now; floating nodes keep their place.
    std::vector<RECT> Layout() const;

    POINT m_topLeft;
    int m_caption = -1;
    CString m_captionText;
    std::vector<std::unique_ptr<CNode>> m_nodes;
    std::vector<int> m_headers;
    std::vector<CIterator> m_iterators;
    std::vector<int> m_moved;
    int m_rowCells = 4;
};
