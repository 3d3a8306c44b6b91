/*
 * Runs the walks over CDataList's bidirectional CListIterator and holds them to the library's
 * behaviour on std::list. Static checks fix the iterator categories and which animations accept
 * each one. CListPicture places a list and labels its begin and end iterators. A parameterised
 * suite runs each animated call and its library twin on equal inputs and compares every container
 * afterwards. Other tests read the step's sentences and the closing CallEnd event, with its
 * operation counts, for find, count and reverse.
 */
#include "animate/animcase.h"
#include "animate/exchangeanim.h"
#include "animate/guarantee.h"
#include "animate/linearwalkanim.h"
#include "animate/sortanim.h"
#include "visual/datalist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <string>
#include <vector>

// The walks over a second kind of instrumented iterator: a list's, which is bidirectional
// only. What they leave and return must be what the library's algorithms do on a std::list,
// the arrows must travel along the row, and the calls must be told and counted as over a
// vector.

namespace {

using lumo_test::CPicture;
using lumo_test::CScratchCase;

// A vector's iterator is random access; a list's is bidirectional and must not pass as random
// access, which the concepts below depend on.
static_assert(InstrumentedRandomAccessIterator<CDataIterator<int>>);
static_assert(InstrumentedBidirectionalIterator<CListIterator<int>>);
static_assert(!InstrumentedRandomAccessIterator<CListIterator<int>>);
// The animations state the category they need: a list walks, but does not sort or shuffle.
template <class I>
concept Reversible = requires(I a) {
    anim_reverse(a, a);
};
template <class I>
concept Sortable = requires(I a) {
    anim_sort(a, a);
};
template <class I>
concept Shufflable = requires(I a) {
    anim_random_shuffle(a, a);
};
// Each concept holds only when its call compiles for I, so these checks test what the animations
// demand without running them: reverse takes both iterators, sort and random_shuffle only the
// vector's.
static_assert(Reversible<CListIterator<int>> && Reversible<CDataIterator<int>>);
static_assert(!Sortable<CListIterator<int>> && Sortable<CDataIterator<int>>);
static_assert(!Shufflable<CListIterator<int>> && Shufflable<CDataIterator<int>>);

/// A list picture in the scratch case, its iterators' labels two rows above its row.
class CListPicture {
public:
    // Pushed runs in the member initialiser, so PushPlacement is called with the cell and name
    // before m_list is constructed; the ints become CDataValue<int> elements.
    explicit CListPicture(const std::vector<int>& values, const char* cell = "B4",
                          const char* name = "l")
        : m_list(Pushed(values, cell, name)) {}

    CListIterator<int> Begin() { return m_list.begin(Label("first")); }
    CListIterator<int> End() { return m_list.end(Label("last")); }
    std::vector<int> Values() const { return m_list.Values(); }
    /// The x of the centre of the k-th node's circle.
    int NodeCentre(int k) {
        // k must be below the node count; std::next walks the node sequence k places.
        return ObjectCentre(std::next(m_list.m_nodes.begin(), k)->m_circle).m_x;
    }

