/*
 * Checks that the animated lower_bound, upper_bound, equal_range and binary_search find the same
 * positions as hand-worked cases and as the standard algorithms. It also checks that, after the
 * calls, the only arrows still visible belong to iterators the test still holds.
 */
#include "animate/binarysearchanim.h"

#include "animate/animcase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

using lumo_test::CPicture;
using lumo_test::CScratchCase;

// The lower and upper fields are row indices, where the size means end( ); found is what
// binary_search should answer.
struct BoundCase {
    std::vector<int> values;
    int value;
    int lower;
    int upper;
    bool found;
};

TEST(BinarySearch, PositionsOnThePinnedColumns) {
    // In {1,2,4,4,5}, 4 spans rows 2 to 4, the absent 3 gives the empty range at 2, and 9 lies
    // past every element, so both bounds are end( ) at 5.
    for (const BoundCase& c :
         {BoundCase{{1, 2, 4, 4, 5}, 4, 2, 4, true}, BoundCase{{1, 2, 4, 4, 5}, 3, 2, 2, false},
          BoundCase{{1, 2, 4, 4, 5}, 1, 0, 1, true}, BoundCase{{1, 2, 4, 4, 5}, 5, 4, 5, true},
          BoundCase{{1, 2, 4, 4, 5}, 9, 5, 5, false}, BoundCase{{}, 4, 0, 0, false}}) {
        CScratchCase scratch;
        CPicture<int> v(c.values);
        const CDataIterator<int> lower = anim_lower_bound(v.Begin(), v.End(), c.value);
        const CDataIterator<int> upper = anim_upper_bound(v.Begin(), v.End(), c.value);
        EXPECT_EQ(v.Row(lower), c.lower) << c.value;
        EXPECT_EQ(v.Row(upper), c.upper) << c.value;
        EXPECT_EQ(anim_distance(lower, upper), c.upper - c.lower);
        EXPECT_EQ(anim_binary_search(v.Begin(), v.End(), c.value), c.found) << c.value;
        // The lower and upper iterators are still alive here, so their two arrows stay visible,
        // while those made inside the calls are gone.
        EXPECT_EQ(scratch.Lines(true), 2) << "only the two results keep their arrows";
    }
}

TEST(BinarySearch, EqualRangeStraddlesAndReturnsBothEnds) {
    struct Case {
        std::vector<int> values;
        int first;
        int second;
    };
    // For {1,2,3}, the absent 4 gives an empty range at end( ), row 3.
    for (const Case& c : {Case{{1, 2, 3, 4, 4, 5}, 3, 5}, Case{{0, 1, 2, 3, 4, 4}, 4, 6},
                          Case{{1, 2, 3}, 3, 3}, Case{{}, 0, 0}}) {
        CScratchCase scratch;
        CPicture<int> v(c.values);
        const CIterPair<int> range = anim_equal_range(v.Begin(), v.End(), 4);
        EXPECT_EQ(v.Row(range.first), c.first);
        EXPECT_EQ(v.Row(range.second), c.second);
        EXPECT_EQ(scratch.Lines(true), 2);
    }
}

TEST(BinarySearch, AnEmptyRangeMarksNothing) {
    CScratchCase scratch;
    CPicture<int> v({7});
    CDataIterator<int> first = v.Begin();
    anim_lower_bound(first, first, 7);
    anim_equal_range(first, first, 7);
    // Searching the empty range [first, first) must read no element, so element 0 never gets a
    // read arrow.
    EXPECT_EQ(v.m_vector[0].m_readArrow, -1);
}

TEST(BinarySearch, AgreesWithTheLibraryOnRandomSortedColumns) {
    std::mt19937 random(25);
    for (int n = 0; n <= 40; n += 3) {
        // With 3 distinct values the column is full of duplicates; with 100 it is mostly distinct.
        for (int distinct : {3, 100}) {
            std::vector<int> values(static_cast<std::size_t>(n));
            for (int& x : values)
                x = int(random() % unsigned(distinct));
            std::sort(values.begin(), values.end());
            CScratchCase scratch;
            CPicture<int> v(values);
            // With 3 distinct values the step is 1, so x runs from -1 to 3, taking in one value
            // below and one above every element.
            for (int x = -1; x <= distinct; x += std::max(1, distinct / 7)) {
                const auto lower = std::lower_bound(values.begin(), values.end(), x);
                const auto upper = std::upper_bound(values.begin(), values.end(), x);
                EXPECT_EQ(v.Row(anim_lower_bound(v.Begin(), v.End(), x)), lower - values.begin());
                EXPECT_EQ(v.Row(anim_upper_bound(v.Begin(), v.End(), x)), upper - values.begin());
                const CIterPair<int> range = anim_equal_range(v.Begin(), v.End(), x);
                EXPECT_EQ(v.Row(range.first), lower - values.begin());
                EXPECT_EQ(v.Row(range.second), upper - values.begin());
                EXPECT_EQ(anim_binary_search(v.Begin(), v.End(), x),
                          std::binary_search(values.begin(), values.end(), x));
            }
            // No result iterator outlives its statement or loop pass, so no arrow remains visible.
            EXPECT_EQ(scratch.Lines(true), 0);
        }
    }
}

} // namespace
