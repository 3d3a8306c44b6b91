// The playback bar under the canvas, driven by mouse and keyboard.
#include "shell/timelineslider.h"
#include "shellfixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolBar>

#include <functional>
#include <string>

namespace {

// Each input helper ends with Settle, so the events it queued are handled before a test reads any
// state.
class PlaybackBarTest : public ShellTest {
protected:
    CPlaybackBar& Bar() { return *Frame().PlaybackBar(); }
    CTimelineSlider& Timeline() { return *Bar().Timeline(); }
    std::string Counter() { return Bar().Counter()->text().toStdString(); }
    int CurrentStep() { return Playback().Step(); }
    // Reads the state from the canvas view's playback, the object the bar's commands act on.
    bool Playing() { return CanvasView().Playback().IsPlaying(); }

    // Clicks the tool button the toolbar made for the action, as a user would, instead of
    // triggering the action. A button that is disabled then ignores the click, and a missing
    // button fails with the action's text.
    void ClickButton(QAction* action) {
        QWidget* button = Bar().ToolBar()->widgetForAction(action);
        ASSERT_NE(button, nullptr) << action->text().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        Settle();
    }
    /// A key pressed while `target` has the focus, in the active window.
    void Press(QWidget* target, int key, Qt::KeyboardModifiers modifiers = {}) {
        // The window is activated first so that setFocus takes effect and the key reaches
        // `target`.
        Frame().activateWindow();
        target->setFocus();
        QTest::keyClick(target, Qt::Key(key), modifiers);
        Settle();
    }
    void ChooseSpeedWithTheMouse(int index) {
        QComboBox* chooser = Bar().SpeedChooser();
        // A fresh popup ignores a release within the double-click time, as a user's slow
        // click on the closed box would otherwise pick an item; the test clicks at once.
        const int doubleClick = QApplication::doubleClickInterval();
        QApplication::setDoubleClickInterval(0);
        QTest::mouseClick(chooser, Qt::LeftButton);
        Settle();
        // The interval is restored at once, so that later clicks and tests see the usual
        // double-click time.
        QApplication::setDoubleClickInterval(doubleClick);
        QAbstractItemView* list = chooser->view();
        // The click on the closed box must have opened the popup; the row is then clicked at the
        // centre of its rectangle.
        ASSERT_TRUE(list->isVisible());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(index, 0)).center());
        Settle();
    }
    /// The centre of the timeline's handle when it stands at `value`.
    QPoint TimelinePoint(int value) {
        // Builds the same style option the slider paints with, but with the handle at `value`, so
        // the style computes where the handle would stand. The click lands on that point whatever
        // the widget's width or style.
        QStyleOptionSlider option;
        option.initFrom(&Timeline());
        option.orientation = Qt::Horizontal;
        option.minimum = Timeline().minimum();
        option.maximum = Timeline().maximum();
        option.sliderPosition = option.sliderValue = value;
        option.subControls = QStyle::SC_All;
        const QRect handle = Timeline().style()->subControlRect(
            QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &Timeline());
        return handle.center();
    }
    void ClickTimeline(int value) {
        QTest::mouseClick(&Timeline(), Qt::LeftButton, {}, TimelinePoint(value));
        Settle();
    }
    void DragTimeline(int from, int to) {
        QTest::mousePress(&Timeline(), Qt::LeftButton, {}, TimelinePoint(from));
        // A move with the button held, which QTest::mouseMove cannot say.
        const QPoint target = TimelinePoint(to);
        // Qt::NoButton is the button that changed and Qt::LeftButton the one held, which is what a
        // drag looks like to the slider.
        QMouseEvent move(QEvent::MouseMove, target, Timeline().mapToGlobal(target), Qt::NoButton,
                         Qt::LeftButton, {});
        QApplication::sendEvent(&Timeline(), &move);
        QTest::mouseRelease(&Timeline(), Qt::LeftButton, {}, target);
        Settle();
    }
    // One tick of the canvas's animation, run by hand instead of waiting for its timer.
    void Tick() {
        Canvas().Tick();
        Settle();
    }
};

