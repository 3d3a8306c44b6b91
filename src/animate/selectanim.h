#pragma once

#include "animate/animargs.h"
#include "animate/narratedcall.h"
#include "animate/sortanim.h"
#include "visual/dataiterator.h"
#include "visual/datavalue.h"

#include <utility>

// The algorithms that sort only part of a range (partial_sort) or only far enough to put one
// element in its place (nth_element), written out over instrumented iterators as libstdc++
// performs them: a heap of the front for partial_sort, and for nth_element the library's
// introselect (median-of-three partitions narrowing on the nth position, an insertion sort
// of the last few elements, a heap selection should the partitions go badly). Iterators
// follow the calling protocol of animate/animargs.h.

/// Puts the middle - first smallest elements, sorted, in front; the rest in no order.
template <class I1, class I2, class I3>
requires RandomAccessRange<I1, I2> && OneRange<I2, I3>
void anim_partial_sort(I1&& first, I2&& middle, I3&& last);

/// Puts at nth the element a sort would put there, none larger before it and none smaller
/// after it.
template <class I1, class I2, class I3>
requires RandomAccessRange<I1, I2> && OneRange<I2, I3>
void anim_nth_element(I1&& first, I2&& nth, I3&& last);

// ---------------------------------------------------------------------------------------------

template <class I1, class I2, class I3>
requires RandomAccessRange<I1, I2> && OneRange<I2, I3>
void anim_partial_sort(I1&& firstArg, I2&& middleArg, I3&& lastArg) {
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I3>(lastArg));
    It middle = ByValue(std::forward<I2>(middleArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::PartialSort, first, last,
                       ", the front up to " + middle.Position());
    anim_detail::HeapSelect(first, middle, last);
    anim_sort_heap(first, middle);
}

template <class I1, class I2, class I3>
requires RandomAccessRange<I1, I2> && OneRange<I2, I3>
void anim_nth_element(I1&& firstArg, I2&& nthArg, I3&& lastArg) {
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I3>(lastArg));
    It nth = ByValue(std::forward<I2>(nthArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::NthElement, first, last, ", placing " + nth.Position());
    if (first == last || nth == last)
        return;
    // Twice the depth of a balanced split: more partitions than that and the library falls
    // back to a heap.
    int depthLimit = 2 * anim_detail::FloorLog2(int(last - first));
    while (last - first > 3) {
        if (depthLimit == 0) {
            anim_detail::HeapSelect(first, It(nth + 1), last);
            anim_iter_swap(first, nth);
            return;
        }
        --depthLimit;
        const It cut = anim_detail::PartitionAroundPivot(first, last);
        if (cut <= nth)
            first = cut;
        else
            last = cut;
    }
    anim_detail::LibraryInsertionSort(first, last);
}
