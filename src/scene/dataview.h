#pragma once

#include "content/usecase.h"
#include "platform/dc.h"
#include "scene/playback.h"

#include <memory>
#include <vector>

class COverlayIndex;

/// The maker's web address, shown on the welcome page and in the About box.
inline constexpr const char* kMakerWebAddress = "http://www.korvel.example/";

/// The welcome page's heading, and all of its lines as one text a line each, for readers who
/// cannot see the page.
CString WelcomePageHeading();
CString WelcomePageText();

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
    /// Paints the marked region at once, through CDataView::OnDraw clipped to it, then tells
    /// the view with CDataView::OnPainted; nothing happens when nothing is marked.
    virtual void UpdateWindow() = 0;
    /// Runs the About box modally.
    virtual void ShowAboutBox() = 0;
};

/// The demo canvas without its widget: the paint of the current step through a CDC, the 100 ms
/// tick that walks a step's overlays, and the decisions on clicks and keys. Where the learner
/// is belongs to the playback it is given; the canvas sends it commands, hears its changes and
/// tells it which overlay is shown. Painting reads that state and changes nothing; the window
/// reports when a paint is done (OnPainted), and only then may the tick move on.
class CDataView : private CPlaybackObserver {
public:
    static constexpr unsigned kTimerId = 833;
    static constexpr int kTimerPeriod = 100;
    /// The key code OnKeyDown takes for a key the canvas has no use of its own for.
    static constexpr UINT kOtherKey = 0;

    /// Neither the playback nor the window is owned; both outlive the view.
    CDataView(CPlayback& playback, CCanvasWindow& window);
    ~CDataView() override;
    CDataView(const CDataView&) = delete;
    CDataView& operator=(const CDataView&) = delete;

    /// Shows the current position complete, as a full repaint at rest does.
    void OnInitialUpdate() { Rest(); }
    /// Stops autoplay and a running step: the next paint shows the complete picture.
    void Rest();
    void OnSize();
    /// Paints everything inside dc's clip box; changes nothing.
    void OnDraw(CDC& dc) const;
    /// The window painted what OnDraw drew: the shown overlay is on the screen.
    void OnPainted();
    void OnTimer();
    void OnLButtonUp();
    void OnRButtonUp();
    /// Any key stops autoplay; the arrow keys otherwise ask for a step.
    void OnKeyDown(UINT virtualKey);

    /// Starts autoplay (see CPlayback::Play).
    void Play() { m_playback.Play(); }
    /// Stops autoplay; a running step still plays to its end.
    void Pause() { m_playback.SetPlaying(false); }
    void TogglePlay();
    /// The playback bar's Next: finishes a running step at once, then asks for the next
    /// one; nothing at the last step (the bar never wraps around).
    void StepForward();
    /// The playback bar's Previous: finishes a running step at once, then asks for the one
    /// before; from the first step that is the opening picture.
    void StepBack();
    /// Moves to a step (-1: the opening picture; clamped to the case) and shows its complete
    /// picture, a running step left at once. Autoplay, if running, goes on from there.
    void GoToStep(int step) { m_playback.GoToStep(step); }
    /// At Instant a running step is finished at once.
    void SetSpeed(ESpeed speed);
    /// Stops autoplay; true when it was running.
    bool StopAutoplay();
    /// Ends a running animation: the next paint shows the step's complete picture.
    void FinishAnimation();

    /// Marks the operands of the current comparison or predicate call with its question.
    void SetHighlightComparisons(bool on);
    bool HighlightsComparisons() const { return m_highlight; }
    /// The question the canvas marks now: the current operation's while one is stood on or
    /// the step plays; null for none or with the highlight off.
    const CQuestion* ShownQuestion() const;
    /// Where the marks of a question lie: a frame around each drawn operand and, last, the
    /// box of its text near them, where it hides no label or text of the current step's
    /// picture when such a place is found; nothing when no operand is drawn.
    std::vector<RECT> QuestionRects(const CQuestion& question) const;

