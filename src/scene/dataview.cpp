#include "scene/dataview.h"

#include "scene/memdc.h"
#include "scene/pictureextent.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <tuple>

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

/// The highlight's colours: an orange frame, the question in black on pale yellow.
constexpr COLORREF kQuestionFrame = 0x00008CFF;
constexpr COLORREF kQuestionFill = 0x00C8FFFF;
constexpr COLORREF kQuestionText = 0x00000000;
constexpr int kQuestionMargin = 3;
constexpr int kQuestionBorder = 2;
/// The text box is measured for this width of a character, wide enough for the body font.
constexpr int kQuestionCharWidth = 9;
constexpr int kQuestionHeight = 20;

/// The smallest rectangle around both; an empty one adds nothing.
RECT Bound(const RECT& a, const RECT& b) {
    if (a.IsEmpty())
        return b;
    if (b.IsEmpty())
        return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

} // namespace

namespace {

/// What later overlays repaint, as far as a quick look tells: the same rectangles, and those
/// inside one of the largest (an arrow's rectangle spans the elements between its label and
/// its element). It may miss some repainted places, never claim one that is not.
class CRepaintedArea {
public:
    bool Holds(const RECT& r) const {
        if (m_rects.contains({r.left, r.top, r.right, r.bottom}))
            return true;
        return std::any_of(m_largest.begin(), m_largest.end(), [&](const RECT& big) {
            return big.left <= r.left && big.top <= r.top && r.right <= big.right &&
                   r.bottom <= big.bottom;
        });
    }
    void Add(const RECT& r) {
        m_rects.emplace(r.left, r.top, r.right, r.bottom);
        if (m_largest.size() < kLargest) {
            m_largest.push_back(r);
            return;
        }
        const auto smallest =
            std::min_element(m_largest.begin(), m_largest.end(),
                             [](const RECT& a, const RECT& b) { return Area(a) < Area(b); });
        if (Area(*smallest) < Area(r))
            *smallest = r;
    }

private:
    static constexpr std::size_t kLargest = 16;
    static std::int64_t Area(const RECT& r) { return std::int64_t(r.Width()) * r.Height(); }

    std::set<std::tuple<int, int, int, int>> m_rects;
    std::vector<RECT> m_largest;
};

/// An overlay's rectangles inside `area`.
void RectsIn(const CStepFrame& overlay, const RECT& area, std::vector<RECT>& rects) {
    rects.clear();
    for (const auto& object : overlay.m_objects)
        if (const RECT r = IntersectRect(object->m_rect, area); !r.IsEmpty())
            rects.push_back(r);
}

/// Walks the overlays from `last` back to `first`: adds to `shown` (newest first) those that
/// show in `area` past what `repainted` already holds, and adds their rectangles to it.
void WalkBack(const CCaseStep& step, unsigned last, unsigned first, const RECT& area,
              CRepaintedArea& repainted, std::vector<unsigned>& shown) {
    std::vector<RECT> rects;
    for (unsigned k = last; k >= first && k >= 2; --k) {
        RectsIn(step.m_frames[k], area, rects);
        if (std::all_of(rects.begin(), rects.end(),
                        [&](const RECT& r) { return repainted.Holds(r); }))
            continue;
        shown.push_back(k);
        for (const RECT& r : rects)
            repainted.Add(r);
    }
}

} // namespace

/// Which overlays of one step show in the whole window at every kSpan-th overlay, made
/// forward as far as a paint needs: a paint then looks at the overlays since the last of
/// these points and at the few that showed there, not at every overlay of a long step.
class COverlayIndex {
public:
    static constexpr unsigned kSpan = 512;

