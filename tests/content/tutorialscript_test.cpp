/*
 * Checks the built-in TutorialScript against the content it must hold: 590 lines with no embedded
 * newlines, five chapters in order, 29 cases with 270 steps and unique names, each case's chapter,
 * name, title and step count, and the exact text of chosen steps. The fixture walks the script
 * once per suite. It records chapter titles as WalkScript reports them and builds a CUseCase at
 * each reported case start, tagged with the latest chapter. Every test then reads these shared
 * statics through Case and Lines instead of parsing again.
 */
#include "content/tutorialscript.h"

#include "content/scriptreader.h"
#include "content/usecase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A parsed case together with the title of the chapter that was current when its BEGIN_CASE line
// was reported.
struct ParsedCase {
    CString chapter;
    CUseCase useCase;
};

/// The built-in script read the way the topic tree reads it: each case with the chapter it
/// stands in.
class BuiltInScript : public ::testing::Test {
protected:
    // WalkScript reports chapters and case starts in script order, so s_chapters.back() is the
    // chapter enclosing the case. This relies on a chapter line coming first, which the line-count
    // test checks.
    static void SetUpTestSuite() {
        WalkScript(
            TutorialScript, [](const CString& title) { s_chapters.push_back(title); },
            [](int line, int index) {
                s_cases.push_back({s_chapters.back(), CUseCase(TutorialScript, line, index)});
            });
    }
    // Clears the statics so the parsed cases do not outlive the suite that built them.
    static void TearDownTestSuite() {
        s_cases.clear();
        s_chapters.clear();
    }

    // at() turns a bad case index into a thrown exception and a failed test; the step index in
    // Lines is not range-checked, so callers pass steps that exist.
    static const CUseCase& Case(int index) { return s_cases.at(std::size_t(index)).useCase; }
    static std::vector<CString> Lines(int index, int step) {
        return Case(index).m_steps[std::size_t(step)].m_lines;
    }

    inline static std::vector<CString> s_chapters;
    inline static std::vector<ParsedCase> s_cases;
};

TEST_F(BuiltInScript, HasExactly590LinesThenTheNullEnd) {
    int count = 0;
    // Counts entries up to the terminating null pointer; the script must have exactly 590 non-null
    // lines.
    while (TutorialScript[count])
        ++count;
    EXPECT_EQ(count, 590);
    EXPECT_TRUE(IsChapterLine(TutorialScript[0])) << "every case must lie in a chapter";
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(std::strchr(TutorialScript[i], '\n'), nullptr) << "line " << i;
}

TEST_F(BuiltInScript, HasFiveChaptersInOrder) {
    EXPECT_EQ(s_chapters, (std::vector<CString>{"Quick Start", "STL Containers", "Function Objects",
                                                "Iterator Adaptors", "Algorithms"}));
}

// The per-case step counts in the catalogue sum to the same 270. Sorting the names and finding no
// equal neighbours proves that no two cases share a name.
TEST_F(BuiltInScript, Has29CasesWith270StepsAndUniqueNames) {
    ASSERT_EQ(s_cases.size(), 29u);
    int steps = 0;
    std::vector<CString> names;
    for (const ParsedCase& parsed : s_cases) {
        steps += int(parsed.useCase.m_steps.size());
        for (const CCaseStep& step : parsed.useCase.m_steps)
            EXPECT_FALSE(step.m_lines.empty()) << parsed.useCase.m_name;
        names.push_back(parsed.useCase.m_name);
    }
    EXPECT_EQ(steps, 270);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
}

// Expected facts for one case; index is both its position in s_cases and the m_caseIndex the
// parser stored.
struct CatalogueEntry {
    int index;
    const char* chapter;
    const char* name;
    const char* title;
    const char* firstLine; ///< the first line of step 0, when it is worth checking
    int steps;
};

// Names a failing parameter by case index and name.
void PrintTo(const CatalogueEntry& entry, std::ostream* os) {
    *os << entry.index << " " << entry.name;
}

// Deriving from BuiltInScript gives the parameterized tests the same once-per-suite parse and the
// shared statics.
class Catalogue : public BuiltInScript, public ::testing::WithParamInterface<CatalogueEntry> {};

TEST_P(Catalogue, CaseHasItsChapterNameTitleAndSteps) {
    const CatalogueEntry& entry = GetParam();
    const ParsedCase& parsed = s_cases[std::size_t(entry.index)];
    EXPECT_EQ(parsed.useCase.m_caseIndex, entry.index);
    EXPECT_EQ(parsed.chapter, entry.chapter);
    EXPECT_EQ(parsed.useCase.m_name, entry.name);
    EXPECT_EQ(parsed.useCase.m_title, entry.title);
    EXPECT_EQ(int(parsed.useCase.m_steps.size()), entry.steps);
    // A null firstLine skips the first-line check for cases whose opening line is not worth
    // pinning.
    if (entry.firstLine) {
        EXPECT_EQ(parsed.useCase.m_steps.at(0).m_lines.at(0), entry.firstLine);
    }
}

