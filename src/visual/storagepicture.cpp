/*
 * Animates a vector's storage as its member calls change it. Each public call opens a
 * CIteratorWatch with the names of the still-valid iterators, asks CVectorStorage for the change,
 * and hands that change to Play. Play draws the change's events in order through PlayEvent,
 * rewrites the size line and then marks the iterators the change invalidated as dangling; the
 * watch is finally told which names dangle. Drawn objects are kept as integer handles, with -1
 * meaning none: slot rectangles and element circles per block number in two maps, plus the
 * temporary, the size line and each iterator's box and arrow.
 */
#include "visual/storagepicture.h"

#include "model/objectidentity.h"
#include "platform/colours.h"
#include "scene/narration.h"
#include "scene/scenebuilder.h"

namespace {

// Layout in cells from m_origin: iterator boxes on row 0, the temporary on row 2, even-numbered
// blocks on row 4, odd ones on row 7 and the size line on row 9. Each slot is two cells wide.
constexpr int kSlotCells = 2;
constexpr int kTemporaryRow = 2;
constexpr int kEvenBlockRow = 4;
constexpr int kOddBlockRow = 7;
constexpr int kSizesRow = 9;
constexpr int kSizesCells = 24;
constexpr int kTrail = 1;
constexpr BOOL kUnframed = 0;
constexpr BOOL kCanvasFont = 1;

/// What a vector's member calls may invalidate, for the questions on them.
constexpr const char* kRule =
    "a call that reallocates invalidates every iterator; one that does not invalidates those "
    "from the position it changes on: an insert's or an erase's position, a push_back's end( )";

CString Number(int n) {
    return CString::Formatted("%d", n);
}

} // namespace

// The origin comes from the cell reference before anything is drawn, since every position below is
// computed from it. No block exists yet, so only the narration and the size line appear.
CStoragePicture::CStoragePicture(const CString& name, const char* cell, const CString& elementType,
                                 ETransfer transfer)
    : m_name(name), m_type(elementType), m_storage(transfer), m_origin(CellPosition(cell)) {
    Narrate("vector<" + m_type + "> " + m_name + " made empty: no block yet, capacity 0",
            ESentence::Lifetime);
    // The transfer kind fixed here also picks the verb Crossed returns and whether PushBack counts
    // moves or copies.
    if (transfer == ETransfer::Relocate)
        Narrate(m_type + "'s move constructor is noexcept, so a reallocation moves each "
                         "element into the new block and destroys its old self at once",
                ESentence::Other);
    else
        Narrate(m_type + "'s move constructor may throw, so a reallocation copies every "
                         "element first and destroys the old ones only after: if a copy "
                         "throws, the vector is still as it was",
                ESentence::Other);
    // m_sizes is still -1 here, so this creates the size line rather than rewriting it.
    ShowSizes();
}

const char* CStoragePicture::Crossed() const {
    return m_storage.Transfer() == ETransfer::Relocate ? "moved" : "copied";
}

// Even block numbers go to row 4 and odd ones to row 7, so two blocks numbered one apart never
// share a row. With CellSize() 10, block 3 sits 70 below m_origin.y.
int CStoragePicture::RowTop(int block) const {
    return m_origin.y + (block % 2 ? kOddBlockRow : kEvenBlockRow) * CellSize();
}

// Slots run right from m_origin.x, two cells each: with CellSize() 10, slot 3 starts 60 to the
// right.
CPlacement CStoragePicture::SlotAt(int block, int slot) const {
    return CPlacement(POINT{m_origin.x + slot * kSlotCells * CellSize(), RowTop(block)}, 0, 2);
}

// The middle of the slot is half its two-cell width across and half a cell down; values travel
// between these centres.
CPlacement CStoragePicture::SlotCentre(int block, int slot) const {
    CPlacement at = SlotAt(block, slot);
    at.SetX(at.m_x + kSlotCells * CellSize() / 2);
    at.SetY(at.m_y + CellSize() / 2);
    return at;
}

// Only slots of m_namedBlock, which Play and Destroy set to the current block, get the bare name.
// Any other block's slot is prefixed "old", e.g. "old v[1]".
CString CStoragePicture::Slot(int block, int slot) const {
    const CString name = m_name + "[" + Number(slot) + "]";
    return block == m_namedBlock ? name : "old " + name;
}

