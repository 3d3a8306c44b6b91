/*
 * Drives the shown main window with random user input that replays exactly from a seed.
 * MonkeyActions is a table of named input functions with weights. RunOne draws a number below the
 * weight sum, walks the table to the chosen action, records its name in a bounded history, runs it
 * and then settles the event loop. CModalCloser watches every event in the application; when a
 * modal widget is shown, it schedules CloseModals to shut it with Escape or else by force, so a
 * dialog's loop never holds the run. Answers posts a zero-delay probe to detect a frozen loop, and
 * Report gives the seed, the event count and the recent inputs for a replay.
 */
#include "monkey.h"

#include "shell/canvaswidget.h"
#include "shell/codeview.h"
#include "shell/lumoview.h"
#include "shell/mainframe.h"
#include "shell/playbackbar.h"
#include "shell/timelineslider.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QSplitter>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <iostream>
#include <numeric>
#include <sstream>

namespace {

// Only the latest 30 input names stay for Report; once the history grows past this, RunOne drops
// the oldest from the front.
constexpr std::size_t kRecentKept = 30;
/// A generous bound for one answer, sanitizers included: past it the window counts as frozen.
constexpr int kStallMilliseconds = 10000;

// Keys sent to the code list; Pick gives each of the twelve the same chance.
const int kListKeys[] = {Qt::Key_Up,   Qt::Key_Down,   Qt::Key_Left,   Qt::Key_Right,
                         Qt::Key_Home, Qt::Key_End,    Qt::Key_PageUp, Qt::Key_PageDown,
                         Qt::Key_Tab,  Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space};

// N is taken from the array's own length, so the index from Random always lies inside it; exactly
// one number is drawn per pick.
template <std::size_t N> int Pick(CMonkey& monkey, const int (&keys)[N]) {
    return keys[monkey.Random(int(N))];
}

CMainFrame& Frame(CMonkey& monkey) {
    return monkey.App().MainFrame();
}

// The point is uniform over the viewport, so it may land on an item or on empty space.
void ClickTree(CMonkey& monkey) {
    QWidget* viewport = Frame(monkey).TreeView()->viewport();
    monkey.Click(viewport, Qt::LeftButton, monkey.RandomPoint(*viewport));
}

// Gathers every item without children, then clicks the centre of one chosen uniformly.
void ChooseCase(CMonkey& monkey) {
    CLumoView* tree = Frame(monkey).TreeView();
    std::vector<QTreeWidgetItem*> cases;
    for (QTreeWidgetItemIterator it(tree, QTreeWidgetItemIterator::NoChildren); *it; ++it)
        cases.push_back(*it);
    // With no such items, no number is drawn and nothing is clicked.
    if (cases.empty())
        return;
    QTreeWidgetItem* item = cases[std::size_t(monkey.Random(int(cases.size())))];
    // Scrolled first so that the item's rectangle lies within the viewport and the click at its
    // centre reaches it.
    tree->scrollToItem(item);
    monkey.Click(tree->viewport(), Qt::LeftButton, tree->visualItemRect(item).center());
}

void ClickCanvas(CMonkey& monkey) {
    CCanvasWidget* canvas = Frame(monkey).Canvas();
    // One draw of 0 or 1 picks the left or the right button with equal chance.
    const Qt::MouseButton button = monkey.Random(2) ? Qt::LeftButton : Qt::RightButton;
    monkey.Click(canvas, button, monkey.RandomPoint(*canvas));
}

void KeyOnCanvas(CMonkey& monkey) {
    static const int keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
    monkey.Key(Frame(monkey).Canvas(), Pick(monkey, keys));
}

void ClickList(CMonkey& monkey) {
    QWidget* viewport = Frame(monkey).CodeView()->viewport();
    monkey.Click(viewport, Qt::LeftButton, monkey.RandomPoint(*viewport));
}

void KeyOnList(CMonkey& monkey) {
    monkey.Key(Frame(monkey).CodeView(), Pick(monkey, kListKeys));
}

// Keys for whichever widget holds the focus, including Tab and Backtab, which can move the focus
// elsewhere.
void KeyOnFocus(CMonkey& monkey) {
    static const int keys[] = {Qt::Key_Up,     Qt::Key_Down,     Qt::Key_Left,   Qt::Key_Right,
                               Qt::Key_Home,   Qt::Key_End,      Qt::Key_PageUp, Qt::Key_PageDown,
                               Qt::Key_Escape, Qt::Key_Return,   Qt::Key_Tab,    Qt::Key_Backtab,
                               Qt::Key_F6,     Qt::Key_Asterisk, Qt::Key_Plus,   Qt::Key_Minus,
                               Qt::Key_Space,  Qt::Key_Delete};
    const int key = Pick(monkey, keys);
    // The && stops at any key other than F6, so a second number is drawn only for F6, which then
    // has Shift half the time; every other key goes without modifiers.
    const Qt::KeyboardModifiers modifiers =
        key == Qt::Key_F6 && monkey.Random(2) ? Qt::ShiftModifier : Qt::NoModifier;
    monkey.Key(monkey.FocusWidget(), key, modifiers);
}

void NewExample(CMonkey& monkey) {
    // The dialog is closed with Escape by the modal closer.
    Frame(monkey).NewExampleAction()->trigger();
}

// Sent as a shortcut to the focus widget; RunOne first makes sure a window is active, since
// shortcuts reach only an active window.
void NewDocument(CMonkey& monkey) {
    monkey.Key(monkey.FocusWidget(), Qt::Key_N, Qt::ControlModifier);
}

void OpenAndCancel(CMonkey& monkey) {
    // The file dialog is closed with Escape by the modal closer.
    monkey.Key(monkey.FocusWidget(), Qt::Key_O, Qt::ControlModifier);
}

// Random(1500) gives 0 to 1499, so the width ranges over 100 to 1599 pixels and the height over
// 100 to 1199.
void ResizeWindow(CMonkey& monkey) {
    Frame(monkey).resize(100 + monkey.Random(1500), 100 + monkey.Random(1100));
}

// Drags the bar after the first pane of the outer or the inner splitter, each with equal chance,
// by up to 300 pixels either way.
void DragSplitBar(CMonkey& monkey) {
    QSplitter* splitter =
        monkey.Random(2) ? Frame(monkey).OuterSplitter() : Frame(monkey).InnerSplitter();
    QSplitterHandle* bar = splitter->handle(1);
    const QPoint from = bar->rect().center();
    // Random(601) gives 0 to 600, so the shift runs from -300 to 300; a draw of 450 moves the bar
    // 150 pixels right or down.
    const int shift = monkey.Random(601) - 300;
    const QPoint to =
        from + (splitter->orientation() == Qt::Horizontal ? QPoint(shift, 0) : QPoint(0, shift));
    // Press, move and release in the bar's own coordinates make one drag, with the move going
    // straight to the end point.
    QTest::mousePress(bar, Qt::LeftButton, {}, from);
    QTest::mouseMove(bar, to);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, to);
}

