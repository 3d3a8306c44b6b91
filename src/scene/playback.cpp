/*
 * Moves playback of one use case through its steps and, inside a step, through its told
 * operations: the events before any trailing StepEnd events. Position is held in m_step (-1 for
 * the opening picture), m_frame and m_operation (-1 when the step plays by frames). Step changes
 * go through MoveTo, and operation positions go through StandOn. Forward moves first ask
 * HoldsBefore, which stops playing, places playback on the hold and notifies HoldReached.
 * CTimelineMap flattens the steps into a slider range, with only the current step expanded into
 * its operations. AutoplayTick calls Next each time PauseOver has counted kPauseTicks ticks.
 */
#include "scene/playback.h"

#include <algorithm>

namespace {

struct CSpeedInfo {
    ESpeed speed;
    const char* name;
    // The value TickPeriod returns: it halves each time the speed doubles, and Instant reuses
    // Normal's 100.
    int period;
};

constexpr CSpeedInfo kSpeedTable[] = {
    {ESpeed::Quarter, "0.25x", 400}, {ESpeed::Half, "0.5x", 200},
    {ESpeed::Normal, "1x", 100},     {ESpeed::Double, "2x", 50},
    {ESpeed::Quadruple, "4x", 25},   {ESpeed::Instant, "instant", 100},
};
// Keeps kSpeedTable and kSpeeds the same length.
static_assert(std::size(kSpeedTable) == std::size(kSpeeds), "one row per speed");

const CSpeedInfo& Info(ESpeed speed) {
    return *std::find_if(std::begin(kSpeedTable), std::end(kSpeedTable),
                         [speed](const CSpeedInfo& info) { return info.speed == speed; });
}

} // namespace

std::ostream& operator<<(std::ostream& os, const CPlaybackPosition& position) {
    if (!position.hasCase)
        return os << "no case";
    os << "step " << position.step << " of " << position.stepCount << ", frame " << position.frame
       << " of " << position.frameCount;
    // The operation part appears only while playback stands on an operation.
    if (position.operation >= 0)
        os << ", operation " << position.operation << " of " << position.operationCount;
    return os;
}

// Value 0 is the opening picture, and step s is s + 1 until the expanded step opens its
// operations. With expandedStep 2 and operationCount 3: step 1 gives 2; step 2 at operation 0
// gives 3 and at operation 2 gives 5 (operation 7 is capped to 5); step 2 at -1 gives 6; step 3
// gives 7.
int CTimelineMap::ValueOf(int step, int operation) const {
    if (step < 0)
        return 0;
    if (expandedStep < 0 || step < expandedStep)
        return step + 1;
    if (step == expandedStep && operation >= 0)
        return step + 1 + std::min(operation, std::max(operationCount - 1, 0));
    return step + 1 + operationCount;
}

// This is the inverse of ValueOf. With the same map: 3 gives {2, 0}, 5 gives {2, 2}, 6 gives {2,
// -1} (the complete picture) and 7 gives {3, -1}.
std::pair<int, int> CTimelineMap::PositionAt(int value) const {
    value = std::clamp(value, 0, Length());
    if (value == 0)
        return {-1, -1};
    if (expandedStep < 0 || value <= expandedStep)
        return {value - 1, -1};
    if (value <= expandedStep + operationCount)
        return {expandedStep, value - expandedStep - 1};
    return {value - 1 - operationCount, -1};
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
        // Reports one less than the step's frame count, never below 0: 5 frames give 4, and
        // m_frame is capped to that value.
        position.frameCount = unsigned(std::max(step->FrameCount() - 1, 0));
        position.frame = std::min(m_frame, position.frameCount);
        position.operation = m_operation;
        position.operationCount = OperationCount();
    }
    return position;
}

int CPlayback::OperationCount() const {
    const CCaseStep* step = CurrentStep();
    return step ? OperationsOf(*step) : 0;
}

