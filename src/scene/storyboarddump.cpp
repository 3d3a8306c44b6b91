#include "scene/storyboarddump.h"

#include <sstream>

namespace {

void DumpFrame(const CStepFrame& frame, int number, std::ostream& out) {
    out << "  frame " << number << '\n';
    for (int i = 0; i < frame.Count(); ++i)
        out << "    " << i << ": " << Describe(frame[i]) << '\n';
}

} // namespace

void DumpStoryboard(const CUseCase& useCase, std::ostream& out) {
    out << "case " << useCase.m_caseIndex << ' ' << Quoted(useCase.m_name) << " title "
        << Quoted(useCase.m_title) << '\n';
    out << "background " << Describe(useCase.m_background) << '\n';
    for (std::size_t s = 0; s < useCase.m_steps.size(); ++s) {
        const CCaseStep& step = useCase.m_steps[s];
        out << "step " << s << '\n';
        for (const CString& line : step.m_lines)
            out << "  code " << Quoted(line) << '\n';
        if (step.m_frames.empty())
            out << "  no frames\n";
        for (std::size_t f = 0; f < step.m_frames.size(); ++f)
            DumpFrame(step.m_frames[f], int(f), out);
    }
}

std::string StoryboardText(const CUseCase& useCase) {
    std::ostringstream out;
    DumpStoryboard(useCase, out);
    return out.str();
}
