/*
 * Draws a red-black tree under a header box labelled end( ) and replays the events of tree calls.
 * Tell turns each CRbEvent into a sentence and a drawing change, reading the node snapshot the
 * event carries. Structural events go through MoveTo, which lays the snapshot out, interpolates
 * from the previous spots over one or more frames and adds, moves or hides circles and links. Per
 * node index the picture keeps a circle handle, a link handle to the parent and their last drawn
 * points, with -1 for none. m_spots and m_shown hold the last layout and snapshot, which the next
 * MoveTo and NodeName read.
 */
#include "visual/treepicture.h"

#include "model/objectidentity.h"
#include "platform/colours.h"
#include "scene/narration.h"
#include "scene/scenebuilder.h"

#include <algorithm>
#include <cmath>

namespace {

COLORREF ColourOf(ERbColour colour) {
    return colour == ERbColour::Red ? kRed : kBlack;
}

const char* ColourWord(ERbColour colour) {
    return colour == ERbColour::Red ? "red" : "black";
}

CPlacement At(POINT p) {
    return CPlacement(p, 0, 2);
}

/// Frames a rotation or a shift of the nodes is played over.
constexpr int kMoveFrames = 3;

} // namespace

// Key-and-value labels need two cells per circle, so the column pitch doubles too. An empty tree
// draws only the header; otherwise the nodes appear at once through a one-frame MoveTo.
CTreePicture::CTreePicture(const CString& name, const CPlacement& origin, const CRbTree& tree,
                           ETreeLabels labels)
    : m_name(name), m_origin(origin), m_labels(labels),
      m_widthCells(labels == ETreeLabels::KeyAndValue ? 2 : 1),
      m_pitch(labels == ETreeLabels::KeyAndValue ? 2 * kColumnUnits : kColumnUnits) {
    Narrate(m_name + " made: its header node stands for end( )", ESentence::Lifetime);
    m_header = AddRectangle(m_origin, kHeaderCells, "end( )", kRed);
    SetObjectIdentity(m_header, CObjectIdentity::EndBox(m_name));
    if (tree.size() > 0)
        Show(tree.Nodes());
}

int CTreePicture::Circle(int node) const {
    // A node never drawn, or one beyond the vector, gives -1 rather than an out-of-range read.
    return std::size_t(node) < m_circles.size() ? m_circles[std::size_t(node)] : -1;
}

CString CTreePicture::NodeName(int node) const {
    // Names come from m_shown, the last drawn snapshot, so a node already gone from a newer
    // snapshot is still named as it was shown.
    if (node == kRbHeader)
        return "end( )";
    return "node " + Label(m_shown[std::size_t(node)]);
}

CString CTreePicture::Label(const CRbNode& node) const {
    // Key 5 mapped to 7 reads "5:7"; a key-only tree shows "5".
    if (m_labels == ETreeLabels::KeyAndValue)
        return CString::Formatted("%d:%d", node.m_key, node.m_mapped);
    return CString::Formatted("%d", node.m_key);
}

// Columns may be fractional during a move, so x is rounded: column 1.5 at pitch 3 gives 4.5,
// rounded to 5.
CPlacement CTreePicture::NodePlace(const CTreeSpot& spot) const {
    // The rows start one row below the header; the columns at the header's left edge.
    return At(POINT{m_origin.m_x + int(std::lround(spot.m_column * m_pitch)),
                    m_origin.m_y + (spot.m_depth + 1) * kRowUnits});
}

CPlacement CTreePicture::LinkStart(int parent, const std::vector<CTreeSpot>& spots) const {
    // A link from the header starts at the header's right edge, half a cell down.
    if (parent == kRbHeader)
        return At(POINT{m_origin.m_x + kHeaderCells * CellSize(), m_origin.m_y + CellSize() / 2});
    // Otherwise the link leaves the parent's bottom centre, and LinkEnd meets the child at its top
    // centre. Both read the spots of the frame being drawn, so links follow the moving circles.
    CPlacement p = NodePlace(spots[std::size_t(parent)]);
    p.m_x += m_widthCells * CellSize() / 2;
    p.m_y += CellSize();
    return p;
}

