/*
 * Checks the animated sort against pinned storyboards, against std::sort and against the
 * CReferenceSort log. RecordSort supplies the sorted column, the assignments read after the
 * starting frame, and the arrow counts. The heap and iter_swap tests call single anim_ functions
 * directly.
 */
#include "animate/sortanim.h"

#include "animate/animcase.h"
#include "animate/referencesort.h"
#include "animate/sortrecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

using lumo_test::Assignments;
using lumo_test::CPicture;
using lumo_test::CReferenceSort;
using lumo_test::CScratchCase;
using lumo_test::Joined;
using lumo_test::RandomValues;
using lumo_test::RecordSort;
using lumo_test::SortRecord;

// name becomes the test name; assignments lists the expected entries joined by single spaces.
struct PinnedSort {
    const char* name;
    std::vector<int> values;
    const char* assignments;
};

class SortStoryboard : public testing::TestWithParam<PinnedSort> {};

TEST_P(SortStoryboard, MovesEachElementIntoPlaceWithOneRotate) {
    const PinnedSort& c = GetParam();
    const SortRecord record = RecordSort(c.values);
    std::vector<int> sorted = c.values;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(record.result, sorted);
    EXPECT_EQ(record.assignments, c.assignments);
    EXPECT_EQ(record.arrowsLeft, 0) << "every arrow of the sort is removed again";
}

// Every input here except the 50 equal values stays within insertion sort. For those 50, the
// reference Partition's pivot run covers the whole range, so nothing is written.
INSTANTIATE_TEST_SUITE_P(
    , SortStoryboard,
    testing::Values(
        // Four rotates; the third is the cycle 1<-0, 0<-3, 3<-2, 2<-saved.
        PinnedSort{"BinarySearchCase",
                   {5, 4, 4, 2, 1},
                   "v[1]=5<v[0] v[0]=4<- "
                   "v[2]=5<v[1] v[1]=4<- "
                   "v[1]=4<v[0] v[0]=2<v[3] v[3]=5<v[2] v[2]=4<- "
                   "v[1]=2<v[0] v[0]=1<v[4] v[4]=5<v[3] v[3]=4<v[2] v[2]=4<-"},
        PinnedSort{"LowerUpperBoundCase", {1, 2, 4, 5, 4}, "v[4]=5<v[3] v[3]=4<-"},
        PinnedSort{"EqualRangeCase", {1, 2, 3, 4, 5, 4}, "v[5]=5<v[4] v[4]=4<-"},
        PinnedSort{"AlreadySorted", {1, 2, 2, 3, 7, 9}, ""},
        PinnedSort{"ManyEqualValuesAreOnePivotRun", std::vector<int>(50, 3), ""}),
    [](const testing::TestParamInfo<PinnedSort>& info) { return info.param.name; });

