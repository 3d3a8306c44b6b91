#pragma once

#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

/// How fast the canvas plays a step's overlays; Normal is the 100 ms tick, Instant shows each
/// step's complete picture at once.
enum class ESpeed { Quarter, Half, Normal, Double, Quadruple, Instant };

/// Every speed, slowest first, as the speed chooser lists them.
inline constexpr ESpeed kSpeeds[] = {ESpeed::Quarter, ESpeed::Half,      ESpeed::Normal,
                                     ESpeed::Double,  ESpeed::Quadruple, ESpeed::Instant};

/// Where the canvas stands, as the playback controls and a narration show it.
struct CPlaybackPosition {
    bool hasCase = false;
    int stepCount = 0;
    /// -1: the case's opening picture, before its first step.
    int step = -1;
    /// The overlay being shown, from 1; 0 once the step's picture is complete.
    unsigned frame = 0;
    /// The overlays of the current step; 0 for a step drawn by its picture alone.
    unsigned frameCount = 0;

    bool operator==(const CPlaybackPosition&) const = default;
};

std::ostream& operator<<(std::ostream& os, const CPlaybackPosition& position);

/// Hears the playback of the canvas. Every call comes from inside one of the canvas's
/// operations, once that operation is done.
class CPlaybackObserver {
public:
    virtual ~CPlaybackObserver() = default;
    /// The position, the speed or autoplay changed; the playback holds the new state.
    virtual void PlaybackChanged() {}
    /// The canvas's tick should run with this period from now on.
    virtual void TimerPeriodRequested(int /*milliseconds*/) {}
};

/// The playback state of the canvas, without the canvas: the speed and the tick period it
/// asks for, whether autoplay runs and how long it has waited on a complete step, and the
/// last position told to the observers. The canvas (CDataView) acts on it.
class CPlayback {
public:
    /// Ticks autoplay waits on a complete step: a second at 1x, in proportion at other speeds.
    static constexpr int kPauseTicks = 10;

    /// The tick period of a speed in milliseconds; Instant keeps the 1x tick, which then only
    /// measures autoplay's pause.
    static int TickPeriod(ESpeed speed);
    /// The name the user sees and the settings keep: "0.25x" ... "4x", "instant".
    static const char* SpeedName(ESpeed speed);
    /// The speed of a name SpeedName gives; nothing for any other text.
    static std::optional<ESpeed> SpeedNamed(std::string_view name);

    ESpeed Speed() const { return m_speed; }
    /// The observers hear the new tick period and the change.
    void SetSpeed(ESpeed speed);
    int TimerPeriod() const { return TickPeriod(m_speed); }
    /// False at Instant: steps show their complete picture without overlays.
    bool Animates() const { return m_speed != ESpeed::Instant; }
    /// True at 1x only: there plain clicks and arrow keys wait until the overlays are over.
    bool InputWaitsForOverlays() const { return m_speed == ESpeed::Normal; }

    bool IsPlaying() const { return m_playing; }
    /// Starts or stops autoplay; either way the pause starts again from nothing.
    void SetPlaying(bool playing);
    /// One tick spent on a complete step while playing; true when the pause is over, which
    /// also starts the next pause.
    bool PauseOver();
    void RestartPause() { m_pauseTicks = 0; }

    const CPlaybackPosition& Position() const { return m_position; }
    /// Records where the canvas stands; the observers hear of it only when it differs.
    void SetPosition(const CPlaybackPosition& position);

    /// Not owned; an observer removes itself before it goes away, and never while it hears
    /// from the playback.
    void AddObserver(CPlaybackObserver* observer);
    void RemoveObserver(CPlaybackObserver* observer);

private:
    void NotifyChanged();

    ESpeed m_speed = ESpeed::Normal;
    bool m_playing = false;
    int m_pauseTicks = 0;
    CPlaybackPosition m_position;
    std::vector<CPlaybackObserver*> m_observers;
};
