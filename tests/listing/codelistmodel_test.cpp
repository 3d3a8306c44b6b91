/*
 * Tests the code list model that joins playback to the list control. Picking a case through the
 * document and the playback fills the list with one item per step. After that, any step change,
 * whether it comes from the playback or from the user, moves the list's selection and reports it
 * to the observer. The fixture registers a one-case script and logs observer calls into a string,
 * which each check takes and compares.
 */
#include "listing/codelistmodel.h"

#include "content/lumodoc.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// clang-format off
const char* const kScript[] = {
    "CHAPTER Tests",
    "BEGIN_CASE", "TITLE = Three steps", "NAME = three", "CODE_TEXT =",
    "int a;", "int b;", "\\  // b's note", "int c;",
    "END_CASE",
    nullptr,
};
// clang-format on

/// Writes what the hosting widget hears into one log line.
class CEventLog : public CCodeListObserver {
public:
    // Each event adds a word with a leading space, so a run of calls reads like " reset show 0".
    void ItemsReset() override { m_log << " reset"; }
    void SelectionChanged(int index) override { m_log << " show " << index; }

    // Taking the log also empties it, so each check sees only the events since the one before.
    std::string Take() {
        std::string text = m_log.str();
        m_log.str({});
        return text;
    }

private:
    std::ostringstream m_log;
};

class CodeListModelTest : public testing::Test {
protected:
    CodeListModelTest() {
        m_document.Register(CUseCase(kScript, 1, 0));
        m_model.SetObserver(&m_log);
        m_model.OnInitialUpdate();
        // Drops the events from the initial update, so every test starts with an empty log.
        m_log.Take();
    }

    /// What the tree does when the user picks a case.
    void SelectCase(const char* name) {
        // A name that does not select a case gives the playback null, which is how "Tests" below
        // empties the list.
        const bool found = m_document.SelectUseCase(name) == HINT_CASE_SELECTED;
        m_playback.ChooseCase(found ? &m_document.GetCurrentUseCase() : nullptr);
    }

    CLumoDoc m_document;
    CPlayback m_playback;
    CCodeListModel m_model{m_playback};
    CEventLog m_log;
};

TEST_F(CodeListModelTest, CaseSelectionFillsOneItemPerStepWithNothingSelected) {
    SelectCase("three");
    const CTextListCtrl& list = m_model.List();
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetCurSel(), -1);
    EXPECT_EQ(list.GetText(1), "int b;");
    EXPECT_EQ(list.MeasureItem(1), 36);
    EXPECT_EQ(m_log.Take(), " reset");

    // Choosing the case again refills the list and clears a selection.
    m_playback.Next();
    // After Next the selection is step 0; picking the same case again refills the items and drops
    // it back to -1.
    SelectCase("three");
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetCurSel(), -1);

    // "Tests" is the chapter, not a case, so the playback gets null and the list is emptied.
    SelectCase("Tests");
    EXPECT_EQ(list.GetCount(), 0);
}

TEST_F(CodeListModelTest, SelectionFollowsTheStepWhoeverMovedIt) {
    SelectCase("three");
    m_log.Take();
    std::string log;
    const auto note = [&](const char* what) {
        log += std::string(what) + ": " + std::to_string(m_model.List().GetCurSel()) + " |" +
               m_log.Take() + "\n";
    };
    m_playback.Next();
    note("next");
    m_model.OnUserSelect(2);
    note("choose 2");
    m_playback.Next();
    // Next from the last step, step 2, wraps to no step, which shows as -1.
    note("wrap");
    m_playback.GoToStep(1);
    note("go 1");
    m_model.OnUserSelect(1);
    note("choose 1 again");
    // Index 7 is past the three items, so it is ignored: no event, and the step stays 1.
    m_model.OnUserSelect(7);
    note("choose 7");
    EXPECT_EQ(log, "next: 0 | show 0\n"
                   "choose 2: 2 | show 2\n"
                   "wrap: -1 | show -1\n"
                   "go 1: 1 | show 1\n"
                   "choose 1 again: 1 | show 1\n"
                   "choose 7: 1 |\n");
    EXPECT_EQ(m_playback.Step(), 1);
    EXPECT_EQ(m_model.List().GetCount(), 3) << "the wrap keeps the items";
}

} // namespace
