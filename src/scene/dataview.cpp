#include "scene/dataview.h"

#include "scene/memdc.h"

#include <algorithm>

namespace {

struct CWelcomeLine {
    int y;
    bool title;
    const char* text;
};

constexpr CWelcomeLine kWelcomePage[] = {
    {3, true, "Welcome to ZOD Arovavav !"},
    {50, false, "To begin, select a topic from the tree."},
    {70, false, "If necessary, resize window frames for best fit on your screen."},
    {100, false, "This tutorial is using examples from Edvo Tamblor's book"},
    {120, false, "The C++ Programming Language, Third Edition."},
    {150, false, "For more information, visit us on the web:"},
    {170, false, kMakerWebAddress},
};

constexpr int kWelcomeLeft = 60;
constexpr POINT kTitlePosition{25, 3};

/// Fills what of `area` lies outside `hole`, as up to four bands.
void FillAround(CDC& dc, const RECT& area, const RECT& hole, COLORREF colour) {
    const RECT inner = IntersectRect(area, hole);
    if (inner.IsEmpty()) {
        dc.FillSolidRect(area, colour);
        return;
    }
    const RECT bands[] = {
        {area.left, area.top, area.right, inner.top},
        {area.left, inner.bottom, area.right, area.bottom},
        {area.left, inner.top, inner.left, inner.bottom},
        {inner.right, inner.top, area.right, inner.bottom},
    };
    for (const RECT& band : bands)
        if (!band.IsEmpty())
            dc.FillSolidRect(band, colour);
}

} // namespace

CDataView::CDataView(CLumoDoc& doc, CCanvasWindow& window) : m_doc(doc), m_window(window) {
    m_doc.AddView(this);
}

CDataView::~CDataView() {
    m_doc.RemoveView(this);
}

void CDataView::OnInitialUpdate() {
    OnUpdate(nullptr, 0);
    StopAnimation();
    ReportPosition();
}

void CDataView::OnUpdate(CView*, long hint) {
    // A hint that answers none of the canvas's own requests is the user's doing in another
    // view (a topic chosen, a list item clicked): autoplay gives way to it.
    if (m_requesting == 0)
        m_playback.SetPlaying(false);
    // A step change waits for its first paint (painted 0) before the tick may advance.
    if (hint == HINT_STEP_CHANGED && m_playback.Animates()) {
        m_shownFrame = 1;
        m_paintedFrame = 0;
    } else {
        StopAnimation();
    }
    m_playback.RestartPause();
    m_window.Invalidate();
    ReportPosition();
}

void CDataView::OnSize() {
    StopAnimation();
    ReportPosition();
}

CCaseStep* CDataView::CurrentStep() {
    if (!m_doc.HasCurrentUseCase())
        return nullptr;
    CUseCase& useCase = m_doc.GetCurrentUseCase();
    const int s = useCase.m_currentStep;
    if (s < 0 || s >= int(useCase.m_steps.size()))
        return nullptr;
    return &useCase.m_steps[std::size_t(s)];
}

int CDataView::StepCount() {
    return m_doc.HasCurrentUseCase() ? int(m_doc.GetCurrentUseCase().m_steps.size()) : 0;
}

bool CDataView::HasNextStep() {
    return m_doc.HasCurrentUseCase() && m_doc.GetCurrentUseCase().m_currentStep + 1 < StepCount();
}

void CDataView::OnDraw(CDC& target) {
    CMemDC dc(target);
    CUseCase* useCase = m_doc.HasCurrentUseCase() ? &m_doc.GetCurrentUseCase() : nullptr;
    PaintBackground(dc, useCase);
    const CFont previousFont = dc.SelectFont(m_titleFont);
    if (!useCase) {
        DrawWelcomePage(dc);
        dc.SelectFont(previousFont);
        return;
    }
    dc.SetBkColor(useCase->m_background.m_colour);
    dc.SetCanvasColour(useCase->m_background.m_colour);
    dc.TextOut(kTitlePosition.x, kTitlePosition.y, useCase->m_title);
    // Steps are drawn in the buffer's default font.
    dc.SelectFont(previousFont);
    CCaseStep* step = CurrentStep();
    if (!step)
        return;
    if (useCase->m_background.m_bitmapId != 0)
        StopAnimation(); // a case over a background picture is never animated
    const int s = useCase->m_currentStep;
    // The first overlay of a step is laid over the base picture of the step before it; later
    // overlays are laid over what the screen already shows.
    if (m_shownFrame == 1 && s > 0)
        DrawStepFrame(dc, useCase->m_steps[std::size_t(s - 1)], 0, 0);
    DrawStepFrame(dc, *step, m_shownFrame, useCase->m_currentStep - useCase->m_previousStep);
    if (m_shownFrame != 0)
        m_paintedFrame = m_shownFrame;
}

