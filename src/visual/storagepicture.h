#pragma once

#include "model/placement.h"
#include "platform/cstring.h"
#include "visual/danglingarrow.h"
#include "visual/vectorstorage.h"

#include <map>
#include <vector>

/// The picture of a std::vector's storage: a row of slots as wide as the capacity, the
/// elements as circles in the first `size` slots and the rest drawn empty, the size and the
/// capacity written under it, and named iterators as arrows from label boxes above. Every
/// member call plays what libstdc++ does (CVectorStorage): a reallocation draws the new
/// block on the other of two rows, each element moved or copied across as the element type
/// decides, the old elements destroyed and the old block released; an iterator the
/// standard invalidates turns into a dangling arrow at once. It tells every event in the
/// narration and ends each call with its count against the standard's guarantee.
class CStoragePicture {
public:
    /// Draws the empty vector `name` of `elementType` with its iterator row at `cell` and
    /// tells how the type crosses into a new block.
    CStoragePicture(const CString& name, const char* cell, const CString& elementType,
                    ETransfer transfer);
    CStoragePicture(const CStoragePicture&) = delete;
    CStoragePicture& operator=(const CStoragePicture&) = delete;
    ~CStoragePicture() = default;

    void PushBack(int value);
    void Insert(int pos, int value);
    void Erase(int pos);
    void Reserve(int n);
    void ShrinkToFit();
    /// The vector's end of life: its elements destroyed, its block released, its iterators'
    /// arrows and boxes hidden.
    void Destroy();

    /// Draws an iterator named `name` to position `index` (the size: end( )).
    void AddIterator(const CString& name, int index);
    /// Dereferences the iterator: true with its element's value in `value` while it is
    /// valid; otherwise tells that this is undefined behaviour and that the run stops here,
    /// and returns false (nothing is read).
    bool Dereference(const CString& name, int& value);

    const CVectorStorage& Storage() const { return m_storage; }
    /// Elements moved or copied by reallocations so far, and push_backs made so far.
    int Transfers() const { return m_transfers; }
    int PushBacks() const { return m_pushBacks; }

private:
    struct CIteratorMark {
        CString m_name;
        int m_index = 0;
        int m_box = -1;
        int m_arrow = -1;
        CDanglingArrow m_dangling;
    };

    /// Plays the events of one call, then shows the new size and capacity and draws the
    /// iterators it invalidated as dangling.
    void Play(const CStorageChange& change, int destination);
    void PlayEvent(const CStorageEvent& event, int destination);
    void Invalidate(const CStorageChange& change);
    static constexpr bool kValid = false;
    static constexpr bool kDangling = true;
    /// The names of the drawn iterators that dangle (kDangling) or are valid (kValid).
    std::vector<CString> IteratorNames(bool dangling) const;
    void ShowSizes();
    CString Slot(int block, int slot) const;
    CPlacement SlotAt(int block, int slot) const;
    CPlacement SlotCentre(int block, int slot) const;
    int RowTop(int block) const;
    const char* Crossed() const;

    CString m_name;
    CString m_type;
    CVectorStorage m_storage;
    POINT m_origin{};
    /// The block whose slots are named without "old".
    int m_namedBlock = -1;
    int m_sizes = -1;
    int m_temporary = -1;
    /// Per block: its slot rectangles and the circle in each slot (-1: empty).
    std::map<int, std::vector<int>> m_slots;
    std::map<int, std::vector<int>> m_circles;
    std::vector<CIteratorMark> m_iterators;
    int m_transfers = 0;
    int m_pushBacks = 0;
};