void CStoragePicture::ShowSizes() {
    const CString text = m_name + ": size " + Number(m_storage.Size()) + ", capacity " +
                         Number(m_storage.Capacity());
    // Once created, the size line is only rewritten, as a new frame, and never drawn a second
    // time.
    if (m_sizes >= 0) {
        SetObjectText(m_sizes, text, kNewFrame);
        return;
    }
    // On the first call this draws a blue, unframed text 24 cells wide on row 9, tagged as the
    // container so the size line stands for the vector.
    CPlacement at(POINT{m_origin.x, m_origin.y + kSizesRow * CellSize()}, 0, 2);
    at.m_widthCells = kSizesCells;
    at.m_heightCells = 1;
    at.m_text = text;
    at.m_textColour = kBlue;
    m_sizes = AddText(at, kUnframed, kCanvasFont, 0);
    SetObjectIdentity(m_sizes, CObjectIdentity::Container(m_name));
}

// Draws one event of a change. destination is the slot the call works at; only Make reads it, to
// put the temporary above that slot.
void CStoragePicture::PlayEvent(const CStorageEvent& event, int destination) {
    const CString value = Number(event.m_value);
    const bool fromTemporary = event.m_fromSlot == kTemporary;
    // The lambdas run only in the cases that carry a value from somewhere (Move, Copy, Assign), so
    // no other event looks up a source slot. kTemporary in m_fromSlot means the value comes from
    // the temporary circle.
    auto source = [&]() {
        return fromTemporary ? ObjectCentre(m_temporary)
                             : SlotCentre(event.m_fromBlock, event.m_fromSlot);
    };
    auto from = [&]() {
        return fromTemporary ? CString("the temporary's " + value)
                             : Slot(event.m_fromBlock, event.m_fromSlot) + " (" + value + ")";
    };
    switch (event.m_kind) {
    case EStorageKind::Allocate: {
        // A fresh block gets one empty rectangle per slot and a circle list of the same length
        // filled with -1, which Move, Copy, Assign and Destroy index by slot.
        std::vector<int>& slots = m_slots[event.m_block];
        for (int i = 0; i < event.m_slots; ++i)
            slots.push_back(AddRectangle(SlotAt(event.m_block, i), kSlotCells, CString(), kBlack));
        m_circles[event.m_block].assign(std::size_t(event.m_slots), -1);
        Narrate("a new block of " + CountedNoun(event.m_slots, "slot", "slots") + " allocated",
                ESentence::Lifetime);
        return;
    }
    case EStorageKind::Make: {
        // The temporary sits on row 2, straight above the destination slot, e.g. above slot 4 for
        // a push_back onto four elements.
        CPlacement at(POINT{m_origin.x + destination * kSlotCells * CellSize(),
                            m_origin.y + kTemporaryRow * CellSize()},
                      0, 2);
        m_temporary = AddCircle(at, kSlotCells, value, kBlack);
        SetObjectIdentity(m_temporary, CObjectIdentity::Value("temporary"));
        Narrate("a temporary " + m_type + "(" + value + ") made from the argument",
                ESentence::Lifetime);
        return;
    }
    case EStorageKind::Move:
    case EStorageKind::Copy: {
        // The value first travels from its source to the target slot's centre. Then a new circle
        // is placed there and stored per block and slot, so Assign and Destroy can find it.
        AnimateTravel(source(), SlotCentre(event.m_block, event.m_slot), kTrail, value);
        const int circle =
            AddCircle(SlotAt(event.m_block, event.m_slot), kSlotCells, value, kBlack);
        SetObjectIdentity(circle, CObjectIdentity::Element(m_name, event.m_slot));
        m_circles[event.m_block][std::size_t(event.m_slot)] = circle;
        // When the element comes from a different block, the target is called "the new block's
        // slot N". When it comes from the temporary or from the same block, it takes Slot's name.
        const bool crossing = !fromTemporary && event.m_fromBlock != event.m_block;
        Narrate(from() + (event.m_kind == EStorageKind::Move ? " moved into " : " copied into ") +
                    (crossing ? "the new block's slot " + Number(event.m_slot)
                              : Slot(event.m_block, event.m_slot)),
                ESentence::Lifetime);
        return;
    }
    case EStorageKind::Assign: {
        // Assignment keeps the circle already in the slot and only rewrites its value; m_over is
        // the value overwritten, told in the sentence.
        const int circle = m_circles[event.m_block][std::size_t(event.m_slot)];
        AnimateTravel(source(), SlotCentre(event.m_block, event.m_slot), kTrail, value);
        SetObjectText(circle, value, kNewFrame);
        Narrate(from() + " move-assigned over " + Slot(event.m_block, event.m_slot) + " (" +
                    Number(event.m_over) + ")",
                ESentence::Assignment);
        return;
    }
    case EStorageKind::Destroy: {
        // The temporary belongs to no block, so it is hidden through its own handle and its handle
        // reset to -1.
        if (event.m_slot == kTemporary) {
            HideObject(m_temporary);
            m_temporary = -1;
            Narrate("the temporary (" + value + ") destroyed", ESentence::Lifetime);
            return;
        }
        // This is a reference into the circle list, so the slot is marked empty (-1) once its
        // circle is hidden.
        int& circle = m_circles[event.m_block][std::size_t(event.m_slot)];
        HideObject(circle);
        circle = -1;
        Narrate(Slot(event.m_block, event.m_slot) + " (" + value + ") destroyed",
                ESentence::Lifetime);
        return;
    }
    case EStorageKind::Release: {
        // The rectangles are hidden, then the block's entries leave both maps, so a later Allocate
        // with the same number starts from empty lists.
        for (int rectangle : m_slots[event.m_block])
            HideObject(rectangle);
        m_slots.erase(event.m_block);
        m_circles.erase(event.m_block);
        // The sentence names the vector's own block when the released one is m_namedBlock, and
        // "the old block" otherwise.
        const CString block =
            event.m_block == m_namedBlock ? m_name + "'s block of " : CString("the old block of ");
        Narrate(block + CountedNoun(event.m_slots, "slot", "slots") +
                    " released: every iterator, pointer and reference into it dangles",
                ESentence::Lifetime);
        return;
    }
    }
}

