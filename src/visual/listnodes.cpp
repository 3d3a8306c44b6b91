/*
 * Draws singly and doubly linked lists as rows of boxes kept in one node table, where an id is an
 * index into m_nodes. Each list has a header at slot 0 and value nodes after it; a removed node
 * keeps its entry with m_alive false, so other ids stay valid. SetLink changes a link and, while
 * m_linkByLink is set, narrates it, captions it and redraws it. Relayout then walks every list
 * from its header, moves nodes to their slots, reroutes their links and re-places the iterator
 * arrows in one frame. RepaintCut restores the pixels that erased or moved lines wipe out.
 */
#include "visual/listnodes.h"

#include "model/drawobject.h"
#include "platform/colours.h"
#include "scene/narration.h"
#include "scene/scenebuilder.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Nodes are kNodeCells wide and kSlotCells apart along a row, which leaves one cell between
// neighbours for the link lines.
constexpr int kSlotCells = 3;
constexpr int kNodeCells = 2;
constexpr int kCaptionCells = 16;
// The next lane is black and the prev lane is green, so a plain link between neighbours shows its
// direction by colour alone.
constexpr COLORREF kNextColour = RGB(0, 0, 0);
constexpr COLORREF kPrevColour = RGB(0, 128, 0);
constexpr COLORREF kSentinelColour = RGB(255, 0, 0);
constexpr COLORREF kNameColour = RGB(0, 0, 255);
constexpr BOOL kUnframed = 0;
constexpr BOOL kCanvasFont = 1;
constexpr int kCaptionMargin = 2;

CPlacement At(POINT p) {
    return CPlacement(p, 0, 2);
}

int Centre(const RECT& r) {
    return (r.left + r.right) / 2;
}

/// Two strokes of an arrowhead at `tip`, pointing away from `from`.
std::pair<std::pair<POINT, POINT>, std::pair<POINT, POINT>> Head(POINT from, POINT tip) {
    // Builds a unit vector from `from` to `tip`; the length is floored at 1 so that equal points
    // do not divide by zero. Each wing sits 6 units back and 4 to one side: from (0,0) to tip
    // (10,0) the wings are (4,4) and (4,-4).
    const double dx = tip.x - from.x;
    const double dy = tip.y - from.y;
    const double length = std::max(1.0, std::hypot(dx, dy));
    const double ux = dx / length;
    const double uy = dy / length;
    const auto wing = [&](double side) {
        return POINT{int(std::lround(tip.x - 6 * ux - side * 4 * uy)),
                     int(std::lround(tip.y - 6 * uy + side * 4 * ux))};
    };
    return {{wing(1), tip}, {wing(-1), tip}};
}

} // namespace

CListNodes::CListNodes(POINT topLeft, int rowCells) : m_topLeft(topLeft), m_rowCells(rowCells) {
    // The caption sits three cells above the first row and starts as a single space. m_captionText
    // keeps its text so that Relayout can reopen a frame with the same caption.
    CPlacement at = At(POINT{topLeft.x, topLeft.y - 3 * CellSize()});
    at.m_widthCells = kCaptionCells;
    at.m_heightCells = 1;
    at.m_fillColour = BackgroundColour();
    at.m_text = " ";
    m_captionText = at.m_text;
    m_caption = AddText(at, kUnframed, kCanvasFont, kCaptionMargin);
}

// Each list is walked from its header's next and its nodes are destroyed in order. The walk stops
// at null (singly) or back at the header (doubly), and the guard allows at most m_nodes.size()
// steps, so a cycle that misses the header still ends.
CListNodes::~CListNodes() {
    // Lists made later go first, as locals do, each front to back.
    for (auto header = m_headers.rbegin(); header != m_headers.rend(); ++header) {
        int node = Next(*header);
        int guard = int(m_nodes.size());
        while (node != kNone && node != *header && guard-- > 0) {
            const int next = Next(node);
            DestroyNode(node);
            node = next;
        }
    }
    // Value nodes still alive here are on no list, so the walks above did not reach them. Headers
    // are skipped because they have no value.
    for (std::unique_ptr<CNode>& node : m_nodes)
        if (node->m_alive && node->m_value)
            DestroyNode(int(&node - m_nodes.data()));
    for (CIterator& it : m_iterators)
        if (it.m_box != -1)
            HideIterator(int(&it - m_iterators.data()));
    for (int header : m_headers)
        if (Node(header).m_alive)
            HideList(header);
    HideObject(m_caption);
}

