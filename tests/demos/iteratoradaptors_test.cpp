/*
 * Builds the three iterator-adaptor cases with CaseBuild and checks them step by step through the
 * fotest helpers. BaseOf gives a step's frame as a CStepFrame, and StepOf gives the CCaseStep with
 * all its frames. The parameterized suite checks each case against a CaseShape row. The
 * back-inserter tests and the ReverseIterator fixture then compare a step's column, box and circle
 * labels, and count the dots and arrows found at the side of a named box that faces a column
 * header.
 */
#include "demos/iteratoradaptors.h"

#include "functionobjects_testkit.h"

#include <set>

// The three cases of the Iterator Adaptors chapter, read back from their storyboards.

namespace {

using namespace fotest;

// BoxesAt reads the label boxes standing at this left edge; both back-inserter tests and the
// reverse_iterator copy test use it.
constexpr int kBoxColumn = 192; // cells i3.., I5..: where the label boxes stand

// Each parameter names a case through m_name, and ExpectLaidOut checks the built case against the
// whole row.
class IteratorAdaptorCases : public ::testing::TestWithParam<CaseShape> {};

TEST_P(IteratorAdaptorCases, ReachTheirLastStepAndEndWithNothingShown) {
    CaseBuild build;
    ExpectLaidOut(build.Built(GetParam().m_name), GetParam());
}

// ShapeName turns each row into its test name, so the three rows need distinct names.
INSTANTIATE_TEST_SUITE_P(Chapter, IteratorAdaptorCases,
                         ::testing::Values(CaseShape{"back_insert_iterator", 7, 1, {}, "}"},
                                           CaseShape{"back inserter 2nd example", 11, 1, {}, "}"},
                                           CaseShape{"reverse_iterator", 11, 0, {1, 2}, "}", "V"}),
                         ShapeName);

// ---- The back inserters --------------------------------------------------------------------

/// The number of travels out of the "back_it" box towards the target column in a step.
int TravelsFromBackIt(const CUseCase& useCase, int step, const char* target) {
    // It returns -1 when either box is missing from the step's picture, which the callers'
    // expected 5 rejects instead of dereferencing null.
    const CStepFrame& base = BaseOf(useCase, step);
    const CDrawObject* backIt = VisibleBox(base, "back_it");
    const CDrawObject* header = VisibleBox(base, target);
    if (!backIt || !header)
        return -1;
    // The dots are counted at the point of back_it's side that faces the target header; five
    // copied values give 5.
    return DotsAt(StepOf(useCase, step), SideFacing(*backIt, *header));
}

TEST(BackInsertIterator, CopiesV1IntoV2FlyingInFromBackIt) {
    CaseBuild build;
    const CUseCase& useCase = build.Built("back_insert_iterator");

    EXPECT_EQ(Column(BaseOf(useCase, 2), "v1"), "10 11 12 13 14");
    // At step 3 no box stands in the column yet and v2 is still empty.
    EXPECT_EQ(BoxesAt(BaseOf(useCase, 3), kBoxColumn), "");
    EXPECT_EQ(Column(BaseOf(useCase, 3), "v2"), "");
    // "back_it" takes the place of the transform's second "begin( )" box.
    ASSERT_TRUE(VisibleBox(BaseOf(useCase, 4), "back_it"));
    // 6 * 24 = 144 is the top the test expects of back_it.
    EXPECT_EQ(VisibleBox(BaseOf(useCase, 4), "back_it")->m_rect.top, 6 * 24);

    EXPECT_EQ(BoxesAt(BaseOf(useCase, 5), kBoxColumn), "copy v1.begin( ) v1.end( ) back_it");
    EXPECT_EQ(Column(BaseOf(useCase, 5), "v2"), "10 11 12 13 14");
    // v2 gains five values, so back_it's facing side must show five dots.
    EXPECT_EQ(TravelsFromBackIt(useCase, 5, "v2"), 5);
}

TEST(BackInserterSecondExample, PushesTheTreesThenCopiesThemFlyingInFromBackIt) {
    CaseBuild build;
    const CUseCase& useCase = build.Built("back inserter 2nd example");

    // grown[k] is v1 after k push_backs; step 1 shows none, so step s is checked against grown[s -
    // 1], and step 6 holds all five trees.
    const char* const grown[] = {"",
                                 "Cedar",
                                 "Cedar Birch",
                                 "Cedar Birch Pine",
                                 "Cedar Birch Pine Juniper",
                                 "Cedar Birch Pine Juniper Teak"};
    for (int step = 1; step <= 6; ++step)
        EXPECT_EQ(Column(BaseOf(useCase, step), "v1"), grown[step - 1]) << "step " << step;

    EXPECT_EQ(Column(BaseOf(useCase, 8), "v2"), "");
    EXPECT_EQ(BoxesAt(BaseOf(useCase, 9), kBoxColumn), "copy v1.begin( ) v1.end( ) back_it");
    EXPECT_EQ(Column(BaseOf(useCase, 9), "v2"), "Cedar Birch Pine Juniper Teak");
    EXPECT_EQ(TravelsFromBackIt(useCase, 9, "v2"), 5);
}

// ---- reverse_iterator --------------------------------------------------------------------

class ReverseIterator : public ::testing::Test {
protected:
    // m_case points into m_build, which lives as long as the fixture, so Case() stays valid for
    // the whole test body.
    void SetUp() override { m_case = &m_build.Built("reverse_iterator"); }
    const CUseCase& Case() const { return *m_case; }