void CStoragePicture::Play(const CStorageChange& change, int destination) {
    // The storage call has already run, so Block() is the block after the change: its slots read
    // as v[i] and any other block's as "old v[i]".
    m_namedBlock = m_storage.Block();
    for (const CStorageEvent& event : change.m_events)
        PlayEvent(event, destination);
    // The size line and invalidation come after every event, so both show the state at the end of
    // the call.
    ShowSizes();
    Invalidate(change);
}

void CStoragePicture::Invalidate(const CStorageChange& change) {
    // An iterator is skipped if it already dangles or sits before m_invalidFrom. With
    // m_invalidFrom 2, marks at 0 and 1 stay valid while one at 3 turns dangling.
    for (CIteratorMark& mark : m_iterators) {
        if (mark.m_dangling.IsDrawn() || mark.m_index < change.m_invalidFrom)
            continue;
        // The arrow handle goes to the dangling drawing and is set to -1, so Destroy does not hide
        // it again.
        mark.m_dangling.Replace(mark.m_arrow, m_name);
        mark.m_arrow = -1;
        Narrate(mark.m_name + CString(change.m_reallocated
                                          ? " is invalidated: it points into the released block"
                                          : " is invalidated: the elements from its position on "
                                            "have changed places"),
                ESentence::Other);
    }
}

