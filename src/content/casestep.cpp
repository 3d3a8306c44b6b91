#include "content/casestep.h"

#include <cassert>

CCaseStep::CCaseStep(const CCaseStep& other) : m_lines(other.m_lines), m_events(other.m_events) {
    CopyFramesFrom(other, 1);
}

CCaseStep& CCaseStep::operator=(const CCaseStep& other) {
    if (this == &other)
        return *this;
    m_lines = other.m_lines;
    m_events = other.m_events;
    CopyFramesFrom(other, 1);
    return *this;
}

CStepFrame& CCaseStep::FrameAt(int i) {
    if (i < FrameCount())
        return m_frames[std::size_t(i)];
    m_frames.emplace_back();
    return m_frames.back();
}

void CCaseStep::DuplicateFirstFrame() {
    assert(!m_frames.empty());
    // The clone is made before the append, which may move frame 0.
    CStepFrame copy = CStepFrame::ClonedFrom(m_frames.front());
    m_frames.push_back(std::move(copy));
}

void CCaseStep::CopyFramesFrom(const CCaseStep& src, BOOL firstOnly) {
    // Cloned aside first, so that copying a step onto itself keeps its frames.
    std::vector<CStepFrame> frames;
    for (const CStepFrame& frame : src.m_frames) {
        frames.push_back(CStepFrame::ClonedFrom(frame));
        if (firstOnly == 1)
            break;
    }
    m_frames = std::move(frames);
}

void CCaseStep::FreeFrames() {
    m_frames.clear();
}

CString CCaseStep::CodeText() const {
    CString code;
    for (CString line : m_lines) {
        line.Trim();
        if (!code.IsEmpty() && !line.IsEmpty())
            code += " ";
        code += line;
    }
    return code;
}

int CCaseStep::SentencesShown(int paintedFrame) const {
    if (paintedFrame < 0)
        return int(m_events.size());
    int shown = 0;
    // The frames only grow while a step is recorded, so the sentences are in frame order.
    while (shown < int(m_events.size()) && m_events[std::size_t(shown)].m_frame <= paintedFrame)
        ++shown;
    return shown;
}