    // Public so tests can reach its nodes and values directly.
    CDataList<int> m_list;

private:
    CPlacement Label(const char* text) const {
        // Two rows above the list's own placement, carrying the iterator's label text.
        CPlacement label = m_list.m_place.Above(2);
        label.m_text = text;
        return label;
    }
    static std::vector<CDataValue<int>> Pushed(const std::vector<int>& values, const char* cell,
                                               const char* name) {
        CPlacement p(cell, 0, 2);
        p.m_text = name;
        PushPlacement(p);
        return std::vector<CDataValue<int>>(values.begin(), values.end());
    }
};

// Joins every event text of the scratch step, one per line, for substring searches.
std::string Sentences(CScratchCase& scratch) {
    std::string text;
    for (const CStepEvent& event : scratch.Step().m_events)
        text += event.m_text.str() + "\n";
    return text;
}

// Returns the first CallEnd event of the named call, or nullptr if the call told none; its counts
// are what the guarantee checks read.
const CStepEvent* CallEnd(CScratchCase& scratch, const char* name) {
    for (const CStepEvent& event : scratch.Step().m_events)
        if (event.m_kind == EEventKind::CallEnd && event.m_call == name)
            return &event;
    return nullptr;
}

TEST(ListWalk, FindStepsAlongTheRowAndReturnsTheNodeFound) {
    CScratchCase scratch;
    CListPicture l({3, 1, 4, 1, 5});
    // In {3, 1, 4, 1, 5} the value 4 sits at node 2, reached after comparing 3, 1 and 4 and
    // stepping twice, which gives the 3 comparisons and 2 moves checked below.
    const CListIterator<int> found = anim_find(l.Begin(), l.End(), 4);
    EXPECT_EQ(found.Position(), "l[2]");
    EXPECT_EQ(std::distance(l.m_list.m_nodes.begin(), found.m_node), 2);
    // The returned iterator's arrow stands on the node found, its label above it.
    EXPECT_EQ(found.m_elemEnd.m_x, l.NodeCentre(2));
    EXPECT_EQ(found.m_labelEnd.m_x, l.NodeCentre(2));
    EXPECT_TRUE(found.IsDrawn());

    const std::string told = Sentences(scratch);
    EXPECT_NE(told.find("find on [l[0], l.end( )), looking for 4\n"), std::string::npos) << told;
    EXPECT_NE(told.find("iterator steps on to l[1]\n"), std::string::npos) << told;
    EXPECT_NE(told.find("find returns an iterator to l[2]\n"), std::string::npos) << told;
    const CStepEvent* end = CallEnd(scratch, "find");
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->m_counts[EOperation::Comparison], 3);
    EXPECT_EQ(end->m_counts[EOperation::IteratorMove], 2);
    EXPECT_TRUE(KeepsGuarantee(EAlgorithm::Find, 5, end->m_counts)) << end->m_text.str();
}

TEST(ListWalk, FindOfAbsentValueEndsOnEndAndCountWalksEverything) {
    CScratchCase scratch;
    CListPicture l({3, 1, 4, 1, 5});
    // 9 is absent, so find ends on the end iterator; count then finds 1 at nodes 1 and 3.
    const CListIterator<int> missing = anim_find(l.Begin(), l.End(), 9);
    EXPECT_EQ(missing.Position(), "l.end( )");
    EXPECT_EQ(anim_count(l.Begin(), l.End(), 1), 2);
    // count compares all 5 elements and makes 5 moves, the last one onto end.
    const CStepEvent* end = CallEnd(scratch, "count");
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->m_text.str(), "count on 5 elements: 5 comparisons, 5 iterator moves "
                                 "(guarantee: exactly N = 5 comparisons)");
}

/// A call over lists (and once into a vector) with the library's own on std::list.
struct ListCall {
    // The call's name as its CallEnd event gives it, looked up after the run.
    const char* name;
    // animate and library receive equal containers; each entry uses only the ones its call needs
    // and ignores the rest.
    void (*animate)(CListPicture& source, CListPicture& target, CPicture<int>& vector);
    void (*library)(std::list<int>& source, std::list<int>& target, std::vector<int>& vector);
};

class ListCalls : public ::testing::TestWithParam<ListCall> {};

