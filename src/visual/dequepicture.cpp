/*
 * Draws a deque laid out as libstdc++ keeps it and narrates each change to it. Each public call
 * asks CDequeStorage for the list of events the library performs and replays them through Play and
 * PlayEvent. Those events draw or hide map slots, block columns, map pointers and element circles,
 * and set the per-call flags. After that, InvalidateAfterPush or InvalidateAfterPop turns markers
 * into dangling arrows, PlaceMarkers moves the start, finish and member boxes, and EndCall writes
 * the closing sentence. m_blocks, keyed by the map slot that currently points at each block, links
 * storage positions to drawn columns, and Recentre rekeys it.
 */
#include "visual/dequepicture.h"

#include "model/objectidentity.h"
#include "platform/colours.h"
#include "scene/narration.h"
#include "scene/scenebuilder.h"

#include <cstdlib>
#include <set>
#include <utility>

namespace {

// The picture's grid, in cells from its origin: the two map rows at the top, the blocks
// below them as columns of slots with room on the right of each for the boxes of the
// iterators that point into it, and the sizes under the blocks.
constexpr int kMapLabelCells = 3;
// Each map row is 2 cells below the previous one, so MapY(1) is origin + 2 cells. The blocks begin
// at row kBlockTop = 5, below both map rows and their pointer lines.
constexpr int kMapRowCells = 2;
constexpr int kBlockTop = 5;
constexpr int kBlocksLeft = 3;
constexpr int kSlotCells = 2;
/// A block, the gap that holds an arrow (or a dangling arrow's "invalid"), a marker's box,
/// and a cell of space before the next block.
constexpr int kArrowCells = 4;
// 2 + 4 + 2 + 1 = 9 cells per block column. So BlockX(1) is kBlocksLeft + 9 = 12 cells right of
// the origin, and a marker's box sits 6 cells into its column.
constexpr int kColumnCells = kSlotCells + kArrowCells + kSlotCells + 1;
constexpr int kSizesCells = 26;
constexpr int kTrail = 1;
constexpr BOOL kUnframed = 0;
constexpr BOOL kCanvasFont = 1;

/// What each end's calls may invalidate, for the questions on them.
constexpr const char* kPushRule =
    "a push at either end may give the map new block pointers: an iterator keeps a pointer into "
    "the map, a reference only its element's address, and no element moves";
constexpr const char* kPopBackRule =
    "pop_back destroys one element: only what refers to it, and end( ), is invalidated";
constexpr const char* kPopFrontRule =
    "pop_front destroys one element: only what refers to it is invalidated";

CString Number(int n) {
    return CString::Formatted("%d", n);
}

} // namespace

// The storage is built from the element size and fixes the block size for the whole picture. Each
// later step reads that block size or the blocks that Made() plays.
CDequePicture::CDequePicture(const CString& name, const char* cell, const CString& declaration,
                             const CString& elementType, int elementBytes, int firstColumn)
    : m_name(name), m_type(elementType), m_storage(elementBytes), m_origin(CellPosition(cell)),
      m_firstColumn(firstColumn) {
    const int blockSize = m_storage.BlockSize();
    Narrate(declaration + " made: " + m_type + " takes " + Number(elementBytes) +
                " bytes, so libstdc++'s blocks of 512 bytes hold " +
                CountedNoun(blockSize, "element", "elements"),
            ESentence::Lifetime);
    // This must run before the markers are placed. PlaceMarkers finds the start and finish columns
    // through ColumnOf, which is -1 until the AllocateBlock event enters the first block into
    // m_blocks.
    Play(m_storage.Made());
    Narrate("start and finish both point at offset 0 of the one block: the deque is empty",
            ESentence::Other);
    m_markers.push_back(CMarker{EMarker::Start, "start"});
    m_markers.push_back(CMarker{EMarker::Finish, "finish"});
    // false keeps the first placement in the same frame as the drawing. Later calls pass true
    // through EndCall.
    PlaceMarkers(false);
    ShowSizes();
}

// Callers pass positions already scaled by CellSize, from the origin plus cell counts, not bare
// cell counts.
CPlacement CDequePicture::At(int x, int y) const {
    return CPlacement(POINT{x, y}, 0, 2);
}

int CDequePicture::BlockX(int column) const {
    return m_origin.x + (kBlocksLeft + column * kColumnCells) * CellSize();
}

int CDequePicture::MapX(int slot) const {
    return m_origin.x + (kMapLabelCells + slot) * CellSize();
}

int CDequePicture::MapY(int mapRow) const {
    return m_origin.y + mapRow * kMapRowCells * CellSize();
}

POINT CDequePicture::CellAt(int column, int row) const {
    return POINT{BlockX(column), m_origin.y + (kBlockTop + row) * CellSize()};
}