int CPlayback::OperationsOf(const CCaseStep& step) {
    // What the whole step meant is told after its operations, on its complete picture.
    int count = int(step.m_events.size());
    // Only trailing StepEnd events are dropped: kinds Op, Op, StepEnd give 2, while a StepEnd
    // earlier in the list still counts.
    while (count > 0 && step.m_events[std::size_t(count - 1)].m_kind == EEventKind::StepEnd)
        --count;
    return count;
}

unsigned CPlayback::OperationFrame(int operation) const {
    const CCaseStep* step = CurrentStep();
    if (!step || operation < 0 || operation >= OperationCount())
        return 0;
    const int frame = step->m_events[std::size_t(operation)].m_frame;
    // A sentence that no overlay followed is seen on the complete picture.
    if (frame >= step->FrameCount())
        return 0;
    // Frame 0 is lifted to overlay 1, because 0 means the complete picture.
    return unsigned(std::max(frame, 1));
}

int CPlayback::ReachedOperation() const {
    const CCaseStep* step = CurrentStep();
    if (!step)
        return -1;
    // Standing on an operation reaches it. A running step reaches the last sentence shown by its
    // frame, capped to the operation count. The complete picture reaches the last operation. The
    // result is -1 when there are no operations.
    if (m_operation >= 0)
        return m_operation;
    if (m_frame != 0)
        return std::min(step->SentencesShown(int(m_frame)), OperationCount()) - 1;
    return OperationCount() - 1;
}

CTimelineMap CPlayback::TimelineMap() const {
    // Only the current step is expanded; at the opening picture no step is.
    return {StepCount(), m_step, m_step >= 0 ? OperationCount() : 0};
}

bool CPlayback::IsPastHold(int step, int operation, unsigned frame) const {
    // Nothing is past when there is no hold, when the position is before the held step, or when
    // the hold lies beyond the case.
    if (!m_hold || step < m_hold->step || m_hold->step >= StepCount())
        return false;
    // Reaching a later step, or the held step itself when the hold is on a whole step, is past.
    if (step > m_hold->step || m_hold->operation < 0)
        return true;
    // Standing on an operation is past only beyond the held one.
    if (operation >= 0)
        return operation > m_hold->operation;
    const CCaseStep& held = m_case->m_steps[std::size_t(step)];
    // A hold on an operation the step does not have never stops a running step.
    if (m_hold->operation >= OperationsOf(held))
        return false;
    const int stop = held.m_events[std::size_t(m_hold->operation)].m_frame;
    // A running step is past once it paints an overlay after the one the hold stands on.
    return frame == 0 || int(frame) > std::max(stop, 1);
}

bool CPlayback::HoldsBefore(int step, int operation, unsigned frame) {
    // Stops only when moving past the hold from a position not already past it, so once past,
    // later moves go on freely.
    if (!m_case || !IsPastHold(step, operation, frame) ||
        IsPastHold(m_step, m_operation, m_step < 0 ? 0 : m_frame))
        return false;
    // Decided before SetPlaying(false) clears m_playing.
    const EHeldFrom from = m_playing     ? EHeldFrom::Autoplay
                           : IsRunning() ? EHeldFrom::RunningStep
                                         : EHeldFrom::Stepping;
    SetPlaying(false);
    // A whole-step hold stands on the complete picture of the step before, or on the opening
    // picture when the hold is on step 0.
    if (m_hold->operation < 0)
        StandOn(m_hold->step - 1, -1);
    else
        StandOn(m_hold->step, m_hold->operation);
    Notify([from](CPlaybackObserver& observer) { observer.HoldReached(from); });
    return true;
}

void CPlayback::StandOn(int step, int operation) {
    // On a step change, the new m_step must be set before OperationFrame reads CurrentStep.
    if (step != m_step) {
        const int previous = m_step;
        m_previousStep = previous;
        m_step = step;
        // The opening picture never stands on an operation.
        m_operation = step < 0 ? -1 : operation;
        m_frame = OperationFrame(m_operation);
        m_pauseTicks = 0;
        Notify([previous](CPlaybackObserver& observer) { observer.StepChanged(previous); });
        return;
    }
    const CPlaybackPosition before = Position();
    m_operation = operation;
    m_frame = OperationFrame(operation);
    // Within a step, observers hear only of a real change of position.
    if (Position() != before)
        Notify([](CPlaybackObserver& observer) { observer.OperationChanged(); });
}

