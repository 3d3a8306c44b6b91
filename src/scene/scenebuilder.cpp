#include "scene/scenebuilder.h"

#include "content/recording.h"
#include "platform/colours.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

CRecording& Recording() {
    return *CRecording::Current();
}

CUseCase& Case() {
    return Recording().Case();
}

CCaseStep& Step() {
    return Recording().Step();
}

CBaseIndex& Index() {
    return Recording().Index();
}

std::vector<CStepFrame>& Frames() {
    return Step().m_frames;
}

CStepFrame& Base() {
    return Frames().front();
}

CStepFrame& EnsureBase() {
    if (Frames().empty())
        Frames().emplace_back();
    return Base();
}

CStepFrame& LastFrame() {
    return Frames().back();
}

CStepFrame& AppendFrame() {
    // The overlay before the new one is, but for the odd travel cleanup, complete: its list
    // gives back what its doubling growth left unused, half of it on average, which for a
    // large recording's half a million overlays is tens of megabytes. Frame 0 grows on.
    if (Frames().size() > 1)
        LastFrame().m_objects.shrink_to_fit();
    return Frames().emplace_back();
}

void OpenOverlayIf(bool condition) {
    if (condition)
        AppendFrame();
}

bool HasOnlyBase() {
    return Frames().size() == 1;
}

CDrawObject& Object(int index) {
    return Base()[index];
}

/// Object index of frame 0, about to be changed: replaced by a clone first when other frames
/// share it, so that they keep showing it as it was.
CDrawObject& Changing(int index) {
    std::shared_ptr<CDrawObject>& slot = Base().m_objects[std::size_t(index)];
    if (slot.use_count() > 1)
        slot = CloneDrawObject(*slot);
    return *slot;
}

/// Appends object index of frame 0, as it stands now, to the last frame.
void AppendCopy(int index) {
    std::shared_ptr<CDrawObject> copy = ShareOrClone(Base().m_objects[std::size_t(index)]);
    LastFrame().Add(std::move(copy));
}

RECT CellsRect(const CPlacement& at, int widthCells, int heightCells) {
    return {at.m_x, at.m_y, at.m_x + widthCells * CellSize(), at.m_y + heightCells * CellSize()};
}

/// The new object in a new overlay and a separate copy in frame 0; returns the copy's index.
template <typename Kind, typename... Args> int AddShown(const Args&... args) {
    EnsureBase();
    std::shared_ptr<CDrawObject> copy = MakeDrawObject<Kind>(args...);
    AppendFrame().Add(copy);
    const int index = Base().Add(MakeDrawObject<Kind>(args...));
    Recording().AddedWithCopy(index, copy);
    return index;
}

/// A line's erasure, after the repaints of what it crosses: the line again, black while
/// another visible line shares its place, else in the background colour.
CDrawLine ErasedLine(const CDrawObject& line) {
    RepaintOverlaps(line);
    CDrawLine repainted(static_cast<const CDrawLine&>(line));
    repainted.SetState(HasVisibleTwin(line) ? CDrawObject::Visible : CDrawObject::Hidden);
    return repainted;
}

/// AppendErasure of object index of frame 0; a line repainted unchanged is shared, not copied.
void AppendErasureOf(int index) {
    const std::shared_ptr<CDrawObject> object = Base().m_objects[std::size_t(index)];
    if (object->GetKind() != CDrawObject::Line) {
        AppendErasure(*object);
        return;
    }
    CDrawLine repainted = ErasedLine(*object);
    if (repainted == *object)
        LastFrame().Add(object);
    else
        LastFrame().Add(MakeDrawObject<CDrawLine>(std::move(repainted)));
}

/// A dot of the travel, or the invisible marker that clears one, centred on (x, y).
RECT DotRect(int x, int y, int radius) {
    return {x - radius, y - radius, x + radius, y + radius};
}