// -1 is returned for a slot without a block; PositionOf and the markers' columns pass this
// through.
int CDequePicture::ColumnOf(int mapSlot) const {
    const auto block = m_blocks.find(mapSlot);
    return block == m_blocks.end() ? -1 : block->second.m_column;
}

CString CDequePicture::Where(int mapSlot, int offset) const {
    return "offset " + Number(offset) + " of the block in map slot " + Number(mapSlot);
}

// The first call, made while m_mapSlots is empty, draws on row 0 and adopts the result as the map
// at once. Each later call draws on the other row into m_newMapSlots, and ReleaseMap adopts it.
// The growth sentence prints the old size in the formula and the event's size as the result: with
// an old map of 8 and an event count of 18 it reads "8 + max(8, 1) + 2 = 18 block pointers".
void CDequePicture::DrawMap(int size) {
    const bool first = m_mapSlots.empty();
    const int row = first ? 0 : 1 - m_mapRow;
    std::vector<int>& slots = first ? m_mapSlots : m_newMapSlots;
    CPlacement label = At(m_origin.x, MapY(row));
    label.m_widthCells = kMapLabelCells;
    label.m_heightCells = 1;
    label.m_text = first ? "map" : "new map";
    label.m_textColour = kBlue;
    const int labelIndex = AddText(label, kUnframed, kCanvasFont, 0);
    for (int slot = 0; slot < size; ++slot)
        slots.push_back(AddRectangle(At(MapX(slot), MapY(row)), 1, CString(), kBlack));
    if (first) {
        m_mapRow = row;
        m_mapSize = size;
        m_mapLabel = labelIndex;
        Narrate("a map of " + CountedNoun(size, "block pointer", "block pointers") + " allocated",
                ESentence::Lifetime);
        return;
    }
    m_newMapSize = size;
    m_newMapLabel = labelIndex;
    Narrate("the map is full: a new map of " + Number(m_mapSize) + " + max(" + Number(m_mapSize) +
                ", 1) + 2 = " + CountedNoun(size, "block pointer", "block pointers") + " allocated",
            ESentence::Lifetime);
}

// Runs from the bottom centre of the map slot to the top centre of the block's column; kSlotCells
// * cell / 2 is half of the 2-cell-wide slot.
int CDequePicture::DrawPointer(int mapRow, int mapSlot, const CBlock& block) const {
    const int cell = CellSize();
    const CPlacement from = At(MapX(mapSlot) + cell / 2, MapY(mapRow) + cell);
    const CPlacement to =
        At(BlockX(block.m_column) + kSlotCells * cell / 2, m_origin.y + kBlockTop * cell);
    return AddLine(from, to, CString(), kBlack);
}

// Shifts every block key and every marker's m_mapSlot by the same delta. For example, blocks at
// slots 0 and 1 with newStart 3 give delta 3 and keys 3 and 4. Columns never change, because the
// blocks themselves stay put. m_blocks must hold at least one block, since begin() is read
// unconditionally.
void CDequePicture::Recentre(int newStart) {
    const int delta = newStart - m_blocks.begin()->first;
    // The blocks are rebuilt in a fresh map because shifting keys in place could collide, as with
    // delta 1 moving slot 0 onto a key that is still in use.
    std::map<int, CBlock> moved;
    for (auto& [slot, block] : m_blocks)
        moved.emplace(slot + delta, std::move(block));
    m_blocks = std::move(moved);
    for (CMarker& marker : m_markers)
        marker.m_mapSlot += delta;
    // During a growth, the old pointer lines stay visible until ReleaseMap hides them, and the new
    // ones go to the pending map's row. A plain recentring hides each old line at once and redraws
    // it on the same row.
    const bool growing = !m_newMapSlots.empty();
    const int row = growing ? 1 - m_mapRow : m_mapRow;
    for (auto& [slot, block] : m_blocks) {
        if (growing)
            m_oldPointers.push_back(block.m_pointer);
        else
            HideObject(block.m_pointer);
        block.m_pointer = DrawPointer(row, slot, block);
    }
    // This count covers every block pointer written by a growth or a recentring over the deque's
    // life; the push sentences report it as "copied so far".
    m_pointerCopies += int(m_blocks.size());
    const CString range =
        "slots " + Number(m_blocks.begin()->first) + " to " + Number(m_blocks.rbegin()->first);
    if (growing) {
        m_mapGrew = true;
        Narrate(CountedNoun(int(m_blocks.size()), "block pointer", "block pointers") +
                    " copied into " + range +
                    " of the new map, in its middle; the blocks stay where they are",
                ESentence::Lifetime);
        return;
    }
    m_recentred = true;
    Narrate("the map has room at the other end: the " +
                CountedNoun(int(m_blocks.size()), "block pointer", "block pointers") +
                " shift to " + range + ", the blocks stay where they are",
            ESentence::Lifetime);
}