CPlacement CTreePicture::LinkEnd(int child, const std::vector<CTreeSpot>& spots) const {
    CPlacement p = NodePlace(spots[std::size_t(child)]);
    p.m_x += m_widthCells * CellSize() / 2;
    return p;
}

void CTreePicture::Show(const std::vector<CRbNode>& snapshot) {
    MoveTo(snapshot, 1);
}

void CTreePicture::MoveTo(const std::vector<CRbNode>& snapshot, int frames) {
    // All per-node vectors grow to the snapshot's size and keep the entries of nodes drawn
    // earlier; new entries start at -1 or empty points.
    const std::size_t count = snapshot.size();
    m_circles.resize(count, -1);
    m_links.resize(count, -1);
    m_circleAt.resize(count, POINT{});
    m_linkAt.resize(count);
    // The layout is given the previous spots in m_spots. order is the in-order walk, and only the
    // nodes it reaches count as in the tree.
    const std::vector<CTreeSpot> target = LayOutTree(snapshot, m_spots, kColumns);
    const std::vector<int> order = RbInOrder(snapshot);
    std::vector<bool> inTree(count, false);
    for (int node : order)
        inTree[std::size_t(node)] = true;
    // What left the tree goes first, link and circle.
    for (std::size_t i = 1; i < count; ++i) {
        if (inTree[i])
            continue;
        // Index 0 is never hidden by this loop. A node out of the walk loses its link and circle
        // before any frame moves, and both handles become -1.
        if (m_links[i] >= 0)
            HideObject(m_links[i]);
        if (m_circles[i] >= 0)
            HideObject(m_circles[i]);
        m_links[i] = -1;
        m_circles[i] = -1;
    }
    // Frame f draws the fraction t = f / frames of the way: with 3 frames, t is 1/3, 2/3 and then
    // 1.
    for (int f = 1; f <= frames; ++f) {
        const double t = double(f) / double(frames);
        std::vector<CTreeSpot> spots = target;
        for (int node : order) {
            // A node with no placed previous spot has nothing to move from and is drawn straight
            // at its target.
            const CTreeSpot& from =
                std::size_t(node) < m_spots.size() ? m_spots[std::size_t(node)] : CTreeSpot{};
            if (!from.Placed())
                continue;
            CTreeSpot& s = spots[std::size_t(node)];
            // The column moves linearly: from 2 to 4 over 3 frames it gives 2.67, 3.33, then 4.
            // With 3 frames, a node changing rows keeps its old row at t = 1/3 and takes the new
            // one from t = 2/3.
            s.m_column = from.m_column + (s.m_column - from.m_column) * t;
            // Rows are whole; a node changing rows goes there at the last frame but one.
            if (f < frames && s.m_depth != from.m_depth && t < 0.5)
                s.m_depth = from.m_depth;
        }
        // The first circle change of a frame opens a new frame; every later change in the same
        // pass joins it as kSameFrame.
        BOOL frame = kNewFrame;
        for (int node : order) {
            const std::size_t i = std::size_t(node);
            const CPlacement place = NodePlace(spots[i]);
            // A node without a circle appears only on the last frame, at its final place and in
            // its colour.
            if (m_circles[i] < 0) {
                if (f < frames)
                    continue;
                m_circles[i] = AddCircle(place, m_widthCells, Label(snapshot[i]),
                                         ColourOf(snapshot[i].m_colour));
                m_circleAt[i] = place.Point();
                frame = kSameFrame;
                continue;
            }
            // A circle whose point did not change in this frame is not redrawn.
            if (m_circleAt[i] == place.Point())
                continue;
            MoveObject(m_circles[i], place, frame);
            m_circleAt[i] = place.Point();
            frame = kSameFrame;
        }
        for (int node : order) {
            const std::size_t i = std::size_t(node);
            if (m_circles[i] < 0)
                continue;
            // Each node owns the link to its parent, stored at the node's index; a parent of
            // kRbHeader starts the link at the header box.
            const int parent = snapshot[i].m_parent;
            const CPlacement start = LinkStart(parent, spots);
            const CPlacement end = LinkEnd(node, spots);
            // New links, like new circles, appear only on the last frame.
            if (m_links[i] < 0) {
                if (f < frames)
                    continue;
                m_links[i] = AddLine(start, end, CString(), kBlack);
                m_linkAt[i] = {start.Point(), end.Point()};
                continue;
            }
            // A link with unchanged endpoints is not redrawn.
            if (m_linkAt[i] == std::pair{start.Point(), end.Point()})
                continue;
            if (frame == kNewFrame) {
                // Only links move: their overlay still has to be a new one.
                RepaintObject(m_header);
                DuplicateFirstFrame();
                frame = kSameFrame;
            }
            MoveLine(m_links[i], start, end);
            m_linkAt[i] = {start.Point(), end.Point()};
        }
        // The circles stay on top of the links that moved over them.
        if (frame == kSameFrame)
            for (int node : order)
                if (m_circles[std::size_t(node)] >= 0)
                    RepaintObject(m_circles[std::size_t(node)]);
    }
    // When the move ends, each circle is tagged with its in-order rank as its element index, so
    // the smallest key is element 0.
    for (std::size_t rank = 0; rank < order.size(); ++rank)
        SetObjectIdentity(m_circles[std::size_t(order[rank])],
                          CObjectIdentity::Element(m_name, int(rank)));
    // The final layout and snapshot are the starting point of the next MoveTo and the source that
    // NodeName reads.
    m_spots = target;
    m_shown = snapshot;
}