void CStoragePicture::PushBack(int value) {
    // The watch gets the valid iterator names before the change; at the end it is told the
    // dangling ones.
    const CIteratorWatch watch(m_name, m_name + ".push_back(" + Number(value) + ")",
                               IteratorNames(kValid), kRule);
    // This is captured before the call, because a push_back that fits is told against the capacity
    // it already had.
    const int oldCapacity = m_storage.Capacity();
    const CStorageChange change = m_storage.PushBack(value);
    // The new element's index, size - 1 after the call, is where the temporary is drawn.
    Play(change, m_storage.Size() - 1);
    // These are running totals over push_backs only, compared with 2N in the closing sentence.
    // With growth to size + max(size, 1), four push_backs from empty reallocate at sizes 0, 1 and
    // 2 and transfer 0 + 1 + 2 = 3 elements, under 2 × 4 = 8.
    ++m_pushBacks;
    m_transfers += change.Transfers();
    const CString head =
        change.m_reallocated
            ? CString::Formatted("push_back: the block was full, so a new one of size + max(size, "
                                 "1) = %d slots, %d %s %s",
                                 m_storage.Capacity(), change.Transfers(),
                                 change.Transfers() == 1 ? "element" : "elements", Crossed())
            : CString::Formatted("push_back: a free slot of %d, nothing %s", oldCapacity,
                                 Crossed());
    // Moves or copies, matching the verb Crossed gives.
    const bool moves = m_storage.Transfer() == ETransfer::Relocate;
    Narrate(head + "; " +
                CountedNoun(m_transfers, moves ? "move" : "copy", moves ? "moves" : "copies") +
                " in " + CountedNoun(m_pushBacks, "push_back", "push_backs") +
                CString::Formatted(" so far, at most 2N = %d: amortised constant time",
                                   2 * m_pushBacks),
            ESentence::Call);
    watch.Tell(IteratorNames(kDangling));
}

void CStoragePicture::Insert(int pos, int value) {
    const CIteratorWatch watch(m_name,
                               CString::Formatted("%s.insert(%s.begin() + %d, %d)", m_name.c_str(),
                                                  m_name.c_str(), pos, value),
                               IteratorNames(kValid), kRule);
    // This counts the elements at pos and after, before the insert: size 5 and pos 2 give 3 to
    // shift.
    const int after = m_storage.Size() - pos;
    const CStorageChange change = m_storage.Insert(pos, value);
    Play(change, pos);
    if (change.m_reallocated)
        Narrate(CString::Formatted("insert at %s[%d]: the block was full, so a new one of %d slots "
                                   "and %d elements %s: linear in the size",
                                   m_name.c_str(), pos, m_storage.Capacity(), change.Transfers(),
                                   Crossed()),
                ESentence::Call);
    else
        Narrate(CString::Formatted("insert at %s[%d]: %d %s after it shifted one place back: "
                                   "linear in the elements after the position",
                                   m_name.c_str(), pos, after, after == 1 ? "element" : "elements"),
                ESentence::Call);
    watch.Tell(IteratorNames(kDangling));
}

void CStoragePicture::Erase(int pos) {
    const CIteratorWatch watch(
        m_name,
        CString::Formatted("%s.erase(%s.begin() + %d)", m_name.c_str(), m_name.c_str(), pos),
        IteratorNames(kValid), kRule);
    // This counts the elements after pos, before the erase: size 5 and pos 2 give 2 that move
    // forward.
    const int after = m_storage.Size() - pos - 1;
    Play(m_storage.Erase(pos), pos);
    Narrate(CString::Formatted("erase at %s[%d]: %d %s after it moved one place forward and the "
                               "last destroyed: linear in the elements after the position",
                               m_name.c_str(), pos, after, after == 1 ? "element" : "elements"),
            ESentence::Call);
    watch.Tell(IteratorNames(kDangling));
}

void CStoragePicture::Reserve(int n) {
    const CIteratorWatch watch(m_name, m_name + ".reserve(" + Number(n) + ")",
                               IteratorNames(kValid), kRule);
    // Reserve and ShrinkToFit make no temporary, so the destination passed is just 0.
    const CStorageChange change = m_storage.Reserve(n);
    Play(change, 0);
    if (change.m_reallocated)
        Narrate(CString::Formatted("reserve(%d): a block of %d slots, %d %s %s; no push_back "
                                   "reallocates until the size passes %d",
                                   n, n, change.Transfers(),
                                   change.Transfers() == 1 ? "element" : "elements", Crossed(), n),
                ESentence::Call);
    else
        Narrate(CString::Formatted("reserve(%d): the capacity of %d suffices: nothing happens and "
                                   "no iterator is invalidated",
                                   n, m_storage.Capacity()),
                ESentence::Call);
    watch.Tell(IteratorNames(kDangling));
}

