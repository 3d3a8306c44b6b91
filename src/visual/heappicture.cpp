/*
 * Draws a std::priority_queue<int> as an array row with a tree under it, and animates the events
 * CHeapStorage returns for push and pop. Each element index owns four parallel entries: slot
 * rectangle, array circle, tree circle and link. AddNode adds these at the back and RemoveNode
 * removes them from the back only. Push and Pop update m_storage and adjust the drawing to the new
 * size. They then hand the events to Play, which shows comparisons as red marks and moves as a
 * value travelling between slots, nodes and a temporary circle above the array. An index below
 * zero stands for the temporary throughout.
 */
#include "visual/heappicture.h"

#include "model/drawobject.h"
#include "model/objectidentity.h"
#include "platform/colours.h"
#include "scene/narration.h"
#include "scene/scenebuilder.h"

#include <cmath>

namespace {

constexpr int kTrail = 1;
// Width of the size line in cells, as wide as 12 array slots.
constexpr int kSizesCells = 24;
constexpr BOOL kUnframed = 0;
constexpr BOOL kCanvasFont = 1;

CString Number(int n) {
    return CString::Formatted("%d", n);
}

CPlacement At(POINT p) {
    return CPlacement(p, 0, 2);
}

} // namespace

// Slots are kSlotCells (2) cells wide and sit side by side in row 1, so slot 3 starts 6 cells
// right of the origin.
POINT CHeapLayout::Slot(int i) {
    return POINT{i * kSlotCells * CellSize(), kArrayRow * CellSize()};
}

// The spot's m_x, multiplied by the tree's 32 cells, gives the circle's centre, and subtracting
// one cell gives its left edge. Depth 0 sits in row 4 and each level goes 2 rows lower, so depth 2
// lands in row 8.
POINT CHeapLayout::Node(int i) {
    const CHeapTreeSpot spot = HeapTreeSpot(i);
    const int cell = CellSize();
    const int centre = int(std::lround(spot.m_x * kTreeCells * cell));
    return POINT{centre - kSlotCells * cell / 2, (kTreeRow + spot.m_depth * kLevelRows) * cell};
}

CHeapPicture::CHeapPicture(const CString& name, const char* cell)
    : m_name(name), m_origin(CellPosition(cell)) {
    Narrate("priority_queue<int> " + m_name + " made empty: its vector " + m_name +
                ".c holds the heap, its first element the largest",
            ESentence::Lifetime);
    Narrate("the array is drawn in a row, the same elements as a tree under it: element i's "
            "children are elements 2i + 1 and 2i + 2",
            ESentence::Other);
    ShowSizes();
}

// A negative index names the temporary, the same convention the heap events use for m_from and
// m_to.
CString CHeapPicture::Name(int i) const {
    if (i < 0)
        return "the temporary";
    return m_name + ".c[" + Number(i) + "]";
}

// Slot(i) is a top-left corner. Adding one cell across and half a cell down gives the centre of
// the 2-cell-wide place.
CPlacement CHeapPicture::SlotCentre(int i) const {
    const POINT slot = CHeapLayout::Slot(i);
    return At(POINT{m_origin.x + slot.x + CHeapLayout::kSlotCells * CellSize() / 2,
                    m_origin.y + slot.y + CellSize() / 2});
}

CPlacement CHeapPicture::NodeCentre(int i) const {
    const POINT node = CHeapLayout::Node(i);
    return At(POINT{m_origin.x + node.x + CHeapLayout::kSlotCells * CellSize() / 2,
                    m_origin.y + node.y + CellSize() / 2});
}

// Unlike the two centres, this is the top-left of the temporary's place in row 0 above slot i,
// because AddCircle takes it as a corner. PlayEvent derives the centre from it.
CPlacement CHeapPicture::TemporaryAt(int i) const {
    const POINT slot = CHeapLayout::Slot(i);
    return At(POINT{m_origin.x + slot.x, m_origin.y + CHeapLayout::kTemporaryRow * CellSize()});
}

void CHeapPicture::ShowSizes() {
    const CString text = m_name + ".c: size " + Number(m_storage.Size());
    // The text is created once and later calls only change it, in a new frame. Destroy resets
    // m_sizes to -1, so a call after it would create the text again.
    if (m_sizes >= 0) {
        SetObjectText(m_sizes, text, kNewFrame);
        return;
    }
    CPlacement at(POINT{m_origin.x, m_origin.y + CHeapLayout::kSizesRow * CellSize()}, 0, 2);
    at.m_widthCells = kSizesCells;
    at.m_heightCells = 1;
    at.m_text = text;
    at.m_textColour = kBlue;
    m_sizes = AddText(at, kUnframed, kCanvasFont, 0);
    SetObjectIdentity(m_sizes, CObjectIdentity::Container(m_name));
}

