#pragma once

#include "model/drawobject.h"
#include "model/objectarena.h"

#include <memory>
#include <utility>

class CRecording;

/// What the draw objects and placements made during a build see of it: the background of the
/// case being recorded, whose colour new placements take as their fill and hidden lines paint
/// in, and the grid its cell names and rows are converted on. A recording is current from its
/// construction to its destruction; recordings nest, the innermost being current. Only CRecording
/// derives from this class, which is what makes CRecording::Current() exact.
class CRecordingScope {
public:
    CRecordingScope(const CRecordingScope&) = delete;
    CRecordingScope& operator=(const CRecordingScope&) = delete;

    /// The innermost recording alive; null outside every build.
    static CRecordingScope* Current() { return s_current; }
    COLORREF BackgroundColour() const { return m_background.m_colour; }
    /// The grid cell in logical units: kDefaultCellSize until the builder lays out on
    /// another grid (SetCellSize), for the rest of this recording only.
    int CellSize() const { return m_cellSize; }
    void SetCellSize(int units) { m_cellSize = units; }
    /// Where the objects and frames made during this recording live.
    CObjectArena* Arena() const { return m_arena; }

private:
    friend class CRecording;
    /// The background must outlive the scope.
    explicit CRecordingScope(const CDrawObject& background);
    ~CRecordingScope();

    const CDrawObject& m_background;
    CRecordingScope* m_outer = nullptr;
    int m_cellSize = kDefaultCellSize;
    CObjectArena* m_arena = CObjectArena::New();
    /// The one "current build" pointer of the program: the scene-builder operations' fixed
    /// signatures name no recording, so they find it here.
    static inline CRecordingScope* s_current = nullptr;
};

/// The arena of the innermost recording alive; null outside every build.
inline CObjectArena* CurrentObjectArena() {
    const CRecordingScope* recording = CRecordingScope::Current();
    return recording ? recording->Arena() : nullptr;
}

/// A new draw object of kind T, in the current recording's arena when there is one.
template <typename T, typename... Args> std::shared_ptr<T> MakeDrawObject(Args&&... args) {
    return std::allocate_shared<T>(CArenaAllocator<T>(CurrentObjectArena()),
                                   std::forward<Args>(args)...);
}
