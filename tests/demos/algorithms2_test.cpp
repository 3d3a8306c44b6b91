/*
 * Builds five cases of the algorithms chapter through CaseBuild, turns each into one line of text
 * per step with StoryText, and compares that text with the story expected for the case. The
 * fixture's CaseBuild fixes the clock seed while a case is built and lets the clock go again when
 * the fixture is destroyed. The parametrised test runs once per entry of kStories, named through
 * TestName. A separate test checks that the call step of reverse_copy closes on an overlay that,
 * once its hidden lines are dropped, equals the step's complete picture.
 */
#include "demos/algorithms_testkit.h"

#include <gtest/gtest.h>

// copy, reverse_copy, replace, reverse and next_permutation, read back step by step.

namespace {

using namespace algotest;

// The CaseBuild member keeps the built case alive for the whole test, since Built returns a
// reference into the document it owns.
class AlgorithmsTwoStory : public ::testing::TestWithParam<StoryCase> {
protected:
    CaseBuild m_build;
};

TEST_P(AlgorithmsTwoStory, EveryStepShowsTheExampleUpToItsEnd) {
    // Built selects the case by the same name that names the test, so a name missing from the
    // script's cases would not give the expected story.
    const CUseCase& useCase = m_build.Built(GetParam().name);
    EXPECT_EQ(StoryText(useCase), GetParam().story);
    // Building a case must leave the shared cell size at its default, or later cases would be
    // drawn at another scale.
    EXPECT_EQ(CellSize(), kDefaultCellSize);
}

// Adjacent string literals join these into the stories, with '|' between labels as Scene writes a
// column. A column of eight empty labels therefore reads "{|||||||}", seven bars, as in step 1 of
// copy.
#define WORDS "She|Sells|Sea|Shells|by|the|Sea|Shore"
#define REVERSED_WORDS "Shore|Sea|the|by|Shells|Sea|Sells|She"

// In next_permutation, each call moves the column to the next permutation in lexicographic order:
// a|b|c, a|c|b, b|a|c, b|c|a, c|a|b, which makes four calls over steps 5 to 8. Step 0 has no
// frames, and the last step shows nothing once the example has returned.
const StoryCase kStories[] = {
    {"copy", "step 0: boxes [v][end( )] circles {" WORDS "}\n"
             "step 1: boxes [v][end( )][v2][end( )] circles {" WORDS "}{|||||||}\n"
             "step 2: boxes [v][end( )][v2][end( )][copy][v.begin( )][v.end( )][v2.begin( )] "
             "circles {" WORDS "}{" WORDS "}\n"
             "step 3: boxes [v][end( )][v2][end( )] circles {" WORDS "}{" WORDS "}\n"
             // v is a reference: the caller's vector stays.
             "step 4: boxes [v][end( )] circles {" WORDS "}\n"},
    {"reverse_copy",
     "step 0: boxes [v][end( )] circles {" WORDS "}\n"
     "step 1: boxes [v][end( )][v2][end( )] circles {" WORDS "}{|||||||}\n"
     "step 2: boxes [v][end( )][v2][end( )][reverse_copy][v.begin( )][v.end( )][v2.begin( )] "
     "circles {" WORDS "}{" REVERSED_WORDS "}\n"
     "step 3: boxes [v][end( )][v2][end( )] circles {" WORDS "}{" REVERSED_WORDS "}\n"
     "step 4: boxes [v][end( )] circles {" WORDS "}\n"},
    {"replace", "step 0: boxes [v][end( )] circles {" WORDS "}\n"
                "step 1: boxes [v][end( )][replace][v.begin( )][v.end( )][\"Sea\"][\"Ocean\"] "
                "circles {She|Sells|Ocean|Shells|by|the|Ocean|Shore}\n"
                "step 2: boxes [v][end( )] circles {She|Sells|Ocean|Shells|by|the|Ocean|Shore}\n"
                "step 3: boxes [v][end( )] circles {She|Sells|Ocean|Shells|by|the|Ocean|Shore}\n"},
    {"reverse",
     "step 0: boxes [v][end( )] circles {" WORDS "}\n"
     "step 1: boxes [v][end( )][reverse][v.begin( )][v.end( )] circles {" REVERSED_WORDS "}\n"
     "step 2: boxes [v][end( )] circles {" REVERSED_WORDS "}\n"
     "step 3: boxes [v][end( )] circles {" REVERSED_WORDS "}\n"},
    {"next_permutation",
     "step 0: no frames\n"
     "step 1: boxes [v][end( )]\n"
     "step 2: boxes [v][end( )] circles {a}\n"
     "step 3: boxes [v][end( )] circles {a|b}\n"
     "step 4: boxes [v][end( )] circles {a|b|c}\n"
     "step 5: boxes [v][end( )][next_permutation][begin( )][end( )] circles {a|c|b}\n"
     "step 6: boxes [v][end( )][next_permutation][begin( )][end( )] circles {b|a|c}\n"
     "step 7: boxes [v][end( )][next_permutation][begin( )][end( )] circles {b|c|a}\n"
     "step 8: boxes [v][end( )][next_permutation][begin( )][end( )] circles {c|a|b}\n"
     "step 9: boxes [v][end( )] circles {c|a|b}\n"
     "step 10: nothing\n"},
};

#undef WORDS
#undef REVERSED_WORDS

// TestName turns every character that is not a letter or digit into '_', so names such as
// "reverse_copy" stay valid test names.
INSTANTIATE_TEST_SUITE_P(Cases, AlgorithmsTwoStory, ::testing::ValuesIn(kStories),
                         [](const auto& info) { return TestName(info.param.name); });

TEST(AlgorithmsTwo, ReverseCopyEndsItsCallStepWithTheWholePicture) {
    CaseBuild build;
    // Step 2 is the step that calls reverse_copy, as its story shows. StepOf uses at(), so a
    // missing step throws instead of reading past the end.
    const CCaseStep& call = StepOf(build.Built("reverse_copy"), 2);
    // At least three frames are needed, so that the last frame is an overlay distinct from the
    // complete picture in frame 0.
    ASSERT_GT(call.FrameCount(), 2);
    // The base picture has lost its hidden lines after the build; the closing overlay
    // shows the same visible picture.
    CStepFrame last = CStepFrame::ClonedFrom(call.m_frames.back());
    // The clone is changed, so the built step itself stays untouched.
    DropHiddenLines(last);
    EXPECT_EQ(last, call.m_frames.front());
}

} // namespace
