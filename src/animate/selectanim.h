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

namespace anim_detail {

/// Keeps in the heap [first, middle) the smallest elements of [first, last): each later
/// element smaller than the heap's top takes its place, the top going to the element's.
template <class It> void HeapSelect(const It& first, const It& middle, const It& last) {
    using T = ElemOf<It>;
    anim_make_heap(first, middle);
    const int size = int(middle - first);
    for (It i(middle); i < last; ++i) {
        if (*i < *first) {
            const CDataValue<T> value(*i);
            *i = *first;
            anim_adjust_heap(first, 0, size, CDataValue<T>(value));
        }
    }
}

/// The library's insertion sort: an element smaller than the first goes to the front over a
/// move of everything before it one place up; any other moves its larger left neighbours up
/// one at a time, unchecked, the first element stopping it.
template <class It> void LibraryInsertionSort(const It& first, const It& last) {
    using T = ElemOf<It>;
    if (first == last)
        return;
    It i(first);
    for (++i; i != last; ++i) {
        if (*i < *first) {
            const CDataValue<T> value(*i);
            It target(i);
            ++target;
            for (It source(i); source != first;) {
                --source;
                --target;
                *target = *source;
            }
            *first = value;
            continue;
        }
        const CDataValue<T> value(*i);
        It hole(i);
        It next(i);
        --next;
        while (value < *next) {
            *hole = *next;
            hole = next;
            --next;
        }
        *hole = value;
    }
}

/// Exchanges into *result the median of *a, *b and *c.
template <class It>
void MoveMedianToFirst(const It& result, const It& a, const It& b, const It& c) {
    if (*a < *b) {
        if (*b < *c)
            anim_iter_swap(result, b);
        else if (*a < *c)
            anim_iter_swap(result, c);
        else
            anim_iter_swap(result, a);
    } else if (*a < *c) {
        anim_iter_swap(result, a);
    } else if (*b < *c) {
        anim_iter_swap(result, c);
    } else {
        anim_iter_swap(result, b);
    }
}

/// Partitions [first + 1, last) around the median of three moved to *first; returns the cut.
/// Neither walk checks its bounds: the pivot's equals stop them.
template <class It> It PartitionAroundPivot(const It& begin, const It& end) {
    It middle = begin + int(end - begin) / 2;
    MoveMedianToFirst(begin, It(begin + 1), middle, It(end - 1));
    It first = begin + 1;
    It last(end);
    for (;;) {
        while (*first < *begin)
            ++first;
        --last;
        while (*begin < *last)
            --last;
        if (!(first < last))
            return first;
        anim_iter_swap(first, last);
        ++first;
    }
}

/// floor(log2(n)) for n > 0.
constexpr int FloorLog2(int n) {
    int log = 0;
    while (n > 1) {
        n >>= 1;
        ++log;
    }
    return log;
}

} // namespace anim_detail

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
