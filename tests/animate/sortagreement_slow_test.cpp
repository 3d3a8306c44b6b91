#include "animate/sortanim.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "animate/referencesort.h"
#include "animate/sortrecord.h"

// Full storyboards of long sorts: they take most of a debug run, so every suite here starts
// with "Slow" and a quick run leaves them out with --gtest_filter=-Slow*.

namespace {

using lumo_test::CReferenceSort;
using lumo_test::Joined;
using lumo_test::RandomValues;
using lumo_test::RecordSort;
using lumo_test::SortRecord;

// More sizes than the quick agreement test: beside its bounds, and long inputs.
TEST(SlowSortAgreement, RandomInputsSortInTheOrderOfThePlainAlgorithm) {
    std::mt19937 random(1965);
    for (int n : {31, 34, 42, 57, 70}) {
        for (int distinct : {3, 1000000}) {
            const std::vector<int> values = RandomValues(random, n, distinct);
            const SortRecord record = RecordSort(values);
            std::vector<int> sorted = values;
            std::sort(sorted.begin(), sorted.end());
            EXPECT_EQ(record.result, sorted) << "n " << n << ", distinct " << distinct;
            EXPECT_EQ(record.arrowsLeft, 0) << "n " << n;
            CReferenceSort reference(values);
            reference.Sort();
            EXPECT_EQ(reference.m_partitions > 0, n > 32) << "n " << n;
            EXPECT_EQ(record.assignments, Joined(reference.m_log))
                << "n " << n << ", distinct " << distinct;
        }
    }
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
