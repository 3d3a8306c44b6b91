#include "demos/dumpcommand.h"

#include "animate/randomsource.h"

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
        EXPECT_EQ(DumpStoryboards(m_doc, names, out, std::cerr), 0);
        return out.str();
    }

    CLumoDoc m_doc;
};

TEST_F(DumpCommand, PrintsOneCaseOrEveryCaseInScriptOrder) {
    const std::string copy = Dump({"copy"});
    EXPECT_EQ(copy.rfind("case 17 \"copy\"", 0), 0u) << copy.substr(0, 80);

    const std::string all = Dump(CaseNamesInScriptOrder(m_doc));
    const auto quickStart = all.find("case 0 \"Quick Start\"");
    const auto copyIf = all.find("case 28 \"copy_if\"");
    EXPECT_EQ(quickStart, 0u);
    EXPECT_NE(copyIf, std::string::npos);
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
    EXPECT_NE(list.find("  std::adjacent_difference\n  std::transform\nInside the Containers\n"),
              std::string::npos)
        << list;
    std::size_t caseLines = 0;
    for (std::size_t at = list.find("\n  "); at != std::string::npos;
         at = list.find("\n  ", at + 1))
        ++caseLines;
    EXPECT_EQ(caseLines + (list.starts_with("  ") ? 1 : 0), m_doc.Registry().size());
}

// A library chosen after cases were built drops their storyboards: each is recorded again,
// with the new library, when it is next selected, and every built-in case records under it.
TEST_F(DumpCommand, ChangingTheLibraryRecordsEveryCaseAgainWithIt) {
    // The shuffles draw the same numbers every time they are recorded.
    FixClockSeed(7);
    const std::vector<CString> all = CaseNamesInScriptOrder(m_doc);
    const auto narrations = [&] {
        std::ostringstream out;
        EXPECT_EQ(DumpNarrations(m_doc, all, out, std::cerr), 0);
        return out.str();
    };
    const std::string classic = narrations();
    EXPECT_EQ(classic.find("(GNU libstdc++)"), std::string::npos);
    ASSERT_TRUE(m_doc.Registry().at("sort, binary_search").IsBuilt());

    EXPECT_FALSE(m_doc.SetLibrary(ELibrary::Classic)) << "the library already";
    EXPECT_TRUE(m_doc.SetLibrary(ELibrary::Gnu));
    EXPECT_FALSE(m_doc.Registry().at("sort, binary_search").IsBuilt());
    const std::string gnu = narrations();
    EXPECT_NE(gnu.find("  sort (GNU libstdc++) on "), std::string::npos);
    // libstdc++'s vector doubles where the Classic one grows by half.
    EXPECT_NE(classic.find("new storage for 3 elements"), std::string::npos);
    EXPECT_EQ(gnu.find("new storage for 3 elements"), std::string::npos);

    EXPECT_TRUE(m_doc.SetLibrary(ELibrary::Classic));
    EXPECT_EQ(narrations(), classic) << "the Classic storyboards come back as they were";
    FixClockSeed(std::nullopt);
}

} // namespace