int CListNodes::RowTop(int row) const {
    return m_topLeft.y + row * m_rowCells * CellSize();
}

RECT CListNodes::SlotRect(int row, int slot) const {
    const int c = CellSize();
    // Slot s starts (s + 1) slots to the right of m_topLeft, leaving the first slot free for the
    // name box. With a cell of 10, slot 0 is at x + 30 and slot 1 at x + 60.
    const int left = m_topLeft.x + (slot + 1) * kSlotCells * c;
    return RECT{left, RowTop(row), left + kNodeCells * c, RowTop(row) + c};
}

int CListNodes::AddList(const CString& name, int row, EKind kind) {
    auto header = std::make_unique<CNode>();
    header->m_name = name;
    header->m_kind = kind;
    header->m_row = row;
    header->m_rect = SlotRect(row, 0);
    // The id is the header's index, taken before it is pushed.
    const int id = int(m_nodes.size());
    CPlacement nameAt = At(POINT{m_topLeft.x, RowTop(row)});
    header->m_nameBox = AddRectangle(nameAt, kNodeCells, name, kNameColour);
    header->m_shape = AddRectangle(At(POINT{header->m_rect.left, header->m_rect.top}), kNodeCells,
                                   kind == EKind::Doubly ? "end( )" : "head", kSentinelColour);
    m_nodes.push_back(std::move(header));
    m_headers.push_back(id);
    // The header's own links are set with narration turned off and then drawn directly.
    // m_linkWrites is reset so that building a list counts no link writes.
    const bool saved = m_linkByLink;
    m_linkByLink = false;
    if (kind == EKind::Doubly) {
        // The empty list's sentinel links to itself both ways.
        SetLink(id, ELink::Next, id);
        SetLink(id, ELink::Prev, id);
    } else {
        SetLink(id, ELink::Next, kNone);
    }
    m_linkByLink = saved;
    DrawLink(id, ELink::Next);
    if (kind == EKind::Doubly)
        DrawLink(id, ELink::Prev);
    m_linkWrites = 0;
    return id;
}

void CListNodes::HideList(int header) {
    CNode& node = Node(header);
    HideLink(header, ELink::Next);
    HideLink(header, ELink::Prev);
    HideObject(node.m_shape);
    HideObject(node.m_nameBox);
    node.m_alive = false;
}

int CListNodes::MakeNode(const CDataValue<int>& value, int after) {
    auto node = std::make_unique<CNode>();
    // A new node is drawn half a slot to the right of and two cells below `after`, off the row,
    // until Relayout moves it into place. With a cell of 10 it is at (left + 15, top + 20).
    const RECT& near = Node(after).m_rect;
    const int c = CellSize();
    const int left = near.left + kSlotCells * c / 2;
    const int top = near.top + 2 * c;
    node->m_rect = RECT{left, top, left + kNodeCells * c, top + c};
    // The node takes its kind and row from `after`, which is how Layout and RouteOf know which
    // list it belongs to.
    node->m_kind = Node(after).m_kind;
    node->m_row = Node(after).m_row;
    node->m_value = std::make_unique<CDataValue<int>>(value);
    CPlacement at = At(POINT{left, top});
    at.m_widthCells = kNodeCells;
    at.m_text = CString();
    node->m_value->Draw(at);
    m_nodes.push_back(std::move(node));
    return int(m_nodes.size()) - 1;
}

void CListNodes::DestroyNode(int id) {
    // Only this node's own lines are hidden; links from other nodes that still point here are left
    // as they are. The entry stays in m_nodes, marked not alive.
    HideLink(id, ELink::Next);
    HideLink(id, ELink::Prev);
    CNode& node = Node(id);
    node.m_value.reset();
    node.m_alive = false;
}

