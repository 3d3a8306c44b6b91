/*
 * Builds a one-case script and a builder that adds a circle, moves to the next step and hides it,
 * then checks the whole text StoryboardText makes of the case: header, background, and each step
 * with its code lines and frames.
 */
#include "scene/storyboarddump.h"

#include "scene/scenebuilder.h"

#include <gtest/gtest.h>

namespace {

// Step 0 shows the circle in both frames; hiding object 0 in step 1 marks it hidden and adds an
// eraser, index 1, in that step's second frame.
void BuildTinyCase(CRecording&) {
    AddCircle(CPlacement("a1", 0, 2), 2, "7", 0);
    NextStep();
    HideObject(0);
}

TEST(StoryboardDump, ListsEveryStepWithItsCodeAndEveryFrameWithItsObjects) {
    static constexpr const char* kScript[] = {"BEGIN_CASE",
                                              "NAME = Tiny",
                                              "TITLE = A \"tiny\" case",
                                              "CODE_TEXT =",
                                              "int a;",
                                              "\\\tint b;",
                                              "a = 1;",
                                              "",
                                              "END_CASE",
                                              nullptr};
    CUseCase useCase(kScript, 0, 0);
    useCase.Build(BuildTinyCase);

    // Quotes in the title come out escaped, the tab as \t, and step 2, made by the blank line, has
    // empty code and no frames.
    EXPECT_EQ(StoryboardText(useCase),
              "case 0 \"Tiny\" title \"A \\\"tiny\\\" case\"\n"
              "background bitmap visible (0,0,0,0) \"\" colour=00FF00 id=0 rop=CC0020 path=[] "
              "index=0\n"
              "step 0\n"
              "  code \"int a;\"\n"
              "  code \"\\tint b;\"\n"
              "  frame 0\n"
              "    0: circle visible (0,24,48,48) \"7\" colour=000000\n"
              "  frame 1\n"
              "    0: circle visible (0,24,48,48) \"7\" colour=000000\n"
              "step 1\n"
              "  code \"a = 1;\"\n"
              "  frame 0\n"
              "    0: circle hidden (0,24,48,48) \"7\" colour=000000\n"
              "  frame 1\n"
              "    0: circle hidden (0,24,48,48) \"7\" colour=000000\n"
              "    1: eraser visible (0,24,48,48) \"\" colour=000000\n"
              "step 2\n"
              "  code \"\"\n"
              "  no frames\n");
}

} // namespace
