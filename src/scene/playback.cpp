#include "scene/playback.h"

#include <algorithm>

namespace {

struct CSpeedInfo {
    ESpeed speed;
    const char* name;
    int period;
};

constexpr CSpeedInfo kSpeedTable[] = {
    {ESpeed::Quarter, "0.25x", 400}, {ESpeed::Half, "0.5x", 200},
    {ESpeed::Normal, "1x", 100},     {ESpeed::Double, "2x", 50},
    {ESpeed::Quadruple, "4x", 25},   {ESpeed::Instant, "instant", 100},
};

const CSpeedInfo& Info(ESpeed speed) {
    return *std::find_if(std::begin(kSpeedTable), std::end(kSpeedTable),
                         [speed](const CSpeedInfo& info) { return info.speed == speed; });
}

} // namespace

std::ostream& operator<<(std::ostream& os, const CPlaybackPosition& position) {
    if (!position.hasCase)
        return os << "no case";
    return os << "step " << position.step << " of " << position.stepCount << ", frame "
              << position.frame << " of " << position.frameCount;
}

int CPlayback::TickPeriod(ESpeed speed) {
    return Info(speed).period;
}

const char* CPlayback::SpeedName(ESpeed speed) {
    return Info(speed).name;
}

std::optional<ESpeed> CPlayback::SpeedNamed(std::string_view name) {
    for (const CSpeedInfo& info : kSpeedTable)
        if (name == info.name)
            return info.speed;
    return std::nullopt;
}

void CPlayback::SetSpeed(ESpeed speed) {
    if (speed == m_speed)
        return;
    const int period = TickPeriod(m_speed);
    m_speed = speed;
    if (TickPeriod(speed) != period)
        for (CPlaybackObserver* observer : m_observers)
            observer->TimerPeriodRequested(TickPeriod(speed));
    NotifyChanged();
}

void CPlayback::SetPlaying(bool playing) {
    m_pauseTicks = 0;
    if (playing == m_playing)
        return;
    m_playing = playing;
    NotifyChanged();
}

bool CPlayback::PauseOver() {
    if (++m_pauseTicks < kPauseTicks)
        return false;
    m_pauseTicks = 0;
    return true;
}

void CPlayback::SetPosition(const CPlaybackPosition& position) {
    if (position == m_position)
        return;
    m_position = position;
    NotifyChanged();
}

void CPlayback::AddObserver(CPlaybackObserver* observer) {
    m_observers.push_back(observer);
}

void CPlayback::RemoveObserver(CPlaybackObserver* observer) {
    std::erase(m_observers, observer);
}

void CPlayback::NotifyChanged() {
    for (CPlaybackObserver* observer : m_observers)
        observer->PlaybackChanged();
}
