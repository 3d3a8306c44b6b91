#pragma once

#include "content/usecase.h"

#include <optional>
#include <ostream>
#include <string_view>
#include <utility>
#include <vector>

/// How fast the canvas plays a step's overlays; Normal is the 100 ms tick, Instant shows each
/// step's complete picture at once. The window, the settings and the command line share it.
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
    /// The operation (sentence) of the step the learner stands on, from 0; -1 for none.
    int operation = -1;
    /// The operations of the current step, one for each sentence of an operation.
    int operationCount = 0;

    bool operator==(const CPlaybackPosition&) const = default;
};

std::ostream& operator<<(std::ostream& os, const CPlaybackPosition& position);

/// Where predict mode waits for an answer: playing on or stepping forward never shows step
/// `step` past operation `operation`, nor anything drawn after it; with `operation` -1 they
/// never enter the step and wait on the step before, complete.
struct CPlaybackHold {
    int step = 0;
    int operation = -1;

    bool operator==(const CPlaybackHold&) const = default;
};

/// How the learner was moving when a hold stopped them: stepping (by step or operation), a
/// step playing its overlays, or autoplay.
enum class EHeldFrom { Stepping, RunningStep, Autoplay };

/// Hears where the learner is. Each call comes once the change is complete, so the playback
/// already holds the new state; an observer never answers with a command of its own.
class CPlaybackObserver {
public:
    virtual ~CPlaybackObserver() = default;
    /// Another case was chosen (or none); it stands at its opening picture.
    virtual void CaseChanged() {}
    /// The current step changed, or the same step was chosen again to be played once more.
    virtual void StepChanged(int /*previousStep*/) {}
    /// The overlay shown within the current step moved (0: the step's picture is complete).
    virtual void FrameChanged() {}
    /// Autoplay started or stopped.
    virtual void PlayingChanged() {}
    /// The speed changed, and with it perhaps the tick period.
    virtual void SpeedChanged() {}
    /// The learner moved to another operation of the current step, or off every operation.
    virtual void OperationChanged() {}
    /// Playing on or stepping forward came to the hold and stands there, autoplay stopped;
    /// told after the change of position (if any), also when the learner already stood there.
    virtual void HoldReached(EHeldFrom /*from*/) {}
};

/// Where the timeline's positions fall: the opening picture (0), each step complete, and the
/// operations of one step (the expanded one) just before its complete picture. A plain value
/// so that a dragged timeline can keep its map until it is let go.
struct CTimelineMap {
    int stepCount = 0;
    /// The step whose operations have positions of their own; -1 for none.
    int expandedStep = -1;
    int operationCount = 0;

    /// The highest position.
    int Length() const { return stepCount + operationCount; }
    /// The position of step `step` complete (-1: the opening picture) or, with `operation` >=
    /// 0, of that operation of the expanded step.
    int ValueOf(int step, int operation = -1) const;
    /// The step and operation (-1: complete) at `value`, clamped to the timeline.
    std::pair<int, int> PositionAt(int value) const;

    bool operator==(const CTimelineMap&) const = default;
};

