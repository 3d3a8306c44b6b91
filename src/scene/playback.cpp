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
static_assert(std::size(kSpeedTable) == std::size(kSpeeds), "one row per speed");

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

const CCaseStep* CPlayback::CurrentStep() const {
    if (m_step < 0 || m_step >= StepCount())
        return nullptr;
    return &m_case->m_steps[std::size_t(m_step)];
}

CPlaybackPosition CPlayback::Position() const {
    CPlaybackPosition position;
    if (!m_case)
        return position;
    position.hasCase = true;
    position.stepCount = StepCount();
    position.step = m_step;
    if (const CCaseStep* step = CurrentStep()) {
        position.frameCount = unsigned(std::max(step->FrameCount() - 1, 0));
        position.frame = std::min(m_frame, position.frameCount);
    }
    return position;
}

void CPlayback::ChooseCase(const CUseCase* useCase) {
    m_case = useCase;
    m_step = -1;
    m_previousStep = -1;
    m_frame = 0;
    m_pauseTicks = 0;
    const bool wasPlaying = std::exchange(m_playing, false);
    Notify([](CPlaybackObserver& observer) { observer.CaseChanged(); });
    if (wasPlaying)
        Notify([](CPlaybackObserver& observer) { observer.PlayingChanged(); });
}

void CPlayback::MoveTo(int step, int previous, unsigned frame) {
    m_previousStep = previous;
    m_step = step;
    m_frame = step < 0 ? 0 : frame;
    m_pauseTicks = 0;
    Notify([previous](CPlaybackObserver& observer) { observer.StepChanged(previous); });
}

void CPlayback::Next() {
    const int count = StepCount();
    if (count == 0)
        return;
    // A one-step case has nowhere to go: it plays its only step once more.
    if (m_step < 0 || count < 2) {
        MoveTo(0, m_step, EntryFrame());
        return;
    }
    if (m_step + 1 < count) {
        MoveTo(m_step + 1, m_step, EntryFrame());
        return;
    }
    // Past the last step the case is back at its opening picture; the next request starts
    // again at step 0.
    MoveTo(-1, -1, 0);
}

void CPlayback::Previous() {
    if (m_step < 0 || StepCount() == 0)
        return;
    if (m_step >= 1) {
        MoveTo(m_step - 1, m_step, EntryFrame());
        return;
    }
    MoveTo(-1, -1, 0);
}

void CPlayback::ChooseStep(int step) {
    if (step < 0 || step >= StepCount())
        return;
    SetPlaying(false);
    MoveTo(step, m_step, EntryFrame());
}

void CPlayback::EnterStep(int step) {
    if (StepCount() == 0)
        return;
    step = std::clamp(step, -1, StepCount() - 1);
    MoveTo(step, step - 1, EntryFrame());
}

void CPlayback::GoToStep(int step) {
    if (StepCount() == 0)
        return;
    // A jump shows where it lands, not the overlays on the way there.
    MoveTo(std::clamp(step, -1, StepCount() - 1), m_step, 0);
}

void CPlayback::SetFrame(unsigned frame) {
    const CPlaybackPosition before = Position();
    m_frame = frame;
    if (Position() != before)
        Notify([](CPlaybackObserver& observer) { observer.FrameChanged(); });
}

void CPlayback::Play() {
    if (StepCount() == 0)
        return;
    SetPlaying(true);
    if (m_frame != 0)
        return;
    if (HasNextStep())
        Next();
    else
        MoveTo(0, -1, EntryFrame());
}

void CPlayback::AutoplayTick() {
    if (!m_playing)
        return;
    if (!HasNextStep()) {
        SetPlaying(false);
        return;
    }
    if (PauseOver())
        Next();
}

void CPlayback::SetSpeed(ESpeed speed) {
    if (speed == m_speed)
        return;
    m_speed = speed;
    Notify([](CPlaybackObserver& observer) { observer.SpeedChanged(); });
}

void CPlayback::SetPlaying(bool playing) {
    m_pauseTicks = 0;
    if (playing == m_playing)
        return;
    m_playing = playing;
    Notify([](CPlaybackObserver& observer) { observer.PlayingChanged(); });
}

bool CPlayback::PauseOver() {
    if (++m_pauseTicks < kPauseTicks)
        return false;
    m_pauseTicks = 0;
    return true;
}

void CPlayback::AddObserver(CPlaybackObserver* observer) {
    m_observers.push_back(observer);
}

void CPlayback::RemoveObserver(CPlaybackObserver* observer) {
    std::erase(m_observers, observer);
}