TEST_F(PlaybackBarTest, GreyedWithoutACaseAndActiveForEveryCaseQuickStartToo) {
    EXPECT_TRUE(Bar().isVisible());
    EXPECT_FALSE(Bar().isEnabled());
    EXPECT_FALSE(Bar().PlayAction()->isEnabled());
    // With no case the counter reads 0 of 0. With a case it reads one more than the current step,
    // so "Step 0" is the opening picture before step 0, and the last step of a six-step case reads
    // "Step 6 of 6".
    EXPECT_EQ(Counter(), "Step 0 of 0");

    Choose("Container types");
    EXPECT_TRUE(Bar().isEnabled());
    EXPECT_EQ(Counter(), "Step 0 of 6");
    EXPECT_TRUE(Bar().FirstAction()->isEnabled());
    // At the opening picture Previous is disabled, while First stays enabled.
    EXPECT_FALSE(Bar().PreviousAction()->isEnabled()) << "nothing before the opening picture";
    EXPECT_TRUE(Bar().NextAction()->isEnabled());

    // Choosing a chapter leaves no current case, and the whole bar greys again.
    Choose("STL Containers"); // a chapter, no case
    EXPECT_FALSE(Bar().isEnabled());
    EXPECT_FALSE(Bar().NextAction()->isEnabled());

    Choose("Quick Start");
    EXPECT_TRUE(Bar().isEnabled());
    EXPECT_EQ(Counter(), "Step 0 of 5");
    // Last lands on row 4, the fifth and last step of Quick Start, and Next is then disabled.
    ClickButton(Bar().LastAction());
    EXPECT_EQ(List().GetCurSel(), 4);
    EXPECT_EQ(Counter(), "Step 5 of 5");
    EXPECT_FALSE(Bar().NextAction()->isEnabled()) << "the bar does not wrap around";
}

TEST_F(PlaybackBarTest, CommandsNameTheirKeysInTheirTooltips) {
    // Each tooltip is the command's name followed by its key in parentheses, and each action must
    // carry an icon.
    const std::pair<QAction*, const char*> expected[] = {
        {Bar().FirstAction(), "First Step (Ctrl+Home)"},
        {Bar().PreviousAction(), "Previous Step (Ctrl+Left)"},
        {Bar().PlayAction(), "Play (F5)"},
        {Bar().NextAction(), "Next Step (Ctrl+Right)"},
        {Bar().LastAction(), "Last Step (Ctrl+End)"},
    };
    for (const auto& [action, tip] : expected) {
        EXPECT_EQ(action->toolTip(), tip);
        EXPECT_FALSE(action->icon().isNull()) << tip;
    }
}

TEST_F(PlaybackBarTest, F5PlaysTheCaseFromItsFirstToItsLastStepAndStops) {
    Choose("Container types");
    // F5 with the tree focused starts playing at step 0. The loop records every change of step and
    // stops as soon as playback ends, bounded by 500 ticks.
    Press(Frame().TreeView(), Qt::Key_F5);
    ASSERT_TRUE(Playing());
    // While playing, the play action's tooltip turns to Pause and turns back once the last step is
    // reached.
    EXPECT_EQ(Bar().PlayAction()->toolTip(), "Pause (F5)");
    std::string steps = std::to_string(CurrentStep());
    for (int tick = 0; tick < 500 && Playing(); ++tick) {
        const int step = CurrentStep();
        Tick();
        if (CurrentStep() != step)
            steps += " " + std::to_string(CurrentStep());
    }
    EXPECT_EQ(steps, "0 1 2 3 4 5");
    EXPECT_FALSE(Playing());
    EXPECT_EQ(List().GetCurSel(), 5);
    EXPECT_EQ(Counter(), "Step 6 of 6");
    EXPECT_EQ(Bar().PlayAction()->toolTip(), "Play (F5)");
    // Three pause lengths of extra ticks must leave playback on step 5 instead of starting over.
    for (int tick = 0; tick < 3 * CPlayback::kPauseTicks; ++tick)
        Tick();
    EXPECT_EQ(CurrentStep(), 5) << "no wrap-around after the last step";
}

struct StopInput {
    const char* name;
    // Performs one input on the fixture; `name` becomes the suffix of the test's name.
    std::function<void(PlaybackBarTest&)> act;
};

