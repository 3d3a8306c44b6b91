/*
 * Checks how CUseCase parses one case from a null-terminated array of script lines, and how
 * WalkScript reports chapters and case starts. The parameterized rules put "BEGIN_CASE" before
 * each case's lines and compare the title, name and steps. Steps are flattened by StepsText, so
 * "[f()|{||\treturn;][}]" means two steps, the first with four lines, one of them empty.
 */
#include "content/usecase.h"

#include "content/scriptreader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/// The steps of a case in one line: each step in brackets, its lines separated by '|'.
std::string StepsText(const CUseCase& useCase) {
    std::string text;
    for (const CCaseStep& step : useCase.m_steps) {
        text += '[';
        for (std::size_t i = 0; i < step.m_lines.size(); ++i)
            text += (i ? "|" : "") + step.m_lines[i].str();
        text += ']';
    }
    return text;
}

// One parsing rule: the failure text, the lines after BEGIN_CASE, and the expected title, name and
// StepsText result, where "" means no steps.
struct ParseCase {
    const char* what;
    std::vector<const char*> lines; ///< the script after its "BEGIN_CASE" line, no null end
    const char* title;
    const char* name;
    const char* steps;
};

void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.what;
}

class ParseOneCase : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseOneCase, GivesTitleNameAndSteps) {
    const ParseCase& c = GetParam();
    std::vector<const char*> script{"BEGIN_CASE"};
    script.insert(script.end(), c.lines.begin(), c.lines.end());
    script.push_back(nullptr);
    const CUseCase useCase(script.data(), 0, 0);
    EXPECT_EQ(useCase.m_title, c.title);
    EXPECT_EQ(useCase.m_name, c.name);
    EXPECT_EQ(StepsText(useCase), c.steps);
}

// The continuation case traces as follows: "f()" opens a step, "\\{" adds "{" to it, a lone "\\"
// adds an empty line, "\\\treturn;" adds "\treturn;", and "}" opens the second step.
INSTANTIATE_TEST_SUITE_P(
    Rules, ParseOneCase,
    ::testing::Values(
        ParseCase{"keys are split at the first equals sign and trimmed",
                  {"TITLE = How To Use This Program", " \tNAME\t=  a = b \r", "END_CASE"},
                  "How To Use This Program",
                  "a = b",
                  ""},
        ParseCase{"lines without an equals sign and unknown keys are ignored",
                  {"TITLE", "COLOUR = red", "NAME = n", "END_CASE"},
                  "",
                  "n",
                  ""},
        ParseCase{"a later key replaces an earlier one",
                  {"NAME = first", "NAME = second", "END_CASE"},
                  "",
                  "second",
                  ""},
        ParseCase{"code lines are kept untrimmed; an empty line is a step",
                  {"CODE_TEXT =", "\tint a; ", "", "  b", "END_CASE"},
                  "",
                  "",
                  "[\tint a; ][][  b]"},
        ParseCase{"a backslash continues the step above, a lone one adds an empty line",
                  {"CODE_TEXT =", "f()", "\\{", "\\", "\\\treturn;", "}", "END_CASE"},
                  "",
                  "",
                  "[f()|{||\treturn;][}]"},
        ParseCase{"key lines inside the code text are code",
                  {"NAME = n", "CODE_TEXT =", "NAME = late", "END_CASE", "TITLE = after"},
                  "",
                  "n",
                  "[NAME = late]"},
        ParseCase{"a missing END_CASE ends the case at the end of the script",
                  {"TITLE = t", "CODE_TEXT =", "a", "\\b"},
                  "t",
                  "",
                  "[a|b]"},
        ParseCase{"without CODE_TEXT there are no steps",
                  {"TITLE = t", "a", "END_CASE", "CODE_TEXT =", "x"},
                  "t",
                  "",
                  ""},
        ParseCase{"CODE_TEXT is a key: spaces around it do not matter",
                  {" CODE_TEXT=  ", "x", "END_CASE"},
                  "",
                  "",
                  "[x]"},
        ParseCase{"a continuation with no step before it opens one",
                  {"CODE_TEXT =", "\\a", "\\b", "END_CASE"},
                  "",
                  "",
                  "[a|b]"}));

// The index comes only from the constructor argument. The background starts with an empty
// rectangle, bitmap id 0, SRCCOPY and colour 0x0000FF00, and copying keeps both the index and the
// name.
TEST(UseCase, StartsOnAGreenBackgroundWithTheIndexItIsGiven) {
    const char* script[] = {"BEGIN_CASE", "NAME = n", "END_CASE", nullptr};
    const CUseCase first(script, 0, 7);
    const CUseCase second(script, 0, 8);
    EXPECT_EQ(first.m_caseIndex, 7);
    EXPECT_EQ(second.m_caseIndex, 8);
    EXPECT_EQ(first.m_background.m_rect, RECT{});
    EXPECT_EQ(first.m_background.m_bitmapId, 0u);
    EXPECT_EQ(first.m_background.m_rasterOp, SRCCOPY);
    EXPECT_EQ(first.m_background.m_colour, 0x0000FF00u);

    const CUseCase copy(second);
    EXPECT_EQ(copy.m_caseIndex, 8) << "a copy keeps the index of its original";
    EXPECT_EQ(copy.m_name, "n");
}

// Titles are trimmed ("CHAPTER  One " gives "One"), and a tab separates as well as a space. Case
// indices count from 0 in the order found, with the line as the array position. BEGIN_CASE is
// reported even after a CODE_TEXT line, while " BEGIN_CASE" with a leading space is not a case.
// The remaining odd chapter lines give two empty titles.
TEST(ScriptReader, ReportsChaptersAndCasesWhereverTheyStand) {
    const char* script[] = {"CHAPTER  One ", "BEGIN_CASE",  "CODE_TEXT =", "CHAPTER\tTwo",
                            "BEGIN_CASE",    "END_CASE",    "CHAPTERS",    "CHAPTER",
                            "chapter x",     " BEGIN_CASE", nullptr};
    std::string events;
    WalkScript(
        script, [&](const CString& title) { events += "chapter '" + title.str() + "' "; },
        [&](int line, int index) {
            events += "case " + std::to_string(index) + " at " + std::to_string(line) + " ";
        });
    EXPECT_EQ(events, "chapter 'One' case 0 at 1 chapter 'Two' case 1 at 4 chapter '' chapter '' ");
}

} // namespace