// Without a pending new map, as when the deque is destroyed, this only hides the map and forgets
// its slots. With one, the pending map becomes the map, its caption is renamed to "map", and the
// map row flips.
void CDequePicture::ReleaseMap() {
    for (int slot : m_mapSlots)
        HideObject(slot);
    HideObject(m_mapLabel);
    for (int pointer : m_oldPointers)
        HideObject(pointer);
    m_oldPointers.clear();
    const int oldSize = m_mapSize;
    if (m_newMapSlots.empty()) {
        m_mapSlots.clear();
        Narrate(m_name + "'s map of " + CountedNoun(oldSize, "pointer", "pointers") + " released",
                ESentence::Lifetime);
        return;
    }
    m_mapSlots = std::move(m_newMapSlots);
    // The moved-from vector is cleared explicitly. DrawMap, Recentre and this function all test
    // m_newMapSlots.empty() to tell whether a growth is pending.
    m_newMapSlots.clear();
    m_mapLabel = m_newMapLabel;
    SetObjectText(m_mapLabel, "map", kSameFrame);
    // The old pointers crossed the new map's row on their way to the blocks: what their
    // erasure wiped there is painted again.
    for (int slot : m_mapSlots)
        RepaintObject(slot);
    for (const auto& [slot, block] : m_blocks) {
        RepaintObject(block.m_pointer);
        // Each pointer line ends on the top edge of its block, on the block's first slot, so that
        // slot was also touched by the erasure.
        RepaintObject(block.m_slots.front());
    }
    // The row flips only after the new map is adopted, so the next growth draws on the row the old
    // map has just left.
    m_mapRow = 1 - m_mapRow;
    m_mapSize = m_newMapSize;
    Narrate("the old map of " + CountedNoun(oldSize, "pointer", "pointers") +
                " released; no element was touched",
            ESentence::Lifetime);
}

void CDequePicture::PlayEvent(const CDequeEvent& event) {
    const CString value = Number(event.m_value);
    const int cell = CellSize();
    switch (event.m_kind) {
    case EDequeKind::AllocateMap:
        DrawMap(event.m_count);
        return;
    case EDequeKind::Recentre:
        Recentre(event.m_mapSlot);
        return;
    case EDequeKind::ReleaseMap:
        ReleaseMap();
        return;
    // A new block goes right of the last column when its slot is past the last block, and left of
    // the first column otherwise. For example, with firstColumn 1, the first push_front that needs
    // a block draws in column 0. An entry of -1 in m_circles marks an empty slot.
    case EDequeKind::AllocateBlock: {
        CBlock block;
        if (m_blocks.empty())
            block.m_column = m_firstColumn;
        else if (event.m_mapSlot > m_blocks.rbegin()->first)
            block.m_column = m_blocks.rbegin()->second.m_column + 1;
        else
            block.m_column = m_blocks.begin()->second.m_column - 1;
        for (int i = 0; i < event.m_count; ++i) {
            const POINT at = CellAt(block.m_column, i);
            block.m_slots.push_back(AddRectangle(At(at.x, at.y), kSlotCells, CString(), kBlack));
        }
        block.m_circles.assign(std::size_t(event.m_count), -1);
        block.m_pointer = DrawPointer(m_mapRow, event.m_mapSlot, block);
        m_blocks[event.m_mapSlot] = std::move(block);
        m_blockAllocated = true;
        Narrate("a block of " + CountedNoun(event.m_count, "element", "elements") +
                    " allocated, its pointer entered in map slot " + Number(event.m_mapSlot),
                ESentence::Lifetime);
        return;
    }
    case EDequeKind::Make: {
        // In the gap beside the slot it goes to, so that its way there crosses nothing but
        // the arrows of that row, which are painted again once it is gone.
        const POINT at = CellAt(m_destinationColumn, m_destinationRow);
        // kSlotCells + 1 = 3 cells right of the slot's left edge, which places the temporary
        // inside the 4-cell arrow gap.
        const CPlacement place = At(at.x + (kSlotCells + 1) * cell, at.y);
        m_temporary = AddCircle(place, kSlotCells, value, kBlack);
        SetObjectIdentity(m_temporary, CObjectIdentity::Value("temporary"));
        Narrate("a temporary " + m_type + "(" + value + ") made from the argument",
                ESentence::Lifetime);
        return;
    }
    case EDequeKind::Move: {
        CBlock& block = m_blocks.at(event.m_mapSlot);
        const POINT at = CellAt(block.m_column, event.m_offset);
        AnimateTravel(ObjectCentre(m_temporary), At(at.x + kSlotCells * cell / 2, at.y + cell / 2),
                      kTrail);
        const int circle = AddCircle(At(at.x, at.y), kSlotCells, value, kBlack);
        // The element's index is 0 when it landed on the storage's start position, as in
        // push_front, and Size() - 1 otherwise, as in push_back.
        const int index =
            event.m_mapSlot == m_storage.StartSlot() && event.m_offset == m_storage.StartOffset()
                ? 0
                : m_storage.Size() - 1;
        SetObjectIdentity(circle, CObjectIdentity::Element(m_name, index));
        block.m_circles[std::size_t(event.m_offset)] = circle;
        Narrate("the temporary's " + value + " moved into " +
                    Where(event.m_mapSlot, event.m_offset),
                ESentence::Lifetime);
        return;
    }
    case EDequeKind::Destroy: {
        // A negative map slot names the temporary, not an element. Its circle sat in the
        // destination column's arrow gap, so that column's markers are painted again.
        if (event.m_mapSlot < 0) {
            HideObject(m_temporary);
            m_temporary = -1;
            RepaintMarkers(m_destinationColumn);
            Narrate("the temporary (" + value + ") destroyed", ESentence::Lifetime);
            return;
        }
        int& circle = m_blocks.at(event.m_mapSlot).m_circles[std::size_t(event.m_offset)];
        HideObject(circle);
        circle = -1;
        Narrate("the " + value + " at " + Where(event.m_mapSlot, event.m_offset) + " destroyed",
                ESentence::Lifetime);
        return;
    }
    case EDequeKind::ReleaseBlock: {
        // The event must name a drawn block: the result of find is used without a check.
        const auto found = m_blocks.find(event.m_mapSlot);
        for (int slot : found->second.m_slots)
            HideObject(slot);
        HideObject(found->second.m_pointer);
        m_blocks.erase(found);
        m_blockReleased = true;
        Narrate("the block of map slot " + Number(event.m_mapSlot) + " given back",
                ESentence::Lifetime);
        return;
    }
    }
}