class AutoplayStopTest : public PlaybackBarTest, public ::testing::WithParamInterface<StopInput> {
public:
    // The wrappers are public so that Input can take pointers to them.
    void ClickOnCanvas() { ClickCanvas(Qt::LeftButton); }
    void KeyOnCanvas(int key) { Press(&Canvas(), key); }
    void KeyInCodeList(int key) { Press(&CodeView(), key); }
    void PauseButton() { ClickButton(Bar().PlayAction()); }
    void Topic(const char* name) { Choose(name); }
};

TEST_P(AutoplayStopTest, StopsAutoplay) {
    Choose("Container types");
    Press(Frame().TreeView(), Qt::Key_F5);
    Tick();
    Tick(); // step 0 is complete: the pause runs
    ASSERT_TRUE(Playing());
    // After the input, playback must have stopped and the play action's text must read Play again.
    GetParam().act(*this);
    EXPECT_FALSE(Playing());
    EXPECT_EQ(Bar().PlayAction()->text(), "&Play");
}

/// Runs one of the test's inputs.
template <typename... Args>
std::function<void(PlaybackBarTest&)> Input(void (AutoplayStopTest::*input)(Args...),
                                            Args... args) {
    // Both the member pointer and the arguments deduce Args, so the key codes are passed as int to
    // match. The arguments are copied into the closure. The downcast holds because the suite's
    // tests run on an AutoplayStopTest.
    return [=](PlaybackBarTest& test) { (static_cast<AutoplayStopTest&>(test).*input)(args...); };
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, AutoplayStopTest,
    ::testing::Values(
        StopInput{"CanvasClick", Input(&AutoplayStopTest::ClickOnCanvas)},
        StopInput{"CanvasKey", Input(&AutoplayStopTest::KeyOnCanvas, int(Qt::Key_A))},
        StopInput{"CodeListKey", Input(&AutoplayStopTest::KeyInCodeList, int(Qt::Key_Escape))},
        StopInput{"TreeSelection", Input(&AutoplayStopTest::Topic, "Stack operations")},
        StopInput{"PauseButton", Input(&AutoplayStopTest::PauseButton)},
        StopInput{"SpaceAgain", Input(&AutoplayStopTest::KeyOnCanvas, int(Qt::Key_Space))}),
    [](const auto& info) { return std::string(info.param.name); });

struct SpeedChoice {
    // The row of the speed in the chooser's list.
    int index;
    ESpeed speed;
    // The text the chooser shows and the value stored in the settings.
    const char* name;
    // The tick period in milliseconds: 100 at 1x, four times that at 0.25x, a quarter at 4x;
    // instant keeps 100.
    int period;
};

class SpeedChoiceTest : public PlaybackBarTest,
                        public ::testing::WithParamInterface<SpeedChoice> {};

