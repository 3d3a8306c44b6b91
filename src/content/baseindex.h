#pragma once

#include "model/stepframe.h"

#include <cstdint>
#include <set>
#include <unordered_map>
#include <vector>

/// Frame 0 of the step being recorded, indexed for the questions that the erasures and the
/// travels ask of it over and over: which objects overlap a rectangle, which of those lines
/// a later one paints again, and how many visible lines share a rectangle. Objects appended to
/// frame 0 are taken in at the next question; a change of place or state of an object must be
/// reported (Changed), which the scene-builder operations do for every change they make. A frame
/// that shrank is indexed anew. So the answers are those of a scan of the whole frame, at the cost
/// of the objects near the rectangle.
class CBaseIndex {
public:
    /// Frame-0 indices of the objects that overlap r, and of every visible line, ascending.
    const std::vector<int>& Overlapping(const CStepFrame& base, const RECT& r);
    /// True when hit i of the last Overlapping(base, r) is a line whose rectangle a later hit
    /// of that answer has too, so that repainting the hits in order paints the line twice.
    bool PaintedAgainLater(int i, const RECT& r) const;
    /// Visible lines of frame 0 whose rectangle is r.
    int VisibleLinesAt(const CStepFrame& base, const RECT& r);
    /// Object i of frame 0 changed place or state (any of them).
    void Changed(const CStepFrame& base, int i);
    /// Forgets every object: the next question indexes frame 0 as it then stands.
    void Clear();

private:
    /// The neighbours of an object in the ascending list of those sharing its rectangle;
    /// -1 at either end. An object has a later twin when it has a next.
    struct CTwinLink {
        int previous = -1;
        int next = -1;
    };
    struct CTracked {
        RECT rect;
        bool line = false;
        bool visibleLine = false;
        CTwinLink twin;        ///< among every object
        CTwinLink visibleTwin; ///< among the visible lines
    };
    /// Per rectangle, the first and last of the objects that have it, and how many they are.
    /// A rectangle left empty keeps its entry: moving objects come back to the same places,
    /// and the index starts over with every step.
    struct CTwinList {
        int first = -1;
        int last = -1;
        int count = 0;
    };
    using CTwins = std::unordered_map<RECT, CTwinList>;
    /// The objects reaching into one band, and those of them whose top lies in it; each
    /// list ascending. A question spanning several bands reads the first band's reaching
    /// objects and only the starting ones of the others, so a tall object is met once.
    struct CBand {
        std::vector<int> reaching;
        std::vector<int> starting;
    };

    static int BandOf(int y) { return y >= 0 ? y / kBand : (y - kBand + 1) / kBand; }
    /// Takes in the objects appended to frame 0 since the last question.
    void CatchUp(const CStepFrame& base);
    void Register(const CStepFrame& base, int i);
    void Untrack(int i);
    /// The band of that number, made (with those between) when no object reached it yet.
    CBand& Band(int band);
    /// Calls visit with each band list that holds an object of that rectangle: the starting
    /// list of its top band and the reaching list of every band it spans.
    template <typename Visit> void ForEachList(const RECT& rect, Visit visit);
    CTwinLink& Link(int i, CTwinLink CTracked::*link) { return m_tracked[std::size_t(i)].*link; }
    void Join(CTwins& twins, CTwinLink CTracked::*link, int i);
    void Leave(CTwins& twins, CTwinLink CTracked::*link, int i);
    /// Puts m_near, gathered from several ascending lists, in ascending order.
    void OrderNear();

    static constexpr int kBand = 32;
    /// The bands from m_firstBand down, as far as any object reaches.
    std::vector<CBand> m_bands;
    int m_firstBand = 0;
    std::set<int> m_visibleLines;
    /// Every object by rectangle, and the visible lines by rectangle.
    CTwins m_twins;
    CTwins m_visibleLineTwins;
    std::vector<CTracked> m_tracked;
    std::vector<int> m_near;
    /// One bit per object of frame 0, set while m_near is put in order; all clear between.
    std::vector<std::uint64_t> m_nearBits;
    std::vector<int> m_hits;
};