void CDequePicture::Play(const std::vector<CDequeEvent>& events) {
    // The flags are reset here, so each flag reports only what this event list did. The push and
    // pop sentences read them right after Play.
    m_blockAllocated = m_blockReleased = m_mapGrew = m_recentred = false;
    for (const CDequeEvent& event : events)
        PlayEvent(event);
}

void CDequePicture::RepaintMarkers(int column) {
    for (const CMarker& marker : m_markers) {
        // Markers in other columns, and markers not drawn yet (box -1), are left alone.
        if (marker.m_column != column || marker.m_box < 0)
            continue;
        RepaintObject(marker.m_box);
        if (marker.m_arrow >= 0)
            RepaintObject(marker.m_arrow);
        if (marker.m_dangling.IsDrawn()) {
            RepaintObject(marker.m_dangling.Tail());
            RepaintObject(marker.m_dangling.Head());
            RepaintObject(marker.m_dangling.Label());
        }
    }
}

std::pair<int, int> CDequePicture::PositionOf(int i) const {
    // Any index from the size upward stands for end( ) and is drawn at the finish position.
    if (i >= m_storage.Size())
        return {ColumnOf(m_storage.FinishSlot()), m_storage.FinishOffset()};
    return {ColumnOf(m_storage.MapSlotOf(i)), m_storage.OffsetOf(i)};
}

// The arrow joins the right edge of the slot at marker.m_row to the left edge of the box at `row`,
// so m_row must be set before this call. The first call creates the box and the arrow. Later calls
// only move them.
void CDequePicture::DrawMarker(CMarker& marker, int column, int row, bool newFrame) {
    const int cell = CellSize();
    const POINT slot = CellAt(column, marker.m_row);
    const POINT box = CellAt(column, row);
    const CPlacement boxAt = At(box.x + (kSlotCells + kArrowCells) * cell, box.y);
    const CPlacement from = At(boxAt.m_x, box.y + cell / 2);
    const CPlacement to = At(slot.x + kSlotCells * cell, slot.y + cell / 2);
    if (marker.m_box < 0) {
        const COLORREF colour =
            marker.m_kind == EMarker::Start || marker.m_kind == EMarker::Finish ? kBlue : kBlack;
        marker.m_box = AddRectangle(boxAt, kSlotCells, marker.m_name, colour);
        SetObjectIdentity(marker.m_box, CObjectIdentity(CObjectIdentity::ERole::Label));
        // An iterator's arrow starts at its element, where the head is drawn.
        marker.m_arrow = AddLine(to, from, marker.m_name, kBlack);
        SetObjectIdentity(marker.m_arrow, CObjectIdentity::Iterator(m_name, marker.m_name));
        return;
    }
    MoveObject(marker.m_box, boxAt, newFrame ? kNewFrame : kSameFrame);
    MoveLine(marker.m_arrow, to, from);
}

