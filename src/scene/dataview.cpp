#include "scene/dataview.h"

#include "scene/memdc.h"
#include "scene/pictureextent.h"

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

CDataView::CDataView(CPlayback& playback, CCanvasWindow& window)
    : m_playback(playback), m_window(window) {
    m_playback.AddObserver(this);
}

CDataView::~CDataView() {
    m_playback.RemoveObserver(this);
}

void CDataView::Rest() {
    StopAutoplay();
    StopAnimation();
    m_window.Invalidate();
}

void CDataView::CaseChanged() {
    StopAnimation();
    m_walked = false;
    m_window.Invalidate();
}

void CDataView::StepChanged(int) {
    // A step entered with its overlays waits for its first paint (painted 0) before the tick
    // may advance; a jump lands complete.
    m_paintedFrame = IsIdle() ? 1 : 0;
    m_pathPoint = 0;
    m_walked = false;
    m_window.Invalidate();
}

void CDataView::OnSize() {
    StopAnimation();
}

void CDataView::StopAnimation() {
    m_paintedFrame = 1;
    m_playback.SetFrame(0);
}

void CDataView::OnDraw(CDC& target) const {
    CMemDC dc(target);
    const CUseCase* useCase = m_playback.Case();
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
    const CCaseStep* step = m_playback.CurrentStep();
    if (!step)
        return;
    // A case over a background picture is never animated: it shows its whole picture.
    const unsigned frame = useCase->m_background.m_bitmapId != 0 ? 0 : ShownFrame();
    const int s = m_playback.Step();
    // The first overlay of a step is laid over the base picture of the step before it; later
    // overlays are laid over what the screen already shows.
    if (frame == 1 && s > 0)
        DrawStepFrame(dc, useCase->m_steps[std::size_t(s - 1)], 0, 0);
    DrawStepFrame(dc, *step, frame, s - m_playback.PreviousStep());
}

void CDataView::OnPainted() {
    const CCaseStep* step = m_playback.CurrentStep();
    if (!step)
        return;
    m_walked = WalkingBitmap() != nullptr;
    if (IsIdle())
        return;
    // Past its overlays, or over a background picture, the step is complete at its first
    // paint: the base picture is the whole truth.
    if (m_playback.Case()->m_background.m_bitmapId != 0 ||
        ShownFrame() >= unsigned(step->FrameCount())) {
        StopAnimation();
        return;
    }
    m_paintedFrame = ShownFrame();
}

void CDataView::PaintBackground(CDC& dc, const CUseCase* useCase) const {
    const RECT clip = dc.GetClipBox();
    if (!useCase) {
        dc.FillSolidRect(clip, kSystemWindowColour);
        return;
    }
    const CDrawBitmap& background = useCase->m_background;
    if (background.m_bitmapId == 0) {
        dc.FillSolidRect(clip, background.m_colour);
        return;
    }
    // A picture that is hidden or cannot be loaded leaves its rectangle unfilled, and an
    // ANDed one needs a blank page under it: the page is cleared first in this case only.
    dc.FillSolidRect(clip, dc.GetBkColor());
    // The picture covers its own size; the rest is filled around it.
    const RECT picture = background.DrawAt(dc, {background.m_rect.left, background.m_rect.top});
    FillAround(dc, clip, picture, background.m_colour);
}

void CDataView::DrawWelcomePage(CDC& dc) const {
    for (const CWelcomeLine& line : kWelcomePage) {
        dc.SelectFont(line.title ? m_titleFont : m_bodyFont);
        dc.TextOut(kWelcomeLeft, line.y, line.text);
    }
}

namespace {

/// The bitmap an object is, when it walks a path; null otherwise.
const CDrawBitmap* PathBitmap(const CDrawObject& object) {
    if (object.GetKind() != CDrawObject::Bitmap)
        return nullptr;
    const auto& bitmap = static_cast<const CDrawBitmap&>(object);
    return bitmap.m_path.empty() ? nullptr : &bitmap;
}

} // namespace

