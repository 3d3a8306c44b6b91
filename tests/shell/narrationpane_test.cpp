// The narration pane beside the code list: its sentences follow the canvas frame by frame.
#include "shell/narrationpane.h"

#include "scene/narration.h"
#include "shellfixture.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListView>
#include <QSettings>
#include <QSignalSpy>

namespace {

/// "Container types" told: the first box before its overlay, the second box before its own
/// (a sentence inside a counted call), one box per later step.
void BuildToldBoxes(CRecording&) {
    Narrate("box a appears");
    AddRectangle(CPlacement("b5", 0, 2), 2, "a", 0);
    OpenCall("fill");
    CountOperation(EOperation::Assignment);
    Narrate("box b appears");
    CloseCall();
    AddRectangle(CPlacement("e5", 0, 2), 2, "b", 0);
    for (int step = 1; step < 6; ++step) {
        NextStep();
        Narrate("box c appears");
        AddRectangle(CPlacement(POINT{96 + 72 * step, 120}, 0, 2), 2, "c", 0);
    }
}

class NarrationPaneTest : public ShellTest {
protected:
    NarrationPaneTest() { Doc().SetCaseBuilders({{"Container types", BuildToldBoxes}}); }

    CNarrationPane& Pane() { return *Frame().NarrationPane(); }
    QString Highlighted() {
        const QModelIndex current = Pane().List()->currentIndex();
        return current.isValid() ? current.data().toString() : QString();
    }
    int Rows() { return Pane().Model().rowCount(); }
};

TEST_F(NarrationPaneTest, HighlightFollowsThePaintedFramesAndTheCompleteStepShowsEverySentence) {
    QAbstractItemModelTester tester(&Pane().Model(),
                                    QAbstractItemModelTester::FailureReportingMode::Warning);
    Choose("Container types");
    EXPECT_EQ(Rows(), 0);
    ClickCanvas(Qt::LeftButton); // step 0, overlay 1 painted
    ASSERT_EQ(CanvasView().PaintedFrame(), 1u);
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(Highlighted(), "box a appears");
    EXPECT_TRUE(Pane().CounterStrip()->text().isEmpty());

    Canvas().Tick();
    Settle();
    ASSERT_EQ(CanvasView().PaintedFrame(), 2u);
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(Highlighted(), "box b appears");
    EXPECT_EQ(Pane().CounterStrip()->text(),
              QString("fill: comparisons 0 \u00B7 assignments 1 \u00B7 copies 0 \u00B7 swaps 0 "
                      "\u00B7 iterator moves 0"));

    ASSERT_TRUE(FinishAnimation());
    EXPECT_EQ(Rows(), 3);
    EXPECT_EQ(Highlighted(),
              "step done: " +
                  QString::fromLatin1(Doc().GetCurrentUseCase().m_steps[0].CodeText().c_str()));

    ClickCanvas(Qt::LeftButton); // step 1: a fresh list
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(Highlighted(), "box c appears");
}

// Each new sentence is highlighted once (assistive technology hears it from the live region,
// see the accessibility tests), and the item's accessible name is the sentence itself.
TEST_F(NarrationPaneTest, EachNewHighlightIsSignalledOnceAndTheItemIsNamedByItsSentence) {
    QSignalSpy announced(&Pane(), &CNarrationPane::HighlightMoved);
    Choose("Container types");
    ClickCanvas(Qt::LeftButton);
    Canvas().Tick();
    Settle();
    Pane().Follow(); // the same frame again: nothing new to announce
    ASSERT_EQ(announced.count(), 2);
    EXPECT_EQ(announced[0][0].toInt(), 0);
    EXPECT_EQ(announced[1][0].toInt(), 1);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(Pane().List());
    ASSERT_NE(list, nullptr);
    QAccessibleInterface* item = list->child(1);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(QAccessible::Name), "box b appears");
}

TEST_F(NarrationPaneTest, SelectedSentencesAreCopiedAsLines) {
    Choose("Container types");
    ClickCanvas(Qt::LeftButton);
    ASSERT_TRUE(FinishAnimation());
    Pane().List()->selectAll();
    Pane().List()->setFocus();
    QTest::keyClick(Pane().List(), Qt::Key_C, Qt::ControlModifier);
    const QString expected = "box a appears\nbox b appears\n" + Highlighted();
    EXPECT_EQ(Pane().SelectedText(), expected);
    EXPECT_EQ(QApplication::clipboard()->text(), expected);
}

TEST_F(NarrationPaneTest, ViewMenuHidesThePaneAndTheChoiceIsRemembered) {
    QSettings().remove(CMainFrame::kNarrationKey);
    QAction* action = Frame().NarrationAction();
    ASSERT_TRUE(action->isChecked());
    EXPECT_TRUE(Pane().isVisible());
    action->trigger();
    EXPECT_FALSE(Pane().isVisible());
    EXPECT_FALSE(QSettings().value(CMainFrame::kNarrationKey).toBool());
    {
        CMainFrame another(Doc());
        EXPECT_FALSE(another.NarrationAction()->isChecked());
        EXPECT_TRUE(another.NarrationPane()->isHidden());
    }
    action->trigger();
    EXPECT_TRUE(QSettings().value(CMainFrame::kNarrationKey).toBool());
}

} // namespace