void CDataView::PaintBackground(CDC& dc, CUseCase* useCase) {
    const RECT clip = dc.GetClipBox();
    if (!useCase) {
        dc.FillSolidRect(clip, kSystemWindowColour);
        return;
    }
    CDrawBitmap& background = useCase->m_background;
    if (background.m_bitmapId == 0) {
        dc.FillSolidRect(clip, background.m_colour);
        return;
    }
    // A picture that is hidden or cannot be loaded leaves its old rectangle unfilled, and an
    // ANDed one needs a blank page under it: the page is cleared first in this case only.
    dc.FillSolidRect(clip, dc.GetBkColor());
    // Drawing the picture gives its rectangle the picture's size; the rest is filled around.
    background.Draw(dc);
    FillAround(dc, clip, background.m_rect, background.m_colour);
}

void CDataView::DrawWelcomePage(CDC& dc) {
    for (const CWelcomeLine& line : kWelcomePage) {
        dc.SelectFont(line.title ? m_titleFont : m_bodyFont);
        dc.TextOut(kWelcomeLeft, line.y, line.text);
    }
}

void CDataView::DrawStepFrame(CDC& dc, CCaseStep& step, unsigned frame, int direction) {
    if (step.FrameCount() == 0) {
        StopAnimation();
        return;
    }
    if (frame >= unsigned(step.FrameCount())) {
        // The overlays are exhausted: the base picture is the whole truth again.
        frame = 0;
        StopAnimation();
    }
    for (const auto& object : step.m_frames[frame].m_objects) {
        // Going back, a bitmap first jumps to its path's end, so it is drawn where it stood.
        if (direction < 0)
            object->Advance(direction);
        object->Draw(dc);
        if (object->Advance(direction)) {
            m_movingObject = object.get();
            break;
        }
    }
}

void CDataView::OnTimer() {
    // Autoplay's pause counts only ticks that find the step complete, so it lasts its full
    // length after the last overlay.
    const bool wasComplete = IsIdle();
    bool repaintAll = false;
    if (m_shownFrame == m_paintedFrame) {
        ++m_shownFrame;
        CCaseStep* step = CurrentStep();
        if (step && m_shownFrame < unsigned(step->FrameCount())) {
            const RECT client = m_window.GetClientRect();
            for (const auto& object : step->m_frames[m_shownFrame].m_objects) {
                // An object outside the window produces no paint; the animation must not
                // wait for one.
                if (!Intersects(object->m_rect, client))
                    m_paintedFrame = m_shownFrame;
                m_window.InvalidateRect(object->m_rect);
            }
            m_window.UpdateWindow();
        } else {
            // The overlays repaint only their own rectangles, and a line can set pixels on
            // the far edges of its rectangle that no overlay clears again. One full paint of
            // the base picture at the end leaves the screen exactly the step's picture.
            StopAnimation();
            repaintAll = true;
        }
    }
    if (m_movingObject) {
        m_movingObject = nullptr;
        repaintAll = true;
    }
    if (repaintAll) {
        m_window.Invalidate();
        m_window.UpdateWindow();
    }
    if (wasComplete && IsIdle())
        AutoplayTick();
    ReportPosition();
}

void CDataView::AutoplayTick() {
    if (!m_playback.IsPlaying())
        return;
    if (!HasNextStep()) {
        m_playback.SetPlaying(false);
        return;
    }
    if (m_playback.PauseOver())
        Request(HINT_NEXT_STEP);
}