TEST_P(ListCalls, LeaveTheValuesTheLibraryLeavesOnAList) {
    // Inputs cover empty, one element, even and odd lengths and repeated 4s, the value replace
    // rewrites; the seven descending values give reverse an odd length.
    for (const std::vector<int>& values : std::vector<std::vector<int>>{
             {}, {7}, {1, 2}, {4, 1, 4}, {4, 1, 4, 2, 4, 9}, {5, 4, 3, 2, 1, 0, -1}}) {
        SCOPED_TRACE(::testing::PrintToString(values));
        CScratchCase scratch;
        CListPicture source(values);
        // target and vector hold as many zeros as the source has values, so copy and reverse_copy
        // have exactly the room they write.
        CListPicture target(std::vector<int>(values.size(), 0), "B9", "m");
        CPicture<int> vector(std::vector<int>(values.size(), 0), "T2", "v");
        GetParam().animate(source, target, vector);

        std::list<int> librarySource(values.begin(), values.end());
        std::list<int> libraryTarget(values.size(), 0);
        std::vector<int> libraryVector(values.size(), 0);
        GetParam().library(librarySource, libraryTarget, libraryVector);
        EXPECT_EQ(source.Values(), std::vector<int>(librarySource.begin(), librarySource.end()));
        EXPECT_EQ(target.Values(), std::vector<int>(libraryTarget.begin(), libraryTarget.end()));
        EXPECT_EQ(vector.Values(), libraryVector);
        // The call must have closed its narration, and that closing sentence must not report a
        // broken guarantee.
        const CStepEvent* end = CallEnd(scratch, GetParam().name);
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(end->m_text.Find("broken"), -1) << end->m_text.str();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bidirectional, ListCalls,
    ::testing::Values(ListCall{"replace",
                               [](CListPicture& l, CListPicture&, CPicture<int>&) {
                                   anim_replace(l.Begin(), l.End(), CDataValue<int>(4),
                                                CDataValue<int>(8));
                               },
                               [](std::list<int>& l, std::list<int>&, std::vector<int>&) {
                                   std::replace(l.begin(), l.end(), 4, 8);
                               }},
                      ListCall{"reverse",
                               [](CListPicture& l, CListPicture&, CPicture<int>&) {
                                   anim_reverse(l.Begin(), l.End());
                               },
                               [](std::list<int>& l, std::list<int>&, std::vector<int>&) {
                                   std::reverse(l.begin(), l.end());
                               }},
                      ListCall{"copy",
                               [](CListPicture& l, CListPicture& m, CPicture<int>&) {
                                   anim_copy(l.Begin(), l.End(), m.Begin());
                               },
                               [](std::list<int>& l, std::list<int>& m, std::vector<int>&) {
                                   std::copy(l.begin(), l.end(), m.begin());
                               }},
                      ListCall{"copy",
                               [](CListPicture& l, CListPicture&, CPicture<int>& v) {
                                   anim_copy(l.Begin(), l.End(), v.Begin());
                               },
                               [](std::list<int>& l, std::list<int>&, std::vector<int>& v) {
                                   std::copy(l.begin(), l.end(), v.begin());
                               }},
                      ListCall{"reverse_copy",
                               [](CListPicture& l, CListPicture& m, CPicture<int>&) {
                                   anim_reverse_copy(l.Begin(), l.End(), m.Begin());
                               },
                               [](std::list<int>& l, std::list<int>& m, std::vector<int>&) {
                                   std::reverse_copy(l.begin(), l.end(), m.begin());
                               }}),
    [](const auto& info) { return std::string(info.param.name) + std::to_string(info.index); });

// The library reverses a random-access range until first < last fails, exchanging the middle
// element of an odd range with itself; a bidirectional walk stops when the ends meet.
TEST(ListWalk, ReverseWalksAsItsCategoryDoes) {
    CScratchCase scratch;
    CListPicture l({1, 2, 3});
    CPicture<int> v({1, 2, 3}, "B9", "v");
    anim_reverse(l.Begin(), l.End());
    // The step keeps accumulating events, so the vector call's sentences are whatever follows the
    // list call's text.
    const std::string overList = Sentences(scratch);
    anim_reverse(v.Begin(), v.End());
    const std::string overBoth = Sentences(scratch);
    const std::string overVector = overBoth.substr(overList.size());
    EXPECT_EQ(overList.find("exchanged with itself"), std::string::npos) << overList;
    // With three values the vector walk reaches the middle v[1], value 2, and swaps it with
    // itself; the list walk stops before that, yet both end as {3, 2, 1}.
    EXPECT_NE(overVector.find("v[1] (2) exchanged with itself"), std::string::npos) << overVector;
    EXPECT_EQ(l.Values(), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(v.Values(), (std::vector<int>{3, 2, 1}));
}

} // namespace
