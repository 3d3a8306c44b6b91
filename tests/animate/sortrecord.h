#pragma once

// Runs the animated sort on a picture of given values in a scratch case and reads back what
// it recorded.

#include "animate/animcase.h"
#include "animate/referencesort.h"
#include "animate/sortanim.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace lumo_test {

/// What a sort of `values` recorded: the column afterwards, the element assignments in
/// order, and how many arrows it drew and left visible.
struct SortRecord {
    std::vector<int> result;
    std::string assignments;
    int arrowsDrawn = 0;
    int arrowsLeft = 0;
};

/// anim_sort on the values, or, with a budget, its sort loop with that partition budget.
inline SortRecord RecordSort(const std::vector<int>& values,
                             std::optional<int> budget = std::nullopt) {
    CScratchCase scratch;
    CPicture<int> picture(values);
    const CDataIterator<int> last = picture.End();
    const CDataIterator<int> first = picture.Begin();
    const int lines = scratch.Lines();
    const int frames = scratch.FrameCount();
    if (budget)
        anim_sort_loop(first, last, *budget);
    else
        anim_sort(first, last);
    SortRecord record;
    record.result = picture.Values();
    record.assignments = Assignments(scratch.Step(), {picture.Column(scratch.Step())}, frames);
    record.arrowsDrawn = scratch.Lines() - lines;
    record.arrowsLeft = scratch.Lines(true) - 2;
    return record;
}

/// n values drawn from [-distinct / 2, distinct / 2).
template <class Random> std::vector<int> RandomValues(Random& random, int n, int distinct) {
    std::vector<int> values(static_cast<std::size_t>(n));
    for (int& v : values)
        v = int(random() % unsigned(distinct)) - distinct / 2;
    return values;
}

/// For random inputs of each size: the animated sort sorts as the library does, removes every
/// arrow it drew, partitions exactly above 32 elements and assigns the elements in the order
/// of the plain introsort.
inline void ExpectSortsLikeThePlainIntrosort(std::initializer_list<int> sizes) {
    std::mt19937 random(1965);
    for (int n : sizes) {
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

} // namespace lumo_test
