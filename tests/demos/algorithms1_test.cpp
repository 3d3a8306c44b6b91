/*
 * Builds the five algorithm demo cases named in kStories through the shared test kit and checks
 * them against a text form of each step. The form lists the label boxes, circled values, arrows as
 * "from -> to" and the output box contents, and the story tests compare it with the expected text.
 * A second parameterized test looks at the steps where the found element is printed: it checks
 * that frame 0 shows exactly one visible line and that dots sit at both of its ends.
 */
#include "demos/algorithms_testkit.h"

#include <gtest/gtest.h>

// adjacent_find, count, for_each, find and find_if, read back step by step.

namespace {

using namespace algotest;

// Each test gets its own CaseBuild, from which Built(name) returns the built case for that name.
class AlgorithmsOneStory : public ::testing::TestWithParam<StoryCase> {
protected:
    CaseBuild m_build;
};

// After the build, CellSize() must equal kDefaultCellSize again.
TEST_P(AlgorithmsOneStory, EveryStepShowsTheExampleUpToItsEnd) {
    const CUseCase& useCase = m_build.Built(GetParam().name);
    EXPECT_EQ(StoryText(useCase), GetParam().story);
    EXPECT_EQ(CellSize(), kDefaultCellSize);
}

// Each entry pairs a case name with its expected story, one line per step. For example, in find,
// step 8 draws the arrow from ( 6, 1 ) to the " vect.begin()" box, and step 9 moves it to the
// result box as the output gains the result.
const StoryCase kStories[] = {
    {"adjacent_find", "step 0: boxes [v][end( )] circles {1|2|3|4|6|5}\n"
                      "step 1: boxes [v][end( )][adjacent_find][begin( )][end( )][greater<int>()] "
                      "circles {1|2|3|4|6|5} arrows [6 -> begin( )]\n"
                      "step 2: boxes [v][end( )][p] circles {1|2|3|4|6|5} arrows [6 -> p]\n"
                      // v is a reference: the caller's vector stays.
                      "step 3: boxes [v][end( )] circles {1|2|3|4|6|5}\n"},
    {"count",
     "step 0: boxes [v][end( )] circles {She|Sells|Sea|Shells|by|the|Sea|Shore}\n"
     "step 1: boxes [v][end( )][count][begin( )][end( )][\"Sea\"] "
     "circles {She|Sells|Sea|Shells|by|the|Sea|Shore}{cnt == 2}\n"
     "step 2: boxes [v][end( )] circles {She|Sells|Sea|Shells|by|the|Sea|Shore}{cnt == 2}\n"
     "step 3: boxes [v][end( )] circles {She|Sells|Sea|Shells|by|the|Sea|Shore}\n"},
    {"for_each", "step 0: no frames\n"
                 "step 1: no frames\n"
                 "step 2: output \"> Program Output:\\n_\"\n"
                 "step 3: boxes [vect][end( )] circles {0|0|0|0} output \"> Program Output:\\n_\"\n"
                 "step 4: boxes [vect][end( )] circles {1|4|2|8} output \"> Program Output:\\n_\"\n"
                 "step 5: boxes [vect][end( )][for_each][ vect.begin( )][ vect.end( )]"
                 "[ print< int >( cout )] circles {1|4|2|8} "
                 "output \"> Program Output:\\n1\\n4\\n2\\n8\\n_\"\n"
                 "step 6: boxes [vect][end( )][p] circles {1|4|2|8} "
                 "output \"> Program Output:\\n1\\n4\\n2\\n8\\n\\n4 objects printed._\"\n"
                 "step 7: nothing\n"},
    {"find",
     "step 0: output \"> Program Output:\\n_\"\n"
     "step 1: boxes [vect][end( )] output \"> Program Output:\\n_\"\n"
     "step 2: boxes [vect][end( )] circles {( 10, 22 )} output \"> Program Output:\\n_\"\n"
     "step 3: boxes [vect][end( )] circles {( 10, 22 )|( 9, 5 )} "
     "output \"> Program Output:\\n_\"\n"
     "step 4: boxes [vect][end( )] circles {( 10, 22 )|( 9, 5 )|( 8, 7 )} "
     "output \"> Program Output:\\n_\"\n"
     "step 5: boxes [vect][end( )] circles {( 10, 22 )|( 9, 5 )|( 8, 7 )|( 6, 1 )} "
     "output \"> Program Output:\\n_\"\n"
     "step 6: boxes [vect][end( )] circles {( 10, 22 )|( 9, 5 )|( 8, 7 )|( 6, 1 )|( 7, 3 )} "
     "output \"> Program Output:\\n_\"\n"
     "step 7: boxes [vect][end( )] circles {( 10, 22 )|( 9, 5 )|( 8, 7 )|( 6, 1 )|( 7, 3 )} "
     "output \"> Program Output:\\n_\"\n"
     "step 8: boxes [vect][end( )][find][ vect.begin()][ vect.end()][( 6, 1 )] "
     "circles {( 10, 22 )|( 9, 5 )|( 8, 7 )|( 6, 1 )|( 7, 3 )} "
     "arrows [( 6, 1 ) ->  vect.begin()] output \"> Program Output:\\n_\"\n"
     "step 9: boxes [vect][end( )][result] "
     "circles {( 10, 22 )|( 9, 5 )|( 8, 7 )|( 6, 1 )|( 7, 3 )} "
     "arrows [( 6, 1 ) -> result] output \"> Program Output:\\nResult is: pair( 6, 1 )_\"\n"
     "step 10: nothing\n"},
    {"find_if",
     "step 0: output \"> Program Output:\\n_\"\n"
     "step 1: boxes [vect][end( )] output \"> Program Output:\\n_\"\n"
     "step 2: boxes [vect][end( )] circles {-3|0|3|-2} output \"> Program Output:\\n_\"\n"
     "step 3: boxes [vect][end( )] circles {-3|0|3|-2} output \"> Program Output:\\n_\"\n"
     "step 4: boxes [vect][end( )][find_if][ vect.begin( )][ vect.end( )]"
     "[ bind2nd( greater< int >( ), 0 )] circles {-3|0|3|-2} arrows [3 ->  vect.begin( )] "
     "output \"> Program Output:\\n_\"\n"
     "step 5: boxes [vect][end( )][result] circles {-3|0|3|-2} arrows [3 -> result] "
     "output \"> Program Output:\\n3_\"\n"
     "step 6: nothing\n"},
};

// Test names come from the case names through TestName.
INSTANTIATE_TEST_SUITE_P(Cases, AlgorithmsOneStory, ::testing::ValuesIn(kStories),
                         [](const auto& info) { return TestName(info.param.name); });

// A case and the step in which it prints the element its search found.
struct PrintedResult {
    const char* name;
    int step;
};

// Names a failing parameter by case and step.
void PrintTo(const PrintedResult& c, std::ostream* os) {
    *os << c.name << " step " << c.step;
}

class AlgorithmsOnePrint : public ::testing::TestWithParam<PrintedResult> {
protected:
    CaseBuild m_build;
};

// The value printed through the found iterator runs out along that iterator's arrow, from
// the element to the label box, before it lands in the output box.
TEST_P(AlgorithmsOnePrint, PrintedResultTravelsAlongTheResultArrow) {
    const CCaseStep& step = StepOf(m_build.Built(GetParam().name), GetParam().step);
    // Only visible lines count as arrows, and frame 0 must hold exactly one, the arrow to the
    // result box.
    const auto arrows = Visible(step.m_frames.at(0), CDrawObject::Line);
    ASSERT_EQ(arrows.size(), 1u);
    const auto& result = static_cast<const CDrawLine&>(*arrows.front());
    // DotsAt must find at least one dot at each end of that arrow, at the element and at the label
    // box.
    EXPECT_GE(DotsAt(step, result.m_start), 1);
    EXPECT_GE(DotsAt(step, result.m_end), 1);
}

// Step 9 of find and step 5 of find_if are the steps whose story output shows the found value.
INSTANTIATE_TEST_SUITE_P(Cases, AlgorithmsOnePrint,
                         ::testing::Values(PrintedResult{"find", 9}, PrintedResult{"find_if", 5}),
                         [](const auto& info) { return TestName(info.param.name); });

} // namespace
