/*
 * Checks the seven "set and map" tree cases from three sides, each case built once and shared
 * through the cache in Built. The first test reads every step's first frame, requires its circles
 * not to overlap, and compares the last picture's circles, read left to right, with the expected
 * tree. The second collects the comparison counts that the CallEnd sentences state and compares
 * them with counts taken by running the same calls on a real standard container whose comparator
 * bumps the global g_comparisons. The third compiles the listing with g++, runs it, and compares
 * its output with the final output box.
 */
#include "demos/treecases.h"

#include "demos/casebuild.h"
#include "listingrun.h"
#include "model/drawobject.h"
#include "platform/colours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

// The cases of "set and map": each listing is a program that prints what the output box
// shows; each picture keeps its circles apart and ends on the tree the library builds; and
// each call's closing sentence counts the comparisons the real container makes.

namespace {

// Shared by both counting comparators; Counted resets it before each call and reads it after, so
// only one counted call may run at a time.
int g_comparisons = 0;

// Every ordering test the library makes goes through this operator, so the counter records what
// the real tree algorithm does rather than a modelled figure.
struct CCountingLess {
    bool operator()(int a, int b) const {
        ++g_comparisons;
        return a < b;
    }
};

/// The comparisons of each call, as the real containers make them.
template <class F> int Counted(F call) {
    // The reset makes each result cover one call only, so comparisons made while a container was
    // built earlier are never counted.
    g_comparisons = 0;
    call();
    return g_comparisons;
}

// Inserts the keys in the order the set::insert case uses and records one count per insert, eight
// in all.
std::vector<int> RealInsert() {
    std::set<int, CCountingLess> s;
    std::vector<int> counts;
    for (int k : {10, 20, 30, 15, 25, 5, 1, 3})
        counts.push_back(Counted([&] { s.insert(k); }));
    return counts;
}

// The seven-key set shared by the find and erase cases; the comparisons made building it fall
// outside any Counted call.
std::set<int, CCountingLess> Seven() {
    return {10, 20, 30, 15, 25, 5, 1};
}

// Find of the present key 15, then lower_bound of the absent key 16, which stops at 20, in the
// order the case tells them.
std::vector<int> RealFind() {
    const std::set<int, CCountingLess> s = Seven();
    return {Counted([&] { (void)s.find(15); }), Counted([&] { (void)s.lower_bound(16); })};
}

// Erasing 10, 30 and 25 in turn leaves 1 5 15 20, the four circles of that case's expected last
// picture.
std::vector<int> RealErase() {
    std::set<int, CCountingLess> s = Seven();
    std::vector<int> counts;
    for (int k : {10, 30, 25})
        counts.push_back(Counted([&] { s.erase(k); }));
    return counts;
}

// Four counts: two inserts, then operator[] on the absent key 2, which inserts it, then on the
// present key 3, which only looks it up.
std::vector<int> RealSubscript() {
    std::map<int, int, CCountingLess> m;
    return {Counted([&] {
                m.insert({3, 30});
            }),
            Counted([&] {
                m.insert({1, 10});
            }),
            Counted([&] { m[2] = 20; }), Counted([&] { (void)m[3]; })};
}

// The second and third 5 go in as duplicates; count(5) and erase(5) follow, and the erase removes
// all three 5s, which leaves the "3R 8B" tree.
std::vector<int> RealMultiset() {
    std::multiset<int, CCountingLess> s;
    std::vector<int> counts;
    for (int k : {5, 3, 5, 8, 5})
        counts.push_back(Counted([&] { s.insert(k); }));
    counts.push_back(Counted([&] { (void)s.count(5); }));
    counts.push_back(Counted([&] { s.erase(5); }));
    return counts;
}

// The three entries under key 2 keep their insertion order, so the last picture reads 2:20, 2:21,
// 2:22; lower_bound and count of 2 add two counts after the four inserts.
std::vector<int> RealMultimap() {
    std::multimap<int, int, CCountingLess> m;
    std::vector<int> counts;
    for (const std::pair<int, int>& entry :
         std::initializer_list<std::pair<int, int>>{{2, 20}, {1, 10}, {2, 21}, {2, 22}})
        counts.push_back(Counted([&] { m.insert(entry); }));
    counts.push_back(Counted([&] { (void)m.lower_bound(2); }));
    counts.push_back(Counted([&] { (void)m.count(2); }));
    return counts;
}

// Counts key equality tests only; std::hash calls are not counted, so the figures are the
// comparisons made inside buckets.
struct CCountingEqual {
    bool operator()(int a, int b) const {
        ++g_comparisons;
        return a == b;
    }
};

// Four inserts, then a find of 30, five counts in all.
std::vector<int> RealUnordered() {
    std::unordered_set<int, std::hash<int>, CCountingEqual> s;
    std::vector<int> counts;
    for (int k : {4, 17, 30, 10})
        counts.push_back(Counted([&] { s.insert(k); }));
    counts.push_back(Counted([&] { (void)s.find(30); }));
    return counts;
}

// m_name must equal a case name in TreeCases(), and m_real must return its counts in the order the
// case's sentences state them.
struct CTreeCase {
    const char* m_name;
    /// The circles of the last picture left to right: label and R or B.
    const char* m_finalTree;
    std::vector<int> (*m_real)();
};

// gtest calls this to show a parameter in failure messages, so a failing test names its case
// rather than dumping the struct.
void PrintTo(const CTreeCase& c, std::ostream* os) {
    *os << c.m_name;
}

// In m_finalTree, map entries appear as key:value followed by the colour letter.
const CTreeCase kCases[] = {
    {"set::insert", "1R 3B 5R 10R 15B 20B 25R 30B", RealInsert},
    {"set::find, lower_bound", "1R 5B 10R 15B 20B 25R 30B", RealFind},
    {"set::erase", "1B 5B 15R 20B", RealErase},
    {"map::operator[]", "1:10R 2:20B 3:30R", RealSubscript},
    {"multiset::insert, count", "3R 8B", RealMultiset},
    {"multimap::lower_bound, count", "1:10B 2:20B 2:21B 2:22R", RealMultimap},
    {"unordered_set::rehash", "4B 17B 30B 10B", RealUnordered},
};

// Copies the named case out of TreeCases() and builds it the first time that name is asked for;
// later calls, including those from the other tests, reuse the built copy.
const CUseCase& Built(const char* name) {
    static std::map<std::string, CUseCase> built;
    auto found = built.find(name);
    if (found == built.end()) {
        for (const CUseCase& c : TreeCases())
            if (c.m_name.str() == name)
                found = built.emplace(name, c).first;
        found->second.Build();
    }
    return found->second;
}

class TreeCase : public testing::TestWithParam<CTreeCase> {};

TEST_P(TreeCase, CirclesNeverOverlapAndTheLastPictureIsTheLibrarysTree) {
    const CUseCase& useCase = Built(GetParam().m_name);
    std::string last;
    // Steps without frames add nothing, so "last" keeps the tree of the latest step that drew one.
    for (std::size_t step = 0; step < useCase.m_steps.size(); ++step) {
        if (useCase.m_steps[step].m_frames.empty())
            continue;
        // Only each step's first frame is checked.
        std::vector<const CDrawObject*> circles =
            demotest::Visible(useCase.m_steps[step].m_frames.front(), CDrawObject::Circle);
        for (std::size_t i = 0; i < circles.size(); ++i)
            for (std::size_t j = i + 1; j < circles.size(); ++j) {
                const RECT& a = circles[i]->m_rect;
                const RECT& b = circles[j]->m_rect;
                // Two boxes are apart when one lies wholly to one side of, above or below the
                // other; edges that touch still count as apart because the tests use <=.
                EXPECT_TRUE(a.right <= b.left || b.right <= a.left || a.bottom <= b.top ||
                            b.bottom <= a.top)
                    << "step " << step << ": " << circles[i]->m_label << " meets "
                    << circles[j]->m_label;
            }
        // Sorting by left edge gives the left-to-right order that m_finalTree lists.
        std::sort(circles.begin(), circles.end(), [](const CDrawObject* a, const CDrawObject* b) {
            return a->m_rect.left < b->m_rect.left;
        });
        // Cleared for each drawn step, so after the loop only the final picture remains to
        // compare.
        last.clear();
        for (const CDrawObject* c : circles)
            last += (last.empty() ? "" : " ") + c->m_label.str() +
                    (c->m_colour == kRed     ? "R"
                     : c->m_colour == kBlack ? "B"
                                             : "?");
    }
    EXPECT_EQ(last, GetParam().m_finalTree);
}

/// The count a call's closing sentence gives against a logarithmic or constant guarantee
/// ("...: 4 comparisons (guarantee: logarithmic ..."), or nothing when it gives none.
std::optional<int> ToldComparisons(const std::string& text) {
    // Both the plural and the singular wording are accepted, so "1 comparison" counts too.
    for (const std::string_view unit : {" comparisons (guarantee: ", " comparison (guarantee: "}) {
        const std::size_t at = text.find(unit);
        if (at == std::string::npos)
            continue;
        std::size_t start = at;
        // Walks back over the digits just before the unit: in "find: 4 comparisons (guarantee:
        // logarithmic", start stops on the 4.
        while (start > 0 && std::isdigit(static_cast<unsigned char>(text[start - 1])) != 0)
            --start;
        const std::string_view guarantee = std::string_view(text).substr(at + unit.size());
        // A count is accepted only if digits are present, ": " comes right before them, and the
        // guarantee is logarithmic or constant; anything else is passed over, and the other
        // wording is tried.
        if (start == at || start < 2 || text.compare(start - 2, 2, ": ") != 0 ||
            !(guarantee.starts_with("logarithmic") || guarantee.starts_with("constant")))
            continue;
        return std::stoi(text.substr(start, at - start));
    }
    return std::nullopt;
}

// Counts are gathered in step and event order, so the vector lines up with the order m_real
// records them.
TEST_P(TreeCase, EachCallCountsTheComparisonsOfTheRealContainer) {
    const CUseCase& useCase = Built(GetParam().m_name);
    std::vector<int> told;
    for (const CCaseStep& step : useCase.m_steps)
        for (const CStepEvent& e : step.m_events)
            if (e.m_kind == EEventKind::CallEnd)
                if (const std::optional<int> count = ToldComparisons(e.m_text.str()))
                    told.push_back(*count);
    EXPECT_EQ(told, GetParam().m_real());
}

TEST_P(TreeCase, ListingCompilesWithGxxAndPrintsWhatItsOutputBoxShows) {
#if defined(__SANITIZE_ADDRESS__)
    // Under AddressSanitizer the g++-only compile is skipped.
    GTEST_SKIP() << "the programs are compiled by g++ alone; the dev build checks them";
#endif
    const CUseCase& useCase = Built(GetParam().m_name);
    const lumo_test::ScratchDir scratch("lumo-tree");
    ASSERT_FALSE(scratch.Path().empty());
    {
        // The listing is written verbatim, one line per stored line; the block closes the stream
        // so the file is complete before compiling.
        std::ofstream source(scratch.Path() / "case.cpp");
        for (const CCaseStep& step : useCase.m_steps)
            for (const CString& line : step.m_lines)
                source << line.str() << '\n';
    }
    const int status = lumo_test::CompileAndRun(scratch.Path(), {"case"});
    // On a nonzero status, the compiler's or program's error text is shown.
    ASSERT_EQ(status, 0) << lumo_test::ReadFile(scratch.Path() / "case.err");
    EXPECT_EQ(lumo_test::ReadFile(scratch.Path() / "case.out"), lumo_test::FinalBoxText(useCase));
}

// Test names must be identifiers, so every non-alphanumeric character becomes '_', turning
// "set::find, lower_bound" into "set__find__lower_bound".
INSTANTIATE_TEST_SUITE_P(SetAndMap, TreeCase, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<CTreeCase>& info) {
                             std::string name = info.param.m_name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

} // namespace