void CStoragePicture::ShrinkToFit() {
    const CIteratorWatch watch(m_name, m_name + ".shrink_to_fit()", IteratorNames(kValid), kRule);
    const CStorageChange change = m_storage.ShrinkToFit();
    Play(change, 0);
    if (change.m_reallocated)
        Narrate(CString::Formatted("shrink_to_fit: a request the library may ignore; libstdc++ "
                                   "makes a block of exactly %d slots, %d %s %s, all before "
                                   "any old one is destroyed",
                                   m_storage.Size(), change.Transfers(),
                                   change.Transfers() == 1 ? "element" : "elements", Crossed()),
                ESentence::Call);
    else
        Narrate("shrink_to_fit: the capacity equals the size already: nothing happens",
                ESentence::Call);
    watch.Tell(IteratorNames(kDangling));
}

// Valid marks are those whose dangling drawing is not shown. The flag picks which side is listed,
// in m_iterators order.
std::vector<CString> CStoragePicture::IteratorNames(bool dangling) const {
    std::vector<CString> names;
    for (const CIteratorMark& mark : m_iterators)
        if (mark.m_dangling.IsDrawn() == dangling)
            names.push_back(mark.m_name);
    return names;
}

void CStoragePicture::Destroy() {
    Narrate(m_name + " goes out of scope", ESentence::Lifetime);
    // Iterator drawings go first; an arrow already replaced by its dangling drawing has handle -1
    // and is skipped.
    for (CIteratorMark& mark : m_iterators) {
        mark.m_dangling.Hide();
        if (mark.m_arrow >= 0)
            HideObject(mark.m_arrow);
        HideObject(mark.m_box);
    }
    m_iterators.clear();
    // The elements of the block being released are the current ones, named without "old".
    m_namedBlock = m_storage.Block();
    // The events are drawn straight through PlayEvent, not Play, so no size rewrite or
    // invalidation follows; the size line is hidden afterwards instead.
    const CStorageChange change = m_storage.Destroy();
    for (const CStorageEvent& event : change.m_events)
        PlayEvent(event, 0);
    HideObject(m_sizes);
    // Reset to -1 so a later ShowSizes would create the line again.
    m_sizes = -1;
}

void CStoragePicture::AddIterator(const CString& name, int index) {
    const int cell = CellSize();
    CIteratorMark mark;
    mark.m_name = name;
    mark.m_index = index;
    // The label box sits on row 0 above slot index: an iterator to slot 2 has its box four cells
    // right of m_origin.x.
    const CPlacement boxAt(POINT{m_origin.x + index * kSlotCells * cell, m_origin.y}, 0, 2);
    mark.m_box = AddRectangle(boxAt, kSlotCells, name, kBlack);
    SetObjectIdentity(mark.m_box, CObjectIdentity(CObjectIdentity::ERole::Label));
    CPlacement from = boxAt;
    from.SetX(boxAt.m_x + kSlotCells * cell / 2);
    from.SetY(boxAt.m_y + cell);
    // The arrow drops straight down from the box's bottom centre to slot index in the current
    // block's row. With no block yet (Block() below 0), block 0's row is used.
    CPlacement to = SlotAt(m_storage.Block() < 0 ? 0 : m_storage.Block(), index);
    to.SetX(from.m_x);
    mark.m_arrow = AddLine(from, to, name, kBlack);
    SetObjectIdentity(mark.m_arrow, CObjectIdentity::Iterator(m_name, name));
    // An index equal to the size is end( ), which has no element to name.
    Narrate(name + (index == m_storage.Size()
                        ? " points at the end"
                        : " points at " + m_name + "[" + Number(index) + "] (" +
                              Number(m_storage.Values()[std::size_t(index)]) + ")"),
            ESentence::IteratorCopy);
    m_iterators.push_back(mark);
}

// Takes the first mark with this name; an unknown name returns false without a sentence.
bool CStoragePicture::Dereference(const CString& name, int& value) {
    for (const CIteratorMark& mark : m_iterators) {
        if (mark.m_name != name)
            continue;
        if (mark.m_dangling.IsDrawn()) {
            Narrate("*" + name +
                        " reads through an invalidated iterator: that is undefined "
                        "behaviour, so the run stops here",
                    ESentence::Other);
            RepaintObject(mark.m_dangling.Label());
            return false;
        }
        value = m_storage.Values()[std::size_t(mark.m_index)];
        Narrate("*" + name + " reads " + m_name + "[" + Number(mark.m_index) + "] (" +
                    Number(value) + ")",
                ESentence::Other);
        return true;
    }
    return false;
}
