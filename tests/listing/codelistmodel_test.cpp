#include "listing/codelistmodel.h"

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
    "BEGIN_CASE", "TITLE = One step", "NAME = one", "CODE_TEXT =",
    "int only;",
    "END_CASE",
    nullptr,
};
// clang-format on

/// Writes everything the other views and the hosting widget hear into one log line.
class CEventLog : public CView, public CCodeListObserver {
public:
    explicit CEventLog(CLumoDoc& document) : m_document(document) {}

    void OnUpdate(CView* /*sender*/, long hint) override {
        m_log << " heard " << hint;
        if (m_document.HasCurrentUseCase()) {
            const CUseCase& useCase = m_document.GetCurrentUseCase();
            m_log << " (" << useCase.m_previousStep << ">" << useCase.m_currentStep << ")";
        }
    }
    void ItemsReset() override { m_log << " reset"; }
    void SelectionChanged(int index) override { m_log << " show " << index; }

    std::string Take() {
        std::string text = m_log.str();
        m_log.str({});
        return text;
    }

private:
    CLumoDoc& m_document;
    std::ostringstream m_log;
};

/// The topic tree as far as these tests need it: a sender of broadcasts.
class CTreeStub : public CView {
public:
    void OnUpdate(CView* /*sender*/, long /*hint*/) override {}
};

/// Stands in for the widget: a view that hands its document updates to the model.
class CHostView : public CView {
public:
    explicit CHostView(CLumoDoc& document) : m_model(document, *this) {}
    void OnUpdate(CView* /*sender*/, long hint) override { m_model.OnUpdate(hint); }
    CCodeListModel m_model;
};

struct CNavigationCase {
    const char* name;
    const char* caseName;
    const char* actions;  ///< space-separated: next, prev, click<N>, nocase
    const char* expected; ///< one line per action: "action: selection | events"
};

void PrintTo(const CNavigationCase& c, std::ostream* os) {
    *os << c.name;
}

class CodeListModelTest : public testing::TestWithParam<CNavigationCase> {
protected:
    void SetUp() override {
        m_document.OnNewDocument();
        m_document.Register(CUseCase(kScript, 1, 0));
        m_document.Register(CUseCase(kScript, 10, 1));
        m_document.AddView(&m_host);
        m_document.AddView(&m_log);
        m_host.m_model.SetObserver(&m_log);
        m_host.m_model.OnInitialUpdate();
        m_log.Take();
    }

    /// What the tree does when the user picks a case.
    void SelectCase(const char* name) {
        m_document.UpdateAllViews(&m_tree, m_document.SelectUseCase(name));
    }

    std::string Run(const std::string& action) {
        CCodeListModel& model = m_host.m_model;
        if (action == "next")
            model.OnUpdate(HINT_NEXT_STEP);
        else if (action == "prev")
            model.OnUpdate(HINT_PREV_STEP);
        else if (action == "nocase")
            SelectCase("Tests");
        else if (action.starts_with("click"))
            model.OnUserSelect(std::stoi(action.substr(5)));
        return action + ": " + std::to_string(model.List().GetCurSel()) + " |" + m_log.Take();
    }

    CLumoDoc m_document;
    CHostView m_host{m_document};
    CEventLog m_log{m_document};
    CTreeStub m_tree;
};

TEST_P(CodeListModelTest, MovesTheSelectionAndAnnouncesTheStep) {
    SelectCase(GetParam().caseName);
    ASSERT_GT(m_host.m_model.List().GetCount(), 0);
    m_log.Take();

    std::istringstream actions(GetParam().actions);
    std::string log;
    for (std::string action; actions >> action;)
        log += Run(action) + "\n";
    EXPECT_EQ(log, GetParam().expected);
}

// Hints: 1966 case selected, 1967 step changed; (previous>current) step of the case.
INSTANTIATE_TEST_SUITE_P(
    Hints, CodeListModelTest,
    testing::Values(
        CNavigationCase{"NextWithoutSelectionStartsAtTheFirstStep", "three", "next next",
                        "next: 0 | show 0 heard 1967 (-1>0)\n"
                        "next: 1 | show 1 heard 1967 (0>1)\n"},
        CNavigationCase{"PrevWithoutSelectionDoesNothing", "three", "prev", "prev: -1 |\n"},
        CNavigationCase{"NextFromTheLastStepWrapsAndStartsAgain", "three", "click2 next next",
                        "click2: 2 | heard 1967 (-1>2)\n"
                        "next: -1 | show -1 heard 1966 (-1>-1)\n"
                        "next: 0 | show 0 heard 1967 (-1>0)\n"},
        CNavigationCase{"PrevFromTheFirstStepWraps", "three", "next prev next prev prev",
                        "next: 0 | show 0 heard 1967 (-1>0)\n"
                        "prev: -1 | show -1 heard 1966 (-1>-1)\n"
                        "next: 0 | show 0 heard 1967 (-1>0)\n"
                        "prev: -1 | show -1 heard 1966 (-1>-1)\n"
                        "prev: -1 |\n"},
        CNavigationCase{"OneStepCaseAnnouncesItsStepAgain", "one", "next next prev",
                        "next: 0 | show 0 heard 1967 (-1>0)\n"
                        "next: 0 | show 0 heard 1967 (0>0)\n"
                        "prev: -1 | show -1 heard 1966 (-1>-1)\n"},
        CNavigationCase{"UserSelectionAnnouncesOnlyRealItems", "three", "click1 click-1 click7",
                        "click1: 1 | heard 1967 (-1>1)\n"
                        "click-1: -1 |\n"
                        "click7: -1 |\n"},
        CNavigationCase{"NoCaseEmptiesTheListAndStopsNavigation", "three", "next nocase next prev",
                        "next: 0 | show 0 heard 1967 (-1>0)\n"
                        "nocase: -1 | reset heard 1965\n"
                        "next: -1 |\n"
                        "prev: -1 |\n"}),
    [](const testing::TestParamInfo<CNavigationCase>& info) {
        return std::string(info.param.name);
    });

TEST(CodeListModel, CaseSelectionFillsOneItemPerStepWithNothingSelected) {
    CLumoDoc document;
    document.OnNewDocument();
    document.Register(CUseCase(kScript, 1, 0));
    CHostView host(document);
    document.AddView(&host);
    host.m_model.OnInitialUpdate();

    document.UpdateAllViews(nullptr, document.SelectUseCase("three"));
    const CTextListCtrl& list = host.m_model.List();
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetCurSel(), -1);
    EXPECT_EQ(list.GetText(1), "int b;");
    EXPECT_EQ(list.MeasureItem(1), 36);

    // Choosing the case again refills the list and clears a selection.
    host.m_model.OnUpdate(HINT_NEXT_STEP);
    document.UpdateAllViews(nullptr, document.SelectUseCase("three"));
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetCurSel(), -1);

    document.UpdateAllViews(nullptr, HINT_STEP_CHANGED);
    EXPECT_EQ(list.GetCount(), 0);
}

} // namespace