    /// The overlay that ends the still picture shown now (an operation stood on): a picture
    /// saved at an earlier overlay of it may stand in for the overlays before. 0 when the
    /// picture is no still picture of overlays (complete, playing, over a background picture).
    unsigned StillFrame() const;
    /// Paints the still picture of the current step at overlay `frame` (>= 1) inside dc's
    /// clip box, without the highlight: what a saved picture of that overlay holds.
    void DrawStillPicture(CDC& dc, unsigned frame) const;
    /// Over dc holding the still picture at overlay `from` (>= 1), paints inside its clip box
    /// what the overlays after it up to `to` change: then it holds the still picture at `to`,
    /// pixel for pixel. Nothing when `to` is not past `from` or not an overlay of the step.
    void DrawStillOverlays(CDC& dc, unsigned from, unsigned to) const;
    /// Paints the marks of the shown question, as OnDraw does over the picture.
    void DrawHighlight(CDC& dc) const;

    CPlayback& Playback() { return m_playback; }
    const CPlayback& Playback() const { return m_playback; }

    /// 0 when idle; k >= 1 while overlay k of the current step is being shown.
    unsigned ShownFrame() const { return m_playback.Frame(); }
    /// The overlay whose paint is done; a tick advances only when it equals the shown frame.
    unsigned PaintedFrame() const { return m_paintedFrame; }
    bool IsIdle() const { return ShownFrame() == 0; }

    const CFont& TitleFont() const { return m_titleFont; }
    const CFont& BodyFont() const { return m_bodyFont; }

private:
    void CaseChanged() override;
    void StepChanged(int previousStep) override;
    void OperationChanged() override;

    void StopAnimation();
    /// Finishes a running step, so that a click or arrow key acts on its complete picture.
    void AcceptStepInput();
    /// The picture of the current step with overlay `shownFrame` shown, without the highlight.
    void DrawPicture(CDC& dc, unsigned shownFrame) const;
    /// Clears and repaints the region of each of `overlays` (of `frame`'s step, oldest first).
    void PaintOverlays(CDC& dc, const CCaseStep& step, const std::vector<unsigned>& overlays,
                       unsigned frame, int direction) const;
    void PaintBackground(CDC& dc, const CUseCase* useCase) const;
    /// Gives dc the case's background as its text background and canvas colour, as every
    /// paint of the case's overlays needs them.
    static void UseCaseColours(CDC& dc, const CUseCase* useCase);
    /// The background and the title (or the welcome page), as every paint starts.
    void PaintUnder(CDC& dc, const CUseCase* useCase) const;
    /// The overlays 2 .. frame of the current step that show in `area` once overlay `frame`
    /// is painted, oldest first: those whose rectangles later ones do not all repaint again.
    std::vector<unsigned> OverlaysToPaint(const CCaseStep& step, unsigned frame,
                                          const RECT& area) const;
    void DrawWelcomePage(CDC& dc) const;
    /// Draws a frame of a step; going back, a walking bitmap stands at the end of its path.
    void DrawStepFrame(CDC& dc, const CCaseStep& step, unsigned frame, int direction) const;
    /// The box of a question's text near the frames around its operands (`operands`).
    RECT QuestionBox(const CQuestion& question, const RECT& operands) const;
    /// Paints the marks of the shown question over the picture.
    void DrawQuestion(CDC& dc) const;
    /// Repaints the marks of a question that went and of the one that came.
    void RepaintQuestions(const CQuestion* before, const CQuestion* after);
    /// The bitmap of the shown overlay that is still walking its path; null for none.
    const CDrawBitmap* WalkingBitmap() const;

    CPlayback& m_playback;
    CCanvasWindow& m_window;
    CFont m_titleFont{"Times New Roman", 220, 700};
    CFont m_bodyFont{"Times New Roman", 110, 0};
    unsigned m_paintedFrame = 1;
    /// How many points of its path the walking bitmap of the shown overlay has reached.
    int m_pathPoint = 0;
    /// The last paint showed a bitmap on its way: the next tick repaints everything.
    bool m_walked = false;
    /// While a tick paints its overlay: the box around the overlay's rectangles. A paint of
    /// exactly that box lays the overlay over what the screen holds.
    RECT m_overlayBox{};
    bool m_highlight = true;
    /// Which overlays of the current step still show at points along it, so that a paint
    /// far into a long step need not look at every overlay before; made on first use.
    mutable std::unique_ptr<COverlayIndex> m_overlayIndex;
};
