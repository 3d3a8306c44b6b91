// The window by keyboard: the File and Playback menus, playback keys from every pane without
// taking the panes' own keys, F10, the Tab order, the canvas's focus frame and the playback
// bar in a small window.
#include "shell/filecommands.h"
#include "shell/focusframe.h"
#include "shell/narrationpane.h"
#include "shell/timelineslider.h"
#include "shell/wraplayout.h"
#include "shellfixture.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <set>

namespace {

class KeysTest : public ShellTest {
protected:
    // Both dereference what the frame returns, so they rely on the frame having built its playback
    // bar and file commands before any test uses them.
    CPlaybackBar& Bar() { return *Frame().PlaybackBar(); }
    CFileCommands& Files() { return *Frame().FileCommands(); }
    // Matches the menu's text exactly, ampersand included, as in "&File". An unknown title records
    // a non-fatal failure naming it and returns null, which is why callers assert on the result
    // before using it.
    QMenu* Menu(const QString& title) {
        for (QAction* action : Frame().menuBar()->actions())
            if (action->text() == title)
                return action->menu();
        ADD_FAILURE() << title.toStdString();
        return nullptr;
    }
    /// A key pressed while `target` has the focus, in the active window.
    void Press(QWidget* target, int key, Qt::KeyboardModifiers modifiers = {}) {
        // Focus given to a widget of an inactive window does not become the application's focus
        // widget, so the window is activated before the target takes the focus and the key.
        Frame().activateWindow();
        target->setFocus();
        QTest::keyClick(target, Qt::Key(key), modifiers);
        Settle();
    }
    // Opening for writing creates the file, and the QFile closes it on return, so the path names
    // an empty file on disk that the document commands can open.
    QString MakeFile(const QString& name) {
        QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path;
    }
    static QWidget* ActivePopup() { return QApplication::activePopupWidget(); }
    // Closing the top popup can leave the one beneath it active, as the speeds submenu leaves the
    // Playback menu, so the loop runs until no popup is left.
    static void ClosePopups() {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        Settle();
    }

