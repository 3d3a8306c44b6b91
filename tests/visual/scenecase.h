#pragma once

// Test support for the visual and animation layers: a case recorded from a tiny inline
// script, and readers that turn a step's frames into short texts of what the user sees
// (dotted travels, element assignments, frame kinds), so that tests compare the order of
// operations rather than thousands of draw objects.

#include "content/recording.h"
#include "content/usecase.h"
#include "model/drawobject.h"
#include "scene/scenebuilder.h"
#include "scene/storyboarddump.h"
#include "visual/datavalue.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace lumo_test {

constexpr int kSteps = 40;
constexpr int kDotSize = 16; // travel dots: a third of the cell on each side of the centre

/// The script of a case with kSteps one-line steps.
inline const char* const* TinyScript() {
    static const std::vector<const char*> script = [] {
        static std::vector<std::string> lines;
        lines.reserve(kSteps);
        for (int i = 0; i < kSteps; ++i)
            lines.push_back("line " + std::to_string(i));
        std::vector<const char*> s = {"BEGIN_CASE", "NAME = Tiny", "TITLE = Tiny case",
                                      "CODE_TEXT ="};
        for (const std::string& line : lines)
            s.push_back(line.c_str());
        s.push_back("END_CASE");
        s.push_back(nullptr);
        return s;
    }();
    return script.data();
}

/// A test that builds pictures into a fresh case, at step 0 like a builder finds it.
class SceneCase : public testing::Test {
protected:
    CCaseStep& Step() { return m_recording.Step(); }
    int FrameCount() { return Step().FrameCount(); }
    const CDrawObject& Base(int index) { return Step().m_frames[0][index]; }
    /// Frames from `first` on, one Describe line per object.
    std::string Frames(int first = 0) {
        std::string text;
        for (int k = first; k < FrameCount(); ++k) {
            text += "frame " + std::to_string(k) + "\n";
            for (const auto& object : Step().m_frames[std::size_t(k)].m_objects)
                text += "  " + Describe(*object) + "\n";
        }
        return text;
    }
    /// Objects of kind `kind` in frame 0, and how many of them are visible.
    int BaseCount(CDrawObject::Kind kind, bool visibleOnly = false) {
        int n = 0;
        if (Step().m_frames.empty())
            return 0;
        for (const auto& o : Step().m_frames[0].m_objects)
            if (o->GetKind() == kind && (!visibleOnly || o->GetState() == CDrawObject::Visible))
                ++n;
        return n;
    }

    CUseCase m_case{TinyScript(), 0, 0};
    CRecording m_recording{m_case};
};

inline bool IsDot(const CDrawObject& o) {
    return o.GetKind() == CDrawObject::Circle && o.m_label.IsEmpty() &&
           o.m_rect.Width() == kDotSize && o.m_rect.Height() == kDotSize;
}

inline POINT CentreOf(const RECT& r) {
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

inline std::string Text(POINT p) {
    return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
}

/// The dotted travels shown from frame `first` on, as "(x0,y0)->(x1,y1)", in order. A travel
/// is a run of dots, each in a frame of its own, a cell or less apart; a new one starts where
/// a dot repeats the last one's place (travels that chain) or jumps away from it.
inline std::vector<std::string> Travels(const CCaseStep& step, int first = 1) {
    std::vector<POINT> dots;
    for (int k = first; k < step.FrameCount(); ++k) {
        const CStepFrame& frame = step.m_frames[std::size_t(k)];
        if (frame.Count() > 0 && IsDot(frame[0]))
            dots.push_back(CentreOf(frame[0].m_rect));
    }
    std::vector<std::string> travels;
    std::size_t start = 0;
    for (std::size_t i = 1; i <= dots.size(); ++i) {
        const bool ends = i == dots.size() || dots[i] == dots[i - 1] ||
                          std::abs(dots[i].x - dots[i - 1].x) > 40 ||
                          std::abs(dots[i].y - dots[i - 1].y) > 40;
        if (!ends)
            continue;
        travels.push_back(Text(dots[start]) + "->" + Text(dots[i - 1]));
        start = i;
    }
    return travels;
}

inline std::string Joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : " ") + item;
    return text;
}

