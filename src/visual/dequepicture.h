#pragma once

#include "model/placement.h"
#include "platform/cstring.h"
#include "visual/danglingarrow.h"
#include "visual/dequestorage.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

/// The picture of a std::deque as libstdc++ keeps it (CDequeStorage): the map as a row of
/// small slots, each used one joined to its block; the blocks side by side as columns of
/// their slots (empty ones drawn empty), in map order; and the start and finish positions
/// as iterators into the blocks, boxes beside the slot they point at. Every member call
/// plays what the library does, event by event: a block allocated before it is needed, a
/// map grown into a new map on the other map row (the block pointers copied across, the
/// blocks untouched), a block given back when a pop empties it. Iterators the standard
/// invalidates turn into dangling arrows at once; references that stay valid are told so.
/// Each call ends with its sentence against the standard's guarantee.
class CDequePicture {
public:
    /// Which end of the deque a member marker follows (a stack's top, a queue's front).
    enum class EEnd { Front, Back };

    /// Draws the deque `name` (as sentences name it: "d", "s.c") of `elementType`, a type of
    /// `elementBytes` bytes, its origin at `cell`. `declaration` opens the narration
    /// ("deque<Item> d"); the first block stands in column `firstColumn`, so that a case
    /// that grows at the front leaves room on the left.
    CDequePicture(const CString& name, const char* cell, const CString& declaration,
                  const CString& elementType, int elementBytes, int firstColumn = 1);
    CDequePicture(const CDequePicture&) = delete;
    CDequePicture& operator=(const CDequePicture&) = delete;
    ~CDequePicture() = default;

    /// The calls, each one library call of the narration under `call` ("push_back",
    /// "s.push"); pops expect an element (not checked).
    void PushBack(int value, const CString& call = "push_back");
    void PushFront(int value, const CString& call = "push_front");
    void PopBack(const CString& call = "pop_back");
    void PopFront(const CString& call = "pop_front");
    /// d[i]: tells the block and offset the index comes to and marks the element; returns
    /// its value. The mark stays until the next Index.
    int Index(int i);
    /// The deque's end of life: markers hidden, elements destroyed, blocks and map released.
    void Destroy();

    /// An iterator named `name` to element `index` (the size: end( )); push_front and
    /// push_back invalidate it.
    void AddIterator(const CString& name, int index);
    /// A reference (or pointer) named `name` to element `index`: it stays valid through
    /// push_front and push_back, as the elements never move.
    void AddReference(const CString& name, int index);
    /// A marker named `name` that always stands at the front or the back element (a
    /// container adaptor's top, front or back); hidden while the deque is empty.
    void AddMember(const CString& name, EEnd end);
    /// front( ) or back( ) as `call` ("s.top( )") reaches it: tells where it is, returns its
    /// value; the deque must not be empty (not checked).
    int Read(EEnd end, const CString& call);
    /// Reads through the iterator or reference: true with the value while it is valid;
    /// otherwise tells that this is undefined behaviour and the run stops, and returns false.
    bool Dereference(const CString& name, int& value);

    const CDequeStorage& Storage() const { return m_storage; }
    /// The column a map slot's block is drawn in; -1 when the slot holds no block.
    int ColumnOf(int mapSlot) const;

private:
    enum class EMarker { Start, Finish, Member, Iterator, Reference, Index };
    static constexpr bool kValid = false;
    static constexpr bool kDangling = true;
    /// The names of the drawn iterators and references that dangle (kDangling) or are valid.
    std::vector<CString> MarkerNames(bool dangling) const;
    /// "d.push_back(3)" for a call given by its name alone; a call written out as it is.
    CString CallText(const CString& call, const CString& args) const;
    struct CMarker {
        CMarker(EMarker kind, const CString& name) : m_kind(kind), m_name(name) {}
        EMarker m_kind = EMarker::Iterator;
        CString m_name;
        EEnd m_end = EEnd::Back;
        /// Where it points: a map slot's block column and a row of it (fixed markers keep
        /// them, as the elements never move).
        int m_column = 0;
        int m_row = 0;
        /// The row its box stands in, beside the slot's row or near it when that is taken.
        int m_boxRow = 0;
        /// The element's value and where it lives (iterators and references; the map slot
        /// follows the block when the map is recentred); an end( ) iterator has no element.
        int m_value = 0;
        int m_mapSlot = 0;
        int m_offset = 0;
        bool m_atEnd = false;
        /// A reference has been told valid after a push already.
        bool m_toldValid = false;
        int m_box = -1;
        int m_arrow = -1;
        CDanglingArrow m_dangling;
    };
    struct CBlock {
        int m_column = 0;
        int m_pointer = -1;
        std::vector<int> m_slots;
        std::vector<int> m_circles;
    };