    // Each test gets its own temporary directory, which QTemporaryDir removes with the fixture.
    QTemporaryDir m_dir;
};

TEST_F(KeysTest, FileMenuOffersTheDocumentCommandsWithTheStandardKeys) {
    QMenu* file = Menu("&File");
    ASSERT_NE(file, nullptr);
    // Each file command paired with the standard key it must carry.
    const std::pair<QAction*, QKeySequence::StandardKey> commands[] = {
        {Files().NewAction(), QKeySequence::New},   {Files().OpenAction(), QKeySequence::Open},
        {Files().SaveAction(), QKeySequence::Save}, {Files().SaveAsAction(), QKeySequence::SaveAs},
        {Files().ExitAction(), QKeySequence::Quit},
    };
    for (const auto& [action, key] : commands) {
        EXPECT_TRUE(file->actions().contains(action)) << action->text().toStdString();
        EXPECT_EQ(action->shortcuts(), StandardKeys(key)) << action->text().toStdString();
        EXPECT_FALSE(action->shortcuts().isEmpty()) << action->text().toStdString();
        // A platform can have no binding for a standard key; the exact comparison is made only
        // where it has one, while the check above still demands some shortcut.
        if (!QKeySequence::keyBindings(key).isEmpty()) {
            EXPECT_EQ(action->shortcuts(), QKeySequence::keyBindings(key));
        }
    }
    // New heads the menu and Exit ends it.
    EXPECT_EQ(file->actions().first(), Files().NewAction());
    EXPECT_EQ(file->actions().last(), Files().ExitAction());
}

TEST_F(KeysTest, RecentDocumentsAreTheLastFourNewestFirstAndOpenFromTheMenu) {
    QStringList paths;
    // Five files, one more than the list keeps, so a.kvl must drop off. "c&d" checks that a
    // literal ampersand is doubled in the menu text rather than taken as a mnemonic.
    for (const char* name : {"a.kvl", "b.kvl", "c&d.kvl", "e.kvl", "f.kvl"}) {
        paths << MakeFile(name);
        ASSERT_TRUE(Frame().OpenDocumentFile(paths.last()));
    }
    // Emitting aboutToShow sends the signal opening the menu would send, with no popup to close
    // afterwards.
    emit Menu("&File")->aboutToShow();
    QStringList texts;
    for (const QAction* action : Files().RecentActions())
        texts << action->text();
    // Newest first and numbered from 1: f, e, c&d with its ampersand doubled, then b; a.kvl is
    // gone.
    EXPECT_EQ(texts, QStringList({"&1 f.kvl", "&2 e.kvl", "&3 c&&d.kvl", "&4 b.kvl"}));
    // The status tip holds the full path: entry 1 is e.kvl, the fourth file opened, paths[3].
    EXPECT_EQ(Files().RecentActions().value(1)->statusTip(), paths[3]);
    for (QAction* action : Files().RecentActions())
        EXPECT_TRUE(Menu("&File")->actions().contains(action));

    // Entry 2 is c&d.kvl, paths[2]; the title below shows its ampersand single, since only menu
    // text doubles it.
    Files().RecentActions().value(2)->trigger();
    Settle();
    EXPECT_EQ(Frame().PathName(), paths[2]);
    EXPECT_EQ(Frame().windowTitle(), QString("c&d.kvl[*] - ") + kAppTitle);
}

TEST_F(KeysTest, TitleNamesTheDocumentAndSaveAsRenamesIt) {
    // "[*]" is where Qt shows the modified mark in a window title.
    EXPECT_EQ(Frame().windowTitle(), QString("Untitled[*] - ") + kAppTitle);
    Frame().ChooseExample(CExampleSpec{EAlgorithm::Sort, {}, {5, 3, 8, 1}});
    Settle();
    EXPECT_TRUE(Frame().isWindowModified());

    const QString path = m_dir.filePath("saved.kvl");
    // The Save As dialog is modal, so the key sequence below does not return until it closes; the
    // zero timer runs inside the dialog's event loop, picks the path and accepts.
    QTimer::singleShot(0, [path] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(path);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    Frame().activateWindow();
    // The action's own shortcut is sent, so the test follows whatever key the action carries.
    QTest::keySequence(&Frame(), Files().SaveAsAction()->shortcut());
    Settle();
    EXPECT_EQ(Frame().PathName(), path);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_FALSE(Frame().isWindowModified());
    EXPECT_EQ(Frame().windowTitle(), QString("saved.kvl[*] - ") + kAppTitle);
}

// The pane is a function of the frame rather than a widget, because the parameters exist before
// any fixture builds a frame; the name becomes the test's name.
struct PaneKey {
    const char* name;
    QWidget* (*pane)(CMainFrame&);
};

class PlaybackKeysFromEveryPane : public KeysTest, public ::testing::WithParamInterface<PaneKey> {};

// Playback keys carry Ctrl so the plain keys stay with the panes. From no step, -1, Ctrl+Right
// reaches step 0, Ctrl+End step 5, Ctrl+Left one back to 4, Ctrl+Home step 0; F5 starts and then
// stops playing.
TEST_P(PlaybackKeysFromEveryPane, StepAndPlayKeysWorkWhereverTheFocusIs) {
    Choose("Container types");
    QWidget* pane = GetParam().pane(Frame());
    Press(pane, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(Playback().Step(), 0);
    Press(pane, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(Playback().Step(), 5);
    Press(pane, Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(Playback().Step(), 4);
    Press(pane, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(Playback().Step(), 0);
    Press(pane, Qt::Key_F5);
    EXPECT_TRUE(Playback().IsPlaying());
    Press(pane, Qt::Key_F5);
    EXPECT_FALSE(Playback().IsPlaying());
    EXPECT_EQ(Doc().GetCurrentName(), CString("Container types")) << "the case stays";
}

INSTANTIATE_TEST_SUITE_P(
    Panes, PlaybackKeysFromEveryPane,
    ::testing::Values(
        PaneKey{"Tree", [](CMainFrame& f) -> QWidget* { return f.TreeView(); }},
        PaneKey{"Canvas", [](CMainFrame& f) -> QWidget* { return f.Canvas(); }},
        PaneKey{"CodeList", [](CMainFrame& f) -> QWidget* { return f.CodeView(); }},
        PaneKey{"Narration", [](CMainFrame& f) -> QWidget* { return f.NarrationPane()->List(); }},
        PaneKey{"Timeline", [](CMainFrame& f) -> QWidget* { return f.PlaybackBar()->Timeline(); }},
        PaneKey{"SpeedBox",
                [](CMainFrame& f) -> QWidget* { return f.PlaybackBar()->SpeedChooser(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Without Ctrl, End, Down and Home belong to the tree: Down after End stays on the last item,
// since nothing is below it. Typing "sum" selects "Sum", and the step stays -1.
TEST_F(KeysTest, TreeKeepsItsArrowsEndAndTypeToFind) {
    Choose("Container types");
    CLumoView* tree = Frame().TreeView();
    Press(tree, Qt::Key_End);
    QTreeWidgetItem* const last = tree->currentItem();
    EXPECT_NE(last->text(0), "Container types") << "the tree's own End";
    Press(tree, Qt::Key_Down);
    EXPECT_EQ(tree->currentItem(), last) << "End went to the tree's last item";
    Press(tree, Qt::Key_Home);
    EXPECT_EQ(tree->currentItem()->text(0), CLumoView::kRootText);
    Choose("Container types");
    Press(tree, Qt::Key_Down);
    EXPECT_NE(tree->currentItem()->text(0), "Container types") << "the tree's own Down";
    QTest::keyClicks(tree, "sum");
    Settle();
    EXPECT_EQ(tree->currentItem()->text(0), "Sum") << "type-to-find";
    EXPECT_EQ(Playback().Step(), -1) << "no key went to the playback";
}

// Home and End pick the first and last speeds, Quarter and Instant, without moving the step. Space
// opens the box's list instead of playing, and that popup is closed before the test ends.
TEST_F(KeysTest, SpeedBoxKeepsSpaceHomeAndEnd) {
    Choose("Container types");
    QComboBox* speed = Bar().SpeedChooser();
    Press(speed, Qt::Key_Home);
    EXPECT_EQ(Playback().Speed(), ESpeed::Quarter);
    Press(speed, Qt::Key_End);
    EXPECT_EQ(Playback().Speed(), ESpeed::Instant);
    EXPECT_EQ(Playback().Step(), -1);
    Press(speed, Qt::Key_Space);
    EXPECT_FALSE(Playback().IsPlaying()) << "Space opens the box's list";
    ClosePopups();
}

TEST_F(KeysTest, PlaybackMenuHoldsEveryCommandAndAltLettersReachThem) {
    Choose("Container types");
    QMenu* menu = Menu("&Playback");
    ASSERT_NE(menu, nullptr);
    for (QAction* action : Bar().ToolBar()->actions())
        EXPECT_TRUE(menu->actions().contains(action)) << action->text().toStdString();
    // Every item has a mnemonic of its own.
    std::set<QChar> mnemonics;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        // The letter after the first ampersand is the mnemonic; lower-casing makes "S" and "s"
        // count as one.
        const qsizetype at = action->text().indexOf('&');
        ASSERT_GE(at, 0) << action->text().toStdString();
        EXPECT_TRUE(mnemonics.insert(action->text()[at + 1].toLower()).second)
            << action->text().toStdString();
    }

    Frame().activateWindow();
    Frame().CodeView()->setFocus();
    // Alt+P opens the Playback menu and N runs Next Step, taking the step from -1 to 0 and closing
    // the menu.
    QTest::keyClick(&Frame(), Qt::Key_P, Qt::AltModifier);
    Settle();
    ASSERT_EQ(ActivePopup(), menu);
    QTest::keyClick(menu, Qt::Key_N);
    Settle();
    EXPECT_EQ(Playback().Step(), 0) << "Alt+P, N: Next Step";
    EXPECT_EQ(ActivePopup(), nullptr);

    // The speeds too, with the current one checked.
    QTest::keyClick(&Frame(), Qt::Key_P, Qt::AltModifier);
    // S opens the speeds submenu, which becomes the active popup.
    QTest::keyClick(menu, Qt::Key_S);
    Settle();
    auto* speeds = qobject_cast<QMenu*>(ActivePopup());
    ASSERT_NE(speeds, nullptr);
    // Six speeds: the third, 1x, is checked, and the fifth is 4x, Quadruple, which the speed box
    // must then show.
    ASSERT_EQ(speeds->actions().size(), 6);
    EXPECT_TRUE(speeds->actions()[2]->isChecked()) << "1x";
    speeds->actions()[4]->trigger();
    ClosePopups();
    EXPECT_EQ(Playback().Speed(), ESpeed::Quadruple);
    EXPECT_EQ(Bar().SpeedChooser()->currentText(), "4x");
}

TEST_F(KeysTest, F10OpensTheMenuBar) {
    Frame().activateWindow();
    Frame().TreeView()->setFocus();
    QTest::keyClick(Frame().TreeView(), Qt::Key_F10);
    Settle();
    EXPECT_EQ(ActivePopup(), Menu("&File"));
    ClosePopups();
}

// Ctrl+Right first moves to step 0 from the canvas. Tab then runs through the enabled toolbar
// buttons, the timeline, the speed box and the toggles to the code view; disabled buttons take no
// focus, so they are left out of the expected order. The cap of 12 presses ends the loop if the
// code view is never reached, and the lists then differ.
TEST_F(KeysTest, TabReachesThePlaybackControlsAfterTheCanvas) {
    Choose("Container types");
    Press(Frame().Canvas(), Qt::Key_Right, Qt::ControlModifier);
    std::vector<QWidget*> reached;
    for (int i = 0; i < 12 && QApplication::focusWidget() != Frame().CodeView(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        Settle();
        reached.push_back(QApplication::focusWidget());
    }
    std::vector<QWidget*> expected;
    for (QAction* action : Bar().ToolBar()->actions())
        if (action->isEnabled())
            expected.push_back(Bar().ToolBar()->widgetForAction(action));
    expected.push_back(Bar().Timeline());
    expected.push_back(Bar().SpeedChooser());
    for (QToolButton* toggle : Bar().Toggles())
        expected.push_back(toggle);
    expected.push_back(Frame().CodeView());
    EXPECT_EQ(reached, expected);

    // A click on a button leaves the focus where it was.
    Frame().Canvas()->setFocus();
    // The click must run Next Step without taking the focus from the canvas.
    QTest::mouseClick(Bar().ToolBar()->widgetForAction(Bar().NextAction()), Qt::LeftButton);
    Settle();
    EXPECT_EQ(QApplication::focusWidget(), Frame().Canvas());
}

TEST_F(KeysTest, CanvasWearsAFocusFrameOnlyWhileItHasTheFocus) {
    // The frame holds the canvas's pane, which holds the canvas and its scroll bars.
    auto* frame = qobject_cast<CFocusFrame*>(Canvas().parentWidget()->parentWidget());
    ASSERT_NE(frame, nullptr);
    const QColor highlight = frame->palette().color(QPalette::Highlight);
    // Reads the window's pixel at the frame's left edge, halfway down, mapped into the window's
    // coordinates.
    const auto framePixel = [&] {
        return QColor(Store().pixel(frame->mapTo(&Frame(), QPoint(0, frame->height() / 2))));
    };
    Frame().activateWindow();
    Frame().TreeView()->setFocus();
    Settle();
    EXPECT_FALSE(frame->Shown());
    EXPECT_NE(framePixel(), highlight);
    // F6 moves the focus to the next pane, the canvas.
    QTest::keyClick(Frame().TreeView(), Qt::Key_F6); // Next Pane: the canvas
    Settle();
    ASSERT_TRUE(Canvas().hasFocus());
    EXPECT_TRUE(frame->Shown());
    EXPECT_EQ(framePixel(), highlight);
    // The content sits kWidth in on every side, so the drawn frame never covers the canvas.
    EXPECT_EQ(frame->Content().geometry(),
              frame->rect().marginsRemoved(QMargins(CFocusFrame::kWidth, CFocusFrame::kWidth,
                                                    CFocusFrame::kWidth, CFocusFrame::kWidth)));
}

// oneRow is the bar's height at the default size. The resize and SizePanes on the client size lay
// the window out as it opens at 400x300; every control must stay visible and wholly inside the
// bar.
TEST_F(KeysTest, NarrowWindowWrapsThePlaybackBarInsteadOfHidingControls) {
    Choose("Container types");
    const int oneRow = Bar().height();
    // As the window opens at that size.
    Frame().resize(400, 300);
    Settle();
    Frame().SizePanes(Frame().ClientSize());
    Settle();
    EXPECT_EQ(Frame().width(), 400);
    // The second row costs the window about a dozen pixels of its smallest height.
    EXPECT_LE(Frame().height(), 312);
    ASSERT_LE(Bar().width(), 400);
    EXPECT_GE(Bar().WrapLayout()->RowCount(Bar().width()), 2);
    EXPECT_GT(Bar().height(), oneRow);
    std::vector<QWidget*> controls{Bar().Counter(), Bar().Timeline(), Bar().SpeedChooser()};
    for (QAction* action : Bar().ToolBar()->actions())
        controls.push_back(Bar().ToolBar()->widgetForAction(action));
    for (QWidget* control : controls) {
        EXPECT_TRUE(control->isVisible()) << control->metaObject()->className();
        const QRect inBar(control->mapTo(&Bar(), QPoint(0, 0)), control->size());
        EXPECT_TRUE(Bar().rect().contains(inBar))
            << control->metaObject()->className() << " " << inBar.x() << "," << inBar.y() << " "
            << inBar.width() << "x" << inBar.height() << " in " << Bar().width() << "x"
            << Bar().height() << " window " << Frame().width() << "x" << Frame().height();
    }
    for (const QToolButton* button : Bar().ToolBar()->findChildren<QToolButton*>()) {
        // "qt_toolbar_ext_button" is Qt's own name for the toolbar's overflow button; hidden, it
        // holds no control out of sight.
        if (button->objectName() == "qt_toolbar_ext_button") {
            EXPECT_FALSE(button->isVisible()) << "no \u00bb button";
        }
    }
    // The rows do not overlap: the timeline lies wholly below or beside the buttons.
    const QRect buttons(Bar().ToolBar()->mapTo(&Bar(), QPoint(0, 0)), Bar().ToolBar()->size());
    const QRect timeline(Bar().Timeline()->mapTo(&Bar(), QPoint(0, 0)), Bar().Timeline()->size());
    EXPECT_FALSE(buttons.intersects(timeline));

    // At 1024x768 the bar fits one row again, at the height measured first.
    Frame().resize(1024, 768);
    Settle();
    EXPECT_EQ(Bar().height(), oneRow) << "one row again when there is room";
}

} // namespace
