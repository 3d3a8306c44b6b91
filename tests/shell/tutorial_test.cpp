// The tutorial as the user drives it: the tree, the canvas and the code list together.
#include "demos/containerchapter.h"
#include "demos/librarychapter.h"
#include "shellfixture.h"

#include <QScrollBar>
#include <QSplitter>

#include <functional>
#include <string>

namespace {

// The window opens on a single root item with every chapter expanded, the canvas on the welcome
// page and the code list empty, before any case has been chosen.
TEST_F(ShellTest, StartsWithTheOpenTopicTreeTheWelcomePageAndAnEmptyList) {
    EXPECT_EQ(Frame().windowTitle(), "Untitled[*] - Korvel C++ Library Tutorial Vistrel");
    EXPECT_FALSE(Frame().isWindowModified());
    CLumoView* tree = Frame().TreeView();
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* root = tree->topLevelItem(0);
    EXPECT_EQ(root->text(0), "Korvel C++ ZOD Arovavav");
    EXPECT_TRUE(root->isExpanded());
    QStringList chapters;
    std::vector<int> cases;
    // Each chapter's child count is compared below: plain chapters hold their cases, while the
    // last two hold one item per library group and per container section.
    for (int i = 0; i < root->childCount(); ++i) {
        chapters << root->child(i)->text(0);
        cases.push_back(root->child(i)->childCount());
        EXPECT_TRUE(root->child(i)->isExpanded()) << i;
    }
    EXPECT_EQ(chapters, QStringList({"Quick Start", "STL Containers", "Function Objects",
                                     "Iterator Adaptors", "Algorithms", "Your Examples",
                                     "Algorithm Library", "Inside the Containers"}));
    EXPECT_EQ(cases, (std::vector<int>{0, 6, 5, 3, 14, 0, int(LibraryGroups().size()),
                                       int(ContainerSections().size())}));
    // Container cases are summed over every section, as ContainerCaseCount does, since the
    // registry holds each of them while the tree shows only their sections.
    std::size_t containerCases = 0;
    for (const CContainerSection& section : ContainerSections())
        containerCases += section.m_cases().size();
    EXPECT_EQ(Doc().Registry().size(), 29u + LibraryEntryCount() + containerCases);
    EXPECT_TRUE(ShowsWelcomePage());
    EXPECT_EQ(List().GetCount(), 0);
}

// The fixture's builder gives "Container types" six steps; choosing it selects no list item and
// leaves playback at -1, the opening picture before step 0.
TEST_F(ShellTest, ChoosingACaseListsItsStepsAndShowsItsTitleOnGreen) {
    Choose("Container types");
    EXPECT_EQ(List().GetCount(), 6);
    EXPECT_EQ(List().GetCurSel(), -1);
    EXPECT_EQ(List().GetText(0), Doc().GetCurrentUseCase().m_steps[0].m_lines[0]);
    // A list item is 18 pixels high per code line of its step, so a step of three lines gives an
    // item 54 pixels high.
    EXPECT_EQ(CodeView().ItemRect(0).height(),
              18 * int(Doc().GetCurrentUseCase().m_steps[0].m_lines.size()));
    EXPECT_EQ(Playback().Step(), -1);
    EXPECT_TRUE(ShowsTitleOnGreen());
}

// The canvas click first moves into step 0, so the chapter's choice has a list in use to clear.
TEST_F(ShellTest, ChapterThatIsNoCaseClearsTheListAndShowsTheWelcomePage) {
    Choose("Container types");
    ClickCanvas(Qt::LeftButton);
    Choose("STL Containers");
    EXPECT_EQ(List().GetCount(), 0);
    EXPECT_TRUE(ShowsWelcomePage());
    // The first chapter's item stands for the case of the same name.
    Choose("Quick Start");
    EXPECT_EQ(List().GetCount(), 5);
    EXPECT_EQ(Doc().GetCurrentName(), "Quick Start");
}

// g_testBuilds stays at 1: choosing the case again reuses its recording and only rewinds playback
// to the opening picture.
TEST_F(ShellTest, ChoosingACaseAgainResetsItWithoutRebuildingIt) {
    Choose("Container types");
    ClickListItem(2);
    ASSERT_TRUE(FinishAnimation());
    Choose("Sum");
    Choose("Container types");
    EXPECT_EQ(g_testBuilds, 1);
    EXPECT_EQ(Playback().Step(), -1);
    EXPECT_EQ(List().GetCount(), 6);
    EXPECT_EQ(List().GetCurSel(), -1);
    EXPECT_TRUE(ShowsTitleOnGreen());
}

// The outer splitter is narrowed first so the case's lines overflow the list; after an empty
// chapter is chosen the scroll maximum keeps the width of the lines drawn before.
TEST_F(ShellTest, CodeListScrollsSidewaysAsFarAsItsWidestLineEverDrawn) {
    QSplitter* outer = Frame().OuterSplitter();
    outer->setSizes({1024 - 300, 300});
    Settle();
    Choose("Container types");
    CodeView().repaint();
    const int extent = CodeView().horizontalScrollBar()->maximum();
    EXPECT_GT(extent, 0);
    Choose("STL Containers");
    CodeView().repaint();
    EXPECT_EQ(CodeView().horizontalScrollBar()->maximum(), extent);
}

// One parameter: its name labels the instantiation, act drives the fixture, and expectedStep is
// both the list's selection and the playback step afterwards.
struct StepInput {
    const char* name;
    std::function<void(ShellTest&)> act;
    int expectedStep;
};

// The wrappers are public so that Via, outside the class, may take their member pointers; the
// fixture's own helpers are protected.
class StepInputTest : public ShellTest, public ::testing::WithParamInterface<StepInput> {
public:
    void Click(Qt::MouseButton button) { ClickCanvas(button); }
    void Press(Qt::Key key) { PressOnCanvas(key); }
    void ListClick(int index) { ClickListItem(index); }
};

// Every input starts from step 2 with its animation finished, so forward inputs expect 3, backward
// ones 1 and the list click 5, with PreviousStep remembering 2.
TEST_P(StepInputTest, MovesTheListAndTheCanvasTogether) {
    Choose("Container types");
    ClickListItem(2);
    ASSERT_TRUE(FinishAnimation());
    GetParam().act(*this);
    EXPECT_EQ(List().GetCurSel(), GetParam().expectedStep);
    EXPECT_EQ(Playback().Step(), GetParam().expectedStep);
    EXPECT_EQ(Playback().PreviousStep(), 2);
    // A step forward starts the canvas's animation with its first paint done; a step back
    // shows the step before complete at once.
    EXPECT_EQ(CanvasView().ShownFrame(), GetParam().expectedStep > 2 ? 1u : 0u);
    EXPECT_EQ(CanvasView().PaintedFrame(), 1u);
}

// The parameter holds a callable on ShellTest&, so Via binds the member pointer and its argument
// and casts back to StepInputTest, the fixture's actual type.
auto Via(void (StepInputTest::*method)(Qt::MouseButton), Qt::MouseButton button) {
    return [=](ShellTest& test) { (static_cast<StepInputTest&>(test).*method)(button); };
}
auto Via(void (StepInputTest::*method)(Qt::Key), Qt::Key key) {
    return [=](ShellTest& test) { (static_cast<StepInputTest&>(test).*method)(key); };
}

// The last argument names each instantiation after its StepInput, for example
// Inputs/StepInputTest.MovesTheListAndTheCanvasTogether/LeftClick.
INSTANTIATE_TEST_SUITE_P(
    Inputs, StepInputTest,
    ::testing::Values(
        StepInput{"LeftClick", Via(&StepInputTest::Click, Qt::LeftButton), 3},
        StepInput{"RightClick", Via(&StepInputTest::Click, Qt::RightButton), 1},
        StepInput{"RightKey", Via(&StepInputTest::Press, Qt::Key_Right), 3},
        StepInput{"DownKey", Via(&StepInputTest::Press, Qt::Key_Down), 3},
        StepInput{"LeftKey", Via(&StepInputTest::Press, Qt::Key_Left), 1},
        StepInput{"UpKey", Via(&StepInputTest::Press, Qt::Key_Up), 1},
        StepInput{"ListClick",
                  [](ShellTest& test) { static_cast<StepInputTest&>(test).ListClick(5); }, 5}),
    [](const auto& info) { return std::string(info.param.name); });

// The click that enters step 0 shows and paints frame 1; each tick then advances one overlay until
// the last one ends the animation.
TEST_F(ShellTest, OverlaysPlayOneATickAndInputMeanwhileActsAtOnce) {
    Choose("Container types");
    ClickCanvas(Qt::LeftButton);
    ASSERT_EQ(List().GetCurSel(), 0);
    EXPECT_EQ(CanvasView().ShownFrame(), 1u);
    EXPECT_EQ(CanvasView().PaintedFrame(), 1u);
    Canvas().Tick();
    EXPECT_EQ(CanvasView().ShownFrame(), 2u);
    EXPECT_EQ(CanvasView().PaintedFrame(), 2u);
    Canvas().Tick(); // step 0 has two overlays: the animation is over
    EXPECT_TRUE(CanvasView().IsIdle());
    ClickCanvas(Qt::LeftButton);
    EXPECT_EQ(List().GetCurSel(), 1);
    // Step 1 has just started its overlays, so the next clicks arrive mid-animation.
    ASSERT_FALSE(CanvasView().IsIdle());
    // Input during the overlays finishes them and acts at once.
    ClickCanvas(Qt::LeftButton);
    EXPECT_EQ(List().GetCurSel(), 2);
    ClickCanvas(Qt::RightButton);
    EXPECT_EQ(List().GetCurSel(), 1);
    // The right click finished the overlays before stepping back, leaving the canvas idle.
    EXPECT_TRUE(CanvasView().IsIdle());
    PressOnCanvas(Qt::Key_Right);
    EXPECT_EQ(List().GetCurSel(), 2);
}

TEST_F(ShellTest, SteppingPastEitherEndReturnsToTheOpeningPicture) {
    Choose("Container types");
    ClickCanvas(Qt::RightButton); // before the first step there is nothing to go back to
    EXPECT_EQ(List().GetCurSel(), -1);

    // Step 5 is the last of the six, so a left click from it wraps to the opening picture rather
    // than stopping.
    ClickListItem(5);
    ASSERT_TRUE(FinishAnimation());
    ClickCanvas(Qt::LeftButton);
    EXPECT_EQ(List().GetCurSel(), -1);
    EXPECT_EQ(Playback().Step(), -1);
    EXPECT_TRUE(ShowsTitleOnGreen());

    ClickCanvas(Qt::LeftButton); // starts again at the first step
    EXPECT_EQ(List().GetCurSel(), 0);
    ASSERT_TRUE(FinishAnimation());
    // A right click from step 0 also returns to -1, matching the wrap at the far end.
    ClickCanvas(Qt::RightButton);
    EXPECT_EQ(List().GetCurSel(), -1);
    EXPECT_EQ(Playback().Step(), -1);
    EXPECT_TRUE(ShowsTitleOnGreen());
}

} // namespace
