#pragma once

// Runs the animated sort on a picture of given values in a scratch case and reads back what
// it recorded.

#include <optional>
#include <string>
#include <vector>

#include "animate/animcase.h"
#include "animate/sortanim.h"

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

} // namespace lumo_test