// Short names for the five chapter titles, in the order HasFiveChaptersInOrder expects.
constexpr const char* kQs = "Quick Start";
constexpr const char* kSc = "STL Containers";
constexpr const char* kFo = "Function Objects";
constexpr const char* kIa = "Iterator Adaptors";
constexpr const char* kAl = "Algorithms";

// One entry per case, in script order from 0 to 28. The step counts add up to 70 for the first
// seven cases, 141 after case 14, and 270 in total.
INSTANTIATE_TEST_SUITE_P(
    AllCases, Catalogue,
    ::testing::Values(
        CatalogueEntry{0, kQs, "Quick Start", "How To Use This Program", nullptr, 5},
        CatalogueEntry{1, kSc, "Container types", "Container types example", "// [Tamblor 16.3.1]",
                       6},
        CatalogueEntry{2, kSc, "Container iterators", "Container iterators example",
                       "// [Tamblor 16.3.2]", 5},
        CatalogueEntry{3, kSc, "Element access", "Container element access example",
                       "// [Tamblor 16.3.3]", 7},
        CatalogueEntry{4, kSc, "Vector constructors", "Vector constructors and copy operations",
                       "// [Tamblor 16.3.4]", 13},
        CatalogueEntry{5, kSc, "Stack operations", "Container Stack operations",
                       "// [Tamblor 16.3.5]", 9},
        CatalogueEntry{6, kSc, "List operations", "Container List Operations",
                       "// [Tamblor 16.3.6]", 28},
        CatalogueEntry{7, kFo, "less_than_7", "less_than_7 function example", "// [Tamblor 18.4]",
                       6},
        CatalogueEntry{8, kFo, "Sum", "Sum function object example", "// [Tamblor 18.4]", 7},
        CatalogueEntry{9, kFo, "Populate", "Function object base example", "// [Tamblor 18.4.1]",
                       7},
        CatalogueEntry{10, kFo, "Standard Predicate", "Standard Predicate example",
                       "// [Tamblor 18.4.1]", 9},
        CatalogueEntry{11, kFo, "multiplies", "multiplies<T> function object",
                       "// [Tamblor 18.4.3]", 10},
        CatalogueEntry{12, kIa, "back_insert_iterator", "back_insert_iterator example", nullptr, 7},
        CatalogueEntry{13, kIa, "back inserter 2nd example", "Another back_insert_iterator example",
                       nullptr, 11},
        CatalogueEntry{14, kIa, "reverse_iterator", "reverse_iterator example", nullptr, 11},
        CatalogueEntry{15, kAl, "adjacent_find", "adjacent_find algorithm example", nullptr, 4},
        CatalogueEntry{16, kAl, "count", "count algorithm example", nullptr, 4},
        CatalogueEntry{17, kAl, "copy", "copy algorithm example", nullptr, 5},
        CatalogueEntry{18, kAl, "reverse_copy", "reverse copy example", nullptr, 5},
        CatalogueEntry{19, kAl, "replace", "replace algorithm example", nullptr, 4},
        CatalogueEntry{20, kAl, "reverse", "reverse algorithm example", nullptr, 4},
        CatalogueEntry{21, kAl, "next_permutation", "next_permutation example", nullptr, 11},
        CatalogueEntry{22, kAl, "for_each", "for_each example", nullptr, 8},
        CatalogueEntry{23, kAl, "find", "find example", nullptr, 11},
        CatalogueEntry{24, kAl, "find_if", "find_if example", nullptr, 7},
        CatalogueEntry{25, kAl, "sort, lower/upper_bound",
                       "sort, lower_bound and upper_bound example", nullptr, 18},
        CatalogueEntry{26, kAl, "sort, equal_range", "sort, equal_range example", nullptr, 10},
        CatalogueEntry{27, kAl, "sort, binary_search", "sort, binary_search example", nullptr, 8},
        CatalogueEntry{28, kAl, "copy_if", "copy_if example", nullptr, 30}));

// Every Quick Start step is exactly one line beginning with a space, a dash and a space; step 4 is
// the last of its five steps.
TEST_F(BuiltInScript, QuickStartStepsAreOneLineInstructions) {
    for (const CCaseStep& step : Case(0).m_steps) {
        ASSERT_EQ(step.m_lines.size(), 1u);
        EXPECT_EQ(step.m_lines[0].Left(3), " - ");
    }
    EXPECT_EQ(Lines(0, 4), (std::vector<CString>{" - About korvel"}));
}

