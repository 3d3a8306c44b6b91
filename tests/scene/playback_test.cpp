#include "scene/playback.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

/// Keeps what the playback told, one line per call.
class CPlaybackJournal : public CPlaybackObserver {
public:
    explicit CPlaybackJournal(const CPlayback& playback) : m_playback(playback) {}
    void PlaybackChanged() override {
        std::ostringstream os;
        os << "changed: " << m_playback.Position() << (m_playback.IsPlaying() ? ", playing" : "")
           << ", " << CPlayback::SpeedName(m_playback.Speed()) << '\n';
        m_text += os.str();
    }
    void TimerPeriodRequested(int milliseconds) override {
        m_text += "period " + std::to_string(milliseconds) + '\n';
    }
    std::string Take() { return std::exchange(m_text, std::string()); }

private:
    const CPlayback& m_playback;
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
    playback.AddObserver(&journal);
    playback.SetSpeed(c.speed);
    EXPECT_EQ(playback.TimerPeriod(), c.period);
    EXPECT_EQ(playback.Animates(), c.animates);
    EXPECT_EQ(playback.InputWaitsForOverlays(), c.inputWaits);
    // Only a different period is requested; 1x and instant share the 100 ms tick.
    const std::string change = std::string("changed: no case, ") + c.name + '\n';
    if (c.speed == ESpeed::Normal)
        EXPECT_EQ(journal.Take(), "");
    else if (c.period == 100)
        EXPECT_EQ(journal.Take(), change);
    else
        EXPECT_EQ(journal.Take(), "period " + std::to_string(c.period) + '\n' + change);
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
    playback.RestartPause();
    EXPECT_FALSE(playback.PauseOver());
}

TEST(PlaybackTest, ObserversHearChangesOnlyUntilTheyLeave) {
    CPlayback playback;
    CPlaybackJournal first(playback);
    CPlaybackJournal second(playback);
    playback.AddObserver(&first);
    playback.AddObserver(&second);
    const CPlaybackPosition position{true, 3, 1, 2, 4};
    playback.SetPosition(position);
    playback.SetPosition(position);
    playback.SetPlaying(true);
    playback.SetPlaying(true);
    EXPECT_EQ(first.Take(), "changed: step 1 of 3, frame 2 of 4, 1x\n"
                            "changed: step 1 of 3, frame 2 of 4, playing, 1x\n");
    playback.RemoveObserver(&first);
    playback.SetPlaying(false);
    EXPECT_EQ(first.Take(), "");
    EXPECT_EQ(second.Take(), "changed: step 1 of 3, frame 2 of 4, 1x\n"
                             "changed: step 1 of 3, frame 2 of 4, playing, 1x\n"
                             "changed: step 1 of 3, frame 2 of 4, 1x\n");
}

} // namespace
