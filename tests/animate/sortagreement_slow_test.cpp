#include "animate/referencesort.h"
#include "animate/sortanim.h"
#include "animate/sortrecord.h"

#include <gtest/gtest.h>

#include <algorithm>

// Full storyboards of long sorts: they take most of a debug run, so every suite here starts
// with "Slow" and a quick run leaves them out with --gtest_filter=-Slow*.

namespace {

using lumo_test::CReferenceSort;
using lumo_test::Joined;
using lumo_test::RecordSort;
using lumo_test::SortRecord;

// More sizes than the quick agreement test: beside its bounds, and long inputs.
TEST(SlowSortAgreement, RandomInputsSortInTheOrderOfThePlainAlgorithm) {
    lumo_test::ExpectSortsLikeThePlainIntrosort({31, 34, 42, 57, 70});
}

TEST(SlowSortAgreement, AnInputThatExhaustsThePartitionBudgetIsHeapSorted) {
    const std::vector<int> killer = lumo_test::PartitionKiller(92); // the smallest that does
    CReferenceSort reference(killer);
    reference.Sort();
    ASSERT_TRUE(reference.m_heapSorted) << "the adversary input must reach the heap sort";
    const SortRecord record = RecordSort(killer);
    std::vector<int> sorted = killer;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(record.result, sorted);
    EXPECT_EQ(record.assignments, Joined(reference.m_log));
    EXPECT_EQ(record.arrowsLeft, 0);
}

} // namespace
