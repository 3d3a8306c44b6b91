#include "scene/dataview.h"

#include "scene/memdc.h"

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
}

void CDataView::OnUpdate(CView*, long hint) {
    // A step change waits for its first paint (painted 0) before the tick may advance.
    if (hint == HINT_STEP_CHANGED) {
        m_shownFrame = 1;
        m_paintedFrame = 0;
    } else {
        StopAnimation();
    }
    m_window.Invalidate();
}

void CDataView::OnSize() {
    StopAnimation();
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
}

void CDataView::OnLButtonUp() {
    if (!m_doc.HasCurrentUseCase()) {
        m_window.ShowAboutBox();
        return;
    }
    if (IsIdle())
        m_doc.UpdateAllViews(this, HINT_NEXT_STEP);
}

void CDataView::OnRButtonUp() {
    if (m_doc.HasCurrentUseCase() && IsIdle())
        m_doc.UpdateAllViews(this, HINT_PREV_STEP);
}

void CDataView::OnKeyDown(UINT virtualKey) {
    if (!m_doc.HasCurrentUseCase() || !IsIdle())
        return;
    if (virtualKey == VK_LEFT || virtualKey == VK_UP)
        m_doc.UpdateAllViews(this, HINT_PREV_STEP);
    else if (virtualKey == VK_RIGHT || virtualKey == VK_DOWN)
        m_doc.UpdateAllViews(this, HINT_NEXT_STEP);
}
