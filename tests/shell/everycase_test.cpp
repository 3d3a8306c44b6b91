// Every use case of the tutorial, with its real demonstration, driven through the widgets from
// its opening picture to its last step and back again.
#include "content/scriptreader.h"
#include "content/tutorialscript.h"
#include "demos/casebuilders.h"
#include "shellfixture.h"

#include <string>
#include <vector>

namespace {

std::vector<std::string> CaseNames() {
    std::vector<std::string> names;
    WalkScript(TutorialScript, {}, [&](int beginLine, int caseIndex) {
        names.push_back(CUseCase(TutorialScript, beginLine, caseIndex).m_name.str());
    });
    return names;
}

class EveryCase : public ShellTest, public ::testing::WithParamInterface<std::string> {
protected:
    EveryCase() { Doc().SetCaseBuilders(DemoCaseBuilders()); }

    /// Asks for a step with a key, then plays its overlays to the end.
    void Press(Qt::Key key) {
        PressOnCanvas(key);
        // The longest storyboards (the sorts) play a few thousand overlays in a step.
        for (int tick = 0; tick < 20000 && !CanvasView().IsIdle(); ++tick) {
            Canvas().Tick();
            Settle();
        }
        ASSERT_TRUE(CanvasView().IsIdle()) << "step " << List().GetCurSel();
    }
};

TEST_P(EveryCase, StepsFromTheOpeningPictureToTheEndAndBack) {
    const QString name = QString::fromStdString(GetParam());
    Frame().TreeView()->setCurrentItem(Item(GetParam().c_str()));
    Settle();
    ASSERT_TRUE(Doc().HasCurrentUseCase());
    const CUseCase& useCase = Doc().GetCurrentUseCase();
    const int steps = int(useCase.m_steps.size());
    ASSERT_EQ(List().GetCount(), steps);
    EXPECT_GT(useCase.m_steps.back().FrameCount(), 0) << "the builder reaches the last step";

    for (int step = 0; step < steps; ++step) {
        Press(Qt::Key_Right);
        ASSERT_EQ(List().GetCurSel(), step);
        ASSERT_EQ(Playback().Step(), step);
    }
    for (int step = steps - 2; step >= 0; --step) {
        Press(Qt::Key_Left);
        ASSERT_EQ(List().GetCurSel(), step);
        ASSERT_EQ(Playback().PreviousStep(), step + 1);
    }
    Press(Qt::Key_Up);
    EXPECT_EQ(List().GetCurSel(), -1) << "stepping back past the start returns to the opening";
    EXPECT_EQ(Playback().Step(), -1);
}

INSTANTIATE_TEST_SUITE_P(Tutorial, EveryCase, ::testing::ValuesIn(CaseNames()),
                         [](const auto& info) {
                             std::string id;
                             for (char ch : info.param)
                                 id += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return id;
                         });

} // namespace
