#include "content/usecase.h"

#include <cstring>
#include <utility>

namespace {

constexpr COLORREF kCaseBackgroundColour = 0x0000FF00;

bool IsLine(const char* line, const char* text) {
    return std::strcmp(line, text) == 0;
}

/// Reads code lines from script[first] until "END_CASE" or the end of the script.
std::vector<CCaseStep> ReadSteps(const char* const* script, int first) {
    std::vector<CCaseStep> steps;
    for (int i = first; script[i] && !IsLine(script[i], "END_CASE"); ++i) {
        const char* line = script[i];
        const bool continuation = line[0] == '\\';
        const CString text(continuation ? line + 1 : line);
        // A continuation with no step before it has nothing to join, so it opens one.
        if (continuation && !steps.empty())
            steps.back().m_lines.push_back(text);
        else
            steps.emplace_back(text);
    }
    return steps;
}

} // namespace

CUseCase::CUseCase(const char* const* script, int beginLine, int caseIndex)
    : m_background(RECT{}, 0, SRCCOPY, kCaseBackgroundColour), m_caseIndex(caseIndex) {
    for (int i = beginLine + 1; script[i] && !IsLine(script[i], "END_CASE"); ++i) {
        const CString line(script[i]);
        const int equals = line.Find('=');
        CString key = equals < 0 ? CString() : line.Left(equals);
        CString value = equals < 0 ? line : line.Mid(equals + 1);
        key.Trim();
        value.Trim();
        if (key == "TITLE") {
            m_title = value;
        } else if (key == "NAME") {
            m_name = value;
        } else if (key == "CODE_TEXT") {
            // The code text ends the case: keys after it are never read.
            m_steps = ReadSteps(script, i + 1);
            return;
        }
    }
}

CUseCase::CUseCase(const CString& name, const CString& title, std::vector<CCaseStep> steps,
                   CaseBuilder builder)
    : m_background(RECT{}, 0, SRCCOPY, kCaseBackgroundColour), m_steps(std::move(steps)),
      m_title(title), m_caseIndex(-1), m_name(name), m_builder(std::move(builder)) {}

CUseCase::CUseCase(const CUseCase& other)
    : m_background(other.m_background), m_steps(other.m_steps), m_title(other.m_title),
      m_caseIndex(other.m_caseIndex), m_name(other.m_name), m_builder(other.m_builder) {}