/// A vector's column, known by its header rectangle.
struct CColumn {
    std::string name;
    RECT header;

    /// Element row of a circle rectangle in this column, -1 when it is none.
    int RowOfCircle(const RECT& r) const {
        if (r.left != header.left || r.right != header.right || r.Height() != header.Height())
            return -1;
        const int row = (r.top - header.top) / header.Height() - 1;
        return row >= 0 && (r.top - header.top) % header.Height() == 0 ? row : -1;
    }
    /// Element row of a point on either side of the column at a row's middle, -1 when none.
    int RowOfSidePoint(POINT p) const {
        if (p.x != header.left && p.x != header.right)
            return -1;
        const int h = header.Height();
        const int dy = p.y - (header.top + h / 2);
        return dy > 0 && dy % h == 0 ? dy / h - 1 : -1;
    }
};

/// The column of a vector picture whose header is object `headerIndex` of frame 0.
inline CColumn ColumnOf(const CCaseStep& step, int headerIndex, std::string name) {
    return {std::move(name), step.m_frames[0][headerIndex].m_rect};
}

/// The element assignments shown from frame `first` on, as "v[2]=5<v[0]": target, new label,
/// and where the value travelled from (the element at which the first dot of the
/// assignment appears; "-" when it did not start at an element, "?" without dots).
/// An assignment shows as its target circle greying, then (after the travels) coming back
/// with its new label.
inline std::string Assignments(const CCaseStep& step, const std::vector<CColumn>& columns,
                               int first = 1) {
    std::vector<std::string> events;
    const CColumn* target = nullptr;
    int targetRow = -1;
    std::string from;
    auto find = [&](const RECT& r, int& row) -> const CColumn* {
        for (const CColumn& c : columns)
            if ((row = c.RowOfCircle(r)) >= 0)
                return &c;
        return nullptr;
    };
    for (int k = first; k < step.FrameCount(); ++k) {
        const CStepFrame& frame = step.m_frames[std::size_t(k)];
        for (int i = 0; i < frame.Count(); ++i) {
            const CDrawObject& o = frame[i];
            if (IsDot(o) && target && from == "?") {
                from = "-";
                for (const CColumn& c : columns) {
                    const int row = c.RowOfSidePoint(CentreOf(o.m_rect));
                    if (row >= 0)
                        from = c.name + "[" + std::to_string(row) + "]";
                }
                continue;
            }
            if (o.GetKind() != CDrawObject::Circle)
                continue;
            int row = -1;
            const CColumn* column = find(o.m_rect, row);
            if (!column)
                continue;
            if (!target && o.m_colour == kOverwriteGrey) {
                target = column;
                targetRow = row;
                from = "?";
                continue;
            }
            if (target == column && row == targetRow && o.m_colour != kOverwriteGrey) {
                // The colour comes back first; the relabelled copy follows it.
                const bool relabelFollows =
                    i + 1 < frame.Count() && frame[i + 1].m_rect == o.m_rect;
                const CDrawObject& shown = relabelFollows ? frame[i + 1] : o;
                events.push_back(column->name + "[" + std::to_string(row) +
                                 "]=" + shown.m_label.str() + "<" + from);
                target = nullptr;
                if (relabelFollows)
                    ++i;
            }
        }
    }
    return Joined(events);
}

/// The labels of the circles in the column, top to bottom, as frame 0 shows them.
inline std::string ColumnLabels(const CCaseStep& step, const CColumn& column) {
    std::vector<std::pair<int, std::string>> rows;
    for (const auto& o : step.m_frames[0].m_objects) {
        const int row = column.RowOfCircle(o->m_rect);
        if (o->GetKind() == CDrawObject::Circle && o->GetState() == CDrawObject::Visible &&
            row >= 0)
            rows.emplace_back(row, o->m_label.str());
    }
    std::sort(rows.begin(), rows.end());
    std::vector<std::string> labels;
    labels.reserve(rows.size());
    for (const auto& [row, label] : rows)
        labels.push_back(label);
    return Joined(labels);
}

} // namespace lumo_test