// Start, finish and member markers follow the deque's ends and are placed again after every call.
// Iterators, references and the index mark keep their rows.
bool CDequePicture::IsMoving(const CMarker& marker) {
    return marker.m_kind == EMarker::Start || marker.m_kind == EMarker::Finish ||
           marker.m_kind == EMarker::Member;
}

std::set<std::pair<int, int>> CDequePicture::FixedRows() const {
    std::set<std::pair<int, int>> taken;
    for (const CMarker& marker : m_markers)
        if (!IsMoving(marker) && marker.m_box >= 0)
            taken.insert({marker.m_column, marker.m_boxRow});
    return taken;
}

// Candidates are tried in the order row, row - 1, row + 1, row - 2, row + 2, and so on, limited to
// the block's rows. For example, row 3 with rows 3 and 2 taken gives row 4. If every row is taken,
// the wanted row is returned and the boxes overlap.
int CDequePicture::NearestFreeRow(const std::set<std::pair<int, int>>& taken, int column,
                                  int row) const {
    const int rows = m_storage.BlockSize();
    for (int distance = 0; distance < 2 * rows; ++distance) {
        const int candidate = row + (distance % 2 ? -(distance + 1) / 2 : distance / 2);
        if (candidate >= 0 && candidate < rows && !taken.contains({column, candidate}))
            return candidate;
    }
    return row;
}

void CDequePicture::PlaceMarkers(bool newFrame) {
    // The fixed markers keep their rows; the moving ones take the nearest row left free.
    std::set<std::pair<int, int>> taken = FixedRows();
    std::set<int> touched;
    for (CMarker& marker : m_markers) {
        std::pair<int, int> target;
        switch (marker.m_kind) {
        case EMarker::Start:
            target = {ColumnOf(m_storage.StartSlot()), m_storage.StartOffset()};
            break;
        case EMarker::Finish:
            target = {ColumnOf(m_storage.FinishSlot()), m_storage.FinishOffset()};
            break;
        case EMarker::Member:
            // An empty deque has no front or back element, so a member marker's box and arrow are
            // removed until an element exists again.
            if (m_storage.Size() == 0) {
                if (marker.m_box >= 0) {
                    HideObject(marker.m_arrow);
                    HideObject(marker.m_box);
                    marker.m_box = marker.m_arrow = -1;
                }
                continue;
            }
            target = PositionOf(marker.m_end == EEnd::Front ? 0 : m_storage.Size() - 1);
            break;
        // Iterators, references and the index mark are skipped; their rows stay as drawn.
        default:
            continue;
        }
        const int row = NearestFreeRow(taken, target.first, target.second);
        // The row is claimed at once, so that moving markers sharing a slot get separate box rows.
        // In an empty deque, start takes row 0 at offset 0; finish then finds row -1 out of range
        // and gets row 1.
        taken.insert({target.first, row});
        // A marker whose slot and box row are unchanged is not redrawn, which keeps unchanged
        // boxes out of the new frame.
        if (marker.m_box >= 0 && marker.m_column == target.first && marker.m_row == target.second &&
            marker.m_boxRow == row)
            continue;
        // The old column is repainted as well as the new one, because the box it leaves may have
        // covered others there.
        if (marker.m_box >= 0)
            touched.insert(marker.m_column);
        touched.insert(target.first);
        marker.m_column = target.first;
        marker.m_row = target.second;
        marker.m_boxRow = row;
        DrawMarker(marker, target.first, row, newFrame);
    }
    // A box moved away takes with it what it overlapped of the others.
    for (int column : touched)
        RepaintMarkers(column);
}

// Does nothing for a marker already dangling or never drawn. After the replacement m_arrow is -1,
// which keeps MarkerNames(kValid) from listing the marker.
void CDequePicture::Dangle(CMarker& marker, const CString& why) {
    if (marker.m_dangling.IsDrawn() || marker.m_arrow < 0)
        return;
    marker.m_dangling.Replace(marker.m_arrow, m_name);
    marker.m_arrow = -1;
    Narrate(marker.m_name + " is invalidated: " + why, ESentence::Other);
}