void ToggleStatusBar(CMonkey& monkey) {
    Frame(monkey).StatusBarAction()->trigger();
}

void PlaybackButton(CMonkey& monkey) {
    const CPlaybackBar* bar = Frame(monkey).PlaybackBar();
    // Each of the five buttons is chosen with the same chance, whether enabled or not.
    QAction* const buttons[] = {bar->FirstAction(), bar->PreviousAction(), bar->PlayAction(),
                                bar->NextAction(), bar->LastAction()};
    // A disabled action ignores the trigger, as its greyed button ignores a click.
    buttons[monkey.Random(int(std::size(buttons)))]->trigger();
}

void ClickTimeline(CMonkey& monkey) {
    CTimelineSlider* timeline = Frame(monkey).PlaybackBar()->Timeline();
    monkey.Click(timeline, Qt::LeftButton, monkey.RandomPoint(*timeline));
}

void ChooseSpeed(CMonkey& monkey) {
    QComboBox* speeds = Frame(monkey).PlaybackBar()->SpeedChooser();
    // Any entry's index, uniform over the chooser's count.
    speeds->setCurrentIndex(monkey.Random(speeds->count()));
}

void ToggleNarration(CMonkey& monkey) {
    Frame(monkey).NarrationAction()->trigger();
}

/// An example of any offered algorithm on random values, added as the window's --example
/// does; arguments the values cannot take are skipped like a refused dialog.
void AddExample(CMonkey& monkey) {
    const auto algorithms = ExampleAlgorithms();
    const CAlgorithm& info = *algorithms[std::size_t(monkey.Random(int(algorithms.size())))];
    CExampleSpec spec{info.m_id, {}, {}};
    // Between 1 and kMaxExampleValues values are drawn, each from -20 to 20.
    for (int count = 1 + monkey.Random(kMaxExampleValues); count > 0; --count)
        spec.m_values.push_back(monkey.Random(41) - 20);
    // A Position argument draws from 0 to the number of values inclusive, so with three values it
    // is 0 to 3; any other kind of argument is a value from -20 to 20.
    for (int i = 0; i < info.m_argumentCount; ++i)
        spec.m_arguments.push_back(info.Argument(i).m_kind == EArgumentKind::Position
                                       ? monkey.Random(int(spec.m_values.size()) + 1)
                                       : monkey.Random(41) - 20);
    // The example reaches the window only when CheckExampleSpec returns nothing; a refused spec
    // has still used its draws, so the seed's sequence stays fixed either way.
    if (CheckExampleSpec(spec).empty())
        Frame(monkey).ChooseExample(spec);
}

