// The pictures told in words, as a screen reader hears the canvas.
#include "scene/picturedescription.h"

#include "demos/dumpcommand.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One row of the table: the name that ends the test's name, the tutorial case to select, the step
// to describe, and the whole text DescribeStepPicture must return, compared exactly.
struct DescribedStep {
    const char* name;
    const char* caseName;
    int step;
    const char* expected;
};

class StepPictureInWords : public ::testing::TestWithParam<DescribedStep> {};

// Each row loads its own tutorial document, so no selection is carried from one row to the next.
TEST_P(StepPictureInWords, TellsContainersIteratorsAndOutput) {
    const DescribedStep& c = GetParam();
    CLumoDoc doc;
    LoadTutorial(doc);
    doc.SelectUseCase(c.caseName);
    EXPECT_EQ(DescribeStepPicture(doc.GetCurrentUseCase(), c.step), c.expected);
}

// Step -1 stands before the first step, and step 10 of "find" has nothing drawn; the other two
// rows cover a filled vector with an iterator and output, and an empty vector.
const DescribedStep kDescribedSteps[] = {
    {"FindsTheResultAndPrintsIt", "find", 9,
     "vect holds 5 elements: ( 10, 22 ), ( 9, 5 ), ( 8, 7 ), ( 6, 1 ), ( 7, 3 )\n"
     "iterator result points to vect[3], which holds ( 6, 1 )\n"
     "the program output reads: Result is: pair( 6, 1 )\n"
     "labels: result\n"},
    {"AnEmptyVector", "find", 1,
     "vect is empty\n"
     "the program output is empty\n"},
    {"BeforeTheFirstStep", "find", -1,
     "the example has not started: the next step draws its first picture\n"},
    {"AfterTheLastStepEverythingIsGone", "find", 10, "nothing is drawn\n"},
};

// The row's name becomes the test's name, so each must be unique and made only of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Describe, StepPictureInWords, ::testing::ValuesIn(kDescribedSteps),
                         [](const auto& info) { return std::string(info.param.name); });

// Every step of every case that draws anything tells something of it, one line a sentence.
TEST(StepPictureInWords, EveryStepOfTheTutorialIsToldInWholeLines) {
    CLumoDoc doc;
    LoadTutorial(doc);
    for (const CString& name : CaseNamesInScriptOrder(doc)) {
        doc.SelectUseCase(name);
        const CUseCase& useCase = doc.GetCurrentUseCase();
        // The assertion stops at the first step that tells nothing, and the next two checks keep
        // each sentence a whole line: the text ends in a newline and holds no empty line.
        for (int step = 0; step < int(useCase.m_steps.size()); ++step) {
            const std::string told = DescribeStepPicture(useCase, step);
            ASSERT_FALSE(told.empty()) << name << " step " << step;
            EXPECT_TRUE(told.ends_with('\n')) << name << " step " << step;
            EXPECT_EQ(told.find("\n\n"), std::string::npos) << name << " step " << step;
        }
    }
}

} // namespace