void CDataView::OnLButtonUp() {
    if (!m_doc.HasCurrentUseCase()) {
        m_window.ShowAboutBox();
        return;
    }
    // A click that stops autoplay does nothing else: the learner clicked to look.
    if (StopAutoplay())
        return;
    if (AcceptStepInput())
        Request(HINT_NEXT_STEP);
    ReportPosition();
}

void CDataView::OnRButtonUp() {
    if (!m_doc.HasCurrentUseCase() || StopAutoplay())
        return;
    if (AcceptStepInput())
        Request(HINT_PREV_STEP);
    ReportPosition();
}

void CDataView::OnKeyDown(UINT virtualKey) {
    if (!m_doc.HasCurrentUseCase() || StopAutoplay())
        return;
    const bool back = virtualKey == VK_LEFT || virtualKey == VK_UP;
    const bool forward = virtualKey == VK_RIGHT || virtualKey == VK_DOWN;
    if ((!back && !forward) || !AcceptStepInput())
        return;
    Request(back ? HINT_PREV_STEP : HINT_NEXT_STEP);
    ReportPosition();
}

bool CDataView::AcceptStepInput() {
    if (IsIdle())
        return true;
    if (m_playback.InputWaitsForOverlays())
        return false;
    FinishAnimation();
    return true;
}

void CDataView::Request(long hint) {
    ++m_requesting;
    m_doc.UpdateAllViews(this, hint);
    --m_requesting;
}

void CDataView::FinishAnimation() {
    if (IsIdle() && !m_movingObject)
        return;
    StopAnimation();
    m_movingObject = nullptr;
    m_window.Invalidate();
}

void CDataView::ReportPosition() {
    if (m_requesting > 0)
        return;
    CPlaybackPosition position;
    if (m_doc.HasCurrentUseCase()) {
        position.hasCase = true;
        position.stepCount = StepCount();
        position.step = m_doc.GetCurrentUseCase().m_currentStep;
        if (const CCaseStep* step = CurrentStep()) {
            position.frameCount = unsigned(std::max(step->FrameCount() - 1, 0));
            position.frame = std::min(m_shownFrame, position.frameCount);
        }
    }
    m_playback.SetPosition(position);
}

void CDataView::Play() {
    if (StepCount() == 0)
        return;
    m_playback.SetPlaying(true);
    if (IsIdle()) {
        // At the last step the request wraps around to the opening picture, and the second
        // one starts the first step.
        if (!HasNextStep())
            Request(HINT_NEXT_STEP);
        Request(HINT_NEXT_STEP);
    }
    ReportPosition();
}

void CDataView::Pause() {
    m_playback.SetPlaying(false);
}

void CDataView::TogglePlay() {
    if (m_playback.IsPlaying())
        Pause();
    else
        Play();
}

bool CDataView::StopAutoplay() {
    const bool playing = m_playback.IsPlaying();
    m_playback.SetPlaying(false);
    return playing;
}

void CDataView::StepForward() {
    if (!HasNextStep())
        return;
    FinishAnimation();
    Request(HINT_NEXT_STEP);
    ReportPosition();
}

void CDataView::StepBack() {
    if (StepCount() == 0 || m_doc.GetCurrentUseCase().m_currentStep < 0)
        return;
    FinishAnimation();
    Request(HINT_PREV_STEP);
    ReportPosition();
}

void CDataView::GoToStep(int target) {
    if (StepCount() == 0)
        return;
    CUseCase& useCase = m_doc.GetCurrentUseCase();
    target = std::clamp(target, -1, StepCount() - 1);
    FinishAnimation();
    // The code list owns the current step, so the canvas asks for one step at a time, each
    // answered at once; a request nobody answers ends the walk.
    while (useCase.m_currentStep != target) {
        const int before = useCase.m_currentStep;
        Request(target > before ? HINT_NEXT_STEP : HINT_PREV_STEP);
        if (useCase.m_currentStep == before)
            break;
    }
    // A jump shows where it lands, not the overlays on the way there.
    StopAnimation();
    m_window.Invalidate();
    ReportPosition();
}

void CDataView::SetSpeed(ESpeed speed) {
    m_playback.SetSpeed(speed);
    if (!m_playback.Animates())
        FinishAnimation();
    ReportPosition();
}
