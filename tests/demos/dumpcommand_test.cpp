/*
 * Checks the dump command against the tutorial document. DumpStoryboards writes the storyboards of
 * the named cases to a stream, and ListCases prints each chapter with its cases indented by two
 * spaces beneath it. The fixture loads the tutorial in its constructor, so every test starts from
 * a freshly loaded document.
 */
#include "demos/dumpcommand.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

class DumpCommand : public ::testing::Test {
protected:
    DumpCommand() { LoadTutorial(m_doc); }

    std::string Dump(const std::vector<CString>& names) {
        std::ostringstream out;
        // A nonzero return fails the test, but the text is still returned so that later checks can
        // run. Errors go to std::cerr and are not captured.
        EXPECT_EQ(DumpStoryboards(m_doc, names, out, std::cerr), 0);
        return out.str();
    }

    CLumoDoc m_doc;
};

TEST_F(DumpCommand, PrintsOneCaseOrEveryCaseInScriptOrder) {
    const std::string copy = Dump({"copy"});
    // rfind with a start of 0 matches only at position 0, so this requires the dump to begin with
    // the copy case's header and its index 17.
    EXPECT_EQ(copy.rfind("case 17 \"copy\"", 0), 0u) << copy.substr(0, 80);

    const std::string all = Dump(CaseNamesInScriptOrder(m_doc));
    const auto quickStart = all.find("case 0 \"Quick Start\"");
    const auto copyIf = all.find("case 28 \"copy_if\"");
    EXPECT_EQ(quickStart, 0u);
    EXPECT_NE(copyIf, std::string::npos);
    // The single-case dump must appear verbatim inside the full dump, so dumping a case alone or
    // among all the others gives the same text.
    EXPECT_NE(all.find(copy), std::string::npos) << "the same storyboard either way";
}

TEST_F(DumpCommand, ListsEveryCaseIndentedUnderItsChapter) {
    std::ostringstream out;
    ListCases(m_doc, out);
    const std::string list = out.str();
    EXPECT_EQ(list.rfind("Quick Start\n  Quick Start\nSTL Containers\n  Container types\n", 0), 0u)
        << list.substr(0, 120);
    EXPECT_NE(list.find("Algorithms\n  adjacent_find\n"), std::string::npos);
    EXPECT_NE(list.find("  sort, binary_search\n  copy_if\nAlgorithm Library\n  std::all_of\n"),
              std::string::npos)
        << list;
    EXPECT_NE(
        list.find("  std::next_permutation\n  std::prev_permutation\nInside the Containers\n"),
        std::string::npos)
        << list;
    // Each case line follows a newline and two spaces. A case on the very first line has no
    // newline before it, so it is added separately, and the total must equal the registry size.
    std::size_t caseLines = 0;
    for (std::size_t at = list.find("\n  "); at != std::string::npos;
         at = list.find("\n  ", at + 1))
        ++caseLines;
    EXPECT_EQ(caseLines + (list.starts_with("  ") ? 1 : 0), m_doc.Registry().size());
}

} // namespace
