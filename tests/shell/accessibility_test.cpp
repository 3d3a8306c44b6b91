// What assistive technology hears: every narration sentence through the live region, in
// order and without a focus move, and the canvas named and described at every step.
#include "shell/accessibility.h"

#include "demos/casebuilders.h"
#include "scene/picturedescription.h"
#include "shell/accessiblenarration.h"
#include "shell/narrationdetailmenu.h"
#include "shell/narrationpane.h"
#include "shellfixture.h"

#include <QAccessible>
#include <QDeadlineTimer>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QRegularExpression>

#include <string>
#include <utility>
#include <vector>

namespace {

/// One accessibility event as a screen reader's bridge would get it.
struct CCaughtEvent {
    QAccessible::Event type;
    QObject* object;
    /// The text inserted, or the name of the object shown, as it was when the event was sent.
    QString text;
};

std::vector<CCaughtEvent>& Caught() {
    static std::vector<CCaughtEvent> caught;
    return caught;
}

void CatchEvent(QAccessibleEvent& event) {
    QString text;
    if (event.type() == QAccessible::TextInserted)
        text = static_cast<QAccessibleTextInsertEvent&>(event).textInserted();
    if (auto* widget = qobject_cast<QWidget*>(event.object());
        widget && event.type() == QAccessible::ObjectShow)
        text = widget->accessibleName();
    Caught().push_back({event.type(), event.object(), text});
}

/// How a learner goes through a case.
enum class EWay { PlayedAtNormalSpeed, ShownAtInstantSpeed, SteppedWithNext };

struct CHeardCase {
    const char* name;
    /// A case of the tutorial, or an example spec of the learner's own.
    const char* caseName;
    const char* exampleSpec;
    EWay way;
    ENarrationDetail detail;
};

class AccessibilityTest : public ShellTest {
protected:
    AccessibilityTest() {
        Doc().SetCaseBuilders(DemoCaseBuilders());
        // Qt's offscreen platform has no accessibility to deliver events to, so its update
        // handler never runs: the test listens where the window hands its events to Qt.
        SetAccessibilityListener(CatchEvent);
        Caught().clear();
    }
    ~AccessibilityTest() override {
        SetAccessibilityListener({});
        QSettings().remove(kNarrationDetailKey);
    }

    CNarrationLiveRegion& Region() {
        auto* region = Frame().findChild<CNarrationLiveRegion*>();
        EXPECT_NE(region, nullptr);
        return *region;
    }

    /// The sentences the live region sent, in order, without their line ends.
    std::vector<std::string> Announced() {
        std::vector<std::string> sentences;
        for (const CCaughtEvent& event : Caught())
            if (event.type == QAccessible::TextInserted && event.object == &Region())
                sentences.push_back(event.text.chopped(1).toStdString());
        return sentences;
    }

    /// The sentences shown, in order, as the region's notifications.
    std::vector<std::string> Noticed() {
        std::vector<std::string> sentences;
        for (const CCaughtEvent& event : Caught())
            if (event.type == QAccessible::ObjectShow && event.object &&
                event.object->parent() == &Region() &&
                event.object->objectName() == QLatin1String(kNarrationNoticeName))
                sentences.push_back(event.text.toStdString());
        return sentences;
    }

    /// The sentences of one step the detail tells, in order.
    static std::vector<std::string> Told(const CCaseStep& step, ENarrationDetail detail) {
        std::vector<std::string> sentences;
        for (const CStepEvent& event : step.m_events)
            if (IsToldAt(event.m_sentence, detail))
                sentences.push_back(event.m_text.str());
        return sentences;
    }

    /// Every sentence of every step the detail tells, in order.
    static std::vector<std::string> Told(const CUseCase& useCase, ENarrationDetail detail) {
        std::vector<std::string> sentences;
        for (const CCaseStep& step : useCase.m_steps)
            for (std::string& sentence : Told(step, detail))
                sentences.push_back(std::move(sentence));
        return sentences;
    }