TEST_P(SpeedChoiceTest, MouseChoiceSetsTheTickPeriodAndIsKept) {
    Choose("Container types");
    ChooseSpeedWithTheMouse(GetParam().index);
    EXPECT_EQ(Bar().SpeedChooser()->currentText(), GetParam().name);
    EXPECT_EQ(CanvasView().Playback().Speed(), GetParam().speed);
    EXPECT_EQ(CanvasView().Playback().TimerPeriod(), GetParam().period);
    // The period must reach the canvas's QTimer, not only the playback's setting.
    EXPECT_EQ(Canvas().AnimationTimer().interval(), GetParam().period);
    EXPECT_EQ(QSettings().value(CPlaybackBar::kSpeedKey).toString(), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Speeds, SpeedChoiceTest,
                         ::testing::Values(SpeedChoice{0, ESpeed::Quarter, "0.25x", 400},
                                           SpeedChoice{1, ESpeed::Half, "0.5x", 200},
                                           SpeedChoice{3, ESpeed::Double, "2x", 50},
                                           SpeedChoice{4, ESpeed::Quadruple, "4x", 25},
                                           SpeedChoice{5, ESpeed::Instant, "instant", 100},
                                           SpeedChoice{2, ESpeed::Normal, "1x", 100}));

TEST_F(PlaybackBarTest, SpeedChosenWithTheKeyboardSurvivesARestart) {
    Choose("Container types");
    // From 1x, row 2, two presses of Down move to row 4, which is 4x with a 25 ms timer.
    Press(Bar().SpeedChooser(), Qt::Key_Down);
    Press(Bar().SpeedChooser(), Qt::Key_Down);
    EXPECT_EQ(CanvasView().Playback().Speed(), ESpeed::Quadruple);
    EXPECT_EQ(Canvas().AnimationTimer().interval(), 25);
    {
        // A second application starts from the settings the choice was saved to. The scope ends it
        // before the settings are overwritten below.
        CLumoApp restarted;
        ASSERT_TRUE(restarted.InitInstance({"lumo"}, false));
        CMainFrame& frame = restarted.MainFrame();
        EXPECT_EQ(frame.Canvas()->View().Playback().Speed(), ESpeed::Quadruple);
        EXPECT_EQ(frame.Canvas()->AnimationTimer().interval(), 25);
        EXPECT_EQ(frame.PlaybackBar()->SpeedChooser()->currentText(), "4x");
    }
    // An unknown speed name in the settings must fall back to 1x.
    QSettings().setValue(CPlaybackBar::kSpeedKey, "fast");
    CLumoApp restarted;
    ASSERT_TRUE(restarted.InitInstance({"lumo"}, false));
    EXPECT_EQ(restarted.MainFrame().Canvas()->View().Playback().Speed(), ESpeed::Normal)
        << "an unknown speed in the settings leaves 1x";
}

TEST_F(PlaybackBarTest, InstantShowsEachStepsCompletePictureAtOnce) {
    Choose("Container types");
    ChooseSpeedWithTheMouse(5);
    // With instant speed, clicking the canvas moves from the opening picture to step 0 and shows
    // it complete with no tick; both boxes are already drawn.
    ClickCanvas(Qt::LeftButton);
    EXPECT_EQ(List().GetCurSel(), 0);
    EXPECT_TRUE(CanvasView().IsIdle());
    EXPECT_TRUE(ShowsBox(kBoxA));
    EXPECT_TRUE(ShowsBox(kBoxB)) << "step 0's second box without a tick";
    PressOnCanvas(Qt::Key_Right);
    EXPECT_EQ(List().GetCurSel(), 1);
    EXPECT_TRUE(CanvasView().IsIdle());
}

TEST_F(PlaybackBarTest, TimelineJumpsForwardAndBackAndAgreesWithTheCodeList) {
    Choose("Container types");
    // The timeline's value is one more than the step, from 0, the opening picture (step -1), to 6,
    // the last of the six steps.
    ASSERT_EQ(Timeline().maximum(), 6);
    struct Move {
        std::function<void()> act;
        int step;
    };
    const Move moves[] = {
        {[this] { ClickTimeline(4); }, 3},
        {[this] { ClickTimeline(1); }, 0},
        {[this] { DragTimeline(1, 6); }, 5},
        {[this] { Press(&Timeline(), Qt::Key_Left); }, 4},
        {[this] { Press(&Timeline(), Qt::Key_PageUp); }, 5},
        {[this] { ClickTimeline(0); }, -1},
    };
    for (const Move& move : moves) {
        // `&move - moves` is the move's index in the array, so a failure names the move that
        // caused it.
        SCOPED_TRACE(&move - moves);
        move.act();
        EXPECT_EQ(CurrentStep(), move.step);
        EXPECT_EQ(List().GetCurSel(), move.step);
        EXPECT_EQ(Timeline().value(), move.step + 1);
        EXPECT_EQ(Counter(), "Step " + std::to_string(move.step + 1) + " of 6");
        // Every jump ends with no animation running, whichever way the timeline moved.
        EXPECT_TRUE(CanvasView().IsIdle()) << "a jump shows the complete picture";
    }
    EXPECT_TRUE(ShowsTitleOnGreen());
    ClickListItem(2);
    // Picking list row 2 (step 2) sets the timeline to 3, so the list drives the timeline as well.
    EXPECT_EQ(Timeline().value(), 3) << "the timeline follows the code list";
}

struct StepCommand {
    const char* name;
    std::function<void(PlaybackBarTest&)> act;
    int step;
    // Whether the canvas is idle after the command: Next keeps the new step animating, while the
    // other commands show their target complete.
    bool idle;
};

class StepCommandTest : public PlaybackBarTest, public ::testing::WithParamInterface<StepCommand> {
public:
    // Takes a pointer to one of the bar's action getters, so each parameter can name its button.
    void Button(QAction* (CPlaybackBar::*action)() const) { ClickButton((Bar().*action)()); }
    void CanvasKey(int key, Qt::KeyboardModifiers modifiers = {}) {
        Press(&Canvas(), key, modifiers);
    }
};

TEST_P(StepCommandTest, DuringAnAnimationFinishesItAndActs) {
    Choose("Container types");
    // Picking list row 2 starts step 2 on its first frame, so every command below runs while an
    // animation is playing.
    ClickListItem(2);
    ASSERT_EQ(CanvasView().ShownFrame(), 1u);
    ASSERT_EQ(CurrentStep(), 2);
    GetParam().act(*this);
    EXPECT_EQ(CurrentStep(), GetParam().step);
    EXPECT_EQ(List().GetCurSel(), GetParam().step);
    EXPECT_EQ(CanvasView().IsIdle(), GetParam().idle);
    EXPECT_TRUE(ShowsBox(kBoxA));
}

auto ViaButton(QAction* (CPlaybackBar::*action)() const) {
    // The downcasts in these closures hold because the suite's tests run on a StepCommandTest.
    return [=](PlaybackBarTest& test) { static_cast<StepCommandTest&>(test).Button(action); };
}
auto ViaKey(int key, Qt::KeyboardModifiers modifiers = {}) {
    return [=](PlaybackBarTest& test) {
        static_cast<StepCommandTest&>(test).CanvasKey(key, modifiers);
    };
}

INSTANTIATE_TEST_SUITE_P(
    Commands, StepCommandTest,
    ::testing::Values(
        StepCommand{"NextButton", ViaButton(&CPlaybackBar::NextAction), 3, false},
        StepCommand{"CtrlRight", ViaKey(Qt::Key_Right, Qt::ControlModifier), 3, false},
        StepCommand{"PreviousButton", ViaButton(&CPlaybackBar::PreviousAction), 1, true},
        StepCommand{"CtrlLeft", ViaKey(Qt::Key_Left, Qt::ControlModifier), 1, true},
        StepCommand{"FirstButton", ViaButton(&CPlaybackBar::FirstAction), 0, true},
        StepCommand{"Home", ViaKey(Qt::Key_Home), 0, true},
        StepCommand{"LastButton", ViaButton(&CPlaybackBar::LastAction), 5, true},
        StepCommand{"End", ViaKey(Qt::Key_End), 5, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlaybackBarTest, TimelineShowsTheFrameOfTheRunningStep) {
    Choose("Container types");
    ClickButton(Bar().NextAction());
    // Next from the opening picture starts step 0, which has two frames; the first frame fills
    // half the progress line.
    EXPECT_EQ(Timeline().ProgressFrame(), 1u);
    EXPECT_EQ(Timeline().ProgressFrames(), 2u);
    const QRect line = Timeline().ProgressRect();
    ASSERT_FALSE(line.isEmpty());
    EXPECT_EQ(line.width(), Timeline().width() / 2);
    const QImage picture = Timeline().grab().toImage();
    // The line is painted in the palette's highlight colour, checked just inside its left end.
    EXPECT_EQ(picture.pixelColor(line.left() + 1, line.center().y()),
              Timeline().palette().color(QPalette::Highlight));
    Tick();
    EXPECT_EQ(Timeline().ProgressFrame(), 2u);
    EXPECT_EQ(Timeline().ProgressRect().width(), Timeline().width());
    Tick();
    // After the second frame, the next tick completes the step: the frame goes back to 0 and the
    // line vanishes.
    EXPECT_EQ(Timeline().ProgressFrame(), 0u) << "the step is complete";
    EXPECT_TRUE(Timeline().ProgressRect().isEmpty());
}

} // namespace
