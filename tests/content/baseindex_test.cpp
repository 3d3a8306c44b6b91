#include "content/baseindex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

/// What a scan of the whole frame answers: every object overlapping r and every visible line.
std::vector<int> ScannedOverlaps(const CStepFrame& base, const RECT& r) {
    std::vector<int> hits;
    for (int i = 0; i < base.Count(); ++i) {
        const CDrawObject& o = base[i];
        const bool visibleLine =
            o.GetKind() == CDrawObject::Line && o.GetState() == CDrawObject::Visible;
        if (visibleLine || (!r.IsEmpty() && Intersects(o.m_rect, r)))
            hits.push_back(i);
    }
    return hits;
}

/// Whether hit k of a scan's answer is a line whose rectangle a later hit has too.
bool ScannedPaintedAgain(const CStepFrame& base, const std::vector<int>& hits, std::size_t k) {
    const CDrawObject& o = base[hits[k]];
    return o.GetKind() == CDrawObject::Line &&
           std::any_of(hits.begin() + std::ptrdiff_t(k) + 1, hits.end(),
                       [&](int later) { return base[later].m_rect == o.m_rect; });
}

int ScannedVisibleLines(const CStepFrame& base, const RECT& r) {
    int n = 0;
    for (int i = 0; i < base.Count(); ++i)
        n += base[i].GetKind() == CDrawObject::Line && base[i].GetState() == CDrawObject::Visible &&
             base[i].m_rect == r;
    return n;
}

/// Frame 0 grown, moved, hidden, shown and cut back at random, the changes reported as the
/// scene-builder operations report them: after each, the index answers as a scan does.
TEST(BaseIndex, AnswersLikeAScanOfTheWholeFrameThroughReportedChanges) {
    CStepFrame base;
    CBaseIndex index;
    unsigned seed = 1965;
    auto next = [&seed](int n) {
        seed = seed * 214013u + 2531011u;
        return int((seed >> 16) % unsigned(n));
    };
    auto place = [&] { return CPlacement(POINT{next(10) * 24, next(10) * 24 - 48}, 0, 2); };
    for (int round = 0; round < 400; ++round) {
        const int what = base.Count() == 0 ? 0 : next(6);
        const int i = base.Count() == 0 ? 0 : next(base.Count());
        const std::string step = "round " + std::to_string(round) + " op " + std::to_string(what);
        switch (what) {
        case 0: // appended, taken in at the next question
            if (const int kind = next(3); kind == 0) {
                auto circle = std::make_unique<CDrawCircle>(RECT{0, 0, 48, 24}, "", 0);
                circle->MoveTo(place());
                base.Add(std::move(circle));
            } else if (kind == 1 || base.Count() == 0) {
                base.Add(std::make_unique<CDrawLine>(place(), place(), "", 0));
            } else { // a twin of the same rectangle, as a repainted arrow leaves
                base.Add(base[i].Clone());
            }
            break;
        case 1:
            base[i].MoveTo(place());
            index.Changed(base, i);
            break;
        case 2:
        case 3:
            base[i].SetState(what == 2 ? CDrawObject::Hidden : CDrawObject::Visible);
            index.Changed(base, i);
            break;
        case 4:
            if (base[i].GetKind() == CDrawObject::Line)
                static_cast<CDrawLine&>(base[i]).SetEnds(place(), place());
            index.Changed(base, i);
            break;
        default: // a frame cut back is indexed anew
            base.m_objects.pop_back();
            break;
        }
        for (int probe = 0; probe < 3; ++probe) {
            const POINT at = place().Point();
            // Up to ten bands tall, so that objects reaching across several are met.
            const RECT r{at.x, at.y, at.x + next(80), at.y + next(320)};
            const std::vector<int> hits = ScannedOverlaps(base, r);
            ASSERT_EQ(index.Overlapping(base, r), hits) << step;
            for (std::size_t k = 0; k < hits.size(); ++k)
                ASSERT_EQ(index.PaintedAgainLater(hits[k], r), ScannedPaintedAgain(base, hits, k))
                    << step << " hit " << k;
            const RECT line = base.Count() ? base[next(base.Count())].m_rect : r;
            ASSERT_EQ(index.VisibleLinesAt(base, line), ScannedVisibleLines(base, line)) << step;
        }
    }
}

TEST(BaseIndex, ClearedIndexReadsTheFrameAsItNowStands) {
    CStepFrame base;
    CBaseIndex index;
    base.Add(std::make_unique<CDrawLine>(CPlacement(POINT{0, 0}, 0, 2),
                                         CPlacement(POINT{0, 90}, 0, 2), "", 0));
    const RECT rect = base[0].m_rect;
    ASSERT_EQ(index.VisibleLinesAt(base, rect), 1);
    base[0].SetState(CDrawObject::Hidden); // unreported: seen only once the index starts over
    EXPECT_EQ(index.VisibleLinesAt(base, rect), 1);
    index.Clear();
    EXPECT_EQ(index.VisibleLinesAt(base, rect), 0);
    EXPECT_EQ(index.Overlapping(base, RECT{100, 100, 110, 110}), std::vector<int>{});
}

} // namespace
