/*
 * Tests CPlayback, the state machine that walks a use case's steps and the frames and narrated
 * operations within them. The tests cover speed names and timer periods, the autoplay pause, step
 * navigation, autoplay, observer registration, operation stepping and the timeline map. Most tests
 * attach a CPlaybackJournal, which records every observer notification together with Position()
 * and the playing flag at that moment. The expected strings therefore pin down both the order of
 * notifications and the state each one sees. Cases come from MakeCase, whose steps have different
 * frame counts, so every step's frame range is distinct.
 */
#include "scene/playback.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

namespace {

/// A case of `steps` steps; step k has k + 1 frames (its base and k overlays).
CUseCase MakeCase(int steps) {
    // With steps at zero the case has no steps. Step k gets k + 1 frames, so step 2 has frames 0
    // to 2, which Position() reports as "frame f of 2".
    std::vector<CCaseStep> list(static_cast<std::size_t>(steps));
    for (int k = 0; k < steps; ++k)
        list[std::size_t(k)].m_frames.resize(std::size_t(k) + 1);
    return CUseCase("case", "Case", std::move(list), nullptr);
}

/// Keeps every notification of the playback, with the state it then holds, one line each.
class CPlaybackJournal : public CPlaybackObserver {
public:
    // Registration lasts exactly as long as the journal, so the playback must outlive it. Copying
    // is deleted because each registration is tied to this particular object's address.
    explicit CPlaybackJournal(CPlayback& playback) : m_playback(playback) {
        m_playback.AddObserver(this);
    }
    ~CPlaybackJournal() override { m_playback.RemoveObserver(this); }
    CPlaybackJournal(const CPlaybackJournal&) = delete;
    CPlaybackJournal& operator=(const CPlaybackJournal&) = delete;

    void CaseChanged() override { Line("case"); }
    // The expected strings record previousStep as passed, which is not always the step just left:
    // wrapping past the last step reports "step from -1".
    void StepChanged(int previousStep) override {
        Line("step from " + std::to_string(previousStep));
    }
    void FrameChanged() override { Line("frame"); }
    void PlayingChanged() override { Line("playing"); }
    void OperationChanged() override { Line("operation"); }
    void SpeedChanged() override {
        // Speed and period are read when the notification arrives, so the line shows the values
        // already set, for example "speed 0.25x period 400".
        Line(std::string("speed ") + CPlayback::SpeedName(m_playback.Speed()) + " period " +
             std::to_string(m_playback.TimerPeriod()));
    }
    // Returns the text and empties it, so each Take holds only what was heard since the previous
    // one.
    std::string Take() { return std::exchange(m_text, std::string()); }

private:
    // Each line is the event name, then Position() ("no case" or "step s of n, frame f of k",
    // sometimes with ", operation o of m"), then ", playing" while playing.
    void Line(const std::string& what) {
        std::ostringstream os;
        os << what << ": " << m_playback.Position() << (m_playback.IsPlaying() ? ", playing" : "")
           << '\n';
        m_text += os.str();
    }