    /// The rows (element-end heights) of the visible arrows that hang from the named box, in
    /// every frame of a step.
    std::set<int> RowsHangingFrom(int step, const char* box) const {
        // A set is used, so an arrow repeated in many frames counts once; the result is empty when
        // the box or V is not visible.
        const CStepFrame& base = BaseOf(Case(), step);
        const CDrawObject* label = VisibleBox(base, box);
        const CDrawObject* header = VisibleBox(base, "V");
        std::set<int> rows;
        if (!label || !header)
            return rows;
        const POINT end = SideFacing(*label, *header);
        for (const CStepFrame& frame : StepOf(Case(), step).m_frames)
            for (const CDrawObject* line : Visible(frame, CDrawObject::Line)) {
                const auto& arrow = static_cast<const CDrawLine&>(*line);
                if (arrow.m_end == end)
                    rows.insert(arrow.m_start.y);
            }
        return rows;
    }

    /// The middle height of V's "end( )" rectangle.
    int EndRow(int step) const {
        // This returns the midpoint of the "end( )" rectangle whose left edge matches V's header,
        // for example (240 + 264) / 2 = 252. It returns -1 when V or that rectangle is missing.
        const CStepFrame& base = BaseOf(Case(), step);
        const CDrawObject* header = VisibleBox(base, "V");
        for (const CDrawObject* box : Visible(base, CDrawObject::Rectangle))
            if (header && box->m_label == "end( )" && box->m_rect.left == header->m_rect.left)
                return (box->m_rect.top + box->m_rect.bottom) / 2;
        return -1;
    }

private:
    CaseBuild m_build;
    const CUseCase* m_case = nullptr;
};

TEST_F(ReverseIterator, TheLoopReadsFiveValuesBackwards) {
    // This is the circle's top-left corner; every circle check here matches it exactly.
    constexpr int kLeft = 336, kTop = 240; // cell o10
    EXPECT_EQ(Column(BaseOf(Case(), 0), "V"), "1 2 3 4 5");
    EXPECT_EQ(CircleAt(BaseOf(Case(), 5), kLeft, kTop), "value == 0");

    const CCaseStep& loop = StepOf(Case(), 6);
    std::vector<std::string> shown;
    // Frame 0 is skipped, and a label is only added when it differs from the last one kept. The
    // result is the sequence of values the circle shows, one entry per change.
    for (std::size_t f = 1; f < loop.m_frames.size(); ++f)
        for (const auto& o : loop.m_frames[f].m_objects)
            if (o->GetKind() == CDrawObject::Circle && o->m_rect.left == kLeft &&
                o->m_rect.top == kTop && (shown.empty() || shown.back() != o->m_label.str()))
                shown.push_back(o->m_label.str());
    EXPECT_EQ(shown, (std::vector<std::string>{"value == 0", "value == 5", "value == 4",
                                               "value == 3", "value == 2", "value == 1"}));
    // Frame 0 already shows the final read, value == 1.
    EXPECT_EQ(CircleAt(loop.m_frames[0], kLeft, kTop), "value == 1");

    // Each value read travels out of the "rfirst" box into the circle.
    const CStepFrame& base = loop.m_frames[0];
    ASSERT_TRUE(VisibleBox(base, "rfirst"));
    const auto circles = Visible(base, CDrawObject::Circle);
    const auto value = std::find_if(circles.begin(), circles.end(), [](const CDrawObject* c) {
        return c->m_label == "value == 1";
    });
    ASSERT_NE(value, circles.end());
    // The dots sit on the side of rfirst that faces the value circle, one for each of the five
    // reads.
    EXPECT_EQ(DotsAt(loop, SideFacing(*VisibleBox(base, "rfirst"), **value)), 5);
}

/// The rows of the arrows hanging from the named box in a step's complete picture.
std::multiset<int> RowsShownFrom(const CStepFrame& base, const char* box) {
    // A multiset over the base frame alone, so two arrows ending at the same row count twice,
    // unlike RowsHangingFrom.
    const CDrawObject* label = VisibleBox(base, box);
    const CDrawObject* header = VisibleBox(base, "V");
    std::multiset<int> rows;
    if (!label || !header)
        return rows;
    const POINT end = SideFacing(*label, *header);
    for (const CDrawObject* line : Visible(base, CDrawObject::Line)) {
        const auto& arrow = static_cast<const CDrawLine&>(*line);
        if (arrow.m_end == end)
            rows.insert(arrow.m_start.y);
    }
    return rows;
}

TEST_F(ReverseIterator, AfterTheLoopRfirstHasOneArrowAtTheFirstElement) {
    // V.end( ) was a temporary argument: no arrow of it may stay at the end row.
    const int firstRow = EndRow(6) - 5 * kDefaultCellSize;
    EXPECT_EQ(RowsShownFrom(BaseOf(Case(), 6), "rfirst"), std::multiset<int>{firstRow});
    EXPECT_EQ(RowsShownFrom(BaseOf(Case(), 6), "rlast"), std::multiset<int>{firstRow});
}

TEST_F(ReverseIterator, RfirstPointsAtTheEndRowAfterMovingBack) {
    // In every frame of step 7, rfirst's arrows start only at the end row.
    EXPECT_EQ(RowsHangingFrom(7, "rfirst"), std::set<int>{EndRow(7)});
    EXPECT_EQ(RowsShownFrom(BaseOf(Case(), 7), "rfirst"), std::multiset<int>{EndRow(7)});
    // The step ends by repainting rfirst's arrow (then rlast's).
    const CStepFrame& last = StepOf(Case(), 7).m_frames.back();
    // The check matters because indexing Count() - 2 needs at least two objects in the frame.
    ASSERT_GE(last.Count(), 2);
    const CDrawObject& rfirst = last[last.Count() - 2];
    ASSERT_EQ(rfirst.GetKind(), CDrawObject::Line);
    EXPECT_EQ(static_cast<const CDrawLine&>(rfirst).m_start.y, EndRow(7));
}

TEST_F(ReverseIterator, CopyFillsV2Backwards) {
    // V2 starts as five zeros, is filled with V reversed, and V itself stays unchanged.
    EXPECT_EQ(Column(BaseOf(Case(), 8), "V2"), "0 0 0 0 0");
    EXPECT_EQ(BoxesAt(BaseOf(Case(), 9), kBoxColumn), "copy rfirst rlast V2.begin( )");
    EXPECT_EQ(Column(BaseOf(Case(), 9), "V2"), "5 4 3 2 1");
    EXPECT_EQ(Column(BaseOf(Case(), 9), "V"), "1 2 3 4 5");
}

} // namespace