// Case 6 has 28 steps. A step whose only line is "" comes from an empty script line, and steps 12
// and 14 each join a declaration with its continued find call.
TEST_F(BuiltInScript, ListOperationsHasEmptyStepsAndTwoLineFinds) {
    std::vector<int> emptySteps;
    for (int i = 0; i < 28; ++i)
        if (Lines(6, i) == std::vector<CString>{""})
            emptySteps.push_back(i);
    EXPECT_EQ(emptySteps, (std::vector<int>{11, 13, 15, 18, 22}));
    EXPECT_EQ(Lines(6, 12),
              (std::vector<CString>{"\tvector< string >::iterator p1 =",
                                    "\t\tfind( fruit2.begin(), fruit2.end(), \"peach\" );"}));
    EXPECT_EQ(Lines(6, 14),
              (std::vector<CString>{"\tvector< string >::iterator p2 =",
                                    "\t\tfind( fruit2.begin(), fruit2.end(), \"watermelon\" );"}));
    EXPECT_EQ(Lines(6, 27), (std::vector<CString>{"}"}));
}

// Continuation lines keep leading tabs and spaces and any trailing space. For example, "\t\t\t> "
// and "p = " keep their final space, and case 22 step 3 keeps its two leading spaces.
TEST_F(BuiltInScript, ContinuationLinesKeepTheirTabsAndSpaces) {
    EXPECT_EQ(Lines(1, 3), (std::vector<CString>{
                               "\twhile ( p != c.end() ) {\t\t\t// continue until the end",
                               "\t\ts += *p;\t\t// get value of element",
                               "\t\tcout << \"s == \" << s << endl;\t\t// output s",
                               "\t\t++p;\t\t\t// make p point to next element",
                               "\t}",
                           }));
    EXPECT_EQ(Lines(14, 1), (std::vector<CString>{"\ttypedef reverse_iterator<",
                                                  "\t\t\ttypename vector<T>::const_iterator",
                                                  "\t\t\t> ", "\t\t\treverse_iterator;"}));
    EXPECT_EQ(Lines(15, 1)[0], "\tvector<int>::iterator p = ");
    EXPECT_EQ(Lines(26, 8), (std::vector<CString>{
                                "\tcout << \"Iterators are \"",
                                "\t     << distance( result.first, result.second )",
                                "\t     << \" elements apart\";",
                            }));
    EXPECT_EQ(Lines(22, 3), (std::vector<CString>{"  vector< int > vect( 4 );"}));
}

// Cases 17 and 18 have equal step counts, and every step except step 2, the algorithm call, must
// match line for line.
TEST_F(BuiltInScript, ReverseCopyDiffersFromCopyOnlyInTheCall) {
    const CUseCase& copy = Case(17);
    const CUseCase& reverseCopy = Case(18);
    ASSERT_EQ(copy.m_steps.size(), reverseCopy.m_steps.size());
    for (std::size_t i = 0; i < copy.m_steps.size(); ++i) {
        if (i == 2)
            continue;
        EXPECT_EQ(copy.m_steps[i].m_lines, reverseCopy.m_steps[i].m_lines) << "step " << i;
    }
    EXPECT_EQ(copy.m_steps[2].m_lines,
              (std::vector<CString>{"\tcopy( v.begin(), v.end(), v2.begin() );"}));
    EXPECT_EQ(reverseCopy.m_steps[2].m_lines,
              (std::vector<CString>{"\treverse_copy( v.begin(), v.end(), v2.begin() );"}));
}

// The first three steps of case 28 are one-line comments. The quotation is rebuilt from the first
// line after its citation prefix, the second after "// ", and the third from offset 3 for
// quoted.size() - 3 = 17 characters, just up to the closing quote. Joined, the three parts must be
// 107 characters long.
TEST_F(BuiltInScript, CopyIfOpensWithAThreeLineCitedQuotation) {
    const std::string first = Lines(28, 0).at(0).str();
    const std::string second = Lines(28, 1).at(0).str();
    const std::string third = Lines(28, 2).at(0).str();
    const std::string citation = "// [Tamblor 18.6.1]: ";
    ASSERT_EQ(first.rfind(citation + "\"Unfortunately, copy_if() was", 0), 0u) << first;
    ASSERT_EQ(second.rfind("// ", 0), 0u);
    ASSERT_EQ(third.rfind("// ", 0), 0u);
    const std::string quoted = "// version of it...\"";
    ASSERT_EQ(third.rfind(quoted, 0), 0u) << third;
    const std::string quotation =
        first.substr(citation.size()) + second.substr(3) + third.substr(3, quoted.size() - 3);
    EXPECT_EQ(quotation.size(), 107u) << quotation;
    // The book wrote before C++11; the line says what the standard has now.
    EXPECT_NE(third.find("C++11 added std::copy_if"), std::string::npos) << third;
    // Each of the three quotation steps holds a single line; step 28 has six lines and step 29,
    // the last, is the closing brace.
    for (int step = 0; step < 3; ++step)
        EXPECT_EQ(Lines(28, step).size(), 1u);
    EXPECT_EQ(Lines(28, 28).size(), 6u);
    EXPECT_EQ(Lines(28, 29), (std::vector<CString>{"}"}));
}

// Case 11 has ten steps, so step 9 is its last and must hold only the closing brace.
TEST_F(BuiltInScript, MultipliesEndsWithAClosingBrace) {
    EXPECT_EQ(Lines(11, 9), (std::vector<CString>{"}"}));
}

} // namespace