/// The recording's dot of a travel at r, carrying the travelling value's label when known.
std::shared_ptr<CDrawObject> Dot(const RECT& r, const CObjectIdentity& identity) {
    return Recording().Shared({CDrawObject::Circle, CDrawObject::KeepBackground, r, 0, identity},
                              [&] {
                                  auto dot = MakeDrawObject<CDrawCircle>(r, "", 0);
                                  dot->m_identity = identity;
                                  return dot;
                              });
}

/// The recording's invisible marker at r, which has the canvas repaint r.
std::shared_ptr<CDrawObject> Marker(const RECT& r) {
    return Recording().Shared({CDrawObject::Plain, CDrawObject::KeepBackground, r, 0, {}},
                              [&] { return MakeDrawObject<CDrawObject>(r, "", 0); });
}

/// One move along a travel: the fixed step, then, on a slanted course, a correction that
/// pulls y back onto the straight line the truncated steps drift from.
struct CTravelCourse {
    int x1 = 0;
    int y1 = 0;
    int dx = 0;
    int dy = 0;
    int stepX = 0;
    int stepY = 0;

    void Advance(int& cx, int& cy) const {
        cx += stepX;
        cy += stepY;
        if (dx != 0 && dy != 0)
            cy += int((y1 - cy) - double(x1 - cx) * dy / dx);
    }
};

} // namespace

int AddCircle(const CPlacement& at, int widthCells, const CString& label, COLORREF labelColour) {
    return AddShown<CDrawCircle>(CellsRect(at, widthCells, 1), label, labelColour);
}

int AddRectangle(const CPlacement& at, int widthCells, const CString& label, COLORREF labelColour) {
    return AddShown<CDrawRectangle>(CellsRect(at, widthCells, 1), label, labelColour);
}

int AddText(const CPlacement& at, BOOL framed, BOOL canvasFont, int margin) {
    return AddShown<CDrawText>(CellsRect(at, at.m_widthCells, at.m_heightCells), at.m_text,
                               at.m_textColour, at.m_fillColour, BYTE(framed), BYTE(canvasFont),
                               margin);
}

int AddLine(const CPlacement& from, const CPlacement& to, const CString& label, COLORREF colour) {
    return AddShown<CDrawLine>(from, to, label, colour);
}

int AddBitmap(const CPlacement& at, UINT bitmapId, DWORD rasterOp) {
    const int index = EnsureBase().Add(MakeDrawObject<CDrawBitmap>(
        RECT{at.m_x, at.m_y, at.m_x, at.m_y}, bitmapId, rasterOp, kGreen));
    return index;
}

void SetObjectIdentity(int index, const CObjectIdentity& identity) {
    if (Object(index).m_identity == identity)
        return;
    // Through a clone where frames share the object: they showed it while it stood for
    // something else (an element before its vector shifted).
    Changing(index).m_identity = identity;
    if (const std::shared_ptr<CDrawObject> copy = Recording().AddedCopyOf(index))
        copy->m_identity = identity;
}

void ShowObject(int index) {
    Changing(index).SetState(CDrawObject::Visible);
    Index().Changed(Base(), index);
    AppendCopy(index);
}

void HideObject(int index) {
    Changing(index).SetState(CDrawObject::Hidden);
    Index().Changed(Base(), index);
    AppendFrame();
    AppendErasureOf(index);
}

void RepaintObject(int index) {
    OpenOverlayIf(HasOnlyBase());
    AppendCopy(index);
}

void SetObjectText(int index, const CString& text, BOOL newFrame) {
    OpenOverlayIf(newFrame == kNewFrame || HasOnlyBase());
    Changing(index).m_label = text;
    AppendCopy(index);
}

COLORREF SetObjectColour(int index, COLORREF colour) {
    OpenOverlayIf(HasOnlyBase());
    CDrawObject& object = Changing(index);
    const COLORREF previous = object.m_colour;
    object.m_colour = colour;
    AppendCopy(index);
    return previous;
}