// Value nodes are named by their value's label and headers by their list, as name.end( ) for a
// doubly list or name.before_begin( ) for a singly one. kNone reads as nullptr.
CString CListNodes::NameOf(int id) const {
    if (id == kNone)
        return "nullptr";
    const CNode& node = Node(id);
    if (node.m_value)
        return "node " + node.m_value->Label();
    return node.m_name + (node.m_kind == EKind::Doubly ? ".end( )" : ".before_begin( )");
}

void CListNodes::Caption(const CString& text) {
    m_captionText = text;
    SetObjectText(m_caption, text, kNewFrame);
}

void CListNodes::ClearCaption() {
    m_captionText = " ";
    SetObjectText(m_caption, m_captionText, kSameFrame);
}

// Every write is counted, even a silent one. A silent write stores the link and returns without
// drawing, so the picture changes only at the next DrawLink or Relayout.
void CListNodes::SetLink(int id, ELink link, int target) {
    CNode& node = Node(id);
    (link == ELink::Next ? node.m_next : node.m_prev) = target;
    ++m_linkWrites;
    if (!m_linkByLink)
        return;
    const char* field = link == ELink::Next ? "next" : "prev";
    // The caption uses value labels in code form, for example "a->next = b", and falls back to
    // NameOf for headers and null.
    const CString who = node.m_value ? node.m_value->Label() : NameOf(id);
    const CString whom = target == kNone        ? CString("nullptr")
                         : Node(target).m_value ? Node(target).m_value->Label()
                                                : NameOf(target);
    // Told first, so that the sentence stands for the overlay the caption opens.
    Narrate("the " + CString(field) + " link of " + NameOf(id) + " now points to " +
            NameOf(target));
    Caption(who + "->" + field + " = " + whom);
    DrawLink(id, link);
    RepaintCut();
}

// Chooses how a link is drawn. Next leaves from a lane a third of a cell down the node and prev
// from one two-thirds down. A null link gets a stub with a bar, three lines. A neighbour one slot
// away gets a single plain line. A node on another row gets a straight line with a head, three
// lines. Any other node on the same row gets a loop above (next) or below (prev) with a head, five
// lines.
CListNodes::CRoute CListNodes::RouteOf(int id, ELink link) const {
    const CNode& node = Node(id);
    const RECT& a = node.m_rect;
    const int target = link == ELink::Next ? node.m_next : node.m_prev;
    const int c = CellSize();
    const int slot = kSlotCells * c;
    const int upper = a.top + c / 3;
    const int lower = a.top + 2 * c / 3;
    CRoute route;
    const auto straight = [&](POINT from, POINT to) {
        const auto head = Head(from, to);
        route = {{from, to}, head.first, head.second};
    };
    // Between neighbours of a row the lane tells the way (next above, prev below, each in its
    // colour): a head there would only add lines, and every line drawn is repainted with each
    // line that moves.
    const auto plain = [&](POINT from, POINT to) { route = {{from, to}}; };
    const auto bent = [&](POINT from, int level, POINT to) {
        const POINT p1{from.x, level};
        const POINT p2{to.x, level};
        const auto head = Head(p2, to);
        route = {{from, p1}, {p1, p2}, {p2, to}, head.first, head.second};
    };
    if (target == kNone) {
        // A null link: a short stub ending in a bar.
        const POINT from{a.right, upper};
        const POINT to{a.right + c / 2, upper};
        // The bar is a vertical stroke 10 units tall, drawn as two lines meeting at the stub's
        // end.
        route = {{from, to}, {POINT{to.x, to.y - 5}, to}, {POINT{to.x, to.y + 5}, to}};
        return route;
    }
    const RECT& b = Node(target).m_rect;
    const bool sameRow = a.top == b.top;
    if (link == ELink::Next) {
        // With a cell of 10 the slot is 30. A next link from a node at left 60 to one at 90 is
        // plain, while a doubly list's last node looping back to its header at slot 0 is bent
        // above the row.
        if (sameRow && b.left - a.left == slot)
            plain(POINT{a.right, upper}, POINT{b.left, b.top + c / 3});
        else if (!sameRow)
            straight(POINT{a.right, upper}, POINT{b.left, b.top + c / 3});
        else
            bent(POINT{Centre(a) + 6, a.top}, a.top - c / 3, POINT{Centre(b) - 6, b.top});
        return route;
    }
    // The prev of a doubly list's first node reaches its header exactly one slot to the left, so
    // it is drawn as a plain line.
    if (sameRow && a.left - b.left == slot)
        plain(POINT{a.left, lower}, POINT{b.right, b.top + 2 * c / 3});
    else if (!sameRow)
        straight(POINT{a.left, lower}, POINT{b.right, b.top + 2 * c / 3});
    else
        bent(POINT{Centre(a) - 6, a.bottom}, a.bottom + c / 3, POINT{Centre(b) + 6, b.bottom});
    return route;
}