// Called with the new back index right after m_storage grew, so entry i of each vector lines up
// with element i. The rectangle and the array circle share one top-left.
void CHeapPicture::AddNode(int i, int value) {
    const POINT slot = CHeapLayout::Slot(i);
    const POINT node = CHeapLayout::Node(i);
    const int cell = CellSize();
    m_slots.push_back(AddRectangle(At(POINT{m_origin.x + slot.x, m_origin.y + slot.y}),
                                   CHeapLayout::kSlotCells, CString(), kBlack));
    const int circle = AddCircle(At(POINT{m_origin.x + slot.x, m_origin.y + slot.y}),
                                 CHeapLayout::kSlotCells, Number(value), kBlack);
    SetObjectIdentity(circle, CObjectIdentity::Element(m_name, i));
    m_circles.push_back(circle);
    // The root has no link, so -1 is stored to keep one m_links entry per element; RemoveNode
    // skips hiding it.
    int link = -1;
    if (i > 0) {
        // The link runs from the parent's bottom to the child's top, between their circles.
        CPlacement from = NodeCentre(HeapParent(i));
        from.SetY(from.m_y + cell / 2);
        CPlacement to = NodeCentre(i);
        to.SetY(to.m_y - cell / 2);
        link = AddLine(from, to, CString(), kBlack);
    }
    m_links.push_back(link);
    m_nodes.push_back(AddCircle(At(POINT{m_origin.x + node.x, m_origin.y + node.y}),
                                CHeapLayout::kSlotCells, Number(value), kBlack));
}

// Hides the objects at i but pops each vector's last entry, so i must be the last index, as Pop
// and Destroy pass.
void CHeapPicture::RemoveNode(int i) {
    HideObject(m_circles[std::size_t(i)]);
    HideObject(m_slots[std::size_t(i)]);
    HideObject(m_nodes[std::size_t(i)]);
    if (m_links[std::size_t(i)] >= 0)
        HideObject(m_links[std::size_t(i)]);
    m_circles.pop_back();
    m_slots.pop_back();
    m_nodes.pop_back();
    m_links.pop_back();
}

// Showing the array circle undoes Vacate's hiding, and both texts change in the same frame as the
// show.
void CHeapPicture::Fill(int i, int value) {
    const int circle = m_circles[std::size_t(i)];
    ShowObject(circle);
    SetObjectText(circle, Number(value), kSameFrame);
    SetObjectText(m_nodes[std::size_t(i)], Number(value), kSameFrame);
}

void CHeapPicture::Vacate(int i) {
    if (i < 0) {
        HideObject(m_temporary);
        m_temporary = -1;
        return;
    }
    HideObject(m_circles[std::size_t(i)]);
    SetObjectText(m_nodes[std::size_t(i)], CString(), kSameFrame);
}

// For the temporary, only its circle is recoloured; for an element, both its tree and array
// circles are. Each is recorded so ClearMarks can restore it. With no temporary drawn, i < 0 does
// nothing.
void CHeapPicture::Mark(int i) {
    const int object = i < 0 ? m_temporary : m_nodes[std::size_t(i)];
    if (object < 0)
        return;
    SetObjectColour(object, kRed);
    m_marked.push_back(object);
    if (i >= 0) {
        SetObjectColour(m_circles[std::size_t(i)], kRed);
        m_marked.push_back(m_circles[std::size_t(i)]);
    }
}

void CHeapPicture::ClearMarks() {
    for (int object : m_marked)
        SetObjectColour(object, object == m_temporary ? kBlue : kBlack);
    m_marked.clear();
}

void CHeapPicture::PlayEvent(const CHeapEvent& event) {
    // m_result answers whether m_from's value m_a is less than m_to's value m_b. The marks stay
    // red until the next event clears them.
    if (event.m_kind == EHeapKind::Compare) {
        ++m_comparisons;
        CountOperation(EOperation::Comparison);
        // A frame of its own, so that the two circles are red while the question is asked.
        DuplicateFirstFrame();
        ClearMarks();
        Mark(event.m_from);
        Mark(event.m_to);
        Narrate("is " + Name(event.m_from) + " (" + Number(event.m_a) + ") less than " +
                    Name(event.m_to) + " (" + Number(event.m_b) + ")? " +
                    (event.m_result ? "yes" : "no"),
                ESentence::Comparison);
        return;
    }
    const CString value = Number(event.m_a);
    // There are three kinds of move. From the temporary, the value goes down to the target's array
    // slot. Into the temporary, it goes from the source's array slot up to row 0. Otherwise it
    // goes between the two tree nodes.
    const CPlacement from = event.m_from < 0 ? ObjectCentre(m_temporary)
                            : event.m_to < 0 ? SlotCentre(event.m_from)
                                             : NodeCentre(event.m_from);
    const CPlacement to = event.m_to < 0     ? CPlacement(TemporaryAt(event.m_from))
                          : event.m_from < 0 ? SlotCentre(event.m_to)
                                             : NodeCentre(event.m_to);
    // Between two nodes the value travels along the tree's link; to and from the temporary,
    // between the array and the row above it.
    CPlacement toCentre = to;
    // TemporaryAt is a corner, so the travel's end is shifted one cell across and half a cell down
    // to the centre. `to` itself stays the corner for AddCircle.
    if (event.m_to < 0) {
        toCentre.SetX(to.m_x + CHeapLayout::kSlotCells * CellSize() / 2);
        toCentre.SetY(to.m_y + CellSize() / 2);
    }
    AnimateTravel(from, toCentre, kTrail, value);
    // The trail's cleanup paints the background over its whole course, across the circles
    // and links between its ends: they are painted again.
    RepaintOverlaps(CDrawLine(from, toCentre, CString(), kBlack));
    // Marks are cleared before Vacate(-1) can reset m_temporary, so a marked temporary is still
    // recognised and set back to blue.
    ClearMarks();
    if (event.m_to < 0) {
        m_temporary = AddCircle(to, CHeapLayout::kSlotCells, value, kBlue);
        SetObjectIdentity(m_temporary, CObjectIdentity::Value("temporary"));
        // The source becomes a hole: its array circle is hidden and its tree circle emptied.
        Vacate(event.m_from);
        Narrate(Name(event.m_from) + " (" + value +
                    ") moved into a temporary: " + Name(event.m_from) + " is a hole",
                ESentence::Lifetime);
        return;
    }
    // The hiding opens the frame in which the hole and the filled place change together.
    Vacate(event.m_from);
    Fill(event.m_to, event.m_a);
    // Here the Vacate above hid the temporary and set m_temporary to -1, so the next move into the
    // temporary draws a new circle.
    if (event.m_from < 0) {
        Narrate("the temporary's " + value + " moved into the hole at " + Name(event.m_to),
                ESentence::Assignment);
        return;
    }
    Narrate(Name(event.m_from) + " (" + value + ") moved into the hole at " + Name(event.m_to) +
                ": the hole is now " + Name(event.m_from),
            ESentence::Assignment);
}