void TickAnimation(CMonkey& monkey) {
    // One to twelve ticks, each followed by Settle so that its posted paints are delivered before
    // the next; the constructor stops the animation timer, so these ticks are what moves the
    // animation.
    for (int ticks = 1 + monkey.Random(12); ticks > 0; --ticks) {
        Frame(monkey).Canvas()->Tick();
        CMonkey::Settle();
    }
}

} // namespace

// Built on the first call and shared by every later one. Order counts as much as weight: RunOne
// walks the entries in this order, so moving or reweighting one makes a recorded seed give other
// inputs. The weights add up to 117, so the canvas click comes 14 times in 117 on average.
const std::vector<CMonkeyAction>& MonkeyActions() {
    static const std::vector<CMonkeyAction> actions{
        {"click the tree", 8, ClickTree},
        {"choose a case", 10, ChooseCase},
        {"click the canvas", 14, ClickCanvas},
        {"arrow key on the canvas", 12, KeyOnCanvas},
        {"click the code list", 10, ClickList},
        {"key on the code list", 12, KeyOnList},
        {"key on the focus", 12, KeyOnFocus},
        {"tick the animation", 10, TickAnimation},
        {"Ctrl+N", 2, NewDocument},
        {"Ctrl+O, Escape", 1, OpenAndCancel},
        {"resize the window", 4, ResizeWindow},
        {"drag a split bar", 3, DragSplitBar},
        {"toggle the status bar", 1, ToggleStatusBar},
        {"press a playback button", 8, PlaybackButton},
        {"click the timeline", 4, ClickTimeline},
        {"choose a speed", 2, ChooseSpeed},
        {"toggle the narration pane", 1, ToggleNarration},
        {"add an example", 2, AddExample},
        {"Edit > New Example, Escape", 1, NewExample},
    };
    return actions;
}

// Tracing is on whenever LUMO_MONKEY_TRACE is set at all, whatever its text. The filter sits on
// the application, so every event of every object passes eventFilter; the application object must
// exist first.
CModalCloser::CModalCloser() : m_trace(std::getenv("LUMO_MONKEY_TRACE")) {
    qApp->installEventFilter(this);
}

// Taken off again so that the application never calls a destroyed filter.
CModalCloser::~CModalCloser() {
    qApp->removeEventFilter(this);
}

bool CModalCloser::eventFilter(QObject* watched, QEvent* event) {
    // Closed from the dialog's own event loop, once it runs: not inside its show.
    if (event->type() == QEvent::Show && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isModal())
        QTimer::singleShot(0, this, &CModalCloser::CloseModals);
    // Always false: the filter only watches, and the Show event reaches the dialog as usual.
    return false;
}

// Loops while any modal widget is active, so a dialog that appears once another closes is handled
// in the same call.
void CModalCloser::CloseModals() {
    while (QWidget* modal = QApplication::activeModalWidget()) {
        // Counted on every attempt, so the forced count is part of the closed count and never
        // above it.
        ++m_closed;
        if (m_trace)
            std::cerr << "monkey closes a " << modal->metaObject()->className() << std::endl;
        // Escape goes where a user's key would: to the dialog's focused child, or to the dialog
        // itself when nothing in it has focus.
        QWidget* target = modal->focusWidget() ? modal->focusWidget() : modal;
        QTest::keyClick(target, Qt::Key_Escape);
        // Another modal widget, or none, now active means Escape worked, and the loop moves on.
        if (QApplication::activeModalWidget() != modal)
            continue;
        ++m_forced;
        modal->close();
        // Returning here keeps the loop from pressing Escape on the same dialog forever.
        if (QApplication::activeModalWidget() == modal)
            return; // refuses to close: the stall check will report the frozen window
    }
}