/// Where the learner is, in one place: the current case, its step and the overlay shown,
/// autoplay and the speed. The tree, the canvas, the code list, the playback bar and the
/// narration send it commands and hear its notifications; none of them keeps a copy. It knows
/// no widget and no document: the case is handed to it, and it does not own the case.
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

    CPlayback() = default;
    /// A playback standing at the opening picture of `useCase`, which must outlive it.
    explicit CPlayback(const CUseCase& useCase) : m_case(&useCase) {}
    CPlayback(const CPlayback&) = delete;
    CPlayback& operator=(const CPlayback&) = delete;

    // Where the learner is.
    /// The current case; null before a case is chosen.
    const CUseCase* Case() const { return m_case; }
    int StepCount() const { return m_case ? int(m_case->m_steps.size()) : 0; }
    /// The current step, -1 for the opening picture.
    int Step() const { return m_step; }
    /// The step shown before the current one: with it the canvas knows the direction.
    int PreviousStep() const { return m_previousStep; }
    /// The current step of the case; null at the opening picture or without a case.
    const CCaseStep* CurrentStep() const;
    /// The overlay the canvas shows, from 1; 0 while the step's picture is complete.
    unsigned Frame() const { return m_frame; }
    bool HasNextStep() const { return m_step + 1 < StepCount(); }
    /// The position as the controls show it: the frame within the step's overlays.
    CPlaybackPosition Position() const;
    /// The operation of the current step the learner stands on; -1 while none is.
    int Operation() const { return m_operation; }
    /// The operations of the current step (its sentences but the closing ones that tell what
    /// the whole step meant); 0 without a step.
    int OperationCount() const;
    /// The operations of a step: the first sentences, up to those that close the step.
    static int OperationsOf(const CCaseStep& step);
    /// The frame operation `operation` of the current step is seen at: its first overlay
    /// painted after it, or 0 (the complete picture) when none followed it.
    unsigned OperationFrame(int operation) const;
    /// The sentence the canvas has reached: the operation stood on, the newest one shown while
    /// the step plays, the last one of a complete step; -1 for none.
    int ReachedOperation() const;
    /// True while the canvas walks a step's overlays by itself (not standing still on one).
    bool IsRunning() const { return m_frame != 0 && m_operation < 0; }
    /// The timeline as it is now: the current step's operations expanded.
    CTimelineMap TimelineMap() const;

    // Commands. Each tells the observers once it is done, and only what changed.
    /// Makes `useCase` current (null: none) at its opening picture, with autoplay stopped.
    void ChooseCase(const CUseCase* useCase);
    /// The next step with its overlays; past the last one the case returns to its opening
    /// picture, and a case of one step plays that step again. Nothing without steps.
    void Next();
    /// The step before, complete at once; from the first one the case returns to its opening
    /// picture. Nothing at the opening picture.
    void Previous();
    /// The user chose step `step` in the code list: it plays (again, if it is the current
    /// one) and autoplay stops. Nothing for an index outside the case.
    void ChooseStep(int step);
    /// Goes into `step` (-1 .. StepCount() - 1) from the step before it, with its overlays.
    void EnterStep(int step);
    /// Shows step `step` complete (-1: the opening picture; clamped to the case). Autoplay,
    /// if running, goes on from there.
    void GoToStep(int step);
    /// The canvas moved to another overlay of the current step (0: the step is complete);
    /// standing on an operation ends.
    void SetFrame(unsigned frame);
    /// Stands on operation `operation` of the current step (clamped to its operations), its
    /// picture still; autoplay stops. Nothing without operations.
    void GoToOperation(int operation);
    /// The operation after the one reached, into the next step (its first operation, or its
    /// complete picture when it has none) past the last; autoplay stops. Nothing at the end.
    void NextOperation();
    /// The operation before the one reached, into the step before (its last operation, or
    /// its complete picture) before the first; the opening picture before step 0.
    void PreviousOperation();
    /// Next and Previous Operation stand only on what the narration tells at `detail`: at
    /// Essentials they pass over the iterator copies and moves the learner is not told of.
    /// Everything until set; going to an operation by number or timeline is not filtered.
    void SetNarrationDetail(ENarrationDetail detail) { m_detail = detail; }
    ENarrationDetail NarrationDetail() const { return m_detail; }
    /// Goes to a timeline position of `map` (see CTimelineMap); a step lands complete.
    void GoToTimeline(const CTimelineMap& map, int value);
    /// Starts autoplay: from a complete step or the opening picture the next step starts at
    /// once, and from the last step the case starts again at its first; a running step plays
    /// on. Nothing without steps.
    void Play();
    /// What autoplay does on a tick that finds the shown step complete: after the pause the
    /// next step; at the last step autoplay ends.
    void AutoplayTick();

    // Autoplay and speed.
    ESpeed Speed() const { return m_speed; }
    void SetSpeed(ESpeed speed);
    int TimerPeriod() const { return TickPeriod(m_speed); }
    /// False at Instant: steps show their complete picture without overlays.
    bool Animates() const { return m_speed != ESpeed::Instant; }

    bool IsPlaying() const { return m_playing; }
    /// Starts or stops autoplay; either way the pause starts again from nothing.
    void SetPlaying(bool playing);
    /// One tick spent on a complete step while playing; true when the pause is over, which
    /// also starts the next pause.
    bool PauseOver();

    /// Sets where playing on and stepping forward must wait (none: nowhere). Jumps (to a step,
    /// an operation, a timeline position, back) pass it freely. Changes no position.
    void SetHold(std::optional<CPlaybackHold> hold) { m_hold = hold; }
    const std::optional<CPlaybackHold>& Hold() const { return m_hold; }

    /// Not owned; an observer removes itself before it goes away, and never while it hears
    /// from the playback.
    void AddObserver(CPlaybackObserver* observer);
    void RemoveObserver(CPlaybackObserver* observer);

private:
    /// The first operation of `step` from `from` on, going by `direction` (1 or -1), that the
    /// narration tells at the chosen detail; -1 when there is none.
    int ToldOperation(const CCaseStep& step, int from, int direction) const;
    /// True when the canvas at this position shows what the hold keeps back.
    bool IsPastHold(int step, int operation, unsigned frame) const;
    /// Stops at the hold instead of going to the position given, when the learner stands
    /// before it now; true when it did.
    bool HoldsBefore(int step, int operation, unsigned frame);
    /// Moves to `step`, coming from `previous`, showing `frame`, and tells the observers.
    void MoveTo(int step, int previous, unsigned frame);
    /// Stands on `operation` of `step` (-1: the step complete), telling what changed.
    void StandOn(int step, int operation);
    /// The frame a step entered with its overlays starts at.
    unsigned EntryFrame() const { return Animates() ? 1 : 0; }
    template <typename Call> void Notify(Call call) {
        for (CPlaybackObserver* observer : std::vector<CPlaybackObserver*>(m_observers))
            call(*observer);
    }

    const CUseCase* m_case = nullptr;
    int m_step = -1;
    int m_previousStep = -1;
    unsigned m_frame = 0;
    int m_operation = -1;
    ENarrationDetail m_detail = ENarrationDetail::Everything;
    ESpeed m_speed = ESpeed::Normal;
    bool m_playing = false;
    int m_pauseTicks = 0;
    std::optional<CPlaybackHold> m_hold;
    std::vector<CPlaybackObserver*> m_observers;
};