void CPlayback::GoToOperation(int operation) {
    const int count = OperationCount();
    if (count == 0)
        return;
    SetPlaying(false);
    StandOn(m_step, std::clamp(operation, 0, count - 1));
}

// Scans from `from` in `direction` for the first operation told at the current detail; the result
// is -1 when there is none, including when `from` is out of range.
int CPlayback::ToldOperation(const CCaseStep& step, int from, int direction) const {
    const int count = OperationsOf(step);
    for (int operation = from; operation >= 0 && operation < count; operation += direction)
        if (IsToldAt(step.m_events[std::size_t(operation)].m_sentence, m_detail))
            return operation;
    return -1;
}

void CPlayback::NextOperation() {
    if (StepCount() == 0)
        return;
    if (m_step >= 0) {
        // Starts one past what was reached, so a running step moves on from its newest shown
        // sentence.
        const int next = ToldOperation(*CurrentStep(), ReachedOperation() + 1, 1);
        if (next >= 0) {
            if (HoldsBefore(m_step, next, OperationFrame(next)))
                return;
            SetPlaying(false);
            StandOn(m_step, next);
            return;
        }
    }
    if (m_step + 1 >= StepCount())
        return;
    const int step = m_step + 1;
    // May be -1 when the next step tells nothing, and StandOn then shows its complete picture.
    const int operation = ToldOperation(m_case->m_steps[std::size_t(step)], 0, 1);
    if (HoldsBefore(step, operation, 0))
        return;
    SetPlaying(false);
    StandOn(step, operation);
}

void CPlayback::PreviousOperation() {
    if (m_step < 0 || StepCount() == 0)
        return;
    SetPlaying(false);
    // A complete step lies after its last operation; a running one has just reached its newest.
    int from = ReachedOperation();
    // On an operation the search starts just before it; otherwise the reached operation itself is
    // the target, such as the last of 3 (index 2) on a complete picture.
    if (m_operation >= 0)
        --from;
    if (const int target = ToldOperation(*CurrentStep(), from, -1); target >= 0) {
        StandOn(m_step, target);
        return;
    }
    // Backward moves never consult the hold.
    const int step = m_step - 1;
    if (step < 0) {
        StandOn(-1, -1);
        return;
    }
    const CCaseStep& before = m_case->m_steps[std::size_t(step)];
    // Lands on the last told operation of the step before, or on its complete picture when there
    // is none.
    StandOn(step, ToldOperation(before, OperationsOf(before) - 1, -1));
}

void CPlayback::GoToTimeline(const CTimelineMap& map, int value) {
    const auto [step, operation] = map.PositionAt(value);
    // A whole-step value jumps without stopping autoplay; an operation value stops it.
    if (operation < 0) {
        GoToStep(step);
        return;
    }
    SetPlaying(false);
    StandOn(std::clamp(step, 0, StepCount() - 1), operation);
}

void CPlayback::ChooseCase(const CUseCase* useCase) {
    m_case = useCase;
    // A hold belongs to the case it was set for.
    m_hold.reset();
    m_step = -1;
    m_previousStep = -1;
    m_frame = 0;
    m_operation = -1;
    m_pauseTicks = 0;
    const bool wasPlaying = std::exchange(m_playing, false);
    Notify([](CPlaybackObserver& observer) { observer.CaseChanged(); });
    if (wasPlaying)
        Notify([](CPlaybackObserver& observer) { observer.PlayingChanged(); });
}