void CTreePicture::Tell(const CRbEvent& e) {
    // Names here come from the event's snapshot after the step, while NodeName reads the last
    // drawn one.
    const std::vector<CRbNode>& after = e.m_after;
    const auto name = [&](int node) {
        if (node == kRbHeader)
            return CString("end( )");
        return "node " + Label(after[std::size_t(node)]);
    };
    switch (e.m_kind) {
    case ERbEventKind::Compare: {
        // Each Compare counts one comparison.
        CountOperation(EOperation::Comparison);
        const CString question =
            CString::Formatted("%d < %d? ", e.m_lhs, e.m_rhs) + (e.m_answer ? "yes" : "no");
        // The node's rectangle goes on the side of the question where the node stands: the first
        // when it is the left operand, the second otherwise.
        const RECT nodeRect = Circle(e.m_node) >= 0 ? ObjectRect(Circle(e.m_node)) : RECT{};
        const CString text =
            e.m_nodeFirst
                ? CString::Formatted("is %s less than %d? ", name(e.m_node).c_str(), e.m_rhs)
                : CString::Formatted("is %d less than %s? ", e.m_lhs, name(e.m_node).c_str());
        NarrateQuestion(text + (e.m_answer ? "yes" : "no"), ESentence::Comparison,
                        CQuestion{e.m_nodeFirst ? nodeRect : RECT{},
                                  e.m_nodeFirst ? RECT{} : nodeRect, question});
        // The circle's unchanged label is written again as a new frame, tied to this comparison.
        if (Circle(e.m_node) >= 0)
            SetObjectText(Circle(e.m_node), Label(after[std::size_t(e.m_node)]), kNewFrame);
        return;
    }
    case ERbEventKind::Step: {
        const CRbNode& from = after[std::size_t(e.m_node)];
        CString text;
        // A null target ends the walk. A target equal to the left or right child is a step down,
        // and any other target is told as a step up, e.g. to a parent or to end( ).
        if (e.m_other == kRbNull)
            text = CString("the ") + (e.m_side == ERbSide::Left ? "left" : "right") + " link of " +
                   name(e.m_node) + " is null: the walk down ends";
        else if (e.m_other == from.m_left)
            text = "down the left link to " + name(e.m_other);
        else if (e.m_other == from.m_right)
            text = "down the right link to " + name(e.m_other);
        else
            text = "up to " + name(e.m_other);
        Narrate(text, ESentence::IteratorMove);
        // The object relabelled is the node reached, the header for end( ), or the current node
        // when the link was null.
        const int shown = e.m_other == kRbNull     ? Circle(e.m_node)
                          : e.m_other == kRbHeader ? m_header
                                                   : Circle(e.m_other);
        if (shown >= 0)
            SetObjectText(
                shown,
                shown == m_header
                    ? CString("end( )")
                    : Label(after[std::size_t(e.m_other == kRbNull ? e.m_node : e.m_other)]),
                kNewFrame);
        return;
    }
    case ERbEventKind::Create:
        Narrate(CString::Formatted("a new red node holds %s",
                                   Label(after[std::size_t(e.m_node)]).c_str()),
                ESentence::Lifetime);
        return;
    case ERbEventKind::Link:
        if (e.m_other == kRbHeader)
            Narrate(name(e.m_node) + " is the root: the header's parent, leftmost and rightmost",
                    ESentence::Lifetime);
        else
            Narrate(name(e.m_node) + " linked as the " +
                        (e.m_side == ERbSide::Left ? "left" : "right") + " child of " +
                        name(e.m_other),
                    ESentence::Lifetime);
        // Linking changes the shape, so the new node appears in a one-frame MoveTo.
        MoveTo(after, 1);
        return;
    case ERbEventKind::Recolour:
        Narrate(name(e.m_node) + " painted " + ColourWord(e.m_colour), ESentence::Other);
        // Recolouring needs no new layout; m_shown takes the event's snapshot so later names use
        // it.
        SetObjectText(Circle(e.m_node), Label(after[std::size_t(e.m_node)]), kNewFrame);
        SetObjectColour(Circle(e.m_node), ColourOf(e.m_colour));
        m_shown = after;
        return;
    case ERbEventKind::RotateLeft:
    case ERbEventKind::RotateRight:
        Narrate(CString("rotate ") + (e.m_kind == ERbEventKind::RotateLeft ? "left" : "right") +
                    " at " + name(e.m_node) + ": " + name(e.m_other) +
                    " rises into its place and " + name(e.m_node) + " becomes its " +
                    (e.m_kind == ERbEventKind::RotateLeft ? "left" : "right") + " child",
                ESentence::Other);
        // Rotations are slid over kMoveFrames frames.
        MoveTo(after, kMoveFrames);
        return;
    case ERbEventKind::Unlink: {
        // The node that left is gone from the snapshot's links; its name is the shown one.
        const CString leaving = NodeName(e.m_node);
        CString text = leaving + " unlinked";
        // Here m_answer tells a successor taking over, with the leaving node's colour, apart from
        // a plain child replacing it.
        if (e.m_other != kRbNull && e.m_answer)
            text += "; " + name(e.m_other) + ", its successor, takes its place and colour";
        else if (e.m_other != kRbNull)
            text += "; its child " + name(e.m_other) + " takes its place";
        Narrate(text, ESentence::Lifetime);
        MoveTo(after, kMoveFrames);
        // The successor keeps its circle: only its colour changes to the one it inherits.
        if (e.m_other != kRbNull && e.m_answer)
            SetObjectColour(Circle(e.m_other), ColourOf(after[std::size_t(e.m_other)].m_colour));
        return;
    }
    case ERbEventKind::Destroy:
        Narrate(NodeName(e.m_node) + " destroyed", ESentence::Lifetime);
        // After an Unlink's MoveTo the node may already be out of the walk, with its circle and
        // link hidden and set to -1; both checks then leave only the sentence.
        if (Circle(e.m_node) >= 0) {
            HideObject(Circle(e.m_node));
            m_circles[std::size_t(e.m_node)] = -1;
        }
        // m_links is bounds-checked, since the node's index may lie beyond it.
        if (std::size_t(e.m_node) < m_links.size() && m_links[std::size_t(e.m_node)] >= 0) {
            HideObject(m_links[std::size_t(e.m_node)]);
            m_links[std::size_t(e.m_node)] = -1;
        }
        return;
    }
}

