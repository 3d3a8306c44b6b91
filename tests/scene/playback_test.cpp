#include "scene/playback.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

namespace {

/// A case of `steps` steps; step k has k + 1 frames (its base and k overlays).
CUseCase MakeCase(int steps) {
    std::vector<CCaseStep> list(static_cast<std::size_t>(steps));
    for (int k = 0; k < steps; ++k)
        list[std::size_t(k)].m_frames.resize(std::size_t(k) + 1);
    return CUseCase("case", "Case", std::move(list), nullptr);
}

/// Keeps every notification of the playback, with the state it then holds, one line each.
class CPlaybackJournal : public CPlaybackObserver {
public:
    explicit CPlaybackJournal(CPlayback& playback) : m_playback(playback) {
        m_playback.AddObserver(this);
    }
    ~CPlaybackJournal() override { m_playback.RemoveObserver(this); }
    CPlaybackJournal(const CPlaybackJournal&) = delete;
    CPlaybackJournal& operator=(const CPlaybackJournal&) = delete;

    void CaseChanged() override { Line("case"); }
    void StepChanged(int previousStep) override {
        Line("step from " + std::to_string(previousStep));
    }
    void FrameChanged() override { Line("frame"); }
    void PlayingChanged() override { Line("playing"); }
    void SpeedChanged() override {
        Line(std::string("speed ") + CPlayback::SpeedName(m_playback.Speed()) + " period " +
             std::to_string(m_playback.TimerPeriod()));
    }
    std::string Take() { return std::exchange(m_text, std::string()); }

private:
    void Line(const std::string& what) {
        std::ostringstream os;
        os << what << ": " << m_playback.Position() << (m_playback.IsPlaying() ? ", playing" : "")
           << '\n';
        m_text += os.str();
    }

    CPlayback& m_playback;
    std::string m_text;
};

struct SpeedCase {
    const char* label;
    ESpeed speed;
    const char* name;
    int period;
    bool animates;
    bool inputWaits;
};

class SpeedTest : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(SpeedTest, NameTickPeriodAndBehaviour) {
    const SpeedCase& c = GetParam();
    EXPECT_STREQ(CPlayback::SpeedName(c.speed), c.name);
    EXPECT_EQ(CPlayback::SpeedNamed(c.name), c.speed);
    CPlayback playback;
    CPlaybackJournal journal(playback);
    playback.SetSpeed(c.speed);
    EXPECT_EQ(playback.TimerPeriod(), c.period);
    EXPECT_EQ(playback.Animates(), c.animates);
    EXPECT_EQ(playback.InputWaitsForOverlays(), c.inputWaits);
    const std::string change =
        std::string("speed ") + c.name + " period " + std::to_string(c.period) + ": no case\n";
    EXPECT_EQ(journal.Take(), c.speed == ESpeed::Normal ? "" : change);
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, SpeedTest,
    ::testing::Values(SpeedCase{"Quarter", ESpeed::Quarter, "0.25x", 400, true, false},
                      SpeedCase{"Half", ESpeed::Half, "0.5x", 200, true, false},
                      SpeedCase{"Normal", ESpeed::Normal, "1x", 100, true, true},
                      SpeedCase{"Double", ESpeed::Double, "2x", 50, true, false},
                      SpeedCase{"Quadruple", ESpeed::Quadruple, "4x", 25, true, false},
                      SpeedCase{"Instant", ESpeed::Instant, "instant", 100, false, false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(PlaybackTest, UnknownSpeedNamesAreRefused) {
    for (const char* name : {"", "1", "1X", "3x", "Instant", "0.25x "})
        EXPECT_EQ(CPlayback::SpeedNamed(name), std::nullopt) << name;
}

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
    const char* actions;  ///< space-separated: next, prev, choose<N>, go<N>, enter<N>, nocase
    const char* expected; ///< what the observers heard, action by action
};

void PrintTo(const CNavigationCase& c, std::ostream* os) {
    *os << c.name;
}

class NavigationTest : public testing::TestWithParam<CNavigationCase> {};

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
                    CNavigationCase{"PrevGoesBackWithTheStepsOverlays", 3, "go2 prev",
                                    "go2: step from -1: step 2 of 3, frame 0 of 2\n"
                                    "prev: step from 2: step 1 of 3, frame 1 of 1\n"},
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
        return std::string(info.param.name);
    });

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

TEST(PlaybackTest, InstantEntersStepsComplete) {
    const CUseCase useCase = MakeCase(3);
    CPlayback playback(useCase);
    playback.SetSpeed(ESpeed::Instant);
    playback.Next();
    playback.Next();
    EXPECT_EQ(playback.Step(), 1);
    EXPECT_EQ(playback.Frame(), 0u);
}

TEST(PlaybackTest, AutoplayWaitsItsPauseOnEachCompleteStepAndEndsAtTheLast) {
    const CUseCase useCase = MakeCase(3);
    CPlayback playback(useCase);
    CPlaybackJournal journal(playback);
    playback.Play();
    EXPECT_EQ(journal.Take(), "playing: step -1 of 3, frame 0 of 0, playing\n"
                              "step from -1: step 0 of 3, frame 0 of 0, playing\n");
    playback.SetFrame(0);
    std::string ticks;
    for (int tick = 1; tick <= 3 * CPlayback::kPauseTicks && playback.IsPlaying(); ++tick) {
        const int step = playback.Step();
        playback.AutoplayTick();
        playback.SetFrame(0); // the canvas plays each step to its end at once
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

} // namespace
