#pragma once

#include "model/stepframe.h"

#include <set>
#include <unordered_map>
#include <vector>

/// Frame 0 of the step being recorded, indexed for the two questions that the erasures and
/// the travels ask of it over and over: which objects overlap a rectangle, and how many
/// visible lines share one. Objects appended to frame 0 are taken in at the next question;
/// a change of place or state of an object must be reported (Changed), which the
/// scene-builder operations do for every change they make. A frame that shrank is indexed
/// anew. So the answers are those of a scan of the whole frame, at the cost of the objects
/// near the rectangle.
class CBaseIndex {
public:
    /// Frame-0 indices of the objects that overlap r, and of every visible line, ascending.
    const std::vector<int>& Overlapping(const CStepFrame& base, const RECT& r);
    /// Visible lines of frame 0 whose rectangle is r.
    int VisibleLinesAt(const CStepFrame& base, const RECT& r);
    /// Object i of frame 0 changed place or state (any of them).
    void Changed(const CStepFrame& base, int i);
    /// Forgets every object: the next question indexes frame 0 as it then stands.
    void Clear();

private:
    struct CTracked {
        RECT rect;
        bool visibleLine = false;
    };

    static int BandOf(int y) { return y >= 0 ? y / kBand : (y - kBand + 1) / kBand; }
    /// Takes in the objects appended to frame 0 since the last question.
    void CatchUp(const CStepFrame& base);
    void Register(const CStepFrame& base, int i);
    void Untrack(int i);

    static constexpr int kBand = 32;
    /// Per band of kBand rows, the objects reaching into it, in ascending order.
    std::unordered_map<int, std::vector<int>> m_bands;
    std::set<int> m_visibleLines;
    std::unordered_map<RECT, int> m_visibleLineCount;
    std::vector<CTracked> m_tracked;
    std::vector<unsigned> m_stamp;
    unsigned m_query = 0;
    std::vector<int> m_near;
    std::vector<int> m_merged;
    std::vector<int> m_hits;
};
