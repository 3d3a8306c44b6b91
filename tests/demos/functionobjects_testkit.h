#pragma once

// Reading the function-object and iterator-adaptor cases back from their storyboards, built
// from the tutorial script as the application builds them. Frame 0 of a step is its complete
// picture; the overlays show how it came about.

#include "animate/randomsource.h"
#include "demos/casebuild.h"
#include "model/drawobject.h"
#include "model/placement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace fotest {

using namespace demotest;

inline std::string Labels(std::vector<const CDrawObject*> objects) {
    std::stable_sort(
        objects.begin(), objects.end(),
        [](const CDrawObject* a, const CDrawObject* b) { return a->m_rect.top < b->m_rect.top; });
    std::string text;
    for (const CDrawObject* object : objects)
        text += (text.empty() ? "" : " ") + object->m_label.str();
    return text;
}

/// The visible rectangle labelled `label`, or null.
inline const CDrawObject* VisibleBox(const CStepFrame& frame, const char* label) {
    for (const CDrawObject* box : Visible(frame, CDrawObject::Rectangle))
        if (box->m_label == label)
            return box;
    return nullptr;
}

/// The visible circles under the named header, top to bottom, as "a b c".
inline std::string Column(const CStepFrame& frame, const char* name) {
    const CDrawObject* header = VisibleBox(frame, name);
    if (!header)
        return "(no header " + std::string(name) + ")";
    auto circles = Visible(frame, CDrawObject::Circle);
    std::erase_if(circles,
                  [&](const CDrawObject* c) { return c->m_rect.left != header->m_rect.left; });
    return Labels(circles);
}

/// The label of the visible circle of the named column whose row holds the height y (an
/// arrow's element end), or "(none)".
inline std::string ColumnCircleAt(const CStepFrame& frame, const char* name, int y) {
    const CDrawObject* header = VisibleBox(frame, name);
    for (const CDrawObject* c : Visible(frame, CDrawObject::Circle))
        if (header && c->m_rect.left == header->m_rect.left && c->m_rect.top <= y &&
            y < c->m_rect.bottom)
            return c->m_label.str();
    return "(none)";
}

/// The visible rectangles whose left edge is at x, top to bottom (the label boxes beside a
/// column).
inline std::string BoxesAt(const CStepFrame& frame, int x) {
    auto boxes = Visible(frame, CDrawObject::Rectangle);
    std::erase_if(boxes, [&](const CDrawObject* b) { return b->m_rect.left != x; });
    return Labels(boxes);
}

/// The labels of the visible circles whose rectangle starts at (left, top).
inline std::string CircleAt(const CStepFrame& frame, int left, int top) {
    auto circles = Visible(frame, CDrawObject::Circle);
    std::erase_if(circles, [&](const CDrawObject* c) {
        return c->m_rect.left != left || c->m_rect.top != top;
    });
    return Labels(circles);
}

/// Describes every object still visible in a frame (nothing, once a case has ended), but
/// for those in the column under `header` when one is given.
inline std::vector<std::string> VisibleObjects(const CStepFrame& frame,
                                               const CDrawObject* header = nullptr) {
    std::vector<std::string> found;
    for (const auto& object : frame.m_objects)
        if (object->GetState() == CDrawObject::Visible && object->GetKind() != CDrawObject::Plain &&
            !(header && object->m_rect.left == header->m_rect.left))
            found.push_back(Describe(*object));
    return found;
}

/// The point a travel out of an object towards a column starts at: the middle of the
/// object's edge facing the column (GetSideFacing).
inline POINT SideFacing(const CDrawObject& object, const CDrawObject& towards) {
    return object.GetSideFacing(towards.GetCentre()).Point();
}

/// The number of frames of a step that show a travelling dot centred on `p` (a dot is an
/// unlabelled circle of two thirds of a cell).
inline int DotsAt(const CCaseStep& step, POINT p) {
    const int r = kDefaultCellSize / 3;
    int frames = 0;
    for (const CStepFrame& frame : step.m_frames) {
        const bool dot =
            std::any_of(frame.m_objects.begin(), frame.m_objects.end(), [&](const auto& o) {
                return o->GetKind() == CDrawObject::Circle && o->m_label.IsEmpty() &&
                       o->m_rect.left == p.x - r && o->m_rect.top == p.y - r &&
                       o->m_rect.right == p.x + r;
            });
        frames += dot ? 1 : 0;
    }
    return frames;
}

/// The order `values` take in a library shuffle driven by the source seeded with `seed`:
/// each position from the second on exchanged with one among itself and those before it.
inline std::vector<int> Shuffled(std::vector<int> values, std::uint32_t seed) {
    CRandomSource source;
    source.Seed(seed);
    for (std::size_t i = 2; i <= values.size(); ++i)
        std::swap(values[i - 1], values[std::size_t(source.Next()) % i]);
    return values;
}

inline std::string Joined(const std::vector<int>& values) {
    std::string text;
    for (int v : values)
        text += (text.empty() ? "" : " ") + std::to_string(v);
    return text;
}

/// What the step table of a case implies for its frames.
struct CaseShape {
    const char* m_name;
    int m_steps;
    /// The first step with a picture; the steps before it have no frames.
    int m_firstPicture;
    /// Steps after the first picture that add nothing: their only frame is the copied picture.
    std::vector<int> m_still;
    /// The code line of the last step.
    const char* m_lastLine;
    /// The header of the vector a reference parameter names, whose column stays when the
    /// function ends; nullptr when there is none.
    const char* m_reference = nullptr;
};

inline void PrintTo(const CaseShape& shape, std::ostream* os) {
    *os << shape.m_name;
}

/// Every step reached and framed as its table says, the grid back at 24, and nothing but the
/// caller's vector left visible once the example's function has returned.
inline void ExpectLaidOut(const CUseCase& useCase, const CaseShape& shape) {
    EXPECT_EQ(CellSize(), kDefaultCellSize);
    ASSERT_EQ(int(useCase.m_steps.size()), shape.m_steps);
    for (int step = 0; step < shape.m_steps; ++step) {
        const int frames = StepOf(useCase, step).FrameCount();
        const bool still =
            std::find(shape.m_still.begin(), shape.m_still.end(), step) != shape.m_still.end();
        if (step < shape.m_firstPicture)
            EXPECT_EQ(frames, 0) << "step " << step;
        else if (still)
            EXPECT_EQ(frames, 1) << "step " << step;
        else
            EXPECT_GT(frames, 1) << "step " << step;
    }
    const CCaseStep& last = StepOf(useCase, shape.m_steps - 1);
    EXPECT_EQ(last.m_lines.front(), shape.m_lastLine);
    if (last.FrameCount() == 0)
        return;
    const CStepFrame& end = last.m_frames.front();
    const CDrawObject* header = nullptr;
    if (shape.m_reference) {
        const CStepFrame& before = BaseOf(useCase, shape.m_steps - 2);
        header = VisibleBox(before, shape.m_reference);
        ASSERT_TRUE(header) << shape.m_reference;
        EXPECT_EQ(Column(end, shape.m_reference), Column(before, shape.m_reference))
            << "the caller's vector stays";
    }
    EXPECT_EQ(VisibleObjects(end, header), std::vector<std::string>());
}

inline std::string ShapeName(const ::testing::TestParamInfo<CaseShape>& info) {
    std::string name = info.param.m_name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

} // namespace fotest
