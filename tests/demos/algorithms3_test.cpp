#include "demos/casebuild.h"
#include "model/drawobject.h"
#include "model/placement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

// The sorted-range cases and copy_if, built from the tutorial script as the application
// builds them, read back from their storyboards.

namespace {

using namespace demotest;

constexpr const char* kLowerUpper = "sort, lower/upper_bound";
constexpr const char* kEqualRange = "sort, equal_range";
constexpr const char* kBinarySearch = "sort, binary_search";
constexpr const char* kCopyIf = "copy_if";

class AlgorithmsThree : public ::testing::Test, protected CaseBuild {};

/// The text of the output box (the one text box of these cases), or "(none)".
std::string OutputText(const CStepFrame& frame) {
    const auto boxes = Visible(frame, CDrawObject::Text);
    return boxes.empty() ? "(none)" : boxes.front()->m_label.str();
}

/// The visible circles below the header named `name`, top to bottom, as "a | b | c".
std::string Column(const CStepFrame& frame, const char* name) {
    const auto headers = Visible(frame, CDrawObject::Rectangle);
    const auto header = std::find_if(headers.begin(), headers.end(),
                                     [&](const CDrawObject* r) { return r->m_label == name; });
    if (header == headers.end())
        return "(no header " + std::string(name) + ")";
    auto circles = Visible(frame, CDrawObject::Circle);
    std::erase_if(circles,
                  [&](const CDrawObject* c) { return c->m_rect.left != (*header)->m_rect.left; });
    std::sort(circles.begin(), circles.end(), [](const CDrawObject* a, const CDrawObject* b) {
        return a->m_rect.top < b->m_rect.top;
    });
    std::string text;
    for (const CDrawObject* circle : circles)
        text += (text.empty() ? "" : " | ") + circle->m_label.str();
    return text;
}

// ---- Every case is laid out to its last step ----------------------------------------------

struct ReachCase {
    const char* name;
    int firstDrawnStep; ///< the steps before it have no pictures
};

void PrintTo(const ReachCase& c, std::ostream* os) {
    *os << c.name;
}

class AlgorithmsThreeReach : public AlgorithmsThree,
                             public ::testing::WithParamInterface<ReachCase> {};

TEST_P(AlgorithmsThreeReach, DrawsEveryStepFromItsFirstPictureAndEndsOnAnEmptyCanvas) {
    const CUseCase& useCase = Built(GetParam().name);
    const int steps = int(useCase.m_steps.size());
    ASSERT_GT(steps, GetParam().firstDrawnStep);
    for (int step = 0; step < steps; ++step) {
        const bool drawn = step >= GetParam().firstDrawnStep;
        EXPECT_EQ(useCase.m_steps[std::size_t(step)].FrameCount() > 0, drawn) << "step " << step;
    }
    // When the example returns, its objects vanish: nothing stays visible in the last step.
    ASSERT_GT(useCase.m_steps.back().FrameCount(), 0);
    const CStepFrame& last = BaseOf(useCase, steps - 1);
    for (const auto& object : last.m_objects)
        EXPECT_NE(object->GetState(), CDrawObject::Visible) << Describe(*object);
    EXPECT_EQ(CellSize(), kDefaultCellSize);
}

INSTANTIATE_TEST_SUITE_P(SortedRangesAndCopyIf, AlgorithmsThreeReach,
                         ::testing::Values(ReachCase{kLowerUpper, 1}, ReachCase{kEqualRange, 1},
                                           ReachCase{kBinarySearch, 1}, ReachCase{kCopyIf, 18}));

// ---- What the output box shows --------------------------------------------------------------

struct OutputCase {
    const char* name;
    int step;
    const char* shown;
};

void PrintTo(const OutputCase& c, std::ostream* os) {
    *os << c.name << " step " << c.step;
}

class AlgorithmsThreeOutput : public AlgorithmsThree,
                              public ::testing::WithParamInterface<OutputCase> {};

TEST_P(AlgorithmsThreeOutput, ShowsWhatTheExampleHasPrintedAtTheEndOfTheStep) {
    const CUseCase& useCase = Built(GetParam().name);
    EXPECT_EQ(OutputText(BaseOf(useCase, GetParam().step)), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    SortedRanges, AlgorithmsThreeOutput,
    ::testing::Values(
        OutputCase{kLowerUpper, 11, "> Program Output:\nIterators are 2 elements apart_"},
        OutputCase{kLowerUpper, 16,
                   "> Program Output:\nIterators are 2 elements apart\n"
                   "Iterators are 0 elements apart_"},
        OutputCase{kEqualRange, 8, "> Program Output:\nIterators are 2 elements apart_"},
        // All five lines arrive in the one step of the loop and all five stay visible.
        OutputCase{kBinarySearch, 5, "> Program Output:\n_"},
        OutputCase{kBinarySearch, 6,
                   "> Program Output:\n1 present\n2 present\n3 not present\n4 present\n"
                   "5 present\n_"}));

// ---- What the element columns read ---------------------------------------------------------

struct ColumnCase {
    const char* name;
    int step;
    const char* vector;
    const char* reads;
};

void PrintTo(const ColumnCase& c, std::ostream* os) {
    *os << c.name << " step " << c.step << " " << c.vector;
}

class AlgorithmsThreeColumns : public AlgorithmsThree,
                               public ::testing::WithParamInterface<ColumnCase> {};

TEST_P(AlgorithmsThreeColumns, ReadTopToBottomAtTheEndOfTheStep) {
    const CUseCase& useCase = Built(GetParam().name);
    EXPECT_EQ(Column(BaseOf(useCase, GetParam().step), GetParam().vector), GetParam().reads);
}

INSTANTIATE_TEST_SUITE_P(
    SortedRangesAndCopyIf, AlgorithmsThreeColumns,
    ::testing::Values(ColumnCase{kLowerUpper, 3, "vect", "1 | 2 | 3 | 4 | 5 | 4"},
                      ColumnCase{kLowerUpper, 4, "vect", "1 | 2 | 4 | 5 | 4"},
                      ColumnCase{kLowerUpper, 5, "vect", "1 | 2 | 4 | 4 | 5"},
                      ColumnCase{kEqualRange, 3, "vect", "1 | 2 | 3 | 4 | 5 | 4"},
                      ColumnCase{kEqualRange, 4, "vect", "1 | 2 | 3 | 4 | 4 | 5"},
                      ColumnCase{kBinarySearch, 3, "vect", "5 | 4 | 4 | 2 | 1"},
                      ColumnCase{kBinarySearch, 4, "vect", "1 | 2 | 4 | 4 | 5"},
                      ColumnCase{kCopyIf, 25, "vect",
                                 "( 5, 2 ) | ( 5, 4 ) | ( 5, 6 ) | ( 6, 7 ) | ( 6, 9 ) | "
                                 "( 6, 9 ) | ( 7, 1 )"},
                      ColumnCase{kCopyIf, 27, "vect2", ""},
                      ColumnCase{kCopyIf, 28, "vect2", "( 5, 6 ) | ( 6, 7 )"}));

// ---- lower/upper_bound of the absent 3 -----------------------------------------------------

/// Start and end of every visible line, as text, without repeats.
std::set<std::string> VisibleLines(const CStepFrame& frame) {
    std::set<std::string> lines;
    for (const CDrawObject* object : Visible(frame, CDrawObject::Line)) {
        const auto& line = static_cast<const CDrawLine&>(*object);
        lines.insert("(" + std::to_string(line.m_start.x) + "," + std::to_string(line.m_start.y) +
                     ")->(" + std::to_string(line.m_end.x) + "," + std::to_string(line.m_end.y) +
                     ")");
    }
    return lines;
}

TEST_F(AlgorithmsThree, LowerAndUpperBoundOfAnAbsentValueBothStayAtPositionTwo) {
    const CUseCase& useCase = Built(kLowerUpper);
    // Arrows run from the column's right side at the element's middle height to the left
    // edge of their label box: iter_lower's box stands at "i4", iter_upper's at "i8".
    auto circles = Visible(BaseOf(useCase, 14), CDrawObject::Circle);
    std::sort(circles.begin(), circles.end(), [](const CDrawObject* a, const CDrawObject* b) {
        return a->m_rect.top < b->m_rect.top;
    });
    ASSERT_EQ(circles.size(), 5u);
    const RECT position2 = circles[2]->m_rect;
    const std::string from = "(" + std::to_string(position2.right) + "," +
                             std::to_string((position2.top + position2.bottom) / 2) + ")";
    const std::set<std::string> bothAtPosition2{from + "->(192,108)", from + "->(192,204)"};
    // Each step ends by painting both arrows again; the screen keeps that last frame.
    for (int step = 14; step <= 16; ++step)
        EXPECT_EQ(VisibleLines(LastFrameOf(useCase, step)), bothAtPosition2) << "step " << step;

    std::string boxes;
    for (const CDrawObject* box : Visible(BaseOf(useCase, 15), CDrawObject::Rectangle))
        if (box->m_rect.left == 192)
            boxes += (boxes.empty() ? "" : " | ") + box->m_label.str();
    EXPECT_EQ(boxes, "iter_lower | iter_upper");
}

} // namespace
