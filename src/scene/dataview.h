#pragma once

#include "content/lumodoc.h"
#include "platform/dc.h"
#include "platform/document.h"
#include "scene/playback.h"

/// The maker's web address, shown on the welcome page and in the About box.
inline constexpr const char* kMakerWebAddress = "http://www.korvel.example/";

/// Virtual key codes of the arrow keys, as the canvas's key handler takes them.
constexpr UINT VK_LEFT = 37;
constexpr UINT VK_UP = 38;
constexpr UINT VK_RIGHT = 39;
constexpr UINT VK_DOWN = 40;

/// What the canvas needs of the window that shows it. The widget implements it; tests fake it.
class CCanvasWindow {
public:
    virtual ~CCanvasWindow() = default;
    virtual RECT GetClientRect() const = 0;
    /// Adds a rectangle to the region the next paint covers; its background is cleared then.
    virtual void InvalidateRect(const RECT& rect) = 0;
    /// Marks the whole client area for the next paint.
    virtual void Invalidate() = 0;
    /// Paints the marked region at once, through CDataView::OnDraw clipped to it; nothing
    /// happens when nothing is marked.
    virtual void UpdateWindow() = 0;
    /// Runs the About box modally.
    virtual void ShowAboutBox() = 0;
};

/// The demo canvas without its widget: the frame bookkeeping of the animation, the paint of
/// the current step through a CDC, the 100 ms tick, the decisions on clicks and keys, and the
/// playback commands (autoplay, speed, jumps). It is a view of the document: it hears the
/// hints the other views broadcast and sends HINT_NEXT_STEP and HINT_PREV_STEP itself; the
/// code list alone moves the current step. It registers with the document for its lifetime.
class CDataView : public CView {
public:
    static constexpr unsigned kTimerId = 833;
    static constexpr int kTimerPeriod = 100;
    /// The key code OnKeyDown takes for a key the canvas has no use of its own for.
    static constexpr UINT kOtherKey = 0;

    CDataView(CLumoDoc& doc, CCanvasWindow& window);
    ~CDataView() override;
    CDataView(const CDataView&) = delete;
    CDataView& operator=(const CDataView&) = delete;

    void OnInitialUpdate();
    void OnUpdate(CView* sender, long hint) override;
    void OnSize();
    /// Paints everything inside dc's clip box.
    void OnDraw(CDC& dc);
    void OnTimer();
    void OnLButtonUp();
    void OnRButtonUp();
    /// Any key stops autoplay; the arrow keys otherwise ask for a step.
    void OnKeyDown(UINT virtualKey);

    /// Starts autoplay: a running step plays on; from a complete step or the opening picture
    /// the next step starts at once, and from the last step the case starts again at its
    /// first. Nothing without a case.
    void Play();
    /// Stops autoplay; a running step still plays to its end.
    void Pause();
    void TogglePlay();
    /// The playback bar's Next: finishes a running step at once, then asks for the next
    /// one; nothing at the last step (the bar never wraps around).
    void StepForward();
    /// The playback bar's Previous: finishes a running step at once, then asks for the one
    /// before; from the first step that is the opening picture.
    void StepBack();
    /// Finishes a running step at once, moves to a step (-1: the opening picture; clamped to
    /// the case) and shows its complete picture. Autoplay, if running, goes on from there.
    void GoToStep(int step);
    /// At Instant a running step is finished at once.
    void SetSpeed(ESpeed speed);
    /// Stops autoplay; true when it was running.
    bool StopAutoplay();

    CPlayback& Playback() { return m_playback; }
    const CPlayback& Playback() const { return m_playback; }

    /// 0 when idle; k >= 1 while overlay k of the current step is being shown.
    unsigned ShownFrame() const { return m_shownFrame; }
    /// The overlay whose paint is done; a tick advances only when it equals the shown frame.
    unsigned PaintedFrame() const { return m_paintedFrame; }
    bool IsIdle() const { return m_shownFrame == 0; }

    const CFont& TitleFont() const { return m_titleFont; }
    const CFont& BodyFont() const { return m_bodyFont; }

private:
    void StopAnimation() {
        m_shownFrame = 0;
        m_paintedFrame = 1;
    }
    /// The current case's current step; null when there is no case or it stands before step 0.
    CCaseStep* CurrentStep();
    int StepCount();
    bool HasNextStep();
    /// Broadcasts a request of this view's own, which must not stop autoplay.
    void Request(long hint);
    /// Ends a running animation: the next paint shows the step's complete picture.
    void FinishAnimation();
    /// Tells the playback where the canvas stands, once the outermost operation is done.
    void ReportPosition();
    /// What autoplay does on a tick while the shown step is complete.
    void AutoplayTick();
    /// Whether a click or arrow key may ask for a step now; a running step is finished first
    /// where the speed lets input interrupt it.
    bool AcceptStepInput();
    void PaintBackground(CDC& dc, CUseCase* useCase);
    void DrawWelcomePage(CDC& dc);
    void DrawStepFrame(CDC& dc, CCaseStep& step, unsigned frame, int direction);

    CLumoDoc& m_doc;
    CCanvasWindow& m_window;
    /// Only compared with null: it says that the next tick must repaint everything.
    const CDrawObject* m_movingObject = nullptr;
    CFont m_titleFont{"Times New Roman", 220, 700};
    CFont m_bodyFont{"Times New Roman", 110, 0};
    unsigned m_shownFrame = 0;
    unsigned m_paintedFrame = 1;
    CPlayback m_playback;
    /// Depth of this view's own broadcasts; hints heard meanwhile are answers to them.
    int m_requesting = 0;
};
