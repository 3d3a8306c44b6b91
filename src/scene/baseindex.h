#pragma once

#include <set>
#include <unordered_map>
#include <vector>

#include "content/usecase.h"

/// Frame 0 of the step being built, indexed for the two questions that the erasures and the
/// travels ask of it over and over: which objects overlap a rectangle, and how many visible
/// lines share one. Frame 0 only grows during a build, and its objects change place or state
/// only through the scene-builder operations, which report every change here; so the answers
/// are those of a scan of the whole frame, at the cost of the objects near the rectangle.
class CBaseIndex {
public:
    /// Frame-0 indices of the objects that overlap r, and of every visible line, ascending.
    const std::vector<int>& Overlapping(const RECT& r);
    /// Visible lines of frame 0 whose rectangle is r.
    int VisibleLinesAt(const RECT& r);
    /// Object i was appended to frame 0.
    void Added(int i);
    /// Object i changed place or state (any of them).
    void Changed(int i);

private:
    /// What the index was built from; equal keys mean it still describes frame 0. The build
    /// serial tells a new build apart from one that reuses the addresses of an old one; the
    /// first and last objects tell a new step or a reallocated frame list apart.
    struct CKey {
        const CUseCase* useCase = nullptr;
        unsigned build = 0;
        int step = -1;
        const CStepFrame* base = nullptr;
        int count = -1;
        const CDrawObject* first = nullptr;
        const CDrawObject* last = nullptr;
        bool operator==(const CKey&) const = default;
    };
    struct CTracked {
        RECT rect;
        bool visibleLine = false;
    };

    /// The key of frame 0 as it stands, taking its first `count` objects.
    static CKey KeyNow(int count);
    static int BaseCount();
    static int BandOf(int y) { return y >= 0 ? y / kBand : (y - kBand + 1) / kBand; }
    const CDrawObject& Object(int i) const { return (*m_key.base)[i]; }
    void Hit(int i);
    void Sync();
    void Track(int i);
    void Register(int i);
    void Untrack(int i);

    static constexpr int kBand = 32;
    CKey m_key;
    std::unordered_map<int, std::vector<int>> m_bands;
    std::set<int> m_visibleLines;
    std::unordered_map<RECT, int> m_visibleLineCount;
    std::vector<CTracked> m_tracked;
    std::vector<unsigned> m_stamp;
    unsigned m_query = 0;
    std::vector<int> m_hits;
};

/// The one index, over frame 0 of the current step of the case under construction.
CBaseIndex& BaseIndex();
