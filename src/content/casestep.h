#pragma once

#include "content/stepevent.h"
#include "model/stepframe.h"
#include "platform/cstring.h"

#include <vector>

/// One step of a use case: its source lines (never empty; the first is the listing item's
/// string), its frames (frame 0 the complete picture, the others overlays) and the sentences
/// that tell what happens in them, in recording order.
class CCaseStep {
public:
    CCaseStep() = default;
    explicit CCaseStep(const CString& firstLine) : m_lines{firstLine} {}
    /// Copies the lines, only frame 0, and every sentence.
    CCaseStep(const CCaseStep& other);
    CCaseStep& operator=(const CCaseStep& other);
    CCaseStep(CCaseStep&&) noexcept = default;
    CCaseStep& operator=(CCaseStep&&) noexcept = default;
    ~CCaseStep() = default;

    /// Frame i; when i is not below the frame count, one empty frame is appended and the
    /// last frame is returned, whatever i was.
    CStepFrame& FrameAt(int i);
    /// Appends a frame of clones of frame 0. Precondition: the step has a frame 0.
    void DuplicateFirstFrame();
    /// Replaces this step's frames by clones of those of src; only frame 0 when firstOnly is 1.
    void CopyFramesFrom(const CCaseStep& src, BOOL firstOnly);
    /// Destroys every object of every frame and leaves the step without frames.
    void FreeFrames();
    int FrameCount() const { return int(m_frames.size()); }
    /// How many sentences the canvas has shown once it has painted overlay paintedFrame; a
    /// negative frame stands for the complete step, which shows them all.
    int SentencesShown(int paintedFrame) const;
    /// The code lines, each trimmed, joined by single spaces (empty lines leave no space).
    CString CodeText() const;

    std::vector<CString> m_lines;
    std::vector<CStepFrame> m_frames;
    std::vector<CStepEvent> m_events;
};