// Sorted input never takes a Rotate, so there are no assignments; for n 5 the count is 7 + 2 * 4 =
// 15 arrows.
TEST(SortArrows, SortedInputComparesEveryElementAndMakesOnlyTheScanArrows) {
    for (int n : {0, 1, 2, 5, 9}) {
        std::vector<int> values(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            values[std::size_t(i)] = i;
        const SortRecord record = RecordSort(values);
        // Parameters of sort, sort loop and insertion sort, next, and dest and dest0 of
        // every pass; fewer than two elements reach no insertion sort at all.
        EXPECT_EQ(record.arrowsDrawn, n < 2 ? 4 : 7 + 2 * (n - 1)) << n;
        EXPECT_EQ(record.arrowsLeft, 0) << n;
        EXPECT_EQ(record.assignments, "") << n;
    }
}

// Byte order puts the capital G of "Grapefruit" before every lowercase word. Nine elements stay in
// insertion sort, and each rotate logs one cycle.
TEST(SortText, FruitEndsInByteOrderAfterFiveRotates) {
    CScratchCase scratch;
    CPicture<CString> fruit(
        {"apple", "apple", "pear", "watermelon", "lemon", "orange", "Grapefruit", "peach", "lime"});
    const CDataIterator<CString> last = fruit.End();
    const CDataIterator<CString> first = fruit.Begin();
    // Frames drawn before the sort are left out of the assignments.
    const int frames = scratch.FrameCount();
    anim_sort(first, last);
    EXPECT_EQ(fruit.Values(), (std::vector<CString>{"Grapefruit", "apple", "apple", "lemon", "lime",
                                                    "orange", "peach", "pear", "watermelon"}));
    EXPECT_EQ(Assignments(scratch.Step(), {fruit.Column(scratch.Step())}, frames),
              "v[3]=pear<v[2] v[2]=lemon<v[4] v[4]=watermelon<- "
              "v[4]=pear<v[3] v[3]=orange<v[5] v[5]=watermelon<- "
              "v[1]=apple<v[0] v[0]=Grapefruit<v[6] v[6]=watermelon<v[5] v[5]=pear<v[4] "
              "v[4]=orange<v[3] v[3]=lemon<v[2] v[2]=apple<- "
              "v[6]=pear<v[5] v[5]=peach<v[7] v[7]=watermelon<- "
              "v[5]=orange<v[4] v[4]=lime<v[8] v[8]=watermelon<v[7] v[7]=pear<v[6] "
              "v[6]=peach<-");
}

// Over many random inputs the animated sort sorts as the library does, removes every arrow
// it drew, and assigns the elements in exactly the order of the plain introsort, which
// partitions ranges above 32 elements (33 is the first) and takes the median of nine above
// 40 (41). More sizes, and longer inputs, run among the slow tests.
TEST(SortAgreement, RandomInputsSortLikeTheLibraryInTheOrderOfThePlainAlgorithm) {
    lumo_test::ExpectSortsLikeThePlainIntrosort({0, 1, 2, 3, 7, 16, 32, 33, 41});
}

// With the partition budget used up, a range above 32 elements is heap-sorted and one of 32
// is still insertion-sorted.
TEST(SortAgreement, ExhaustedBudgetHeapSortsOnlyRangesAbove32) {
    struct Case {
        int n;
        int distinct;
    };
    std::mt19937 random(33);
    // distinct 3 draws only -1, 0 and 1, giving long runs of equal values. 32 elements go to
    // insertion sort even with no budget.
    for (const Case c : {Case{32, 1000000}, Case{33, 3}, Case{33, 1000000}}) {
        const std::vector<int> values = RandomValues(random, c.n, c.distinct);
        CReferenceSort reference(values);
        // Budget 0 skips partitioning entirely.
        reference.SortWithBudget(0);
        EXPECT_EQ(reference.m_heapSorted, c.n > 32) << "n " << c.n;
        // The same budget, passed to anim_sort_loop.
        const SortRecord record = RecordSort(values, 0);
        std::vector<int> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(record.result, sorted) << "n " << c.n << ", distinct " << c.distinct;
        EXPECT_EQ(record.assignments, Joined(reference.m_log))
            << "n " << c.n << ", distinct " << c.distinct;
        EXPECT_EQ(record.arrowsLeft, 0) << "n " << c.n;
    }
}

TEST(SortHeap, MakeHeapThenSortHeapSortsOnTheirOwn) {
    CScratchCase scratch;
    CPicture<int> picture({9, 1, 8, 2, 7, 3, 6, 4, 5, 5, 0});
    const CDataIterator<int> last = picture.End();
    const CDataIterator<int> first = picture.Begin();
    anim_make_heap(first, last);
    const std::vector<int> heap = picture.Values();
    EXPECT_TRUE(std::is_heap(heap.begin(), heap.end()));
    anim_sort_heap(first, last);
    EXPECT_EQ(picture.Values(), (std::vector<int>{0, 1, 2, 3, 4, 5, 5, 6, 7, 8, 9}));
    // RecordSort treats two visible lines as the baseline with no arrows left.
    EXPECT_EQ(scratch.Lines(true), 2);
}

// The saved value is written back even onto the same slot, so one "<-" entry is logged, as the
// reference IterSwap does when Assign skips the self-copy.
TEST(SortExchange, SelfExchangeStillRelabelsTheElementOnce) {
    CScratchCase scratch;
    CPicture<char> picture({'x', 'y'});
    const int frames = scratch.FrameCount();
    anim_iter_swap(picture.At(1), picture.At(1));
    EXPECT_EQ(Assignments(scratch.Step(), {picture.Column(scratch.Step())}, frames), "v[1]=y<-");
    // Counting from here, only the second swap's two writes are read.
    const int later = scratch.FrameCount();
    anim_iter_swap(picture.At(0), picture.At(1));
    EXPECT_EQ(Assignments(scratch.Step(), {picture.Column(scratch.Step())}, later),
              "v[0]=y<v[1] v[1]=x<-");
}

} // namespace