void CDequePicture::InvalidateAfterPush() {
    for (CMarker& marker : m_markers) {
        if (marker.m_kind == EMarker::Iterator)
            Dangle(marker, "push_front and push_back invalidate every iterator of a deque, even "
                           "one to an element that stayed where it was");
        // Told after the first push and after those that changed the blocks or the map, where
        // a learner would doubt it; the pushes in between would only repeat it.
        const bool worthTelling =
            !marker.m_toldValid || m_blockAllocated || m_mapGrew || m_recentred;
        if (marker.m_kind == EMarker::Reference && !marker.m_dangling.IsDrawn() && worthTelling) {
            marker.m_toldValid = true;
            Narrate(marker.m_name + " still refers to the " + Number(marker.m_value) + " at " +
                        Where(marker.m_mapSlot, marker.m_offset) +
                        ": no element moved, so references stay valid",
                    ESentence::Other);
        }
    }
}

// Markers are matched by map slot and offset, which Recentre keeps current. end( ) iterators are
// never matched by position; they dangle only when `back` is true.
void CDequePicture::InvalidateAfterPop(int mapSlot, int offset, bool back) {
    for (CMarker& marker : m_markers) {
        if (marker.m_kind != EMarker::Iterator && marker.m_kind != EMarker::Reference)
            continue;
        if (!marker.m_atEnd && marker.m_mapSlot == mapSlot && marker.m_offset == offset)
            Dangle(marker, "its element was destroyed");
        else if (marker.m_atEnd && back)
            Dangle(marker, "pop_back invalidates end( )");
    }
}

// A call containing a parenthesis is kept as written, as with "s.push(3)". A bare name is
// completed: "push_back" with args "3" becomes "d.push_back(3)".
CString CDequePicture::CallText(const CString& call, const CString& args) const {
    if (call.str().find('(') != std::string::npos)
        return call;
    return m_name + "." + call + "(" + args + ")";
}

// Valid markers must also still have a drawn arrow. Dangling ones have m_arrow -1 after Dangle, so
// that test applies only to the valid list.
std::vector<CString> CDequePicture::MarkerNames(bool dangling) const {
    std::vector<CString> names;
    for (const CMarker& marker : m_markers)
        if ((marker.m_kind == EMarker::Iterator || marker.m_kind == EMarker::Reference) &&
            marker.m_dangling.IsDrawn() == dangling && (dangling || marker.m_arrow >= 0))
            names.push_back(marker.m_name);
    return names;
}

// The first call creates the text one empty row below the bottom of a full block (row kBlockTop +
// BlockSize + 1). Later calls only change its text, in a new frame.
void CDequePicture::ShowSizes() {
    const int blocks = int(m_blocks.size());
    const CString text = m_name + ": size " + Number(m_storage.Size()) + ", " +
                         CountedNoun(blocks, "block", "blocks") + " of " +
                         Number(m_storage.BlockSize()) + ", a map of " +
                         Number(m_storage.MapSize());
    if (m_sizes >= 0) {
        SetObjectText(m_sizes, text, kNewFrame);
        return;
    }
    CPlacement at =
        At(m_origin.x, m_origin.y + (kBlockTop + m_storage.BlockSize() + 1) * CellSize());
    at.m_widthCells = kSizesCells;
    at.m_heightCells = 1;
    at.m_text = text;
    at.m_textColour = kBlue;
    m_sizes = AddText(at, kUnframed, kCanvasFont, 0);
    SetObjectIdentity(m_sizes, CObjectIdentity::Container(m_name));
}

// Markers are placed before the sizes and the sentence, so the frame shows the final positions
// when the call is told.
void CDequePicture::EndCall(const CString& call, const CString& what) {
    PlaceMarkers(true);
    ShowSizes();
    Narrate(call + ": " + what, ESentence::Call);
}

// The watch takes the names that are valid before the call, and Tell receives those dangling after
// it. The destination must be set before Play, because the Make event draws the temporary beside
// it.
void CDequePicture::PushBack(int value, const CString& call) {
    const CIteratorWatch watch(m_name, CallText(call, Number(value)), MarkerNames(kValid),
                               kPushRule);
    m_destinationColumn = ColumnOf(m_storage.FinishSlot());
    m_destinationRow = m_storage.FinishOffset();
    Play(m_storage.PushBack(value));
    ++m_pushes;
    InvalidateAfterPush();
    CString what = "the element constructed in the finish block";
    if (m_blockAllocated)
        what += ", which it filled, so the next block was allocated at once";
    if (m_mapGrew)
        what += CString::Formatted(", after the map grew (%d block %s copied so far)",
                                   m_pointerCopies, m_pointerCopies == 1 ? "pointer" : "pointers");
    EndCall(call, what + CString::Formatted("; no element moved in %d %s so far: constant time, "
                                            "one constructor call",
                                            m_pushes, m_pushes == 1 ? "push" : "pushes"));
    watch.Tell(MarkerNames(kDangling));
}