    COverlayIndex(const CCaseStep& step, const RECT& client) : m_step(&step), m_client(client) {
        m_shown.emplace_back();
    }
    bool Fits(const CCaseStep& step, const RECT& client) const {
        return &step == m_step && client == m_client;
    }
    /// The overlays that show at overlay point * kSpan, oldest first.
    const std::vector<unsigned>& ShownAt(std::size_t point) {
        while (m_shown.size() <= point) {
            const unsigned last = unsigned(m_shown.size()) * kSpan;
            CRepaintedArea repainted;
            std::vector<unsigned> shown;
            WalkBack(*m_step, last, last - kSpan + 1, m_client, repainted, shown);
            std::vector<RECT> rects;
            const std::vector<unsigned>& before = m_shown.back();
            for (auto it = before.rbegin(); it != before.rend(); ++it) {
                RectsIn(m_step->m_frames[*it], m_client, rects);
                if (!std::all_of(rects.begin(), rects.end(),
                                 [&](const RECT& r) { return repainted.Holds(r); }))
                    shown.push_back(*it);
            }
            std::reverse(shown.begin(), shown.end());
            m_shown.push_back(std::move(shown));
        }
        return m_shown[point];
    }

private:
    const CCaseStep* m_step;
    RECT m_client;
    std::vector<std::vector<unsigned>> m_shown;
};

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

void CDataView::OperationChanged() {
    m_window.Invalidate();
}

void CDataView::OnSize() {
    // Every paint shows the whole picture so far: a resize lets a running step play on.
    m_window.Invalidate();
}

void CDataView::StopAnimation() {
    m_paintedFrame = 1;
    m_playback.SetFrame(0);
}

void CDataView::OnDraw(CDC& target) const {
    CMemDC dc(target);
    DrawPicture(dc, ShownFrame());
    DrawQuestion(dc);
}

void CDataView::DrawPicture(CDC& dc, unsigned shownFrame) const {
    const CUseCase* useCase = m_playback.Case();
    PaintUnder(dc, useCase);
    if (!useCase)
        return;
    const CCaseStep* step = m_playback.CurrentStep();
    if (!step)
        return;
    // A case over a background picture is never animated: it shows its whole picture.
    const unsigned frame = useCase->m_background.m_bitmapId != 0 ? 0 : shownFrame;
    const int s = m_playback.Step();
    // Standing on an operation is a still picture: nothing walks there.
    const int direction = m_playback.IsRunning() ? s - m_playback.PreviousStep() : -1;
    // Past its overlays a step shows its base alone, a step of a base and no overlays from
    // its first paint on: laid over the step before, the same smoothed outlines painted twice
    // would come out darker than any later repaint shows them. Only a step that recorded
    // nothing at all lets its first paint show the step before.
    const unsigned frames = unsigned(step->FrameCount());
    if (frame == 0 || (frame >= frames && (frame >= 2 || frames == 1))) {
        DrawStepFrame(dc, *step, 0, direction);
        return;
    }
    // The tick's own paint covers only the new overlay's rectangles, over what the screen
    // already holds; any other paint lays out the whole picture so far.
    if (frame >= 2 && dc.GetClipBox() == m_overlayBox) {
        DrawStepFrame(dc, *step, frame, direction);
        return;
    }
    // The first overlay of a step is laid over the base picture of the step before it; each
    // later one clears the rectangles it repaints and paints its objects there.
    if (s > 0)
        DrawStepFrame(dc, useCase->m_steps[std::size_t(s - 1)], 0, 0);
    DrawStepFrame(dc, *step, 1, frame == 1 ? direction : -1);
    const RECT client = m_window.GetClientRect();
    PaintOverlays(dc, *step, OverlaysToPaint(*step, frame, IntersectRect(client, dc.GetClipBox())),
                  frame, direction);
}

void CDataView::PaintOverlays(CDC& dc, const CCaseStep& step, const std::vector<unsigned>& overlays,
                              unsigned frame, int direction) const {
    const CUseCase* useCase = m_playback.Case();
    const RECT client = m_window.GetClientRect();
    // An overlay repaints the title only where its rectangles meet it.
    const CFont previousFont = dc.SelectFont(m_titleFont);
    const SIZE titleSize = dc.GetTextExtent(useCase->m_title);
    dc.SelectFont(previousFont);
    const RECT title{kTitlePosition.x, kTitlePosition.y, kTitlePosition.x + titleSize.cx,
                     kTitlePosition.y + titleSize.cy};
    std::vector<RECT> region;
    for (const unsigned overlay : overlays) {
        region.clear();
        bool overTitle = false;
        for (const auto& object : step.m_frames[overlay].m_objects) {
            if (const RECT r = IntersectRect(object->m_rect, client); !r.IsEmpty()) {
                region.push_back(r);
                overTitle |= Intersects(r, title);
            }
        }
        dc.PushClip(region);
        if (overTitle)
            PaintUnder(dc, useCase);
        else
            PaintBackground(dc, useCase);
        DrawStepFrame(dc, step, overlay, overlay == frame ? direction : -1);
        dc.PopClip();
    }
}