// The generator is seeded once here; every Random call advances it, so the same seed and the same
// calls give the same numbers.
CMonkey::CMonkey(CLumoApp& app, std::uint32_t seed)
    : m_app(app), m_seed(seed), m_random(seed), m_trace(std::getenv("LUMO_MONKEY_TRACE")) {
    // The animation advances by the monkey's ticks only, so that a seed replays exactly.
    app.MainFrame().Canvas()->AnimationTimer().stop();
}

// Takes the generator's 32-bit output modulo n, one draw per call: Random(2) yields 0 or 1, and
// Random(41) - 20 yields -20 to 20.
int CMonkey::Random(int n) {
    return int(m_random() % std::uint32_t(n));
}

QPoint CMonkey::RandomPoint(const QWidget& widget) {
    // Each bound is at least 1, so a widget of zero width or height still gives a valid draw, with
    // 0 on that axis. Braced initialisation evaluates left to right, so x is always drawn before
    // y.
    return {Random(std::max(1, widget.width())), Random(std::max(1, widget.height()))};
}

void CMonkey::Click(QWidget* widget, Qt::MouseButton button, QPoint at) {
    QTest::mouseClick(widget, button, {}, at);
}

void CMonkey::Key(QWidget* widget, int key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(widget, Qt::Key(key), modifiers);
}

QWidget* CMonkey::FocusWidget() {
    QWidget* focus = QApplication::focusWidget();
    // Falls back to the main window when nothing has the keyboard focus, so a key never goes to a
    // null widget.
    return focus ? focus : &m_app.MainFrame();
}

void CMonkey::Settle() {
    // Delivers the events already posted, then processes pending events once; neither call waits
    // for new events.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void CMonkey::RunOne() {
    const auto& actions = MonkeyActions();
    // Summed once on the first call, since the table never changes after it is built.
    static const int total =
        std::accumulate(actions.begin(), actions.end(), 0,
                        [](int sum, const CMonkeyAction& action) { return sum + action.weight; });
    // With the total of 117, a draw of 20 loses 8 and 10 on the first two entries and stops at 2,
    // which is under 14, on "click the canvas".
    int choice = Random(total);
    std::size_t index = 0;
    // The walk always ends inside the table because the draw is below the sum of all weights.
    while (choice >= actions[index].weight)
        choice -= actions[index++].weight;
    const CMonkeyAction& action = actions[index];

    // The window manager gives the activation back to the main window when a dialog closes;
    // the offscreen platform does not, and shortcuts only reach an active window.
    if (!QApplication::activeWindow()) {
        m_app.MainFrame().activateWindow();
        // Settled so that the activation takes effect before the input is given.
        Settle();
    }
    ++m_events;
    // Recorded before the action runs, so an input after which the window stops answering already
    // appears in the report.
    m_recent.push_back(std::to_string(m_events) + ": " + action.name);
    if (m_recent.size() > kRecentKept)
        m_recent.pop_front();
    // Times the action and its Settle together; the time is printed only when tracing.
    QElapsedTimer clock;
    clock.start();
    action.act(*this);
    Settle();
    if (m_trace)
        std::cerr << "monkey " << m_recent.back() << " (" << clock.elapsed() << " ms)" << std::endl;
}

// A zero-delay timer fires only when the event loop runs again, so it shows whether the loop still
// turns.
bool CMonkey::Answers() {
    bool answered = false;
    // The probe is the timer's context: if the deadline passes first, destroying probe on return
    // cancels the call, so the lambda never writes answered after this frame ends.
    QObject probe;
    QTimer::singleShot(0, &probe, [&answered] { answered = true; });
    const QDeadlineTimer deadline(kStallMilliseconds);
    // Each pass handles events for up to 50 ms, until the probe fires or the 10-second stall limit
    // runs out.
    while (!answered && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return answered;
}

std::string CMonkey::Report() const {
    std::ostringstream out;
    // The two variables named here are the ones the monkey test reads, so the printed line replays
    // the run up to this point.
    out << "replay with LUMO_MONKEY_SEED=" << m_seed << " LUMO_MONKEY_EVENTS=" << m_events
        << "; the latest inputs:\n";
    for (const std::string& line : m_recent)
        out << "  " << line << '\n';
    return out.str();
}