void CDequePicture::PushFront(int value, const CString& call) {
    const CIteratorWatch watch(m_name, CallText(call, Number(value)), MarkerNames(kValid),
                               kPushRule);
    // At the start of its block, the element goes to the last place of a new block, which
    // takes the column before.
    const bool atBlockStart = m_storage.StartOffset() == 0;
    m_destinationColumn = ColumnOf(m_storage.StartSlot()) - (atBlockStart ? 1 : 0);
    m_destinationRow = atBlockStart ? m_storage.BlockSize() - 1 : m_storage.StartOffset() - 1;
    Play(m_storage.PushFront(value));
    ++m_pushes;
    InvalidateAfterPush();
    CString what = m_blockAllocated
                       ? CString("the start block was full at the front, so a new block before it "
                                 "took the element at its last offset")
                       : CString("the element constructed just before the old start");
    if (m_mapGrew)
        what += CString::Formatted(", after the map grew (%d block %s copied so far)",
                                   m_pointerCopies, m_pointerCopies == 1 ? "pointer" : "pointers");
    EndCall(call, what + CString::Formatted("; no element moved in %d %s so far: constant time, "
                                            "one constructor call",
                                            m_pushes, m_pushes == 1 ? "push" : "pushes"));
    watch.Tell(MarkerNames(kDangling));
}

void CDequePicture::PopBack(const CString& call) {
    const CIteratorWatch watch(m_name, CallText(call, CString()), MarkerNames(kValid),
                               kPopBackRule);
    // The position is read before Play, because after the pop Size() - 1 names a different
    // element.
    const int slot = m_storage.MapSlotOf(m_storage.Size() - 1);
    const int offset = m_storage.OffsetOf(m_storage.Size() - 1);
    Play(m_storage.PopBack());
    InvalidateAfterPop(slot, offset, true);
    EndCall(call, CString("the last element destroyed") +
                      (m_blockReleased ? ", after its empty finish block was given back" : "") +
                      "; nothing else moved: constant time, and only iterators and references "
                      "to it (and end( )) are invalidated");
    watch.Tell(MarkerNames(kDangling));
}

void CDequePicture::PopFront(const CString& call) {
    const CIteratorWatch watch(m_name, CallText(call, CString()), MarkerNames(kValid),
                               kPopFrontRule);
    // The start position is read before the pop moves it on to the next element.
    const int slot = m_storage.StartSlot();
    const int offset = m_storage.StartOffset();
    Play(m_storage.PopFront());
    InvalidateAfterPop(slot, offset, false);
    EndCall(call, CString("the first element destroyed") +
                      (m_blockReleased ? ", and the block it emptied given back" : "") +
                      "; nothing else moved: constant time, and only iterators and references "
                      "to it are invalidated");
    watch.Tell(MarkerNames(kDangling));
}

int CDequePicture::Index(int i) {
    // At most one index mark is kept: any earlier one is hidden and erased before the new one is
    // drawn. i must be below the size, because Values() is indexed with it.
    for (CMarker& marker : m_markers)
        if (marker.m_kind == EMarker::Index && marker.m_box >= 0) {
            HideObject(marker.m_arrow);
            HideObject(marker.m_box);
            marker.m_box = marker.m_arrow = -1;
        }
    std::erase_if(m_markers, [](const CMarker& m) { return m.m_kind == EMarker::Index; });
    const int blockSize = m_storage.BlockSize();
    const int start = m_storage.StartOffset();
    const int linear = start + i;
    const int value = m_storage.Values()[std::size_t(i)];
    CMarker marker{EMarker::Index, "[" + Number(i) + "]"};
    marker.m_mapSlot = m_storage.MapSlotOf(i);
    marker.m_offset = m_storage.OffsetOf(i);
    marker.m_column = ColumnOf(marker.m_mapSlot);
    marker.m_row = marker.m_offset;
    marker.m_boxRow = NearestFreeRow(FixedRows(), marker.m_column, marker.m_row);
    marker.m_value = value;
    DrawMarker(marker, marker.m_column, marker.m_boxRow, true);
    m_markers.push_back(std::move(marker));
    PlaceMarkers(true);
    // For example, a start offset of 5, i = 10 and a block size of 8 give linear 15 = 1 x 8 + 7.
    // That is one block on from the start's block, at offset 7.
    const int blocksOn = linear / blockSize;
    Narrate(CString::Formatted("%s[%d]: the start is at offset %d of its block, and %d + %d = %d "
                               "= %d x %d + %d: %d %s on from the start's, in map slot %d, at "
                               "offset %d",
                               m_name.c_str(), i, start, start, i, linear, blocksOn, blockSize,
                               linear % blockSize, blocksOn, blocksOn == 1 ? "block" : "blocks",
                               m_storage.MapSlotOf(i), linear % blockSize),
            ESentence::Other);
    Narrate(CString::Formatted("operator[] reads %d: a division and a remainder, one step "
                               "through the map, no walk: constant time",
                               value),
            ESentence::Call);
    return value;
}