bool CListNodes::IsDrawnLink(int id, ELink link) const {
    const CNode& node = Node(id);
    const int target = link == ELink::Next ? node.m_next : node.m_prev;
    // Null links are drawn only for the next link of a singly list, as the stub. A doubly list's
    // null links and every singly prev link draw nothing.
    return node.m_alive &&
           (target != kNone || (link == ELink::Next && node.m_kind == EKind::Singly));
}

// Answers whether DrawLink would change anything, without drawing. Relayout uses it to decide
// whether it has to open a frame.
bool CListNodes::NeedsDrawing(int id, ELink link) const {
    const CNode& node = Node(id);
    const std::vector<int>& lines = link == ELink::Next ? node.m_nextLines : node.m_prevLines;
    if (!IsDrawnLink(id, link))
        return !lines.empty();
    return lines.empty() ||
           RouteOf(id, link) != (link == ELink::Next ? node.m_nextRoute : node.m_prevRoute);
}

// Reuses the existing line objects piece by piece: a piece whose end points changed is moved,
// surplus lines are hidden and missing ones are added in the lane's colour. It returns false when
// nothing was drawn.
bool CListNodes::DrawLink(int id, ELink link) {
    CNode& node = Node(id);
    if (!IsDrawnLink(id, link)) {
        HideLink(id, link);
        return false;
    }
    std::vector<int>& lines = link == ELink::Next ? node.m_nextLines : node.m_prevLines;
    CRoute& current = link == ELink::Next ? node.m_nextRoute : node.m_prevRoute;
    const CRoute route = RouteOf(id, link);
    if (!lines.empty() && route == current)
        return false;
    const COLORREF colour = link == ELink::Next ? kNextColour : kPrevColour;
    // Only the pieces that change place are redrawn: every erased line repaints the others.
    for (std::size_t i = 0; i < std::min(lines.size(), route.size()); ++i)
        if (route[i] != current[i]) {
            MoveLine(lines[i], At(route[i].first), At(route[i].second));
            // Moved lines are queued for RepaintCut, because a move erases pixels that other
            // objects share.
            m_moved.push_back(lines[i]);
        }
    while (lines.size() > route.size()) {
        HideObject(lines.back());
        lines.pop_back();
    }
    for (std::size_t i = lines.size(); i < route.size(); ++i)
        lines.push_back(AddLine(At(route[i].first), At(route[i].second), CString(), colour));
    current = route;
    return true;
}

void CListNodes::HideLink(int id, ELink link) {
    CNode& node = Node(id);
    std::vector<int>& lines = link == ELink::Next ? node.m_nextLines : node.m_prevLines;
    for (int line : lines)
        HideObject(line);
    lines.clear();
}

// Starts from every node's current rectangle, so detached and dead nodes keep their place. Each
// live header is then put at slot 0 and its nodes, walked along next, at slots 1, 2 and so on. The
// slot bound stops the walk on a cycle.
std::vector<RECT> CListNodes::Layout() const {
    std::vector<RECT> rects;
    for (const std::unique_ptr<CNode>& node : m_nodes)
        rects.push_back(node->m_rect);
    for (int header : m_headers) {
        const CNode& head = Node(header);
        if (!head.m_alive)
            continue;
        rects[std::size_t(header)] = SlotRect(head.m_row, 0);
        int node = head.m_next;
        int slot = 1;
        while (node != kNone && node != header && slot <= int(m_nodes.size())) {
            rects[std::size_t(node)] = SlotRect(head.m_row, slot++);
            node = Next(node);
        }
    }
    return rects;
}