void CPlayback::MoveTo(int step, int previous, unsigned frame) {
    m_previousStep = previous;
    m_step = step;
    // The opening picture always has frame 0.
    m_frame = step < 0 ? 0 : frame;
    m_operation = -1;
    m_pauseTicks = 0;
    Notify([previous](CPlaybackObserver& observer) { observer.StepChanged(previous); });
}

void CPlayback::Next() {
    const int count = StepCount();
    if (count == 0)
        return;
    // The step Next would reach, used for the hold check: -1 past the last step of a multi-step
    // case, 0 for a one-step case.
    const int next = m_step + 1 < count ? m_step + 1 : (count < 2 ? 0 : -1);
    if (HoldsBefore(next, -1, EntryFrame()))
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
    // Going back shows where it lands at once: the step before was already seen playing.
    if (m_step >= 1) {
        // Frame 0 shows the complete picture.
        MoveTo(m_step - 1, m_step, 0);
        return;
    }
    MoveTo(-1, -1, 0);
}

void CPlayback::ChooseStep(int step) {
    // An out-of-range step is ignored; a chosen step stops play but skips the hold check.
    if (step < 0 || step >= StepCount())
        return;
    SetPlaying(false);
    MoveTo(step, m_step, EntryFrame());
}

void CPlayback::EnterStep(int step) {
    if (StepCount() == 0)
        return;
    // Clamped to the range -1 through the last step; the previous step is recorded as the one
    // before the target, not the current one.
    step = std::clamp(step, -1, StepCount() - 1);
    if (HoldsBefore(step, -1, EntryFrame()))
        return;
    MoveTo(step, step - 1, EntryFrame());
}

void CPlayback::GoToStep(int step) {
    if (StepCount() == 0)
        return;
    // A jump shows where it lands, not the overlays on the way there.
    MoveTo(std::clamp(step, -1, StepCount() - 1), m_step, 0);
}

void CPlayback::SetFrame(unsigned frame) {
    // At the opening picture no hold is checked.
    if (m_step >= 0 && HoldsBefore(m_step, -1, frame))
        return;
    const CPlaybackPosition before = Position();
    m_frame = frame;
    // Setting a frame leaves operation mode.
    m_operation = -1;
    if (Position() != before)
        Notify([](CPlaybackObserver& observer) { observer.FrameChanged(); });
}

void CPlayback::Play() {
    if (StepCount() == 0)
        return;
    SetPlaying(true);
    // From an operation stood on, the step plays on from its overlay.
    if (m_operation >= 0) {
        m_operation = -1;
        Notify([](CPlaybackObserver& observer) { observer.OperationChanged(); });
    }
    // A step in mid-play keeps playing from its frame.
    if (m_frame != 0)
        return;
    // Otherwise playback advances, or restarts at step 0 when HasNextStep is false, unless a hold
    // stops before step 0.
    if (HasNextStep())
        Next();
    else if (!HoldsBefore(0, -1, EntryFrame()))
        MoveTo(0, -1, EntryFrame());
}

void CPlayback::AutoplayTick() {
    if (!m_playing)
        return;
    // Play stops once HasNextStep turns false.
    if (!HasNextStep()) {
        SetPlaying(false);
        return;
    }
    // Advances only every kPauseTicks ticks.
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
    // The pause is reset even when nothing changes, so any call restarts the wait.
    m_pauseTicks = 0;
    if (playing == m_playing)
        return;
    m_playing = playing;
    Notify([](CPlaybackObserver& observer) { observer.PlayingChanged(); });
}

bool CPlayback::PauseOver() {
    // Returns true on the kPauseTicks-th call since the last reset, then starts counting again.
    if (++m_pauseTicks < kPauseTicks)
        return false;
    m_pauseTicks = 0;
    return true;
}

void CPlayback::AddObserver(CPlaybackObserver* observer) {
    // Duplicates are not checked.
    m_observers.push_back(observer);
}

void CPlayback::RemoveObserver(CPlaybackObserver* observer) {
    // std::erase removes every copy of the pointer.
    std::erase(m_observers, observer);
}
