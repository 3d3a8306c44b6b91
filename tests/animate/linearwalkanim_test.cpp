/*
 * Checks the animated linear walks against the standard library on the same data, then pins down
 * what they draw. Each agreement test feeds random pairs of equal-length inputs to an animated
 * call on a CPicture and to the library call on the plain vector. It compares the returned row or
 * the written values, with a fresh CScratchCase and pictures for every input. The remaining tests
 * read the assignments recorded after a frame count taken just before the call, so only that
 * call's writes are compared. They also cover reverse iterators, empty and exhausted ranges, a
 * pair predicate and a printing function object.
 */
#include "animate/linearwalkanim.h"

#include "animate/animcase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>

namespace {

using lumo_test::Assignments;
using lumo_test::CPicture;
using lumo_test::CScratchCase;
using IntPair = std::pair<int, int>;

// Fills n values in [0, distinct) from the shared engine. With distinct 2 only 0s and 1s occur, so
// x < 7 holds everywhere and x > 20 nowhere, and each search sees both its extreme cases.
std::vector<int> RandomInts(std::mt19937& random, int n, int distinct) {
    std::vector<int> values(static_cast<std::size_t>(n));
    for (int& x : values)
        x = int(random() % unsigned(distinct));
    return values;
}

/// Sizes and value spreads of the random inputs: few distinct values and many.
template <class Check> void ForRandomInputs(Check check) {
    // A fixed seed gives every run the same inputs. Nine sizes, 0 to 24 in steps of 3, times two
    // spreads make 18 checks. a and b always share a length, which mismatch and the pair-building
    // loop rely on when they read b along a's range.
    std::mt19937 random(63);
    for (int n = 0; n <= 24; n += 3)
        for (int distinct : {2, 50})
            check(RandomInts(random, n, distinct), RandomInts(random, n, distinct));
}

TEST(LinearWalkAgreement, SearchesAndCountsFindWhatTheLibraryFinds) {
    ForRandomInputs([](const std::vector<int>& a, const std::vector<int>& b) {
        CScratchCase scratch;
        CPicture<int> v(a);
        CPicture<int> w(b, "Q2", "w", 22);
        // The library's distance is the row the animated call must return; a miss gives a.size(),
        // which is the row of End().
        const auto lessThan7 = std::find_if(a.begin(), a.end(), [](int x) { return x < 7; });
        EXPECT_EQ(v.Row(anim_find_if(v.Begin(), v.End(), less_than_7)), lessThan7 - a.begin());
        const auto above = std::find_if(a.begin(), a.end(), [](int x) { return x > 20; });
        EXPECT_EQ(v.Row(anim_find_if(v.Begin(), v.End(), bind2nd_greater(CDataValue<int>(20)))),
                  above - a.begin());
        const auto adjacent = std::adjacent_find(a.begin(), a.end(), std::greater<int>());
        EXPECT_EQ(v.Row(anim_adjacent_find(v.Begin(), v.End(), std::greater<>())),
                  adjacent - a.begin());
        // mismatch stops at the first i where a[i] < b[i] fails, so both the position in a and its
        // partner in b are checked.
        const auto mismatch = std::mismatch(a.begin(), a.end(), b.begin(), std::less<int>());
        const CIterPair<int> found = anim_mismatch(v.Begin(), v.End(), w.Begin(), std::less<>());
        EXPECT_EQ(v.Row(found.first), mismatch.first - a.begin());
        EXPECT_EQ(w.Row(found.second), mismatch.second - b.begin());
        // Sum<int>(5) starts from 5, as accumulate's initial value does; the function object
        // anim_for_each returns carries the total.
        EXPECT_EQ(anim_for_each(v.Begin(), v.End(), Sum<int>(5)).get_result(),
                  std::accumulate(a.begin(), a.end(), 5));
    });
}

TEST(LinearWalkAgreement, TextAndPairSearchesCompareWholeValues) {
    ForRandomInputs([](const std::vector<int>& a, const std::vector<int>& b) {
        std::vector<CString> texts;
        std::vector<IntPair> pairs;
        // texts and pairs are built in step, so i indexes a and b alike; "w%d" turns the value 1
        // into "w1", the text sought below.
        for (std::size_t i = 0; i < a.size(); ++i) {
            texts.push_back(CString::Formatted("w%d", a[i]));
            pairs.emplace_back(a[i], b[i]);
        }
        CScratchCase scratch;
        CPicture<CString> t(texts);
        CPicture<IntPair> p(pairs, "Q2", "p", 22);
        const CString sought = "w1";
        EXPECT_EQ(t.Row(anim_find(t.Begin(), t.End(), sought)),
                  std::find(texts.begin(), texts.end(), sought) - texts.begin());
        EXPECT_EQ(anim_count(t.Begin(), t.End(), sought),
                  std::count(texts.begin(), texts.end(), sought));
        const IntPair pair(1, 1);
        EXPECT_EQ(p.Row(anim_find(p.Begin(), p.End(), pair)),
                  std::find(pairs.begin(), pairs.end(), pair) - pairs.begin());
        EXPECT_EQ(scratch.Lines(true), 0) << "the walks' own arrows and their results are gone";
    });
}

TEST(LinearWalkAgreement, CopiesAndTransformsWriteWhatTheLibraryWrites) {
    ForRandomInputs([](const std::vector<int>& a, const std::vector<int>& b) {
        CScratchCase scratch;
        CPicture<int> v(a);
        CPicture<int> w(b, "Q2", "w", 22);
        // back starts empty, with storage reserved for the n products and the n copies appended
        // below, 2n in all.
        CPicture<int> back({}, "Z2", "b", 36);
        back.m_vector.reserve(a.size() * 2);

        // expected starts as b only to get its length, then holds a reversed; the animated reverse
        // copy must leave w equal to it and return the row just past the writes, a.size().
        std::vector<int> expected = b;
        std::reverse_copy(a.begin(), a.end(), expected.begin());
        EXPECT_EQ(w.Row(anim_reverse_copy(v.Begin(), v.End(), w.Begin())), int(a.size()));
        EXPECT_EQ(w.Values(), expected);

        std::vector<int> products;
        // w now equals expected, so both sides multiply a[i] by the reversed value: a = {2, 3}
        // gives 2*3 and 3*2.
        std::transform(a.begin(), a.end(), expected.begin(), std::back_inserter(products),
                       std::multiplies<int>());
        anim_transform_to_back(v.Begin(), v.End(), w.Begin(), back_inserter(back.m_vector),
                               std::multiplies<int>());
        // The copies follow the products in the same order on both sides, so one comparison covers
        // both appending calls.
        std::copy(a.begin(), a.end(), std::back_inserter(products));
        anim_copy_to_back(v.Begin(), v.End(), back_inserter(back.m_vector));
        EXPECT_EQ(back.Values(), products);

        anim_copy(v.Begin(), v.End(), w.Begin());
        EXPECT_EQ(w.Values(), a);

        std::vector<int> counted(a.size());
        std::iota(counted.begin(), counted.end(), 10);
        // The test expects Populate<int>(10) to write 10, 11, 12, … whatever it reads, so v may be
        // both source and destination.
        anim_transform(v.Begin(), v.End(), v.Begin(), Populate<int>(10));
        EXPECT_EQ(v.Values(), counted);
    });
}

TEST(LinearWalk, ReplaceWritesOnlyTheMatchingTexts) {
    CScratchCase scratch;
    CPicture<CString> v({"She", "Sells", "Sea", "Shells", "by", "the", "Sea", "Shore"});
    // Counting frames first limits Assignments to anim_replace's own writes: "Sea" sits at rows 2
    // and 6, and only those are written.
    const int frames = scratch.FrameCount();
    anim_replace(v.Begin(), v.End(), CDataValue<CString>("Sea"), CDataValue<CString>("Ocean"));
    EXPECT_EQ(Assignments(scratch.Step(), {v.Column(scratch.Step())}, frames),
              "v[2]=Ocean<- v[6]=Ocean<-");
}

TEST(LinearWalk, CopyTravelsFromTheReadingArrowIntoTheWrittenElement) {
    CScratchCase scratch;
    CPicture<CString> v({"She", "Sells", "Sea"});
    CPicture<CString> w({"", "", ""}, "Q2", "w", 22);
    const int frames = scratch.FrameCount();
    anim_copy(v.Begin(), v.End(), w.Begin());
    EXPECT_EQ(
        Assignments(scratch.Step(), {v.Column(scratch.Step()), w.Column(scratch.Step())}, frames),
        "w[0]=She<v[0] w[1]=Sells<v[1] w[2]=Sea<v[2]");
}

TEST(LinearWalk, ReverseIteratorsCopyFromTheBack) {
    CScratchCase scratch;
    CPicture<int> v({1, 2, 3, 4, 5});
    CPicture<int> w({0, 0, 0, 0, 0}, "Q2", "w", 22);
    // A reverse iterator over End() starts at v[4] and one over Begin() stops after v[0], so each
    // assignment names the v row read, from v[4] down.
    CReverseIterator<int> rfirst(v.End());
    CReverseIterator<int> rlast(v.Begin());
    const int frames = scratch.FrameCount();
    anim_copy(rfirst, rlast, w.Begin());
    EXPECT_EQ(w.Values(), (std::vector<int>{5, 4, 3, 2, 1}));
    EXPECT_EQ(
        Assignments(scratch.Step(), {v.Column(scratch.Step()), w.Column(scratch.Step())}, frames),
        "w[0]=5<v[4] w[1]=4<v[3] w[2]=3<v[2] w[3]=2<v[1] w[4]=1<v[0]");
    EXPECT_EQ(scratch.Lines(true), 2) << "the two reverse iterators' bases";
}

TEST(LinearWalk, EdgesOfTheWalks) {
    CScratchCase scratch;
    CPicture<int> v({3, 1});
    // A search that finds nothing answers a copy of last; one that stops at once never moves.
    EXPECT_EQ(v.Row(anim_find_if(v.Begin(), v.End(), bind2nd_greater(CDataValue<int>(5)))), 2);
    const int moves = scratch.FrameCount();
    // 3 > 0 matches at once, giving row 0; the frame count still grows although the iterator never
    // moves.
    EXPECT_EQ(v.Row(anim_find_if(v.Begin(), v.End(), bind2nd_greater(CDataValue<int>(0)))), 0);
    EXPECT_GT(scratch.FrameCount(), moves);

    // adjacent_find on an empty range dereferences nothing.
    v.m_vector.SetMarks(-1);
    CDataIterator<int> first = v.Begin();
    EXPECT_EQ(v.Row(anim_adjacent_find(first, first, std::greater<>())), 0);
    EXPECT_EQ(v.m_vector[0].m_readArrow, -1);
    // On the full range 3 > 1 holds for the first pair, so the answer is row 0.
    EXPECT_EQ(v.Row(anim_adjacent_find(v.Begin(), v.End(), std::greater<>())), 0);

    // mismatch of ranges that satisfy the predicate throughout stops at (last1, partner).
    CPicture<int> w({4, 2, 9}, "Q2", "w", 22);
    // 3 < 4 and 1 < 2 both hold, so the walk runs off v's end and w's iterator stops at row 2
    // although w has a third element.
    const CIterPair<int> end = anim_mismatch(v.Begin(), v.End(), w.Begin(), std::less<>());
    EXPECT_EQ(v.Row(end.first), 2);
    EXPECT_EQ(w.Row(end.second), 2);
}

TEST(LinearWalk, CopyIfAppendsThePairsStrictlyInsideTheRange) {
    CScratchCase scratch;
    CPicture<IntPair> v({{5, 2}, {5, 4}, {5, 6}, {6, 7}, {6, 9}, {6, 9}, {7, 1}});
    CPicture<IntPair> target({}, "R2", "vect2", 22);
    // The expected result shows each component must lie strictly inside: (5, 6) passes as 4 < 5 <
    // 7 and 5 < 6 < 8, (5, 4) fails on 4 not above 5, and (7, 1) fails on 7 not below 7.
    const in_range<IntPair> inside(CDataValue<IntPair>(4, 5), CDataValue<IntPair>(7, 8));
    anim_copy_if_to_back(v.Begin(), v.End(), back_inserter(target.m_vector), inside);
    EXPECT_EQ(target.Values(), (std::vector<IntPair>{{5, 6}, {6, 7}}));
}

TEST(LinearWalk, ForEachPrintsEveryElementAndCountsThem) {
    CScratchCase scratch;
    CPicture<int> v({1, 4, 2, 8});
    astream out(CPlacement("s3", 0, 2));
    // print counts each element it writes; the returned object carries 4, and the box shows each
    // value on its own line.
    const print<int> p = anim_for_each(v.Begin(), v.End(), print<int>(out));
    EXPECT_EQ(p.count, 4);
    EXPECT_EQ(out.BoxText(), "> Program Output:\n1\n4\n2\n8\n_");
}

} // namespace