void CListNodes::Relayout() {
    const std::vector<RECT> rects = Layout();
    bool opened = false;
    // Opens a new frame through the caption only once, at the first change, so every move after it
    // lands in that frame. If nothing changes, no frame is opened.
    const auto open = [&] {
        if (!opened)
            SetObjectText(m_caption, m_captionText, kNewFrame);
        opened = true;
    };
    for (std::size_t i = 0; i < m_nodes.size(); ++i) {
        CNode& node = *m_nodes[i];
        if (!node.m_alive || node.m_rect == rects[i])
            continue;
        open();
        node.m_rect = rects[i];
        const CPlacement to = At(POINT{node.m_rect.left, node.m_rect.top});
        if (node.m_value) {
            MoveObject(node.m_value->m_circle, to, kSameFrame);
            // Keeps the value's own record of its place in step with its moved circle.
            node.m_value->m_place = to;
        } else {
            MoveObject(node.m_shape, to, kSameFrame);
        }
    }
    // Links are rerouted only after every node has reached its new rectangle, since RouteOf reads
    // both ends' rectangles.
    for (std::size_t i = 0; i < m_nodes.size(); ++i) {
        if (!m_nodes[i]->m_alive)
            continue;
        for (ELink link : {ELink::Next, ELink::Prev}) {
            if (!NeedsDrawing(int(i), link))
                continue;
            open();
            DrawLink(int(i), link);
        }
    }
    // Iterator arrows are re-placed only when something moved. Hidden iterators and dangling ones
    // (whose m_arrow is -1) are skipped.
    for (CIterator& it : m_iterators)
        if (it.m_box != -1 && it.m_arrow != -1 && opened)
            PlaceIterator(it, kSameFrame);
    if (opened)
        RepaintCut();
}

void CListNodes::RepaintCut() {
    // An erased line is painted over in the background colour, after the repaints of what
    // it crosses: a moved line overlapping its own old place, the loops that share one level
    // above or below a row, and the nodes it crossed would show gaps until the step's end.
    for (int line : m_moved)
        RepaintObject(line);
    m_moved.clear();
    for (const std::unique_ptr<CNode>& node : m_nodes) {
        if (!node->m_alive)
            continue;
        // A five-line route is a loop, and its second piece is the level segment that loops above
        // or below the same row share.
        for (const std::vector<int>* lines : {&node->m_nextLines, &node->m_prevLines})
            if (lines->size() == 5)
                RepaintObject((*lines)[1]);
        // A line erased across a node takes its label's pixels with it.
        RepaintObject(node->m_value ? node->m_value->m_circle : node->m_shape);
    }
}

int CListNodes::AddIterator(const CString& label, int node) {
    CIterator it;
    it.m_node = node;
    it.m_label = label;
    const RECT& r = Node(node).m_rect;
    const int c = CellSize();
    // The label box sits two cells above the node and the arrow runs from the node's top centre
    // one cell upward. The arrow is identified by the first list's name and the label.
    it.m_box = AddRectangle(At(POINT{r.left, r.top - 2 * c}), kNodeCells, label, 0);
    SetObjectIdentity(it.m_box, CObjectIdentity(CObjectIdentity::ERole::Label));
    it.m_arrow = AddLine(At(POINT{Centre(r), r.top}), At(POINT{Centre(r), r.top - c}), label, 0);
    SetObjectIdentity(it.m_arrow, CObjectIdentity::Iterator(ListName(m_headers.front()), label));
    m_iterators.push_back(it);
    return int(m_iterators.size()) - 1;
}

void CListNodes::PlaceIterator(CIterator& it, bool newFrame) {
    const RECT& r = Node(it.m_node).m_rect;
    const int c = CellSize();
    MoveObject(it.m_box, At(POINT{r.left, r.top - 2 * c}), newFrame ? kNewFrame : kSameFrame);
    MoveLine(it.m_arrow, At(POINT{Centre(r), r.top}), At(POINT{Centre(r), r.top - c}));
}