void CTreePicture::Assign(int node, const CRbTree& tree) {
    // The snapshot is taken first, so Label shows the new mapped value.
    m_shown = tree.Nodes();
    Narrate(CString::Formatted("%d assigned to the mapped value of key %d",
                               tree.Node(node).m_mapped, tree.Node(node).m_key),
            ESentence::Assignment);
    SetObjectText(Circle(node), Label(tree.Node(node)), kNewFrame);
}

void CTreePicture::Play(const CRbCall& call) {
    for (const CRbEvent& e : call.m_events)
        Tell(e);
}

CEventFacts CTreePicture::RootFacts(const CString& call, const CRbCall& made) const {
    CEventFacts facts;
    // The inserts worth a question are those that rotate: whether the root moves is then
    // the learner's to work out, where an insert that only recolours always keeps it.
    const auto has = [&](ERbEventKind kind) {
        return std::any_of(made.m_events.begin(), made.m_events.end(),
                           [&](const CRbEvent& e) { return e.m_kind == kind; });
    };
    // Without both a Create and a rotation among the events, the facts stay empty and no root
    // question is asked.
    if (!has(ERbEventKind::Create) ||
        !(has(ERbEventKind::RotateLeft) || has(ERbEventKind::RotateRight)))
        return facts;
    const std::vector<CRbNode>& after = made.m_events.back().m_after;
    // The header's parent is the root, and the answer is its rank in the in-order walk. Keys 10,
    // 20, 30 with the root holding 20 give m_keys {10, 20, 30} and m_root 1.
    const int root = after[std::size_t(kRbHeader)].m_parent;
    const std::vector<int> order = RbInOrder(after);
    for (std::size_t rank = 0; rank < order.size(); ++rank) {
        facts.m_keys.push_back(after[std::size_t(order[rank])].m_key);
        if (order[rank] == root)
            facts.m_root = int(rank);
    }
    facts.m_container = m_name;
    facts.m_operation = call;
    return facts;
}