void MoveObject(int index, const CPlacement& to, BOOL newFrame) {
    OpenOverlayIf(newFrame == kNewFrame || HasOnlyBase());
    // The erasure shows the object where it stood; only then is it moved.
    AppendErasureOf(index);
    Changing(index).MoveTo(to);
    Index().Changed(Base(), index);
    AppendCopy(index);
}

void MoveLine(int index, const CPlacement& from, const CPlacement& to) {
    OpenOverlayIf(HasOnlyBase());
    // The moved line goes in first and the erasure of the old place after it, taken while the
    // line still stands there; the moved line's place is filled once frame 0 holds it.
    CStepFrame& overlay = LastFrame();
    const int moved = overlay.Add(nullptr);
    AppendErasureOf(index);
    static_cast<CDrawLine&>(Changing(index)).SetEnds(from, to);
    Index().Changed(Base(), index);
    overlay.m_objects[std::size_t(moved)] = Base().m_objects[std::size_t(index)];
}

void NextStep() {
    CRecording& recording = Recording();
    const CCaseStep& previous = recording.Step();
    recording.GoToStep(recording.StepIndex() + 1);
    CCaseStep& step = recording.Step();
    step.FreeFrames();
    step.m_events.clear();
    if (!previous.m_frames.empty())
        step.m_frames.push_back(CStepFrame::SharedFrom(previous.m_frames.front()));
}

void SkipStep() {
    CRecording& recording = Recording();
    recording.GoToStep(recording.StepIndex() + 1);
    recording.Step().FreeFrames();
    recording.Step().m_events.clear();
}

void DuplicateFirstFrame() {
    Step().DuplicateFirstFrame();
}

void SetCellSize(int units) {
    Recording().SetCellSize(units);
}

void SetBackground(const CPlacement& at, UINT bitmapId, COLORREF colour, DWORD rasterOp) {
    Case().m_background =
        CDrawBitmap(CellsRect(at, at.m_widthCells, at.m_heightCells), bitmapId, rasterOp, colour);
}

int PushPlacement(const CPlacement& p) {
    auto& placements = Recording().Placements();
    placements.push_back(p);
    return -int(placements.size()) - 1;
}

CPlacement ResolvePlacement(int handle, const CPlacement& hint) {
    if (handle == -1) {
        auto& placements = Recording().Placements();
        if (placements.empty())
            return DefaultPlacement();
        CPlacement last = placements.back();
        placements.pop_back();
        return last;
    }
    if (handle < -1)
        return Recording().Placements()[std::size_t(-handle - 2)];
    CPlacement side = Object(handle).GetSideFacing(hint);
    side.m_mode = 1;
    side.m_side = 2;
    return side;
}

CPlacement ObjectTopLeft(int index) {
    return Object(index).GetTopLeft();
}

RECT ObjectRect(int index) {
    // A step recorded without frames has no objects to ask about.
    if (Frames().empty() || index < 0 || index >= Base().Count())
        return {};
    return Object(index).m_rect;
}

CPlacement ObjectCentre(int index) {
    return Object(index).GetCentre();
}

CPlacement ObjectSideFacing(int index, const CPlacement& towards) {
    return Object(index).GetSideFacing(towards);
}

CPlacement LineEnd(int index) {
    return CPlacement(static_cast<const CDrawLine&>(Object(index)).m_end, 0, 2);
}