void CListNodes::StepIterator(int iterator, int node) {
    // A step is counted and narrated, and it moves the box into a new frame. SetIterator below
    // does neither the count nor the narration.
    CountOperation(EOperation::IteratorMove);
    CIterator& it = m_iterators[std::size_t(iterator)];
    Narrate(it.m_label + " follows the link to " + NameOf(node), ESentence::IteratorMove);
    it.m_node = node;
    PlaceIterator(it, true);
}

void CListNodes::SetIterator(int iterator, int node) {
    CIterator& it = m_iterators[std::size_t(iterator)];
    it.m_node = node;
    // While the iterator is dangling its arrow is -1, so a new arrow is drawn before PlaceIterator
    // moves it.
    if (it.m_dangling.IsDrawn()) {
        // A valid position again: the broken arrow gives way to a whole one.
        it.m_dangling.Hide();
        const RECT& r = Node(node).m_rect;
        const int c = CellSize();
        it.m_arrow =
            AddLine(At(POINT{Centre(r), r.top}), At(POINT{Centre(r), r.top - c}), it.m_label, 0);
        SetObjectIdentity(it.m_arrow,
                          CObjectIdentity::Iterator(ListName(m_headers.front()), it.m_label));
    }
    PlaceIterator(it, true);
}

void CListNodes::InvalidateIterators(int node) {
    for (CIterator& it : m_iterators) {
        // Only visible iterators that are still whole and stand on this node are broken. Setting
        // m_arrow to -1 keeps Relayout and HideIterator away from the replaced line.
        if (it.m_node != node || it.m_box == -1 || it.m_arrow == -1)
            continue;
        it.m_dangling.Replace(it.m_arrow, ListName(m_headers.front()));
        it.m_arrow = -1;
        Narrate(it.m_label + " is invalidated: its node is being erased; iterators to every "
                             "other node stay valid",
                ESentence::Other);
    }
}

// Lists the visible iterators whose dangling state matches the argument.
std::vector<CString> CListNodes::IteratorLabels(bool dangling) const {
    std::vector<CString> labels;
    for (const CIterator& it : m_iterators)
        if (it.m_box != -1 && it.m_dangling.IsDrawn() == dangling)
            labels.push_back(it.m_label);
    return labels;
}

void CListNodes::HideIterator(int iterator) {
    CIterator& it = m_iterators[std::size_t(iterator)];
    it.m_dangling.Hide();
    if (it.m_arrow != -1)
        HideObject(it.m_arrow);
    HideObject(it.m_box);
    // m_box -1 marks the iterator as hidden; the destructor and IteratorLabels test it.
    it.m_box = -1;
    it.m_arrow = -1;
}

std::vector<int> CListNodes::Values(int header) const {
    std::vector<int> values;
    int node = Next(header);
    // Reads the model, not the picture, stopping at null or back at the header. The size bound
    // ends a cycle after one more value than there are nodes.
    while (node != kNone && node != header && values.size() <= m_nodes.size()) {
        values.push_back(Node(node).m_value->m_value);
        node = Next(node);
    }
    return values;
}

// Reads the picture, not the model: value circles whose top is level with the header's and lie to
// its right, sorted by left edge. A node just made by MakeNode sits two cells lower, so it is left
// out until Relayout moves it.
std::vector<int> CListNodes::DrawnValues(int header) const {
    const RECT row = ObjectRect(Node(header).m_shape);
    std::vector<std::pair<int, int>> drawn;
    for (const std::unique_ptr<CNode>& node : m_nodes) {
        if (!node->m_alive || !node->m_value)
            continue;
        const RECT r = ObjectRect(node->m_value->m_circle);
        if (r.top == row.top && r.left > row.left)
            drawn.emplace_back(r.left, node->m_value->m_value);
    }
    std::sort(drawn.begin(), drawn.end());
    std::vector<int> values;
    values.reserve(drawn.size());
    for (const auto& [left, value] : drawn)
        values.push_back(value);
    return values;
}