void CHeapPicture::Play(const std::vector<CHeapEvent>& events) {
    // The count restarts per call so Push and Pop report only their own comparisons. Marks are
    // cleared before and after so none carry across calls.
    m_comparisons = 0;
    ClearMarks();
    for (const CHeapEvent& event : events)
        PlayEvent(event);
    ClearMarks();
}

void CHeapPicture::Push(int value) {
    const CString call = m_name + ".push(" + Number(value) + ")";
    // The summary against the bound is narrated only when OpenCall reports this as the outermost
    // call.
    const bool outermost = OpenCall(call);
    ClearMarks();
    Narrate(call + ": " + m_name + ".c.push_back(" + Number(value) + "), then push_heap",
            ESentence::Call);
    // The storage grows first so that n is the new size. The value is then drawn at the back,
    // index n - 1, before push_heap's events move it.
    const std::vector<CHeapEvent> events = m_storage.Push(value);
    const int n = m_storage.Size();
    AddNode(n - 1, value);
    ShowSizes();
    Play(events);
    if (outermost)
        Narrate(call + " on " + CountedNoun(n, "element", "elements") + ": " +
                    CountedNoun(m_comparisons, "comparison", "comparisons") +
                    CString::Formatted(" (guarantee: at most log2(N) = %d)",
                                       CHeapStorage::PushBound(n)),
                ESentence::Call, EEventKind::CallEnd);
    CloseCall();
}

void CHeapPicture::Pop() {
    const CString call = m_name + ".pop( )";
    const bool outermost = OpenCall(call);
    ClearMarks();
    // n and the top are read before m_storage.Pop() changes them. After pop_heap the old top sits
    // at index n - 1, which RemoveNode takes away as pop_back.
    const int n = m_storage.Size();
    Narrate(call + ": pop_heap moves the largest to the back and mends the heap, then " + m_name +
                ".c.pop_back( )",
            ESentence::Call);
    const int top = m_storage.Top();
    const std::vector<CHeapEvent> events = m_storage.Pop();
    Play(events);
    RemoveNode(n - 1);
    Narrate(Name(n - 1) + " (" + Number(top) + "), the old top, destroyed by pop_back",
            ESentence::Lifetime);
    ShowSizes();
    if (outermost)
        Narrate(call + " on " + CountedNoun(n, "element", "elements") + ": " +
                    CountedNoun(m_comparisons, "comparison", "comparisons") +
                    CString::Formatted(" (guarantee: at most 2 log2(N) = %d)",
                                       CHeapStorage::PopBound(n)),
                ESentence::Call, EEventKind::CallEnd);
    CloseCall();
}

int CHeapPicture::Top() {
    const int top = m_storage.Top();
    // The mark gets a frame of its own, and the red stays until a later call clears the marks.
    DuplicateFirstFrame();
    ClearMarks();
    Mark(0);
    Narrate(m_name + ".top( ) reads " + Name(0) + " (" + Number(top) +
                "), the root of the tree: the largest element, in constant time",
            ESentence::Call);
    return top;
}

void CHeapPicture::Destroy() {
    Narrate(m_name + " goes out of scope: its elements destroyed, its vector's block released",
            ESentence::Lifetime);
    ClearMarks();
    // Removal runs from the back because RemoveNode pops each vector's last entry.
    while (!m_slots.empty())
        RemoveNode(int(m_slots.size()) - 1);
    // A temporary still drawn is hidden too, resetting m_temporary.
    if (m_temporary >= 0)
        Vacate(-1);
    HideObject(m_sizes);
    m_sizes = -1;
}
