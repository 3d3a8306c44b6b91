/*
 * Builds the five cases of the Function Objects chapter through the fotest kit and reads each
 * step's storyboard back. The checks look at the circle labels in a named column, the boxes
 * standing at one x position, visible arrows and dots. Every case is checked against its
 * CaseShape. The two seeded cases are compared with Shuffled applied to the same seed, and the
 * remaining cases are checked step by step.
 */
#include "demos/functionobjects.h"

#include "functionobjects_testkit.h"

// The five cases of the Function Objects chapter, read back from their storyboards.

namespace {

using namespace fotest;

constexpr int kBoxColumn = 192; // cells i3.., I4..: where the call's label boxes stand
// Used to recognise a label greyed out before it is replaced.
constexpr COLORREF kGrey = 0x00C8C8C8;

class FunctionObjectCases : public ::testing::TestWithParam<CaseShape> {};

// ExpectLaidOut compares the built case with every field of its shape.
TEST_P(FunctionObjectCases, ReachTheirLastStepAndEndWithNothingShown) {
    CaseBuild build;
    ExpectLaidOut(build.Built(GetParam().m_name), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Chapter, FunctionObjectCases,
                         ::testing::Values(CaseShape{"less_than_7", 6, 2, {}, "}", "c"},
                                           CaseShape{"Sum", 7, 2, {}, "}", "c"},
                                           CaseShape{"Populate", 7, 3, {}, "}"},
                                           CaseShape{"Standard Predicate", 9, 1, {5}, "}"},
                                           CaseShape{"multiplies", 10, 1, {6}, "}"}),
                         ShapeName);

// ---- less_than_7 and Populate: time-seeded orders --------------------------------------------

class ShuffledCases : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(ShuffledCases, FindIfStopsOnTheCircleHolding6WhateverTheOrder) {
    CaseBuild build;
    const CUseCase& useCase = build.Built("less_than_7", GetParam());

    // The circles must match the reference shuffle made with the same seed, so the case's order is
    // checked exactly for every seed.
    EXPECT_EQ(Column(BaseOf(useCase, 2), "c"), Joined(Shuffled({6, 7, 8, 9, 10}, GetParam())));
    const CStepFrame& found = BaseOf(useCase, 4);
    const auto arrows = Visible(found, CDrawObject::Line);
    // The start row of this single arrow selects the circle it points at, and that circle must
    // hold 6 whatever the order.
    ASSERT_EQ(arrows.size(), 1u) << "only p's arrow outlives the call";
    const auto& p = static_cast<const CDrawLine&>(*arrows.front());
    EXPECT_EQ(ColumnCircleAt(found, "c", p.m_start.y), "6");
    EXPECT_EQ(BoxesAt(found, kBoxColumn), "p");
}

TEST_P(ShuffledCases, PopulateFills1To6ThenShufflesWithFiveExchanges) {
    CaseBuild build;
    const CUseCase& useCase = build.Built("Populate", GetParam());

    // Step 3 shows six zeros. Step 4's transform then fills 1..6, and step 5's shuffle must match
    // the reference order for the seed.
    EXPECT_EQ(Column(BaseOf(useCase, 3), "v"), "0 0 0 0 0 0");
    EXPECT_EQ(BoxesAt(BaseOf(useCase, 4), kBoxColumn),
              "transform begin( ) end( ) begin( ) Populate<int>(1)");
    EXPECT_EQ(Column(BaseOf(useCase, 4), "v"), "1 2 3 4 5 6");
    EXPECT_EQ(BoxesAt(BaseOf(useCase, 5), kBoxColumn), "random_shuffle begin( ) end( )");
    EXPECT_EQ(Column(BaseOf(useCase, 5), "v"), Joined(Shuffled({1, 2, 3, 4, 5, 6}, GetParam())));
}

// Each of the four seeds builds both cases anew.
INSTANTIATE_TEST_SUITE_P(Seeds, ShuffledCases, ::testing::Values(1u, 7u, 1234567u, 1765769000u));

// ---- Sum ---------------------------------------------------------------------------------

TEST(Sum, ResultReads0UntilTheWalkAnd50AfterIt) {
    CaseBuild build;
    const CUseCase& useCase = build.Built("Sum");
    constexpr int kLeft = 264, kTop = 96; // cell L4

    EXPECT_EQ(Column(BaseOf(useCase, 2), "c"), "5 10 15 20");
    EXPECT_EQ(CircleAt(BaseOf(useCase, 3), kLeft, kTop), "result == 0");
    // In this case the call's boxes stand at x 144, not at kBoxColumn.
    EXPECT_EQ(BoxesAt(BaseOf(useCase, 4), 144), "for_each begin( ) end( ) s");
    EXPECT_EQ(CircleAt(BaseOf(useCase, 4), kLeft, kTop), "result == 50");
    EXPECT_EQ(CircleAt(BaseOf(useCase, 5), kLeft, kTop), "result == 50");

    // The assignment greys the old label before the new one shows.
    bool greyed = false;
    // Every frame of step 4 is scanned, because the grey label may be replaced before the step's
    // last frame.
    for (const CStepFrame& frame : StepOf(useCase, 4).m_frames)
        for (const auto& o : frame.m_objects)
            greyed |= o->GetKind() == CDrawObject::Circle && o->m_label == "result == 0" &&
                      o->m_colour == kGrey;
    EXPECT_TRUE(greyed);
}

// ---- Standard Predicate ------------------------------------------------------------------

class StandardPredicate : public ::testing::Test {
protected:
    // The case lives inside m_build, so m_case stays valid only as long as the fixture does.
    void SetUp() override { m_case = &m_build.Built("Standard Predicate"); }
    const CUseCase& Case() const { return *m_case; }

private:
    CaseBuild m_build;
    const CUseCase* m_case = nullptr;
};

TEST_F(StandardPredicate, V2IsACopyOfV1WithTheFirstFourRaisedInOneOverlay) {
    EXPECT_EQ(Column(BaseOf(Case(), 2), "v1"), "1 2 3 4 5 6");
    EXPECT_EQ(Column(BaseOf(Case(), 3), "v2"), "1 2 3 4 5 6");
    EXPECT_EQ(Column(BaseOf(Case(), 4), "v2"), "101 102 103 104 5 6");

    const CCaseStep& raise = StepOf(Case(), 4);
    // The base frame and one overlay: all four raised values appear together in that single
    // overlay.
    ASSERT_EQ(raise.FrameCount(), 2);
    EXPECT_EQ(Labels(Visible(raise.m_frames[1], CDrawObject::Circle)), "101 102 103 104");
}

TEST_F(StandardPredicate, RelabelledBoxesStayInvisibleUntilShown) {
    const CCaseStep& step = StepOf(Case(), 6);
    const char* const labels[] = {"mismatch", "v1.begin( )", "v1.end( )", "v2.begin( )",
                                  "less<int>( )"};
    ASSERT_GT(step.FrameCount(), 5);
    // Frames 1 to 5 each begin with a hidden rectangle carrying the call's next label, in argument
    // order. The base of step 6 then shows all five.
    for (int f = 1; f <= 5; ++f) {
        const CDrawObject& relabel = step.m_frames[std::size_t(f)][0];
        EXPECT_EQ(relabel.GetKind(), CDrawObject::Rectangle) << "frame " << f;
        EXPECT_EQ(relabel.GetState(), CDrawObject::Hidden) << "frame " << f;
        EXPECT_EQ(relabel.m_label, labels[f - 1]) << "frame " << f;
    }
    EXPECT_EQ(BoxesAt(BaseOf(Case(), 6), kBoxColumn),
              "mismatch v1.begin( ) v1.end( ) v2.begin( ) less<int>( )");
}

TEST_F(StandardPredicate, MismatchStopsAtTheFifthElements) {
    // The step ends by repainting result.first's and result.second's arrows.
    const CStepFrame& base = BaseOf(Case(), 6);
    const CStepFrame& last = StepOf(Case(), 6).m_frames.back();
    ASSERT_GE(last.Count(), 2);
    // The last two objects of the final frame are result.first's and result.second's arrows.
    const CDrawObject& first = last[last.Count() - 2];
    const CDrawObject& second = last[last.Count() - 1];
    ASSERT_EQ(first.GetKind(), CDrawObject::Line);
    ASSERT_EQ(second.GetKind(), CDrawObject::Line);
    const int firstRow = static_cast<const CDrawLine&>(first).m_start.y;
    const int secondRow = static_cast<const CDrawLine&>(second).m_start.y;
    EXPECT_EQ(ColumnCircleAt(base, "v1", firstRow), "5");
    EXPECT_EQ(ColumnCircleAt(base, "v2", secondRow), "5");
    // The arrow's row is also pinned to the v1 box's top, not just to whichever circle reads 5.
    EXPECT_EQ(firstRow, VisibleBox(base, "v1")->m_rect.top + 4 * 24 + 36);

    EXPECT_EQ(BoxesAt(BaseOf(Case(), 7), kBoxColumn), "result.first result.second");
}

// ---- multiplies --------------------------------------------------------------------------

TEST(Multiplies, AppendsTheProductsFlyingInFromBackIt) {
    CaseBuild build;
    const CUseCase& useCase = build.Built("multiplies");

    EXPECT_EQ(Column(BaseOf(useCase, 3), "v2"), "1 2 3");
    EXPECT_EQ(Column(BaseOf(useCase, 4), "v3"), "");
    EXPECT_EQ(BoxesAt(BaseOf(useCase, 5), kBoxColumn), "back_it");

    const CStepFrame& base = BaseOf(useCase, 7);
    EXPECT_EQ(BoxesAt(base, kBoxColumn),
              "transform v1.begin( ) v1.end( ) v2.begin( ) back_it multiplies<int>( )");
    EXPECT_EQ(Column(base, "v1"), "1 2 3");
    EXPECT_EQ(Column(base, "v3"), "1 4 9");
    // Both boxes must be visible before the side of back_it that faces v3 can be measured.
    const CDrawObject* backIt = VisibleBox(base, "back_it");
    const CDrawObject* v3 = VisibleBox(base, "v3");
    ASSERT_TRUE(backIt && v3);
    // Three dots, one for each product appended to v3.
    EXPECT_EQ(DotsAt(StepOf(useCase, 7), SideFacing(*backIt, *v3)), 3);
}

} // namespace