    void PlayToEnd() {
        for (int tick = 0; tick < 20000 && !CanvasView().IsIdle(); ++tick) {
            Canvas().Tick();
            Settle();
        }
        ASSERT_TRUE(CanvasView().IsIdle());
    }
};

class HeardCase : public AccessibilityTest, public ::testing::WithParamInterface<CHeardCase> {};

// The learner stays in the tree; the narration reaches the screen reader all the same, every
// sentence once, in the order told, through the live region and never as a focus change.
TEST_P(HeardCase, EverySentenceReachesTheLiveRegionInOrderWithoutAFocusMove) {
    const CHeardCase& c = GetParam();
    Frame().NarrationPane()->SetDetail(c.detail);
    if (c.exampleSpec) {
        const CParsed<CExampleSpec> spec = ParseExampleSpec(c.exampleSpec);
        ASSERT_TRUE(spec.Ok()) << spec.m_error;
        Frame().ChooseExample(spec.m_value);
    } else {
        Choose(c.caseName);
    }
    Settle();
    ASSERT_TRUE(Playback().Case());
    const CUseCase& useCase = *Playback().Case();
    if (c.way == EWay::ShownAtInstantSpeed)
        CanvasView().SetSpeed(ESpeed::Instant);
    // Spoken at once, the notifications need not wait for one another.
    constexpr int kFasterThanAnyone = 100'000'000;
    Region().SetWordsPerMinute(kFasterThanAnyone);
    Frame().TreeView()->setFocus();
    Caught().clear();

    const int steps = int(useCase.m_steps.size());
    // The bar's Next leaves the focus in the tree, as its shortcut would.
    for (int step = 0; step < steps; ++step) {
        Frame().PlaybackBar()->NextAction()->trigger();
        Settle();
        if (c.way != EWay::SteppedWithNext)
            PlayToEnd();
    }
    if (c.way == EWay::SteppedWithNext) {
        // The last step, entered by the last Next, is finished as the next command would.
        CanvasView().FinishAnimation();
        Canvas().repaint();
        Settle();
    }
    ASSERT_EQ(Playback().Step(), steps - 1);

    const std::vector<std::string> told = Told(useCase, c.detail);
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(Announced(), told);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    EXPECT_EQ(Noticed(), told) << "each sentence is shown as a notification, which readers speak";
#endif
    EXPECT_TRUE(Frame().TreeView()->hasFocus()) << "the narration leaves the focus alone";
}

const CHeardCase kHeardCases[] = {
    {"FindPlayedAtOneX", "find", nullptr, EWay::PlayedAtNormalSpeed, ENarrationDetail::Essentials},
    {"FindAtInstantSpeed", "find", nullptr, EWay::ShownAtInstantSpeed,
     ENarrationDetail::Essentials},
    {"FindSteppedWithNext", "find", nullptr, EWay::SteppedWithNext, ENarrationDetail::Essentials},
    {"FindEverythingPlayedAtOneX", "find", nullptr, EWay::PlayedAtNormalSpeed,
     ENarrationDetail::Everything},
    {"SortOfSixteenPlayedAtOneX", nullptr, "sort: 16 3 9 1 12 5 14 7 2 11 8 15 4 10 6 13",
     EWay::PlayedAtNormalSpeed, ENarrationDetail::Essentials},
    {"SortOfSixteenAtInstantSpeed", nullptr, "sort: 16 3 9 1 12 5 14 7 2 11 8 15 4 10 6 13",
     EWay::ShownAtInstantSpeed, ENarrationDetail::Essentials},
    {"SortOfSixteenSteppedWithNext", nullptr, "sort: 16 3 9 1 12 5 14 7 2 11 8 15 4 10 6 13",
     EWay::SteppedWithNext, ENarrationDetail::Everything},
};

INSTANTIATE_TEST_SUITE_P(Narration, HeardCase, ::testing::ValuesIn(kHeardCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Going back inside a step is told too: replaying a step tells the sentence the learner
// stands at again, and every later one as it is shown; nothing is told twice in a row.
TEST_F(AccessibilityTest, ReplayingAStepAnnouncesItsSentencesAgainFromWhereItStands) {
    Choose("find");
    for (int step = 0; step < 9; ++step) {
        ClickCanvas(Qt::LeftButton);
        PlayToEnd();
    }
    const std::vector<std::string> first = Announced();
    Caught().clear();
    ClickListItem(8);
    PlayToEnd();
    const std::vector<std::string> again = Announced();
    const std::vector<CStepEvent>& events = Playback().CurrentStep()->m_events;
    std::vector<std::string> step;
    for (const CStepEvent& event : events)
        if (IsToldAt(event.m_sentence, ENarrationDetail::Essentials))
            step.push_back(event.m_text.str());
    ASSERT_GE(again.size(), 2u);
    ASSERT_LE(again.size(), step.size());
    EXPECT_TRUE(std::equal(again.begin(), again.end(), step.end() - std::ptrdiff_t(again.size())))
        << "the replay tells the step's sentences from where it stands to the end";
    EXPECT_EQ(again.back(), first.back());
}

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// A notification cuts off the speech before it, so a step's sentences are shown one by one,
// each after the time it takes to speak the one before; moving on by hand drops those still
// waiting, and the new step is heard at once.
TEST_F(AccessibilityTest, NotificationsWaitForTheSentenceBeforeAndMovingOnDropsTheRest) {
    Choose("find");
    CanvasView().SetSpeed(ESpeed::Instant);
    Frame().TreeView()->setFocus();
    const std::vector<CCaseStep>& steps = Playback().Case()->m_steps;
    const ENarrationDetail detail = ENarrationDetail::Essentials;
    // Two steps in a row, the first with sentences enough to wait.
    int busy = 0;
    while (busy + 1 < int(steps.size()) && (Told(steps[std::size_t(busy)], detail).size() < 3 ||
                                            Told(steps[std::size_t(busy) + 1], detail).empty()))
        ++busy;
    ASSERT_LT(busy + 1, int(steps.size()));
    // Quick enough for a test, slow enough that nothing is spoken while a step is shown.
    constexpr int kWordsPerMinute = 1200;
    Region().SetWordsPerMinute(kWordsPerMinute);
    while (Playback().Step() < busy - 1) {
        Frame().PlaybackBar()->NextAction()->trigger();
        Settle();
    }
    Caught().clear();
    Frame().PlaybackBar()->NextAction()->trigger();
    Settle();
    ASSERT_EQ(Playback().Step(), busy);
    const std::vector<std::string> first = Told(steps[std::size_t(busy)], detail);
    ASSERT_EQ(Noticed(), std::vector<std::string>{first.front()})
        << "the rest wait for the first to be spoken";
    ASSERT_EQ(Announced(), first) << "the region's text has the whole step at once";

    Frame().PlaybackBar()->NextAction()->trigger();
    Settle();
    const std::vector<std::string> second = Told(steps[std::size_t(busy) + 1], detail);
    ASSERT_EQ(Noticed(), (std::vector<std::string>{first.front(), second.front()}))
        << "the new step is heard at once, and the old one's waiting sentences never";

    std::vector<std::string> heard{first.front()};
    heard.insert(heard.end(), second.begin(), second.end());
    int waited = 0;
    for (const std::string& sentence : second)
        waited += CNarrationLiveRegion::SpeakingMilliseconds(QString::fromStdString(sentence),
                                                             kWordsPerMinute);
    QDeadlineTimer deadline(4 * waited + 2000);
    while (Noticed().size() < heard.size() && !deadline.hasExpired())
        QTest::qWait(10);
    EXPECT_EQ(Noticed(), heard) << "the step's sentences follow one another in order";
}
#endif

// The canvas is a named, described canvas: its description is the step's picture in words,
// the same text `lumo --describe` prints, and each step tells that it changed.
TEST_F(AccessibilityTest, CanvasIsNamedByTheCaseAndDescribedAtEveryStep) {
    QAccessibleInterface* canvas = QAccessible::queryAccessibleInterface(&Canvas());
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->role(), QAccessible::Canvas);
    EXPECT_TRUE(canvas->text(QAccessible::Name).startsWith("Welcome"));
    EXPECT_TRUE(canvas->text(QAccessible::Description).contains("select a topic from the tree"));

    Choose("find");
    const CUseCase& useCase = *Playback().Case();
    EXPECT_EQ(canvas->text(QAccessible::Name), "find example");
    EXPECT_FALSE(canvas->text(QAccessible::Description).isEmpty());
    CanvasView().SetSpeed(ESpeed::Instant);
    for (int step = 0; step < int(useCase.m_steps.size()); ++step) {
        Caught().clear();
        ClickCanvas(Qt::LeftButton);
        ASSERT_EQ(Playback().Step(), step);
        const QString description = canvas->text(QAccessible::Description);
        EXPECT_EQ(description,
                  QString::fromStdString(DescribeStepPicture(useCase, step)).trimmed());
        EXPECT_FALSE(description.isEmpty()) << "step " << step;
        EXPECT_TRUE(std::any_of(Caught().begin(), Caught().end(),
                                [&](const CCaughtEvent& e) {
                                    return e.type == QAccessible::DescriptionChanged &&
                                           e.object == &Canvas();
                                }))
            << "step " << step;
        if (step == 9) {
            EXPECT_TRUE(
                description.contains("iterator result points to vect[3], which holds ( 6, 1 )"))
                << description.toStdString();
        }
    }
}

// Standing on an operation, the description first tells it from the step's own sentence (a
// comparison as its question and answer), and every move to another operation says the
// description changed; back at the step's complete picture it is the picture alone again.
TEST_F(AccessibilityTest, CanvasDescriptionTellsTheOperationStoodOn) {
    QAccessibleInterface* canvas = QAccessible::queryAccessibleInterface(&Canvas());
    ASSERT_NE(canvas, nullptr);
    Choose("find");
    const CUseCase& useCase = *Playback().Case();
    // Step 8 calls find.
    Playback().GoToStep(8);
    const CCaseStep& step = useCase.m_steps[8];
    const QString picture = QString::fromStdString(DescribeStepPicture(useCase, 8)).trimmed();
    const auto compared =
        std::find_if(step.m_events.begin(), step.m_events.end(),
                     [](const CStepEvent& e) { return e.m_sentence == ESentence::Comparison; });
    ASSERT_NE(compared, step.m_events.end());
    const int comparison = int(compared - step.m_events.begin());
    for (const int operation : {0, comparison + 1, comparison}) {
        Caught().clear();
        Playback().GoToOperation(operation);
        const CStepEvent& event = step.m_events[std::size_t(operation)];
        const QString call = event.m_call.IsEmpty() ? QString()
                                                    : QStringLiteral(" in ") +
                                                          QString::fromLatin1(event.m_call.c_str());
        const QString expected = QStringLiteral("Operation %1 of %2%3: %4.\n")
                                     .arg(operation + 1)
                                     .arg(Playback().OperationCount())
                                     .arg(call, QString::fromLatin1(event.m_text.c_str()));
        EXPECT_EQ(canvas->text(QAccessible::Description), expected + picture);
        EXPECT_TRUE(std::any_of(Caught().begin(), Caught().end(),
                                [&](const CCaughtEvent& e) {
                                    return e.type == QAccessible::DescriptionChanged &&
                                           e.object == &Canvas();
                                }))
            << "operation " << operation;
    }
    EXPECT_TRUE(
        canvas->text(QAccessible::Description).contains(QRegularExpression("\\? (yes|no)\\.")))
        << "a comparison is told as its question and answer";
    Playback().GoToStep(8);
    EXPECT_EQ(canvas->text(QAccessible::Description), picture);
}

// The detail changes what the list shows and the region announces, never the counts.
TEST_F(AccessibilityTest, DetailChoosesTheSentencesShownAndIsRememberedButTheCountsStay) {
    QList<QAction*> choices;
    for (QMenu* menu : Frame().menuBar()->findChildren<QMenu*>())
        if (menu->title() == "Narration &Detail")
            choices = menu->actions();
    ASSERT_EQ(choices.size(), 2);
    EXPECT_TRUE(choices[0]->isChecked()) << "Essentials by default";

    Choose("find");
    CanvasView().SetSpeed(ESpeed::Instant);
    for (int step = 0; step < 9; ++step)
        ClickCanvas(Qt::LeftButton);
    CNarrationPane& pane = *Frame().NarrationPane();
    const auto rows = [&] {
        QStringList texts;
        for (int row = 0; row < pane.Model().rowCount(); ++row)
            texts << pane.Model().index(row).data().toString();
        return texts;
    };
    const QStringList essentials = rows();
    const QString counts = pane.CounterStrip()->text();
    EXPECT_TRUE(essentials.filter(QRegularExpression("^iterator ")).isEmpty())
        << essentials.join('\n').toStdString();
    EXPECT_FALSE(essentials.filter("is vect[3] ( 6, 1 ) equal to ( 6, 1 )? yes").isEmpty())
        << essentials.join('\n').toStdString();
    const std::size_t announcedBefore = Announced().size();

    choices[1]->trigger();
    Settle();
    const QStringList everything = rows();
    EXPECT_GT(everything.size(), essentials.size());
    EXPECT_FALSE(everything.filter(QRegularExpression("^iterator ")).isEmpty());
    EXPECT_EQ(pane.CounterStrip()->text(), counts);
    EXPECT_EQ(Announced().size(), announcedBefore) << "a new detail repeats nothing";
    EXPECT_EQ(QSettings().value(kNarrationDetailKey).toString(), "everything");
    {
        CMainFrame another(Doc());
        EXPECT_EQ(another.NarrationPane()->Model().Detail(), ENarrationDetail::Everything);
    }
}

} // namespace