unsigned CDataView::StillFrame() const {
    const CUseCase* useCase = m_playback.Case();
    const CCaseStep* step = m_playback.CurrentStep();
    if (!useCase || !step || m_playback.IsRunning() || useCase->m_background.m_bitmapId != 0)
        return 0;
    const unsigned frame = ShownFrame();
    return frame < unsigned(step->FrameCount()) ? frame : 0;
}

void CDataView::DrawStillPicture(CDC& target, unsigned frame) const {
    CMemDC dc(target);
    DrawPicture(dc, frame);
}

void CDataView::DrawStillOverlays(CDC& target, unsigned from, unsigned to) const {
    const CCaseStep* step = m_playback.CurrentStep();
    if (!step || from < 1 || to <= from || to >= unsigned(step->FrameCount()))
        return;
    CMemDC dc(target);
    // The overlays paint with the colours a full paint sets as it starts: an erasing object
    // fills with the canvas colour, which would otherwise be the context's white.
    UseCaseColours(dc, m_playback.Case());
    // The overlays up to `from` are in the picture already: of the later ones, those that
    // show are laid over it as a full paint lays them, oldest first.
    CRepaintedArea repainted;
    std::vector<unsigned> shown;
    WalkBack(*step, to, from + 1, IntersectRect(m_window.GetClientRect(), dc.GetClipBox()),
             repainted, shown);
    std::reverse(shown.begin(), shown.end());
    PaintOverlays(dc, *step, shown, to, -1);
}

void CDataView::DrawHighlight(CDC& target) const {
    CMemDC dc(target);
    DrawQuestion(dc);
}

void CDataView::UseCaseColours(CDC& dc, const CUseCase* useCase) {
    if (!useCase)
        return;
    dc.SetBkColor(useCase->m_background.m_colour);
    dc.SetCanvasColour(useCase->m_background.m_colour);
}

void CDataView::PaintUnder(CDC& dc, const CUseCase* useCase) const {
    PaintBackground(dc, useCase);
    const CFont previousFont = dc.SelectFont(m_titleFont);
    if (!useCase) {
        DrawWelcomePage(dc);
        dc.SelectFont(previousFont);
        return;
    }
    UseCaseColours(dc, useCase);
    dc.TextOut(kTitlePosition.x, kTitlePosition.y, useCase->m_title);
    // Steps are drawn in the buffer's default font.
    dc.SelectFont(previousFont);
}

std::vector<unsigned> CDataView::OverlaysToPaint(const CCaseStep& step, unsigned frame,
                                                 const RECT& area) const {
    // From the newest overlay back, an overlay whose every rectangle a later one repaints
    // again is hidden under it; the rest are painted oldest first. Far into a step the walk
    // stops at the last point the index knows, whose overlays are then looked at alone.
    const RECT client = m_window.GetClientRect();
    if (!m_overlayIndex || !m_overlayIndex->Fits(step, client))
        m_overlayIndex = std::make_unique<COverlayIndex>(step, client);
    const std::size_t point = frame / COverlayIndex::kSpan;
    const unsigned indexed = unsigned(point) * COverlayIndex::kSpan;
    CRepaintedArea repainted;
    std::vector<unsigned> shown;
    WalkBack(step, frame, indexed + 1, area, repainted, shown);
    std::vector<RECT> rects;
    const std::vector<unsigned>& before = m_overlayIndex->ShownAt(point);
    for (auto it = before.rbegin(); it != before.rend(); ++it) {
        RectsIn(step.m_frames[*it], area, rects);
        if (!rects.empty() && !std::all_of(rects.begin(), rects.end(),
                                           [&](const RECT& r) { return repainted.Holds(r); }))
            shown.push_back(*it);
    }
    std::reverse(shown.begin(), shown.end());
    return shown;
}

