#pragma once

// Reading the walking, copying and rearranging cases of the Algorithms chapter back from
// their storyboards, built from the tutorial script as the application builds them. Frame 0
// of a step is its complete picture, so one line of text per step says what the user sees
// once the step has played: the boxes, the element columns, where each arrow runs and what
// the output box reads.

#include "demos/casebuild.h"
#include "model/drawobject.h"
#include "model/placement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace algotest {

using namespace demotest;

/// The label of the visible circle or rectangle whose left or right edge the point lies on
/// (where an arrow meets an element, the end box or a label box), or "(x,y)".
inline std::string ObjectAt(const CStepFrame& frame, POINT end) {
    for (CDrawObject::Kind kind : {CDrawObject::Circle, CDrawObject::Rectangle})
        for (const CDrawObject* o : Visible(frame, kind))
            if ((o->m_rect.left == end.x || o->m_rect.right == end.x) && o->m_rect.top <= end.y &&
                end.y < o->m_rect.bottom)
                return o->m_label.str();
    return "(" + std::to_string(end.x) + "," + std::to_string(end.y) + ")";
}

/// "\n" shown as "\\n", so that a box's lines stay on one line of text.
inline std::string OneLine(const CString& text) {
    std::string line;
    for (char c : text.str())
        line += c == '\n' ? std::string("\\n") : std::string(1, c);
    return line;
}

/// What a frame shows: boxes (visible rectangles in drawing order, vector headers and end
/// boxes included), circle columns (by x, each top to bottom), arrows (element -> label
/// box) and output text; "nothing" when nothing is visible.
inline std::string Scene(const CStepFrame& frame) {
    std::string text;
    auto part = [&text](const std::string& name, const std::string& items) {
        if (!items.empty())
            text += (text.empty() ? "" : " ") + name + items;
    };

    std::string boxes;
    for (const CDrawObject* box : Visible(frame, CDrawObject::Rectangle))
        boxes += "[" + box->m_label.str() + "]";
    part("boxes ", boxes);

    std::map<int, std::vector<const CDrawObject*>> columns;
    for (const CDrawObject* circle : Visible(frame, CDrawObject::Circle))
        columns[circle->m_rect.left].push_back(circle);
    std::string circles;
    for (auto& [left, column] : columns) {
        std::stable_sort(column.begin(), column.end(), [](const auto* a, const auto* b) {
            return a->m_rect.top < b->m_rect.top;
        });
        std::string labels;
        for (const CDrawObject* circle : column)
            labels += (circle == column.front() ? "" : "|") + circle->m_label.str();
        circles += "{" + labels + "}";
    }
    part("circles ", circles);

    std::string arrows;
    for (const CDrawObject* object : Visible(frame, CDrawObject::Line)) {
        const auto& line = static_cast<const CDrawLine&>(*object);
        arrows += "[" + ObjectAt(frame, line.m_start) + " -> " + ObjectAt(frame, line.m_end) + "]";
    }
    part("arrows ", arrows);

    for (const CDrawObject* box : Visible(frame, CDrawObject::Text))
        part("output ", "\"" + OneLine(box->m_label) + "\"");
    return text.empty() ? "nothing" : text;
}

/// One line per step: "step N: <Scene of frame 0>", or "step N: no frames".
inline std::string StoryText(const CUseCase& useCase) {
    std::string text;
    for (std::size_t i = 0; i < useCase.m_steps.size(); ++i) {
        const CCaseStep& step = useCase.m_steps[i];
        text += "step " + std::to_string(i) + ": " +
                (step.m_frames.empty() ? "no frames" : Scene(step.m_frames.front())) + "\n";
    }
    return text;
}

/// The number of frames of a step that show a travelling dot centred on `p` (a dot is an
/// unlabelled circle of two thirds of a cell).
inline int DotsAt(const CCaseStep& step, POINT p) {
    const int r = kDefaultCellSize / 3;
    return int(std::count_if(step.m_frames.begin(), step.m_frames.end(), [&](const auto& frame) {
        return std::any_of(frame.m_objects.begin(), frame.m_objects.end(), [&](const auto& o) {
            return o->GetKind() == CDrawObject::Circle && o->m_label.IsEmpty() &&
                   o->m_rect.left == p.x - r && o->m_rect.top == p.y - r &&
                   o->m_rect.right == p.x + r && o->m_rect.bottom == p.y + r;
        });
    }));
}

/// A case and the story its steps tell.
struct StoryCase {
    const char* name;
    const char* story;
};

inline void PrintTo(const StoryCase& c, std::ostream* os) {
    *os << c.name;
}

/// A test name made of a case name: letters and digits kept, anything else an underscore.
inline std::string TestName(const char* caseName) {
    std::string name(caseName);
    std::replace_if(
        name.begin(), name.end(),
        [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

} // namespace algotest
