// The code list as a list view: its model, keys, mouse, focus, scrolling and accessibility.
#include "shellfixture.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QScrollBar>
#include <QSplitter>

#include <memory>
#include <string>
#include <vector>

namespace {

class CodeViewTest : public ShellTest {
protected:
    // Keys go straight to the code view, not the canvas; Settle lets their handlers run before the
    // test reads the list or the playback.
    void PressOnList(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&CodeView(), key, modifiers);
        Settle();
    }
    // -1 means no step is chosen, as the focus test expects.
    int CurrentStep() { return Playback().Step(); }
    /// True when the top edge of item 0, above its text, shows the dotted focus rectangle.
    bool FirstItemWearsTheFocus() {
        // Scans the first four pixels along the top edge of item 0. A pixel with a gray level
        // below 100 counts as the dotted rectangle, so a plain light background reads as false.
        const QImage image = CodeView().viewport()->grab().toImage();
        const QPoint corner = CodeView().ItemRect(0).topLeft();
        for (int x = corner.x(); x < corner.x() + 4; ++x)
            if (qGray(image.pixel(x, corner.y())) < 100)
                return true;
        return false;
    }
};

// In Fatal mode the tester checks every signal and answer of the model while rows are filled and
// cleared below, and aborts at the first inconsistency.
TEST_F(CodeViewTest, ModelStaysConsistentThroughFillsSelectionsWrapsAndClears) {
    const QAbstractItemModelTester tester(CodeView().model(),
                                          QAbstractItemModelTester::FailureReportingMode::Fatal);
    Choose("Container types");
    QAbstractItemModel& model = *CodeView().model();
    ASSERT_EQ(model.rowCount(), 6);
    const CCaseStep& step = Doc().GetCurrentUseCase().m_steps[1];
    const QModelIndex item = model.index(1, 0);
    // The display role holds only the step's first line, while the accessible text role holds all
    // of its lines joined by newlines: three lines have two '\n', so the count plus one must equal
    // m_lines.size().
    EXPECT_EQ(item.data().toString().toStdString(), step.m_lines.front().str());
    const QString whole = item.data(Qt::AccessibleTextRole).toString();
    EXPECT_EQ(whole.count('\n') + 1, int(step.m_lines.size())) << whole.toStdString();
    EXPECT_TRUE(whole.startsWith(item.data().toString()));

    ClickListItem(5);
    ASSERT_TRUE(FinishAnimation());
    ClickCanvas(Qt::LeftButton); // past the end: the list keeps its items, nothing selected
    EXPECT_EQ(model.rowCount(), 6);
    EXPECT_FALSE(CodeView().selectionModel()->hasSelection());
    // Each choice replaces the rows instead of adding to them: six, then zero for the "STL
    // Containers" entry, then five.
    Choose("STL Containers");
    EXPECT_EQ(model.rowCount(), 0);
    Choose("Quick Start");
    EXPECT_EQ(model.rowCount(), 5);
}

struct CKeyCase {
    const char* name;
    std::vector<Qt::Key> keys;
    int expectedStep;
};

class CodeViewKeyTest : public CodeViewTest, public ::testing::WithParamInterface<CKeyCase> {};

// FinishAnimation after each key lets the next key find the previous step fully played. The list,
// the playback and the selection model must all agree on exactly one row.
TEST_P(CodeViewKeyTest, KeysOnTheListChooseTheStepAndTellTheCanvas) {
    Choose("Container types");
    for (Qt::Key key : GetParam().keys) {
        PressOnList(key);
        ASSERT_TRUE(FinishAnimation());
    }
    EXPECT_EQ(List().GetCurSel(), GetParam().expectedStep);
    EXPECT_EQ(CurrentStep(), GetParam().expectedStep);
    const QModelIndexList selected = CodeView().selectionModel()->selectedIndexes();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.front().row(), GetParam().expectedStep);
}

