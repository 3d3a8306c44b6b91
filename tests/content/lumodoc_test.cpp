/*
 * Tests how the document registers the cases of a script, finds their builders by name, builds a
 * case once on its first selection, and adds, renames and removes user examples. The Document
 * fixture starts a new document, binds one builder to "first" and "second", and registers a
 * two-case script. The builder appends to a static log. Tests compare that log with exact strings
 * to see which builds, and which busy and idle cursor calls, happened and in what order.
 */
#include "content/lumodoc.h"

#include "content/recording.h"
#include "content/scriptreader.h"
#include "content/tutorialscript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/// A document with two registered cases, "first" (index 0) and "second" (index 1), whose
/// builders log their runs and draw one frame.
class Document : public ::testing::Test {
protected:
    // s_log is static and outlives each test, so it is cleared first.
    void SetUp() override {
        s_log.clear();
        m_doc.OnNewDocument();
        m_doc.SetCaseBuilders({{"first", Builder}, {"second", Builder}});
        RegisterScript(m_doc, m_script);
    }

    // Logs the case's name and index, then asks for frame 0 of step 0, which leaves the built case
    // with one frame.
    static void Builder(CRecording& recording) {
        CUseCase& useCase = recording.Case();
        s_log += "build " + useCase.m_name.str() + " " + std::to_string(useCase.m_caseIndex) + "; ";
        useCase.m_steps[0].FrameAt(0);
    }

    // The nullptr ends the list. The second case has no END_CASE yet is still registered, as the
    // count of two shows.
    const char* m_script[11] = {"CHAPTER first", "BEGIN_CASE", "NAME = first",  "CODE_TEXT =", "a",
                                "END_CASE",      "BEGIN_CASE", "NAME = second", "CODE_TEXT =", "b",
                                nullptr};
    CLumoDoc m_doc;
    // Static so that the plain function Builder can write to it without an object.
    inline static std::string s_log;
};

TEST_F(Document, RegistersEveryCaseOnceFirstNameWins) {
    ASSERT_EQ(m_doc.Registry().size(), 2u);
    EXPECT_EQ(m_doc.Registry().at("second").m_caseIndex, 1);

    const char* clash[] = {"BEGIN_CASE", "NAME = first", "TITLE = later", nullptr};
    // RegisterScript returns 1 for this one-case script, yet the registry keeps the earlier record
    // for "first", with its empty title and index 0.
    EXPECT_EQ(RegisterScript(m_doc, clash), 1);
    EXPECT_EQ(m_doc.Registry().size(), 2u);
    EXPECT_EQ(m_doc.Registry().at("first").m_title, "");
    EXPECT_EQ(m_doc.Registry().at("first").m_caseIndex, 0);
}

TEST_F(Document, IndicesFollowTheScriptHoweverOftenItIsRead) {
    CLumoDoc other;
    // Reading the script twice, into a fresh document and into one that already holds it, still
    // leaves indices 0 and 1.
    for (int reading = 0; reading < 2; ++reading) {
        RegisterScript(other, m_script);
        RegisterScript(m_doc, m_script); // as Open does: the records are kept
    }
    for (const CLumoDoc* doc : {&m_doc, &other}) {
        EXPECT_EQ(doc->Registry().at("first").m_caseIndex, 0);
        EXPECT_EQ(doc->Registry().at("second").m_caseIndex, 1);
    }
}

TEST_F(Document, BuildersAreFoundByCaseName) {
    // This table replaces the fixture's; "unknown" names no registered case.
    m_doc.SetCaseBuilders({{"second", Builder}, {"unknown", Builder}});
    EXPECT_EQ(m_doc.SelectUseCase("first"), HINT_CASE_SELECTED);
    EXPECT_FALSE(m_doc.GetCurrentUseCase().IsBuilt()) << "a case without a builder";
    m_doc.SelectUseCase("second");
    EXPECT_EQ(s_log, "build second 1; ");
}

TEST_F(Document, SelectingBuildsOnce) {
    // The hook logs busy and idle around each selection, and the pair appears even when nothing is
    // built.
    m_doc.SetWaitCursorHook([](bool busy) { s_log += busy ? "busy; " : "idle; "; });

    EXPECT_EQ(m_doc.SelectUseCase("first"), HINT_CASE_SELECTED);
    EXPECT_EQ(s_log, "busy; build first 0; idle; ");
    ASSERT_TRUE(m_doc.HasCurrentUseCase());
    CUseCase& useCase = m_doc.GetCurrentUseCase();
    EXPECT_EQ(&useCase, &m_doc.Registry().at("first"));
    EXPECT_EQ(m_doc.GetCurrentName(), "first");

    EXPECT_EQ(m_doc.SelectUseCase("first"), HINT_CASE_SELECTED);
    EXPECT_EQ(s_log, "busy; build first 0; idle; busy; idle; ") << "not built again";
    EXPECT_EQ(useCase.m_steps[0].FrameCount(), 1);
}

