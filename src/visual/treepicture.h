#pragma once

#include "content/stepevent.h"
#include "model/placement.h"
#include "model/rbtree.h"
#include "model/rbtreelayout.h"
#include "platform/cstring.h"

#include <cstddef>
#include <utility>
#include <vector>

/// What a node's circle reads: its key (sets), or key and mapped value (maps, "2:20").
enum class ETreeLabels { Key, KeyAndValue };

/// The picture of a set or map as the library keeps it: a rectangle "end( )" for the header
/// node, with a link to the root, and one circle per node, its key (and mapped value) in red
/// or black as the node's colour, linked to its parent by a line. Playing a call tells and
/// draws its events one at a time: each comparison as a question on the node, each walk
/// along a link, the new red node linked in, each recolouring, and each rotation as a move
/// of the nodes and their links over a few frames.
class CTreePicture {
public:
    /// Draws the header at `origin` (its top-left), the tree below it, for the model's
    /// nodes as they stand (usually none). `name` names the container in the sentences.
    CTreePicture(const CString& name, const CPlacement& origin, const CRbTree& tree,
                 ETreeLabels labels);

    /// Tells and draws every event of a call made on the model.
    void Play(const CRbCall& call);
    /// The call as one library call: its opening sentence, its events, what it returns and
    /// the sentence that ends it, with its comparisons against the logarithmic guarantee
    /// (log2 N beside the count) for a container of n elements.
    void PlayCall(const CString& call, const CRbCall& made, std::size_t n, const CString& returns);
    /// Tells that a node's mapped value was assigned and relabels its circle.
    void Assign(int node, const CRbTree& tree);
    /// Brings the picture to a snapshot at once, in one overlay, telling nothing: for
    /// containers made before the part of the program the case looks at.
    void Show(const std::vector<CRbNode>& snapshot);

    /// The circle of a node; -1 when it has none.
    int Circle(int node) const;
    int Header() const { return m_header; }
    /// "node 5", or "end( )" for the header.
    CString NodeName(int node) const;

    /// Columns the layout spreads the nodes over, and the size of a column and a row.
    static constexpr double kColumns = 16;
    static constexpr int kColumnUnits = 30;
    static constexpr int kHeaderCells = 2;
    static constexpr int kRowUnits = 48;

private:
    /// Lays the snapshot out and moves every circle and link to it over `frames` frames
    /// (at least one, the first a new overlay).
    void MoveTo(const std::vector<CRbNode>& snapshot, int frames);
    CPlacement NodePlace(const CTreeSpot& spot) const;
    CPlacement LinkStart(int parent, const std::vector<CTreeSpot>& spots) const;
    CPlacement LinkEnd(int child, const std::vector<CTreeSpot>& spots) const;
    CString Label(const CRbNode& node) const;
    /// For a call that inserts a node and rotates: the keys in order and the root once it is
    /// over; nothing for any other call.
    CEventFacts RootFacts(const CString& call, const CRbCall& made) const;
    void Tell(const CRbEvent& e);

    CString m_name;
    CPlacement m_origin;
    ETreeLabels m_labels = ETreeLabels::Key;
    int m_widthCells = 1;
    int m_pitch = kColumnUnits;
    int m_header = -1;
    /// Per node index: its circle and the line to it from its parent (or from the header).
    std::vector<int> m_circles;
    std::vector<int> m_links;
    /// Per node index: where its circle and its link stand now.
    std::vector<POINT> m_circleAt;
    std::vector<std::pair<POINT, POINT>> m_linkAt;
    std::vector<CTreeSpot> m_spots;
    std::vector<CRbNode> m_shown;
};