void AnimateTravel(const CPlacement& from, const CPlacement& to, int trail, const CString& label) {
    const CObjectIdentity identity =
        label.IsEmpty() ? CObjectIdentity() : CObjectIdentity::Travel(label);
    CTravelCourse course;
    course.x1 = to.m_x;
    course.y1 = to.m_y;
    course.dx = to.m_x - from.m_x;
    course.dy = to.m_y - from.m_y;
    const double dist = std::sqrt(double(course.dx) * course.dx + double(course.dy) * course.dy);
    const int cell = CellSize();
    const double unit = std::sqrt(2.0 * cell * cell);
    const double n = dist / unit;
    // Between equal positions n is 0: there is no dot to step to, and dx / n would be 0 / 0.
    if (n > 0) {
        course.stepX = int(course.dx / n);
        course.stepY = int(course.dy / n);
    }
    const int radius = cell / 3;
    CCaseStep& step = Step();
    const int k0 = step.FrameCount();

    // Dot i shows in frame k0 + i ...
    int cx = from.m_x;
    int cy = from.m_y;
    for (int i = 0; i < n; ++i) {
        AppendFrame().Add(Dot(DotRect(cx, cy, radius), identity));
        course.Advance(cx, cy);
    }
    const RECT finalDot = DotRect(to.m_x, to.m_y, radius);
    AppendFrame().Add(Dot(finalDot, identity));

    // ... and is cleared trail + 1 frames later, so that trail + 1 dots show at a time.
    cx = from.m_x;
    cy = from.m_y;
    int f = k0 + trail;
    const CDrawObject* firstMarker = nullptr;
    for (int i = 0; i < n; ++i) {
        ++f;
        CStepFrame& frame = step.FrameAt(f);
        const int at = frame.Add(Marker(DotRect(cx, cy, radius)));
        if (!firstMarker)
            firstMarker = &frame[at];
        course.Advance(cx, cy);
    }

    // The cleanup paints over the whole course and the final dot; RepaintOverlaps then
    // restores what the cleared rectangles at both ends wiped out.
    ++f;
    CStepFrame& cleanup = step.FrameAt(f);
    cleanup.Add(MakeDrawObject<CDrawLine>(from, to, "", BackgroundColour()));
    const int finalMarker = cleanup.Add(Marker(finalDot));
    RepaintOverlaps(cleanup[finalMarker]);
    if (firstMarker)
        RepaintOverlaps(*firstMarker);
}

void AppendErasure(const CDrawObject& object) {
    if (object.GetKind() == CDrawObject::Line) {
        LastFrame().Add(MakeDrawObject<CDrawLine>(ErasedLine(object)));
        return;
    }
    const CRecording::CSharedKey key{
        CDrawObject::Plain, CDrawObject::EraseBackground, object.m_rect, object.m_colour, {}};
    // Shared, as erasers of the same place and colour are alike.
    std::shared_ptr<CDrawObject> eraser = Recording().Shared(key, [&] {
        auto made = MakeDrawObject<CDrawObject>(object.m_rect, object.m_label, object.m_colour);
        made->m_state = object.m_state;
        made->m_label.Empty();
        made->m_eraseBackground = CDrawObject::EraseBackground;
        made->SetState(CDrawObject::Visible);
        return made;
    });
    // The repaints go first and the eraser last, so the whole rectangle ends up cleared.
    RepaintOverlaps(*eraser);
    LastFrame().Add(std::move(eraser));
}

void RepaintOverlaps(const CDrawObject& object) {
    // Only the objects frame 0 has now: when frame 0 is itself the last frame, the copies
    // appended here must not be visited again.
    // A line whose rectangle a later copy of this same call repeats would only be pruned
    // from the frame when the build ends (PruneRepeatedLines), so it is not copied at all;
    // unless it would open the frame, where the pruning keeps it.
    CBaseIndex& index = Index();
    const std::vector<int>& hits = index.Overlapping(Base(), object.m_rect);
    const bool opensFrame = LastFrame().Count() == 0;
    for (std::size_t k = 0; k < hits.size(); ++k)
        if ((k == 0 && opensFrame) || !index.PaintedAgainLater(hits[k], object.m_rect))
            AppendCopy(hits[k]);
}

bool HasVisibleTwin(const CDrawObject& line) {
    return Index().VisibleLinesAt(Base(), line.m_rect) > 1;
}