TEST_F(Document, UnregisteredOrEmptyNamesSelectNothing) {
    ASSERT_EQ(m_doc.SelectUseCase("first"), HINT_CASE_SELECTED);
    s_log.clear();
    // The names differ by letter case, are empty, are a chapter line or carry a trailing space.
    // None matches, and each failed selection also clears the current case.
    for (const char* name : {"First", "", "CHAPTER first", "first "}) {
        EXPECT_EQ(m_doc.SelectUseCase(name), HINT_NO_CASE) << name;
        EXPECT_FALSE(m_doc.HasCurrentUseCase());
        EXPECT_EQ(m_doc.GetCurrentName(), "");
        EXPECT_EQ(m_doc.SelectUseCase(m_doc.GetCurrentName()), HINT_NO_CASE);
    }
    EXPECT_EQ(s_log, "");
}

TEST_F(Document, ACaseRegisteredUnderTheEmptyNameCannotBeSelected) {
    // A case without NAME is registered under the empty name, yet selecting "" still fails.
    const char* unnamed[] = {"BEGIN_CASE", "TITLE = t", nullptr};
    RegisterScript(m_doc, unnamed);
    ASSERT_EQ(m_doc.Registry().count(""), 1u);
    EXPECT_EQ(m_doc.SelectUseCase(""), HINT_NO_CASE);
}

TEST_F(Document, NewDocumentRestartsIndicesAndRebuilds) {
    m_doc.SelectUseCase("second");
    EXPECT_EQ(s_log, "build second 1; ");

    EXPECT_TRUE(m_doc.OnNewDocument());
    EXPECT_TRUE(m_doc.Registry().empty());
    EXPECT_EQ(m_doc.GetCurrentName(), "");

    RegisterScript(m_doc, m_script);
    EXPECT_EQ(m_doc.Registry().at("second").m_caseIndex, 1);
    m_doc.SelectUseCase("second");
    EXPECT_EQ(s_log, "build second 1; build second 1; ");
}

TEST_F(Document, ExamplesAreAddedRenamedAndRemovedWithTheirCasesAndMarkTheDocument) {
    std::string built;
    // Each example case has its own builder, which appends its name to built, so the test can see
    // which builder laid the case out.
    const auto exampleCase = [&](const char* name) {
        return CUseCase(name, "t", {CCaseStep(CString("int main()"))},
                        [&built, name](CRecording&) { built += name; });
    };
    const CExample mine{"mine", {EAlgorithm::Sort, {}, {2, 1}}};
    m_doc.SetModifiedFlag(false);
    // Adding under a built-in case's name is refused and leaves the document unmarked.
    EXPECT_FALSE(m_doc.AddExample({"first", mine.m_spec}, exampleCase("first")))
        << "a built-in case keeps its name";
    EXPECT_FALSE(m_doc.IsModified());
    ASSERT_TRUE(m_doc.AddExample(mine, exampleCase("mine")));
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_EQ(m_doc.Examples(), std::vector<CExample>{mine});

    // The example's own builder lays it out, not the table by position.
    EXPECT_EQ(m_doc.SelectUseCase("mine"), HINT_CASE_SELECTED);
    EXPECT_EQ(built, "mine");
    EXPECT_EQ(s_log, "");

    // Renaming onto a taken name fails. A rename moves the registry key, the current name and the
    // case's own name together.
    EXPECT_FALSE(m_doc.RenameExample("mine", "second"));
    EXPECT_FALSE(m_doc.RenameExample("first", "other")) << "only examples are renamed";
    ASSERT_TRUE(m_doc.RenameExample("mine", "yours"));
    EXPECT_EQ(m_doc.GetCurrentName(), "yours");
    EXPECT_EQ(m_doc.GetCurrentUseCase().m_name, "yours");
    EXPECT_EQ(m_doc.Examples().front().m_name, "yours");
    EXPECT_FALSE(m_doc.Registry().contains("mine"));

    m_doc.SetModifiedFlag(false);
    // Removing a built-in case leaves the document unmarked; removing an example marks it and also
    // drops the current selection.
    m_doc.RemoveExample("first");
    EXPECT_FALSE(m_doc.IsModified()) << "a built-in case is no example";
    m_doc.RemoveExample("yours");
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_TRUE(m_doc.Examples().empty());
    EXPECT_FALSE(m_doc.Registry().contains("yours"));
    EXPECT_FALSE(m_doc.HasCurrentUseCase());

    m_doc.AddExample(mine, exampleCase("mine"));
    // A new document drops the examples as well as the cases.
    m_doc.OnNewDocument();
    EXPECT_TRUE(m_doc.Examples().empty());
}

// With the bundled script and no builders bound, "Quick Start" selects case 0 and "STL Containers"
// selects nothing.
TEST(DocumentWithBuiltInScript, RegistersAll29CasesAndQuickStartByChapterTitle) {
    CLumoDoc doc;
    doc.OnNewDocument();
    EXPECT_EQ(RegisterScript(doc, TutorialScript), 29);
    EXPECT_EQ(doc.Registry().size(), 29u);
    EXPECT_EQ(doc.SelectUseCase("Quick Start"), HINT_CASE_SELECTED);
    EXPECT_EQ(doc.GetCurrentUseCase().m_caseIndex, 0);
    EXPECT_EQ(doc.SelectUseCase("STL Containers"), HINT_NO_CASE);
    EXPECT_EQ(doc.SelectUseCase("copy_if"), HINT_CASE_SELECTED);
    EXPECT_EQ(doc.GetCurrentUseCase().m_caseIndex, 28);
    EXPECT_FALSE(doc.GetCurrentUseCase().IsBuilt()) << "no builders are bound here";
}

} // namespace
