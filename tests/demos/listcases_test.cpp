// The list section's cases as the learner meets them: each listing is a program that
// compiles with the system's g++ and prints what the case's output box shows at its end,
// and the narration counts each member call against its guarantee with the real counts.

#include "demos/listcases.h"

#include "animate/oracle.h"
#include "listingrun.h"
#include "model/drawobject.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <list>
#include <string>
#include <vector>

namespace {

// This header text is written at the top of every case's source file, before the listing's own
// lines.
constexpr const char* kPrologue = "#include <forward_list>\n"
                                  "#include <iostream>\n"
                                  "#include <iterator>\n"
                                  "#include <list>\n"
                                  "using namespace std;\n";
// Every case is built before it is returned, since both tests read its steps' lines, frames and
// events.
std::vector<CUseCase> BuiltCases() {
    std::vector<CUseCase> cases = ListCases();
    for (CUseCase& useCase : cases)
        useCase.Build();
    return cases;
}

// The CallEnd texts are collected in step order, then event order within a step, which is the
// order the expected table lists them.
std::vector<std::string> CallEnds(const CUseCase& useCase) {
    std::vector<std::string> ends;
    for (const CCaseStep& step : useCase.m_steps)
        for (const CStepEvent& event : step.m_events)
            if (event.m_kind == EEventKind::CallEnd)
                ends.push_back(event.m_text.str());
    return ends;
}

TEST(ListCases, EveryListingCompilesWithGxxAndPrintsWhatItsOutputBoxShows) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the programs are compiled by g++ alone; the dev build checks them";
#endif
    // A missing compiler is a failure, not a skip, so the check cannot silently pass.
    if (std::system("g++ --version >/dev/null 2>&1") != 0)
        FAIL() << "g++ is missing; the project's set-up (scripts/install-deps.sh) installs it";
    const std::vector<CUseCase> cases = BuiltCases();
    const lumo_test::ScratchDir scratch("lumo-lists");
    ASSERT_FALSE(scratch.Path().empty());
    std::vector<std::string> files;
    for (const CUseCase& useCase : cases) {
        // The name uses the count before this push, so files[i] always belongs to cases[i].
        const std::string& file = files.emplace_back("case" + std::to_string(files.size()));
        // The stream closes at the end of each iteration, so every source is complete before
        // CompileAndRun reads it.
        std::ofstream source(scratch.Path() / (file + ".cpp"));
        source << kPrologue;
        for (const CCaseStep& step : useCase.m_steps)
            for (const CString& line : step.m_lines)
                source << line << '\n';
    }
    // The shell status is checked last, so each case's own error and output mismatches are
    // reported first.
    const int status = lumo_test::CompileAndRun(scratch.Path(), files);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].m_name.str());
        const std::string file = (scratch.Path() / files[i]).string();
        // An empty .err means g++ compiled the case without complaint.
        EXPECT_EQ(lumo_test::ReadFile(file + ".err"), "");
        EXPECT_EQ(lumo_test::ReadFile(file + ".out"), lumo_test::FinalBoxText(cases[i]));
        // Without this check, a case without an output box would pass by printing nothing.
        EXPECT_FALSE(lumo_test::FinalBoxText(cases[i]).empty());
    }
    EXPECT_EQ(status, 0);
}

TEST(ListCases, EachCallEndsWithItsCountsAgainstTheGuarantee) {
    // The sort's comparisons are the real sort's on the same values.
    std::list<lumo_test::CLogged> real;
    // These eight values are sorted by a real std::list of CLogged. The entries of log that start
    // with "< " give the comparison count expected in the sort case's narration.
    for (int x : {5, 3, 8, 1, 9, 2, 7, 4})
        real.emplace_back(x);
    CValueLog log;
    real.sort();
    int comparisons = 0;
    for (const std::string& entry : log.m_entries)
        comparisons += entry.starts_with("< ") ? 1 : 0;

    const std::vector<CUseCase> cases = BuiltCases();
    // There is one row per case, in ListCases order. Each string is matched as a prefix, so the
    // sort and merge rows fix only the opening. For example, l.remove on six elements expects
    // exactly N = 6 comparisons.
    const std::vector<std::vector<std::string>> expected = {
        {"l.push_back: 4 links written, 1 element copied (guarantee: constant)",
         "l.push_front: 4 links written, 1 element copied (guarantee: constant)",
         "l.insert: 4 links written, 1 element copied (guarantee: constant)",
         "l.erase: 2 links written, no element copied or moved (guarantee: constant)"},
        {"a.splice: 6 links written, no element copied or moved (guarantee: constant)",
         "a.splice: 6 links written, no element copied or moved (guarantee: constant)",
         "a.splice: 4 iterator steps, 6 links written, no element copied or moved (guarantee: "
         "constant; libstdc++ still walks the range)"},
        {"l.sort: " + std::to_string(comparisons) + " comparisons, "},
        {"l.remove: 6 comparisons, 6 links written, no element copied or moved (guarantee: "
         "exactly N = 6 comparisons)",
         "l.unique: 4 comparisons, 12 links written, no element copied or moved (guarantee: "
         "exactly N - 1 = 4 comparisons)",
         "l.reverse: 8 links written, no element copied or moved (guarantee: linear)", "l.merge: "},
        {"f.push_front: 2 links written, 1 element copied (guarantee: constant)",
         "f.insert_after: 2 links written, 1 element copied (guarantee: constant)",
         "f.erase_after: 1 link written, no element copied or moved (guarantee: constant)",
         "f.splice_after: 2 iterator steps, 3 links written, no element copied or moved "
         "(guarantee: linear in the size of the other list)"},
    };
    // These ASSERTs keep the indexing into expected in range; a row with the wrong number of calls
    // ends the whole test.
    ASSERT_EQ(cases.size(), expected.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].m_name.str());
        const std::vector<std::string> ends = CallEnds(cases[i]);
        ASSERT_EQ(ends.size(), expected[i].size());
        for (std::size_t k = 0; k < ends.size(); ++k)
            EXPECT_TRUE(ends[k].starts_with(expected[i][k])) << ends[k];
    }
}

} // namespace