    void Play(const std::vector<CDequeEvent>& events);
    void PlayEvent(const CDequeEvent& event);
    /// Paints again the column's markers (boxes and arrows) after something crossed them.
    void RepaintMarkers(int column);
    void DrawMap(int size);
    void ReleaseMap();
    void Recentre(int newStart);
    int DrawPointer(int mapRow, int mapSlot, const CBlock& block) const;
    /// Places the moving markers (start, finish, members) on the rows nearest to theirs that
    /// no other marker of the column takes.
    void PlaceMarkers(bool newFrame);
    void DrawMarker(CMarker& marker, int column, int row, bool newFrame);
    static bool IsMoving(const CMarker& marker);
    /// The (column, row) places of the boxes of the markers that never move.
    std::set<std::pair<int, int>> FixedRows() const;
    int NearestFreeRow(const std::set<std::pair<int, int>>& taken, int column, int row) const;
    /// Where element i, or the end when i is the size, is drawn: column and row.
    std::pair<int, int> PositionOf(int i) const;
    /// After a push: every iterator dangles, every reference is told valid.
    void InvalidateAfterPush();
    /// After a pop of the element that stood at (mapSlot, offset): what referred to it
    /// dangles, and for pop_back the end( ) iterators too.
    void InvalidateAfterPop(int mapSlot, int offset, bool back);
    void Dangle(CMarker& marker, const CString& why);
    void ShowSizes();
    void EndCall(const CString& call, const CString& what);
    CString Where(int mapSlot, int offset) const;

    POINT CellAt(int column, int row) const;
    CPlacement At(int xCells, int yCells) const;
    int BlockX(int column) const;
    int MapX(int slot) const;
    int MapY(int mapRow) const;

    CString m_name;
    CString m_type;
    CDequeStorage m_storage;
    POINT m_origin{};
    int m_firstColumn = 1;
    /// The map: its row (0 or 1), its slot rectangles and its caption; the map being taken
    /// over during a growth waits in m_newMap.
    int m_mapRow = 0;
    int m_mapSize = 0;
    std::vector<int> m_mapSlots;
    int m_mapLabel = -1;
    std::vector<int> m_newMapSlots;
    int m_newMapLabel = -1;
    int m_newMapSize = 0;
    /// The blocks by the map slot that points at them now, and the pointers of the old map
    /// while a new one takes over.
    std::map<int, CBlock> m_blocks;
    std::vector<int> m_oldPointers;
    int m_temporary = -1;
    /// Where the element of the push in progress goes: the temporary waits beside it.
    int m_destinationColumn = 0;
    int m_destinationRow = 0;
    int m_sizes = -1;
    std::vector<CMarker> m_markers;
    /// Calls of push_front and push_back so far, elements moved by them (none ever), block
    /// pointers copied by map growths.
    int m_pushes = 0;
    int m_pointerCopies = 0;
    /// What the call in progress did, for its closing sentence.
    bool m_blockAllocated = false;
    bool m_blockReleased = false;
    bool m_mapGrew = false;
    bool m_recentred = false;
};