void CDataView::DrawStepFrame(CDC& dc, const CCaseStep& step, unsigned frame, int direction) const {
    if (step.FrameCount() == 0)
        return;
    // The overlays are exhausted: the base picture is the whole truth again.
    if (frame >= unsigned(step.FrameCount()))
        frame = 0;
    for (const auto& object : step.m_frames[frame].m_objects) {
        const CDrawBitmap* walker = PathBitmap(*object);
        if (!walker) {
            object->Draw(dc);
            continue;
        }
        // Going back, a bitmap stands where its path ends. Going forward it walks one point
        // a tick, and what follows it in the frame waits until it has arrived.
        const std::size_t length = walker->m_path.size();
        if (direction < 0) {
            walker->DrawAt(dc, walker->m_path.back());
            continue;
        }
        walker->DrawAt(dc, walker->m_path[std::min(std::size_t(m_pathPoint), length - 1)]);
        if (std::size_t(m_pathPoint) < length)
            break;
    }
}

const CDrawBitmap* CDataView::WalkingBitmap() const {
    const CCaseStep* step = m_playback.CurrentStep();
    const int direction = m_playback.Step() - m_playback.PreviousStep();
    if (!step || step->FrameCount() == 0 || direction < 0)
        return nullptr;
    unsigned frame = m_playback.Case()->m_background.m_bitmapId != 0 ? 0 : ShownFrame();
    if (frame >= unsigned(step->FrameCount()))
        frame = 0;
    for (const auto& object : step->m_frames[frame].m_objects) {
        const CDrawBitmap* walker = PathBitmap(*object);
        if (walker && std::size_t(m_pathPoint) < walker->m_path.size())
            return walker;
    }
    return nullptr;
}

void CDataView::OnTimer() {
    // Autoplay's pause counts only ticks that find the step complete, so it lasts its full
    // length after the last overlay.
    const bool wasComplete = IsIdle();
    bool repaintAll = false;
    if (ShownFrame() == m_paintedFrame) {
        const unsigned next = ShownFrame() + 1;
        const CCaseStep* step = m_playback.CurrentStep();
        if (step && next < unsigned(step->FrameCount())) {
            m_playback.SetFrame(next);
            const RECT client = m_window.GetClientRect();
            for (const auto& object : step->m_frames[next].m_objects) {
                // An object outside the window produces no paint; the animation must not
                // wait for one.
                if (!Intersects(object->m_rect, client))
                    m_paintedFrame = next;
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
    if (m_walked) {
        m_walked = false;
        ++m_pathPoint;
        repaintAll = true;
    }
    if (repaintAll) {
        m_window.Invalidate();
        m_window.UpdateWindow();
    }
    if (wasComplete && IsIdle())
        m_playback.AutoplayTick();
}

void CDataView::OnLButtonUp() {
    if (!m_playback.Case()) {
        m_window.ShowAboutBox();
        return;
    }
    // A click that stops autoplay does nothing else: the learner clicked to look.
    if (StopAutoplay())
        return;
    if (AcceptStepInput())
        m_playback.Next();
}

void CDataView::OnRButtonUp() {
    if (!m_playback.Case() || StopAutoplay())
        return;
    if (AcceptStepInput())
        m_playback.Previous();
}

void CDataView::OnKeyDown(UINT virtualKey) {
    if (!m_playback.Case() || StopAutoplay())
        return;
    const bool back = virtualKey == VK_LEFT || virtualKey == VK_UP;
    const bool forward = virtualKey == VK_RIGHT || virtualKey == VK_DOWN;
    if ((!back && !forward) || !AcceptStepInput())
        return;
    if (back)
        m_playback.Previous();
    else
        m_playback.Next();
}

bool CDataView::AcceptStepInput() {
    if (IsIdle())
        return true;
    if (m_playback.InputWaitsForOverlays())
        return false;
    FinishAnimation();
    return true;
}

void CDataView::FinishAnimation() {
    if (IsIdle() && !m_walked)
        return;
    StopAnimation();
    m_walked = false;
    m_window.Invalidate();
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
    if (!m_playback.HasNextStep())
        return;
    FinishAnimation();
    m_playback.Next();
}

void CDataView::StepBack() {
    if (m_playback.StepCount() == 0 || m_playback.Step() < 0)
        return;
    FinishAnimation();
    m_playback.Previous();
}

void CDataView::SetSpeed(ESpeed speed) {
    m_playback.SetSpeed(speed);
    if (!m_playback.Animates())
        FinishAnimation();
}