void CDequePicture::AddIterator(const CString& name, int index) {
    CMarker marker{EMarker::Iterator, name};
    // An index equal to the size makes an end( ) iterator. It takes the finish slot and keeps
    // m_value at 0, because there is no element to read.
    marker.m_atEnd = index >= m_storage.Size();
    const auto [column, row] = PositionOf(index);
    marker.m_column = column;
    marker.m_row = row;
    marker.m_boxRow = NearestFreeRow(FixedRows(), column, row);
    marker.m_mapSlot = marker.m_atEnd ? m_storage.FinishSlot() : m_storage.MapSlotOf(index);
    marker.m_offset = row;
    if (!marker.m_atEnd)
        marker.m_value = m_storage.Values()[std::size_t(index)];
    DrawMarker(marker, column, marker.m_boxRow, true);
    Narrate(name + (marker.m_atEnd
                        ? CString(" points at the end")
                        : " points at " + m_name + "[" + Number(index) + "] (" +
                              Number(marker.m_value) + ") at " + Where(marker.m_mapSlot, row)),
            ESentence::IteratorCopy);
    // PlaceMarkers runs after the marker is added, so its box row counts as fixed and any start,
    // finish or member box on that row moves off it.
    m_markers.push_back(std::move(marker));
    PlaceMarkers(true);
}

void CDequePicture::AddReference(const CString& name, int index) {
    CMarker marker{EMarker::Reference, name};
    const auto [column, row] = PositionOf(index);
    marker.m_column = column;
    marker.m_row = row;
    marker.m_boxRow = NearestFreeRow(FixedRows(), column, row);
    marker.m_mapSlot = m_storage.MapSlotOf(index);
    marker.m_offset = row;
    // index must name an element: a reference cannot be made at the end.
    marker.m_value = m_storage.Values()[std::size_t(index)];
    DrawMarker(marker, column, marker.m_boxRow, true);
    Narrate(name + " refers to " + m_name + "[" + Number(index) + "] (" + Number(marker.m_value) +
                ") at " + Where(marker.m_mapSlot, row),
            ESentence::Other);
    m_markers.push_back(std::move(marker));
    PlaceMarkers(true);
}

int CDequePicture::Read(EEnd end, const CString& call) {
    const int i = end == EEnd::Front ? 0 : m_storage.Size() - 1;
    const int value = m_storage.Values()[std::size_t(i)];
    Narrate(call + " returns " + m_name + (end == EEnd::Front ? ".front( )" : ".back( )") +
                ": the " + Number(value) + " at " +
                Where(m_storage.MapSlotOf(i), m_storage.OffsetOf(i)),
            ESentence::Other);
    return value;
}

// Nothing is drawn here. PlaceMarkers finds m_box at -1 and draws the marker at the front or back
// element, or leaves it out while the deque is empty.
void CDequePicture::AddMember(const CString& name, EEnd end) {
    CMarker marker{EMarker::Member, name};
    marker.m_end = end;
    m_markers.push_back(std::move(marker));
    PlaceMarkers(true);
}

bool CDequePicture::Dereference(const CString& name, int& value) {
    // The first iterator or reference with the name is used. A name matching neither returns false
    // without any sentence.
    for (const CMarker& marker : m_markers) {
        if (marker.m_name != name ||
            (marker.m_kind != EMarker::Iterator && marker.m_kind != EMarker::Reference))
            continue;
        if (marker.m_dangling.IsDrawn()) {
            Narrate(name + " is read through although it is invalidated: that is undefined "
                           "behaviour, so the run stops here",
                    ESentence::Other);
            // The "invalid" label is painted again so that it stands on top where the sentence
            // points.
            RepaintObject(marker.m_dangling.Label());
            return false;
        }
        value = marker.m_value;
        Narrate(name + " reads the " + Number(value) + " at " +
                    Where(marker.m_mapSlot, marker.m_offset),
                ESentence::Other);
        return true;
    }
    return false;
}

void CDequePicture::Destroy() {
    Narrate(m_name + " goes out of scope", ESentence::Lifetime);
    // Markers go first, while the blocks they point into are still drawn. The storage's destroy
    // events then hide the elements, blocks and map through Play.
    for (CMarker& marker : m_markers) {
        marker.m_dangling.Hide();
        if (marker.m_arrow >= 0)
            HideObject(marker.m_arrow);
        if (marker.m_box >= 0)
            HideObject(marker.m_box);
    }
    m_markers.clear();
    Play(m_storage.Destroy());
    HideObject(m_sizes);
    m_sizes = -1;
}
