/*
 * Checks the algorithm library chapter in two ways. The first test parses every example text of
 * every group, requires each to meet its precondition, and counts the entries per algorithm name
 * against ExampleAlgorithms. The parameterized test loads the tutorial, selects each entry's case,
 * and expects one step per line of its example program. It also expects exactly one CallEnd event,
 * which must start with the algorithm's name and must not contain "guarantee broken".
 */
#include "demos/librarychapter.h"

#include "demos/dumpcommand.h"
#include "demos/exampleprogram.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

// The "Algorithm Library" chapter: every algorithm an example can call has one entry, whose
// default example is valid, meets its precondition and tells its call from start to counts.

namespace {

TEST(LibraryChapter, EveryOfferedAlgorithmHasExactlyOneEntryWithAValidDefaultExample) {
    std::map<std::string, int> entries;
    for (const CLibraryGroup& group : LibraryGroups()) {
        EXPECT_FALSE(group.m_examples.empty()) << group.m_title;
        for (const char* text : group.m_examples) {
            const CParsed<CExampleSpec> parsed = ParseExampleSpec(text);
            // The ASSERT stops the test here, because an unparsed spec has no algorithm to count.
            ASSERT_TRUE(parsed.Ok()) << text << ": " << parsed.m_error;
            EXPECT_TRUE(MeetsPrecondition(parsed.m_value)) << text;
            ++entries[Algorithm(parsed.m_value.m_algorithm).m_name];
        }
    }
    for (const CAlgorithm* row : ExampleAlgorithms())
        EXPECT_EQ(entries[row->m_name], 1) << row->m_name;
    EXPECT_EQ(entries.size(), ExampleAlgorithms().size());
}

class LibraryEntry : public testing::TestWithParam<const char*> {};

TEST_P(LibraryEntry, OpensItsProgramAndEndsItsCallWithTheCounts) {
    CLumoDoc doc;
    LoadTutorial(doc);
    const CExampleSpec spec = LibraryExample(GetParam());
    const CString name = LibraryCaseName(spec);
    // If the case cannot be selected, the rest would read the wrong case, so the test stops.
    ASSERT_EQ(doc.SelectUseCase(name), HINT_CASE_SELECTED) << name;
    const CUseCase& useCase = doc.GetCurrentUseCase();
    ASSERT_EQ(useCase.m_steps.size(), ExampleProgram(spec).size());
    int callEnds = 0;
    for (const CCaseStep& step : useCase.m_steps) {
        for (const CStepEvent& event : step.m_events) {
            if (event.m_kind != EEventKind::CallEnd)
                continue;
            ++callEnds;
            // rfind with position 0 is 0 only when the text starts with the algorithm's name.
            EXPECT_EQ(event.m_text.str().rfind(Algorithm(spec.m_algorithm).m_name, 0), 0u)
                << event.m_text;
            EXPECT_EQ(event.m_text.str().find("guarantee broken"), std::string::npos)
                << event.m_text;
        }
    }
    EXPECT_EQ(callEnds, 1) << "one call, ended with its counts";
}

// The texts are flattened in group order, one test per example text.
std::vector<const char*> AllEntries() {
    std::vector<const char*> texts;
    for (const CLibraryGroup& group : LibraryGroups())
        texts.insert(texts.end(), group.m_examples.begin(), group.m_examples.end());
    return texts;
}

// The algorithm's name serves as the test name, so this depends on each algorithm having one
// entry.
INSTANTIATE_TEST_SUITE_P(Chapter, LibraryEntry, testing::ValuesIn(AllEntries()),
                         [](const auto& info) {
                             return std::string(
                                 Algorithm(LibraryExample(info.param).m_algorithm).m_name);
                         });

} // namespace