void CDataView::OnPainted() {
    const CCaseStep* step = m_playback.CurrentStep();
    if (!step)
        return;
    m_walked = WalkingBitmap() != nullptr;
    if (!m_playback.IsRunning())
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
    // An object painting nothing inside the clip box is left out: a picture of a thousand
    // elements shows a few dozen of them. Lines and text may set a pixel just past their
    // rectangle, and a bitmap learns its size only when painted.
    const RECT clip = dc.GetClipBox();
    const auto outside = [&](const CDrawObject& object) {
        const RECT& r = object.m_rect;
        return object.GetKind() != CDrawObject::Bitmap && !r.IsEmpty() &&
               !Intersects({r.left - 2, r.top - 2, r.right + 2, r.bottom + 2}, clip);
    };
    for (const auto& object : step.m_frames[frame].m_objects) {
        const CDrawBitmap* walker = PathBitmap(*object);
        if (!walker) {
            if (!outside(*object))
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
    if (m_playback.IsRunning() && ShownFrame() == m_paintedFrame) {
        const unsigned next = ShownFrame() + 1;
        const CCaseStep* step = m_playback.CurrentStep();
        if (step && next < unsigned(step->FrameCount())) {
            const CQuestion* before = ShownQuestion();
            m_playback.SetFrame(next);
            // A hold kept the overlay back; the playback's notice has repainted what it shows.
            if (m_playback.Frame() != next)
                return;
            const RECT client = m_window.GetClientRect();
            m_overlayBox = RECT{};
            for (const auto& object : step->m_frames[next].m_objects) {
                // An object outside the window produces no paint; the animation must not
                // wait for one.
                if (!Intersects(object->m_rect, client))
                    m_paintedFrame = next;
                m_overlayBox = Bound(m_overlayBox, IntersectRect(object->m_rect, client));
                m_window.InvalidateRect(object->m_rect);
            }
            m_window.UpdateWindow();
            m_overlayBox = RECT{};
            RepaintQuestions(before, ShownQuestion());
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
    AcceptStepInput();
    m_playback.Next();
}

void CDataView::OnRButtonUp() {
    if (!m_playback.Case() || StopAutoplay())
        return;
    AcceptStepInput();
    m_playback.Previous();
}

void CDataView::OnKeyDown(UINT virtualKey) {
    if (!m_playback.Case() || StopAutoplay())
        return;
    const bool back = virtualKey == VK_LEFT || virtualKey == VK_UP;
    const bool forward = virtualKey == VK_RIGHT || virtualKey == VK_DOWN;
    if (!back && !forward)
        return;
    AcceptStepInput();
    if (back)
        m_playback.Previous();
    else
        m_playback.Next();
}

void CDataView::AcceptStepInput() {
    FinishAnimation();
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

CString WelcomePageHeading() {
    return kWelcomePage[0].text;
}

CString WelcomePageText() {
    CString text;
    for (const CWelcomeLine& line : kWelcomePage)
        text += CString(text.IsEmpty() ? "" : "\n") + line.text;
    return text;
}

void CDataView::SetHighlightComparisons(bool on) {
    if (on == m_highlight)
        return;
    m_highlight = on;
    m_window.Invalidate();
}

const CQuestion* CDataView::ShownQuestion() const {
    const CCaseStep* step = m_playback.CurrentStep();
    if (!m_highlight || !step)
        return nullptr;
    int operation = m_playback.Operation();
    if (operation < 0) {
        if (!m_playback.IsRunning())
            return nullptr;
        operation = step->SentencesShown(int(ShownFrame())) - 1;
    }
    if (operation < 0 || operation >= int(step->m_events.size()))
        return nullptr;
    return step->m_events[std::size_t(operation)].m_question.get();
}

std::vector<RECT> CDataView::QuestionRects(const CQuestion& question) const {
    std::vector<RECT> rects;
    RECT operands{};
    for (const RECT& operand : {question.m_left, question.m_right}) {
        if (operand.IsEmpty())
            continue;
        const int out = kQuestionMargin + kQuestionBorder;
        rects.push_back(
            {operand.left - out, operand.top - out, operand.right + out, operand.bottom + out});
        operands = Bound(operands, rects.back());
    }
    if (rects.empty())
        return rects;
    rects.push_back(QuestionBox(question, operands));
    return rects;
}

namespace {

/// The boxes of a picture that carry words the learner reads: labels, texts, the output box
/// and the title. The question's box keeps off them.
bool CarriesWords(const CDrawObject& object) {
    if (object.GetState() != CDrawObject::Visible || object.m_rect.IsEmpty())
        return false;
    switch (object.m_identity.Role()) {
    case CObjectIdentity::ERole::Label:
    case CObjectIdentity::ERole::Quotation:
    case CObjectIdentity::ERole::Output:
    case CObjectIdentity::ERole::Title:
        return true;
    case CObjectIdentity::ERole::Element:
    case CObjectIdentity::ERole::Iterator:
    case CObjectIdentity::ERole::Value:
    case CObjectIdentity::ERole::EndBox:
    case CObjectIdentity::ERole::Container:
    case CObjectIdentity::ERole::Travel:
        return false;
    case CObjectIdentity::ERole::None:
        break;
    }
    return object.GetKind() == CDrawObject::Text;
}

} // namespace

RECT CDataView::QuestionBox(const CQuestion& question, const RECT& operands) const {
    const int width = int(question.m_text.GetLength()) * kQuestionCharWidth + 8;
    const int gap = 4;
    const auto at = [&](int left, int top) {
        return RECT{left, top, left + width, top + kQuestionHeight};
    };
    // Beside the operands first, where the eye already is, then above and below them; the
    // first place that hides no words of the picture wins, the first of all when none does.
    const RECT candidates[] = {
        at(operands.right + gap, operands.top),
        at(operands.left - gap - width, operands.top),
        at(operands.left, operands.top - gap - kQuestionHeight),
        at(operands.left, operands.bottom + gap),
        at(operands.right + gap, operands.top - gap - kQuestionHeight),
        at(operands.right + gap, operands.bottom + gap),
    };
    const CCaseStep* step = m_playback.CurrentStep();
    if (!step || step->m_frames.empty())
        return candidates[0];
    const CStepFrame& picture = step->m_frames.front();
    const auto free = [&](const RECT& box) {
        if (box.left < 0 || box.top < 0)
            return false;
        return std::none_of(picture.m_objects.begin(), picture.m_objects.end(),
                            [&](const auto& object) {
                                return CarriesWords(*object) && Intersects(object->m_rect, box);
                            });
    };
    const auto chosen = std::find_if(std::begin(candidates), std::end(candidates), free);
    return chosen == std::end(candidates) ? candidates[0] : *chosen;
}

void CDataView::DrawQuestion(CDC& dc) const {
    const CQuestion* question = ShownQuestion();
    if (!question)
        return;
    const std::vector<RECT> rects = QuestionRects(*question);
    if (rects.empty())
        return;
    for (std::size_t i = 0; i + 1 < rects.size(); ++i) {
        const RECT& r = rects[i];
        const RECT bands[] = {{r.left, r.top, r.right, r.top + kQuestionBorder},
                              {r.left, r.bottom - kQuestionBorder, r.right, r.bottom},
                              {r.left, r.top, r.left + kQuestionBorder, r.bottom},
                              {r.right - kQuestionBorder, r.top, r.right, r.bottom}};
        for (const RECT& band : bands)
            dc.FillSolidRect(band, kQuestionFrame);
    }
    const RECT& box = rects.back();
    dc.FillSolidRect(box, kQuestionFrame);
    dc.FillSolidRect({box.left + 1, box.top + 1, box.right - 1, box.bottom - 1}, kQuestionFill);
    const CFont previousFont = dc.SelectFont(m_bodyFont);
    const COLORREF previousText = dc.SetTextColor(kQuestionText);
    const COLORREF previousBk = dc.SetBkColor(kQuestionFill);
    dc.TextOut(box.left + 4, box.top + 2, question->m_text);
    dc.SetBkColor(previousBk);
    dc.SetTextColor(previousText);
    dc.SelectFont(previousFont);
}

void CDataView::RepaintQuestions(const CQuestion* before, const CQuestion* after) {
    if (before == after)
        return;
    // Each set of marks is repainted on its own, so that a paint covers only what it needs.
    for (const CQuestion* question : {before, after}) {
        if (!question)
            continue;
        for (const RECT& r : QuestionRects(*question))
            m_window.InvalidateRect(r);
        m_window.UpdateWindow();
    }
}