    CPlayback& m_playback;
    std::string m_text;
};

// label names the generated test; name is the SpeedName text; period is the expected TimerPeriod;
// animates is the expected Animates().
struct SpeedCase {
    const char* label;
    ESpeed speed;
    const char* name;
    int period;
    bool animates;
};

class SpeedTest : public ::testing::TestWithParam<SpeedCase> {};

// Checks that the name round-trips both ways, that the period matches, and that only a change of
// speed is announced.
TEST_P(SpeedTest, NameTickPeriodAndBehaviour) {
    const SpeedCase& c = GetParam();
    EXPECT_STREQ(CPlayback::SpeedName(c.speed), c.name);
    EXPECT_EQ(CPlayback::SpeedNamed(c.name), c.speed);
    CPlayback playback;
    CPlaybackJournal journal(playback);
    playback.SetSpeed(c.speed);
    EXPECT_EQ(playback.TimerPeriod(), c.period);
    EXPECT_EQ(playback.Animates(), c.animates);
    const std::string change =
        std::string("speed ") + c.name + " period " + std::to_string(c.period) + ": no case\n";
    // Setting Normal is expected to be silent, while every other speed produces one line, e.g.
    // "speed 2x period 50: no case".
    EXPECT_EQ(journal.Take(), c.speed == ESpeed::Normal ? "" : change);
}

// The animated periods scale inversely with speed around 100 (400, 200, 100, 50, 25). Instant
// keeps 100 but does not animate.
INSTANTIATE_TEST_SUITE_P(
    Speeds, SpeedTest,
    ::testing::Values(SpeedCase{"Quarter", ESpeed::Quarter, "0.25x", 400, true},
                      SpeedCase{"Half", ESpeed::Half, "0.5x", 200, true},
                      SpeedCase{"Normal", ESpeed::Normal, "1x", 100, true},
                      SpeedCase{"Double", ESpeed::Double, "2x", 50, true},
                      SpeedCase{"Quadruple", ESpeed::Quadruple, "4x", 25, true},
                      SpeedCase{"Instant", ESpeed::Instant, "instant", 100, false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(PlaybackTest, UnknownSpeedNamesAreRefused) {
    // Names must match exactly: wrong case ("1X"), a trailing space, an unknown factor and the
    // label "Instant" instead of "instant" are all refused.
    for (const char* name : {"", "1", "1X", "3x", "Instant", "0.25x "})
        EXPECT_EQ(CPlayback::SpeedNamed(name), std::nullopt) << name;
}

// After SetPlaying(true), PauseOver is false for kPauseTicks - 1 calls and true on the
// kPauseTicks-th. Another call then starts a new pause. Calling SetPlaying(true) again, even while
// already playing, restarts the count, so the tick that would have ended the pause returns false.
TEST(PlaybackTest, PauseLastsItsTicksAndStartsAfreshWhenPlayingChanges) {
    CPlayback playback;
    playback.SetPlaying(true);
    for (int tick = 1; tick < CPlayback::kPauseTicks; ++tick)
        ASSERT_FALSE(playback.PauseOver()) << tick;
    EXPECT_TRUE(playback.PauseOver());
    EXPECT_FALSE(playback.PauseOver()); // the next pause has begun
    playback.SetPlaying(true);
    for (int tick = 1; tick < CPlayback::kPauseTicks; ++tick)
        ASSERT_FALSE(playback.PauseOver()) << tick;
    playback.SetPlaying(true);
    EXPECT_FALSE(playback.PauseOver());
}

struct CNavigationCase {
    const char* name;
    int steps;
    // Each action is read as one whitespace-separated word; the number after the prefix goes
    // through std::stoi, so "choose-1" passes -1.
    const char* actions;  ///< space-separated: next, prev, choose<N>, go<N>, enter<N>, nocase
    const char* expected; ///< what the observers heard, action by action
};

// gtest prints parameters with this in failure messages; only the name is shown.
void PrintTo(const CNavigationCase& c, std::ostream* os) {
    *os << c.name;
}

class NavigationTest : public testing::TestWithParam<CNavigationCase> {};

// Choosing a case announces it once and lands on step -1, the opening picture, at frame 0 of 0.
TEST_P(NavigationTest, CommandsMoveTheStepAndTellTheObserversOnce) {
    const CUseCase useCase = MakeCase(GetParam().steps);
    CPlayback playback;
    CPlaybackJournal journal(playback);
    playback.ChooseCase(&useCase);
    EXPECT_EQ(journal.Take(),
              "case: step -1 of " + std::to_string(GetParam().steps) + ", frame 0 of 0\n");

    std::istringstream actions(GetParam().actions);
    std::string log;
    for (std::string action; actions >> action;) {
        // Prefixes are tested in order and none is a prefix of another, so each word maps to
        // exactly one command. An unknown word does nothing but is still logged.
        if (action == "next")
            playback.Next();
        else if (action == "prev")
            playback.Previous();
        else if (action == "nocase")
            playback.ChooseCase(nullptr);
        else if (action.starts_with("choose"))
            playback.ChooseStep(std::stoi(action.substr(6)));
        else if (action.starts_with("go"))
            playback.GoToStep(std::stoi(action.substr(2)));
        else if (action.starts_with("enter"))
            playback.EnterStep(std::stoi(action.substr(5)));
        // Logged even when nothing was heard, which gives entries such as "prev: " for commands
        // that changed nothing.
        log += action + ": " + journal.Take();
    }
    EXPECT_EQ(log, GetParam().expected);
}

// Entered steps show their first overlay; a jump lands on the complete picture.
INSTANTIATE_TEST_SUITE_P(
    Commands, NavigationTest,
    testing::Values(CNavigationCase{"NextFromTheOpeningPictureStartsAtTheFirstStep", 3, "next next",
                                    "next: step from -1: step 0 of 3, frame 0 of 0\n"
                                    "next: step from 0: step 1 of 3, frame 1 of 1\n"},
                    CNavigationCase{"PrevAtTheOpeningPictureDoesNothing", 3, "prev", "prev: "},
                    CNavigationCase{"NextFromTheLastStepWrapsAndStartsAgain", 3,
                                    "choose2 next next",
                                    "choose2: step from -1: step 2 of 3, frame 1 of 2\n"
                                    "next: step from -1: step -1 of 3, frame 0 of 0\n"
                                    "next: step from -1: step 0 of 3, frame 0 of 0\n"},
                    CNavigationCase{"PrevFromTheFirstStepWraps", 3, "next prev next prev prev",
                                    "next: step from -1: step 0 of 3, frame 0 of 0\n"
                                    "prev: step from -1: step -1 of 3, frame 0 of 0\n"
                                    "next: step from -1: step 0 of 3, frame 0 of 0\n"
                                    "prev: step from -1: step -1 of 3, frame 0 of 0\n"
                                    "prev: "},
                    CNavigationCase{"PrevShowsTheStepBeforeComplete", 3, "go2 prev",
                                    "go2: step from -1: step 2 of 3, frame 0 of 2\n"
                                    "prev: step from 2: step 1 of 3, frame 0 of 1\n"},
                    CNavigationCase{"OneStepCasePlaysItsStepAgain", 1, "next next prev",
                                    "next: step from -1: step 0 of 1, frame 0 of 0\n"
                                    "next: step from 0: step 0 of 1, frame 0 of 0\n"
                                    "prev: step from -1: step -1 of 1, frame 0 of 0\n"},
                    CNavigationCase{"ChoosingAStepPlaysItAgainButOnlyInsideTheCase", 3,
                                    "choose1 choose1 choose-1 choose3",
                                    "choose1: step from -1: step 1 of 3, frame 1 of 1\n"
                                    "choose1: step from 1: step 1 of 3, frame 1 of 1\n"
                                    "choose-1: choose3: "},
                    CNavigationCase{"GoToStepIsOneMoveClampedToTheCase", 3, "go2 go99 go-5 enter2",
                                    "go2: step from -1: step 2 of 3, frame 0 of 2\n"
                                    "go99: step from 2: step 2 of 3, frame 0 of 2\n"
                                    "go-5: step from 2: step -1 of 3, frame 0 of 0\n"
                                    "enter2: step from 1: step 2 of 3, frame 1 of 2\n"},
                    CNavigationCase{"NoCaseStopsNavigation", 3, "next nocase next prev go1",
                                    "next: step from -1: step 0 of 3, frame 0 of 0\n"
                                    "nocase: case: no case\n"
                                    "next: prev: go1: "}),
    [](const testing::TestParamInfo<CNavigationCase>& info) {
        // The name becomes the test name, so it must contain only letters, digits and underscores.
        return std::string(info.param.name);
    });

// EnterStep(0) sets Frame() to 1 although step 0 has only its base frame. SetFrame(0) then
// announces nothing, because the shown position is still "frame 0 of 0". In step 2, the first
// SetFrame(2) is announced and the repeat is silent.
TEST(PlaybackTest, FrameChangesAreToldOnlyWhenTheShownPositionMoves) {
    const CUseCase useCase = MakeCase(3);
    CPlayback playback(useCase);
    CPlaybackJournal journal(playback);
    playback.EnterStep(0);
    // Step 0 has its base alone: the canvas's first overlay there is its complete picture.
    EXPECT_EQ(playback.Frame(), 1u);
    playback.SetFrame(0);
    playback.EnterStep(2);
    playback.SetFrame(2);
    playback.SetFrame(2);
    playback.SetFrame(0);
    EXPECT_EQ(journal.Take(), "step from -1: step 0 of 3, frame 0 of 0\n"
                              "step from 1: step 2 of 3, frame 1 of 2\n"
                              "frame: step 2 of 3, frame 2 of 2\n"
                              "frame: step 2 of 3, frame 0 of 2\n");
}

// Under Instant, Next enters steps at frame 0, the complete picture, where EnterStep would start
// at frame 1.
TEST(PlaybackTest, InstantEntersStepsComplete) {
    const CUseCase useCase = MakeCase(3);
    CPlayback playback(useCase);
    playback.SetSpeed(ESpeed::Instant);
    playback.Next();
    playback.Next();
    EXPECT_EQ(playback.Step(), 1);
    EXPECT_EQ(playback.Frame(), 0u);
}

// Play announces "playing" first and then enters step 0. The expected ticks show a step change
// every kPauseTicks ticks, 10 here. Playing stops on the tick after the last step is complete,
// without waiting a whole pause.
TEST(PlaybackTest, AutoplayWaitsItsPauseOnEachCompleteStepAndEndsAtTheLast) {
    const CUseCase useCase = MakeCase(3);
    CPlayback playback(useCase);
    CPlaybackJournal journal(playback);
    playback.Play();
    EXPECT_EQ(journal.Take(), "playing: step -1 of 3, frame 0 of 0, playing\n"
                              "step from -1: step 0 of 3, frame 0 of 0, playing\n");
    playback.SetFrame(0);
    std::string ticks;
    // The bound of three pauses only guards against a loop that never ends; IsPlaying going false
    // stops it at tick 21.
    for (int tick = 1; tick <= 3 * CPlayback::kPauseTicks && playback.IsPlaying(); ++tick) {
        const int step = playback.Step();
        playback.AutoplayTick();
        playback.SetFrame(0); // the canvas plays each step to its end at once
        // Only ticks that change the step or end playing are recorded, as "tick:step".
        if (playback.Step() != step || !playback.IsPlaying())
            ticks += std::to_string(tick) + ":" + std::to_string(playback.Step()) + " ";
    }
    EXPECT_EQ(ticks, "10:1 20:2 21:2 ") << "a step each pause, then the end at the last";
    EXPECT_FALSE(playback.IsPlaying());
    EXPECT_EQ(journal.Take(), "step from 0: step 1 of 3, frame 1 of 1, playing\n"
                              "frame: step 1 of 3, frame 0 of 1, playing\n"
                              "step from 1: step 2 of 3, frame 1 of 2, playing\n"
                              "frame: step 2 of 3, frame 0 of 2, playing\n"
                              "playing: step 2 of 3, frame 0 of 2\n");
}

// Play at the last step starts again at step 0 with PreviousStep -1. While a step is still
// mid-animation (frame 1), Play resumes that step instead of starting over.
TEST(PlaybackTest, PlayStartsOverFromTheLastStepAndLetsARunningStepFinish) {
    const CUseCase useCase = MakeCase(3);
    CPlayback playback(useCase);
    playback.GoToStep(2);
    playback.Play();
    EXPECT_EQ(playback.Step(), 0);
    EXPECT_EQ(playback.PreviousStep(), -1);
    EXPECT_TRUE(playback.IsPlaying());

    playback.SetPlaying(false);
    playback.EnterStep(2);
    ASSERT_EQ(playback.Frame(), 1u);
    playback.Play();
    EXPECT_EQ(playback.Step(), 2) << "the running step plays on";
    EXPECT_TRUE(playback.IsPlaying());
}

// Next and GoToStep leave autoplay running; ChooseStep and ChooseCase stop it, and ChooseCase also
// resets the step to -1.
TEST(PlaybackTest, TheUsersChoicesStopAutoplayItsOwnStepsDoNot) {
    const CUseCase useCase = MakeCase(3);
    CPlayback playback(useCase);
    playback.Play();
    playback.Next();
    playback.GoToStep(0);
    EXPECT_TRUE(playback.IsPlaying()) << "steps and jumps keep autoplay";
    playback.ChooseStep(1);
    EXPECT_FALSE(playback.IsPlaying()) << "a step chosen in the code list";
    playback.Play();
    playback.ChooseCase(&useCase);
    EXPECT_FALSE(playback.IsPlaying()) << "a topic chosen";
    EXPECT_EQ(playback.Step(), -1);
}

// The second SetPlaying(true) changes nothing and is not announced. After the first journal is
// destroyed, only the second hears SetPlaying(false).
TEST(PlaybackTest, ObserversHearChangesOnlyUntilTheyLeave) {
    CPlayback playback;
    auto first = std::make_unique<CPlaybackJournal>(playback);
    CPlaybackJournal second(playback);
    playback.SetPlaying(true);
    playback.SetPlaying(true);
    EXPECT_EQ(first->Take(), "playing: no case, playing\n");
    first.reset();
    playback.SetPlaying(false);
    EXPECT_EQ(second.Take(), "playing: no case, playing\nplaying: no case\n");
}

/// Three steps as MakeCase makes them, with sentences: none in step 0, one in step 1 seen
/// at its overlay, four in step 2: two seen at overlay 1, one at overlay 2, and one that no
/// overlay followed; then what step 2 meant, which is no operation.
CUseCase MakeNarratedCase() {
    // m_frame is the overlay at which a sentence is seen. Step 2's frame 3 lies past its last
    // overlay, 2, so that sentence shows on the complete picture. The StepEnd event is not counted
    // as an operation: the expected positions give step 2 "of 4" operations.
    CUseCase useCase = MakeCase(3);
    // Appends one default event per listed frame to the given step, in order, so event indices
    // equal operation numbers.
    const auto tell = [&](int step, std::initializer_list<int> frames) {
        for (const int frame : frames) {
            CStepEvent event;
            event.m_frame = frame;
            useCase.m_steps[std::size_t(step)].m_events.push_back(event);
        }
    };
    tell(1, {1});
    tell(2, {1, 1, 2, 3});
    CStepEvent meaning;
    meaning.m_frame = 3;
    meaning.m_kind = EEventKind::StepEnd;
    useCase.m_steps[2].m_events.push_back(meaning);
    return useCase;
}

// Under Essentials, IteratorMove and IteratorCopy sentences are skipped in both directions. Step
// 1's single event keeps its default sentence and is still told, since PreviousOperation lands on
// (1, 0).
TEST(PlaybackTest, OperationStepsPassOverWhatTheNarrationDetailLeavesOut) {
    CUseCase useCase = MakeNarratedCase();
    const ESentence told[] = {ESentence::IteratorMove, ESentence::Comparison,
                              ESentence::IteratorCopy, ESentence::Assignment};
    for (std::size_t i = 0; i < std::size(told); ++i)
        useCase.m_steps[2].m_events[i].m_sentence = told[i];
    CPlayback playback(useCase);
    playback.SetNarrationDetail(ENarrationDetail::Essentials);
    // GoToStep leaves step 1 complete, so the next operation is looked for in step 2.
    playback.GoToStep(1);
    // Pairs the step with Operation() for comparison.
    const auto at = [&] { return std::pair(playback.Step(), playback.Operation()); };
    playback.NextOperation();
    EXPECT_EQ(at(), std::pair(2, 1)) << "past the iterator move into the comparison";
    playback.NextOperation();
    EXPECT_EQ(at(), std::pair(2, 3)) << "past the iterator copy";
    playback.NextOperation();
    EXPECT_EQ(at(), std::pair(2, 3)) << "nothing told after it, and no step after this one";
    playback.PreviousOperation();
    EXPECT_EQ(at(), std::pair(2, 1));
    playback.PreviousOperation();
    EXPECT_EQ(at(), std::pair(1, 0)) << "into the step before, on its last told sentence";
    // After switching back to Everything, operation 0, the iterator move, is reachable again.
    playback.SetNarrationDetail(ENarrationDetail::Everything);
    playback.NextOperation();
    EXPECT_EQ(at(), std::pair(2, 0)) << "every sentence told again";
}

struct COperationCase {
    const char* name;
    const char* actions; ///< nextop, prevop, op<N>, tl<N>, go<N>, enter<N>, frame<N>, play
    const char* expected;
};

void PrintTo(const COperationCase& c, std::ostream* os) {
    *os << c.name;
}

class OperationTest : public testing::TestWithParam<COperationCase> {};

// Timeline values come from the playback's own TimelineMap() at the moment of the action, so they
// depend on the current step.
TEST_P(OperationTest, OperationsAreStillPositionsInsideTheStep) {
    const CUseCase useCase = MakeNarratedCase();
    CPlayback playback(useCase);
    CPlaybackJournal journal(playback);
    std::istringstream actions(GetParam().actions);
    std::string log;
    for (std::string action; actions >> action;) {
        // Checked before the "op" prefix, otherwise "nextop" would never match; "prevop" and
        // "play" are likewise tested as whole words first.
        if (action == "nextop")
            playback.NextOperation();
        else if (action == "prevop")
            playback.PreviousOperation();
        else if (action == "play")
            playback.Play();
        else if (action.starts_with("op"))
            playback.GoToOperation(std::stoi(action.substr(2)));
        else if (action.starts_with("tl"))
            playback.GoToTimeline(playback.TimelineMap(), std::stoi(action.substr(2)));
        else if (action.starts_with("go"))
            playback.GoToStep(std::stoi(action.substr(2)));
        else if (action.starts_with("enter"))
            playback.EnterStep(std::stoi(action.substr(5)));
        else if (action.starts_with("frame"))
            playback.SetFrame(unsigned(std::stoi(action.substr(5))));
        // As in the navigation test, commands that change nothing log an empty entry.
        log += action + ": " + journal.Take();
    }
    EXPECT_EQ(log, GetParam().expected);
}

// Operation 3's sentence has frame 3, past step 2's last overlay, so standing on it shows frame 0,
// the complete picture. At step -1, GoToOperation does nothing; out-of-range operations clamp to 0
// and 3, and repeating the clamp is silent. Play leaves operation mode but keeps the frame shown,
// which gives the "operation:" line without an operation.
INSTANTIATE_TEST_SUITE_P(
    Commands, OperationTest,
    testing::Values(
        COperationCase{"NextWalksEverySentenceAndCrossesIntoTheNextStep",
                       "nextop nextop nextop nextop nextop nextop nextop nextop",
                       "nextop: step from -1: step 0 of 3, frame 0 of 0\n"
                       "nextop: step from 0: step 1 of 3, frame 1 of 1, operation 0 of 1\n"
                       "nextop: step from 1: step 2 of 3, frame 1 of 2, operation 0 of 4\n"
                       "nextop: operation: step 2 of 3, frame 1 of 2, operation 1 of 4\n"
                       "nextop: operation: step 2 of 3, frame 2 of 2, operation 2 of 4\n"
                       "nextop: operation: step 2 of 3, frame 0 of 2, operation 3 of 4\n"
                       "nextop: nextop: "},
        COperationCase{"PreviousFromACompleteStepStandsOnItsLastOperation",
                       "go2 prevop prevop prevop prevop prevop prevop prevop",
                       "go2: step from -1: step 2 of 3, frame 0 of 2\n"
                       "prevop: operation: step 2 of 3, frame 0 of 2, operation 3 of 4\n"
                       "prevop: operation: step 2 of 3, frame 2 of 2, operation 2 of 4\n"
                       "prevop: operation: step 2 of 3, frame 1 of 2, operation 1 of 4\n"
                       "prevop: operation: step 2 of 3, frame 1 of 2, operation 0 of 4\n"
                       "prevop: step from 2: step 1 of 3, frame 1 of 1, operation 0 of 1\n"
                       "prevop: step from 1: step 0 of 3, frame 0 of 0\n"
                       "prevop: step from 0: step -1 of 3, frame 0 of 0\n"},
        COperationCase{"ARunningStepGoesOnFromTheNewestSentenceShown",
                       "enter2 frame2 nextop enter2 frame2 prevop",
                       "enter2: step from 1: step 2 of 3, frame 1 of 2\n"
                       "frame2: frame: step 2 of 3, frame 2 of 2\n"
                       "nextop: operation: step 2 of 3, frame 0 of 2, operation 3 of 4\n"
                       "enter2: step from 1: step 2 of 3, frame 1 of 2\n"
                       "frame2: frame: step 2 of 3, frame 2 of 2\n"
                       "prevop: operation: step 2 of 3, frame 2 of 2, operation 2 of 4\n"},
        COperationCase{"GoingToAnOperationIsClampedToTheStep", "op1 go2 op-4 op9 op9",
                       "op1: go2: step from -1: step 2 of 3, frame 0 of 2\n"
                       "op-4: operation: step 2 of 3, frame 1 of 2, operation 0 of 4\n"
                       "op9: operation: step 2 of 3, frame 0 of 2, operation 3 of 4\n"
                       "op9: "},
        COperationCase{"PlayGoesOnFromTheOperationStoodOn", "go2 op2 play",
                       "go2: step from -1: step 2 of 3, frame 0 of 2\n"
                       "op2: operation: step 2 of 3, frame 2 of 2, operation 2 of 4\n"
                       "play: playing: step 2 of 3, frame 2 of 2, operation 2 of 4, playing\n"
                       "operation: step 2 of 3, frame 2 of 2, playing\n"},
        // Step 2's timeline: 0 opening, 1 and 2 steps 0 and 1, 3..6 its operations, 7 itself.
        COperationCase{"TheTimelineLandsOnTheOperationsOfTheCurrentStep", "go2 tl4 tl7 tl2 tl0",
                       "go2: step from -1: step 2 of 3, frame 0 of 2\n"
                       "tl4: operation: step 2 of 3, frame 1 of 2, operation 1 of 4\n"
                       "tl7: step from 2: step 2 of 3, frame 0 of 2\n"
                       "tl2: step from 2: step 1 of 3, frame 0 of 1\n"
                       "tl0: step from 1: step -1 of 3, frame 0 of 0\n"}),
    [](const testing::TestParamInfo<COperationCase>& info) {
        return std::string(info.param.name);
    });

TEST(PlaybackTest, TimelineMapPutsTheExpandedStepsOperationsBeforeItsPicture) {
    // Values from this map, as traced below: 0 is step -1; 1 is step 0; 2 to 4 are step 1's
    // operations 0 to 2; 5 is step 1 itself; 6 and 7 are steps 2 and 3. Length() is the largest
    // value, 7.
    const CTimelineMap map{4, 1, 3};
    EXPECT_EQ(map.Length(), 7);
    std::string positions;
    // Values outside 0..Length() clamp to the first and last positions.
    for (int value = -1; value <= 8; ++value) {
        const auto [step, operation] = map.PositionAt(value);
        positions += std::to_string(step) + "/" + std::to_string(operation) + " ";
        // ValueOf inverts PositionAt only for values the map covers.
        if (value >= 0 && value <= map.Length()) {
            EXPECT_EQ(map.ValueOf(step, operation), value) << value;
        }
    }
    EXPECT_EQ(positions, "-1/-1 -1/-1 0/-1 1/0 1/1 1/2 1/-1 2/-1 3/-1 3/-1 ");
    // Without an expanded step, values are steps plus one, and ValueOf ignores the operation: (2,
    // 5) still maps to 3.
    const CTimelineMap plain{4, -1, 0};
    EXPECT_EQ(plain.PositionAt(3), std::make_pair(2, -1));
    EXPECT_EQ(plain.ValueOf(2, 5), 3);
}

} // namespace