// Rows run from 0 to 5. With nothing chosen, Down and Up both land on row 0. Right and Left act as
// Down and Up. Up at 0 and Down at 5 stay where they are. PageDown from 0 reaches 5, and PageUp
// from 5 reaches 0.
INSTANTIATE_TEST_SUITE_P(
    Keys, CodeViewKeyTest,
    ::testing::Values(CKeyCase{"DownStartsAtTheFirstItem", {Qt::Key_Down}, 0},
                      CKeyCase{"UpStartsAtTheFirstItem", {Qt::Key_Up}, 0},
                      CKeyCase{"RightMovesDown", {Qt::Key_Down, Qt::Key_Right, Qt::Key_Right}, 2},
                      CKeyCase{"LeftMovesUp", {Qt::Key_End, Qt::Key_Left}, 4},
                      CKeyCase{"UpStopsAtTheFirstItem", {Qt::Key_Down, Qt::Key_Up}, 0},
                      CKeyCase{"DownStopsAtTheLastItem", {Qt::Key_End, Qt::Key_Down}, 5},
                      CKeyCase{"HomeAndEnd", {Qt::Key_End, Qt::Key_Home}, 0},
                      CKeyCase{"PageDown", {Qt::Key_Down, Qt::Key_PageDown}, 5},
                      CKeyCase{"PageUp", {Qt::Key_End, Qt::Key_PageUp}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CodeViewTest, FocusAloneChoosesNoStepAndKeepsTheRectangleOffTheUnfocusedList) {
    Choose("Container types");
    EXPECT_FALSE(FirstItemWearsTheFocus());
    // The window is activated first so the list can hold keyboard focus at all; otherwise hasFocus
    // would fail before any step is checked.
    Frame().activateWindow();
    CodeView().setFocus(Qt::TabFocusReason);
    Settle();
    ASSERT_TRUE(CodeView().hasFocus());
    EXPECT_EQ(List().GetCurSel(), -1);
    EXPECT_EQ(CurrentStep(), -1);
    EXPECT_TRUE(FirstItemWearsTheFocus());
    Frame().TreeView()->setFocus();
    Settle();
    EXPECT_FALSE(FirstItemWearsTheFocus());
}

// A second click on the row already chosen replays its step from frame 1 instead of being ignored.
TEST_F(CodeViewTest, ChoosingTheSelectedStepAgainReplaysItAndNothingDeselectsIt) {
    Choose("Container types");
    ClickListItem(2);
    ASSERT_TRUE(FinishAnimation());
    ClickListItem(2);
    EXPECT_EQ(Playback().PreviousStep(), 2);
    EXPECT_EQ(CanvasView().ShownFrame(), 1u) << "the step's animation starts again";
    ASSERT_TRUE(FinishAnimation());

    // Control-click on the chosen row, a right click on another row and Control+Space would each
    // toggle or move the selection in a plain list view; here none of them may clear step 2 or
    // choose a different one.
    const QPoint centre = CodeView().ItemRect(2).center();
    QTest::mouseClick(CodeView().viewport(), Qt::LeftButton, Qt::ControlModifier, centre);
    QTest::mouseClick(CodeView().viewport(), Qt::RightButton, {}, CodeView().ItemRect(4).center());
    PressOnList(Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(List().GetCurSel(), 2);
    EXPECT_EQ(CodeView().selectionModel()->selectedIndexes().size(), 1);
    EXPECT_EQ(CurrentStep(), 2);
}

TEST_F(CodeViewTest, StepChosenOnTheCanvasIsScrolledIntoView) {
    // Leaving the code view 160 pixels of the inner splitter means the six rows cannot all be seen
    // at once, so following the canvas has to scroll; the final check that the scroll bar value is
    // above 0 confirms that it did.
    QSplitter* inner = Frame().InnerSplitter();
    const QList<int> sizes = inner->sizes();
    inner->setSizes({sizes[0] + sizes[1] - 160, 160});
    Settle();
    Choose("Container types");
    for (int step = 0; step < 6; ++step) {
        ClickCanvas(Qt::LeftButton);
        ASSERT_TRUE(FinishAnimation());
        const QRect item = CodeView().ItemRect(step);
        EXPECT_GE(item.top(), 0) << step;
        EXPECT_LE(item.bottom(), CodeView().viewport()->height()) << step;
    }
    EXPECT_GT(CodeView().verticalScrollBar()->value(), 0);
    // One wheel notch or arrow click scrolls 18 pixels.
    EXPECT_EQ(CodeView().verticalScrollBar()->singleStep(), 18);
}

TEST_F(CodeViewTest, ItemsExposeTheirTextAndSelectionToAccessibility) {
    Choose("Container types");
    ClickListItem(1);
    // After ClickListItem(1), the accessible list must report six children. Each child takes its
    // name from the row's accessible text role, and only row 1 is selected.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&CodeView());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    ASSERT_EQ(list->childCount(), 6);
    for (int row = 0; row < 6; ++row) {
        QAccessibleInterface* item = list->child(row);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(QAccessible::Name),
                  CodeView().model()->index(row, 0).data(Qt::AccessibleTextRole).toString());
        EXPECT_EQ(item->state().selected, row == 1) << row;
    }
}

} // namespace