void CTreePicture::PlayCall(const CString& call, const CRbCall& made, std::size_t n,
                            const CString& returns) {
    // OpenCall tells whether this is the outermost call; only that call ends with the comparison
    // count.
    const bool outermost = OpenCall(call);
    // The count of sentences told before this call's opening sentence is passed to TellFacts along
    // with the root facts.
    const int opening = SentencesTold();
    Narrate(call + " on " + m_name + CString::Formatted(" of %zu ", n) +
                (n == 1 ? "element" : "elements"),
            ESentence::Call);
    TellFacts(opening, RootFacts(call, made));
    Play(made);
    // An empty returns string means the call's result is not told.
    if (!returns.IsEmpty())
        NarrateResult(call + " returns " + returns, CCallResult::Value(returns));
    if (outermost) {
        // log2 of zero is not finite, so an empty tree reports 0; for 8 elements the bound shown
        // is 3.
        const double log2n = n > 0 ? std::log2(double(n)) : 0;
        Narrate(call + " on " + CountedNoun(int(n), "element", "elements") + ": " +
                    CountedNoun(made.Comparisons(), "comparison", "comparisons") +
                    " (guarantee: logarithmic; log2(N) = " + NarratedNumber(log2n) + ")",
                ESentence::Call, EEventKind::CallEnd);
    }
    // CloseCall pairs with the OpenCall above and runs on every path through this method.
    CloseCall();
}
