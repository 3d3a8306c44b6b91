/*
 * Turns a built case into text. DumpStoryboard writes the header, then each step's code lines and
 * frames, one DumpFrame call per frame. With narration it passes one cursor, `next`, through
 * DumpSentences across the step's frames, so each event is written exactly once. DumpNarration
 * writes only the sentences, and StoryboardText collects the storyboard dump in a string.
 */
#include "scene/storyboarddump.h"

#include <limits>
#include <sstream>

namespace {

void DumpFrame(const CStepFrame& frame, int number, std::ostream& out) {
    out << "  frame " << number << '\n';
    for (int i = 0; i < frame.Count(); ++i)
        out << "    " << i << ": " << Describe(frame[i]) << '\n';
}

/// Writes the sentences from `next` on that show by frame `frame`; returns where it stopped.
std::size_t DumpSentences(const CCaseStep& step, std::size_t next, int frame, std::ostream& out) {
    // Stops at the first event whose frame is past `frame`, so the events are expected in rising
    // frame order.
    for (; next < step.m_events.size() && step.m_events[next].m_frame <= frame; ++next)
        out << "  say " << Quoted(step.m_events[next].m_text) << '\n';
    return next;
}

} // namespace

void DumpStoryboard(const CUseCase& useCase, std::ostream& out, EDumpNarration narration) {
    out << "case " << useCase.m_caseIndex << ' ' << Quoted(useCase.m_name) << " title "
        << Quoted(useCase.m_title) << '\n';
    out << "background " << Describe(useCase.m_background) << '\n';
    for (std::size_t s = 0; s < useCase.m_steps.size(); ++s) {
        const CCaseStep& step = useCase.m_steps[s];
        out << "step " << s << '\n';
        for (const CString& line : step.m_lines)
            out << "  code " << Quoted(line) << '\n';
        const bool sentences = narration == EDumpNarration::With;
        std::size_t next = 0;
        if (step.m_frames.empty())
            out << "  no frames\n";
        for (std::size_t f = 0; f < step.m_frames.size(); ++f) {
            // E.g. events at frames 0, 0 and 2 give two say lines before frame 0, none before
            // frame 1 and one before frame 2.
            if (sentences)
                next = DumpSentences(step, next, int(f), out);
            DumpFrame(step.m_frames[f], int(f), out);
        }
        if (sentences)
            DumpSentences(step, next, std::numeric_limits<int>::max(), out);
    }
}

void DumpNarration(const CUseCase& useCase, std::ostream& out) {
    out << useCase.m_name << '\n';
    for (std::size_t s = 0; s < useCase.m_steps.size(); ++s) {
        const CCaseStep& step = useCase.m_steps[s];
        const CString code = step.CodeText();
        out << "step " << s << ": " << code << '\n';
        for (const CStepEvent& event : step.m_events)
            out << "  " << event.m_text << '\n';
    }
}

std::string StoryboardText(const CUseCase& useCase, EDumpNarration narration) {
    std::ostringstream out;
    DumpStoryboard(useCase, out, narration);
    return out.str();
}
