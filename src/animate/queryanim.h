#pragma once

#include "animate/animargs.h"
#include "animate/narratedcall.h"
#include "visual/dataiterator.h"
#include "visual/datavalue.h"

#include <utility>

// The algorithms that only look at a range and answer where (the smallest and largest
// elements, the end of its sorted or heap-ordered front, a run of equal values), written out
// over instrumented iterators as the library of the project's compiler performs them: the
// same comparisons of the same elements, in the same order. Iterators follow the calling
// protocol of animate/animargs.h.

/// The first smallest element, or a copy of last for an empty range.
template <class I1, class I2>
requires ForwardRange<I1, I2> IterOf<I1> anim_min_element(I1&& first, I2&& last);

/// The first largest element, or a copy of last for an empty range.
template <class I1, class I2>
requires ForwardRange<I1, I2> IterOf<I1> anim_max_element(I1&& first, I2&& last);

/// (first smallest, last largest), taking the elements two at a time.
template <class I1, class I2>
requires ForwardRange<I1, I2> IterPair<I1> anim_minmax_element(I1&& first, I2&& last);

/// The first element smaller than the one before it, or a copy of last.
template <class I1, class I2>
requires ForwardRange<I1, I2> IterOf<I1> anim_is_sorted_until(I1&& first, I2&& last);

/// True when no element is smaller than the one before it.
template <class I1, class I2>
requires ForwardRange<I1, I2>
bool anim_is_sorted(I1&& first, I2&& last);

/// The first element larger than its parent in the heap order, or a copy of last.
template <class I1, class I2>
requires RandomAccessRange<I1, I2> IterOf<I1> anim_is_heap_until(I1&& first, I2&& last);

/// True when no element is larger than its parent.
template <class I1, class I2>
requires RandomAccessRange<I1, I2>
bool anim_is_heap(I1&& first, I2&& last);

/// The first of `count` consecutive elements equal to value, or a copy of last; first
/// itself for a count of 0 or less. Over random access it probes each candidate run from
/// its far end backwards, as the library does.
template <class I1, class I2>
requires RandomAccessRange<I1, I2> IterOf<I1> anim_search_n(I1&& first, I2&& last, int count,
                                                            const int& value);

// ---------------------------------------------------------------------------------------------

namespace anim_detail {

template <class I1, class I2> IterOf<I1> MinElementLoop(I1&& firstArg, I2&& lastArg, bool max) {
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    if (first == last)
        return It(first);
    It result(first);
    while (++first != last) {
        // min_element asks *first < *result; max_element asks *result < *first.
        if (max ? *result < *first : *first < *result)
            result = first;
    }
    return It(result);
}

/// The distance to the first element larger than its parent, n when there is none.
template <class I> int HeapUntil(I&& firstArg, int n) {
    using It = IterOf<I>;
    It first = ByValue(std::forward<I>(firstArg));
    int parent = 0;
    for (int child = 1; child < n; ++child) {
        {
            // The child's iterator is made first, as an argument is.
            const It c = first + child;
            const It p = first + parent;
            if (*p < *c)
                return child;
        }
        if ((child & 1) == 0)
            ++parent;
    }
    return n;
}

template <class I1, class I2> IterOf<I1> SortedUntil(I1&& firstArg, I2&& lastArg) {
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    if (first == last)
        return It(last);
    It next(first);
    for (++next; next != last; first = next, ++next) {
        if (*next < *first)
            return It(next);
    }
    return It(next);
}

} // namespace anim_detail

template <class I1, class I2>
requires ForwardRange<I1, I2> IterOf<I1> anim_min_element(I1&& firstArg, I2&& lastArg) {
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::MinElement, first, last);
    return call.Returns(anim_detail::MinElementLoop(first, last, false));
}

template <class I1, class I2>
requires ForwardRange<I1, I2> IterOf<I1> anim_max_element(I1&& firstArg, I2&& lastArg) {
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::MaxElement, first, last);
    return call.Returns(anim_detail::MinElementLoop(first, last, true));
}

template <class I1, class I2>
requires ForwardRange<I1, I2> IterPair<I1> anim_minmax_element(I1&& firstArg, I2&& lastArg) {
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::MinMaxElement, first, last);
    It next(first);
    if (first == last || ++next == last)
        return call.ReturnsPair(IterPair<I1>(first, first));
    It min;
    It max;
    if (*next < *first) {
        min = next;
        max = first;
    } else {
        min = first;
        max = next;
    }
    first = next;
    ++first;
    // Two elements a round: they are compared with each other first, then the smaller
    // with the minimum and the larger with the maximum, three comparisons for two.
    while (first != last) {
        next = first;
        if (++next == last) {
            if (*first < *min)
                min = first;
            else if (!(*first < *max))
                max = first;
            break;
        }
        if (*next < *first) {
            if (*next < *min)
                min = next;
            if (!(*first < *max))
                max = first;
        } else {
            if (*first < *min)
                min = first;
            if (!(*next < *max))
                max = next;
        }
        first = next;
        ++first;
    }
    return call.ReturnsPair(IterPair<I1>(min, max));
}

template <class I1, class I2>
requires ForwardRange<I1, I2> IterOf<I1> anim_is_sorted_until(I1&& firstArg, I2&& lastArg) {
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::IsSortedUntil, first, last);
    return call.Returns(anim_detail::SortedUntil(first, last));
}

template <class I1, class I2>
requires ForwardRange<I1, I2>
bool anim_is_sorted(I1&& firstArg, I2&& lastArg) {
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::IsSorted, first, last);
    const bool sorted = anim_detail::SortedUntil(first, last) == last;
    return call.ReturnsValue(sorted, sorted ? "true" : "false");
}

template <class I1, class I2>
requires RandomAccessRange<I1, I2> IterOf<I1> anim_is_heap_until(I1&& firstArg, I2&& lastArg) {
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::IsHeapUntil, first, last);
    return call.Returns(It(first + anim_detail::HeapUntil(first, int(last - first))));
}

template <class I1, class I2>
requires RandomAccessRange<I1, I2>
bool anim_is_heap(I1&& firstArg, I2&& lastArg) {
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::IsHeap, first, last);
    const int n = int(last - first);
    const bool heap = anim_detail::HeapUntil(first, n) == n;
    return call.ReturnsValue(heap, heap ? "true" : "false");
}

template <class I1, class I2>
requires RandomAccessRange<I1, I2> IterOf<I1> anim_search_n(I1&& firstArg, I2&& lastArg, int count,
                                                            const int& value) {
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::SearchN, first, last,
                       CLookingFor{CString::Formatted("%d times %d", count, value)});
    if (count <= 0)
        return call.Returns(It(first));
    if (count == 1) {
        for (; first != last; ++first)
            if (*first == value)
                break;
        return call.Returns(It(first));
    }
    int tail = int(last - first);
    int remainder = count;
    while (remainder <= tail) {
        // first stands one past the last element of the next run that could match; the
        // run is checked from its end, so a mismatch skips all of it at once.
        first += remainder;
        tail -= remainder;
        It back(first);
        for (;;) {
            --back;
            if (!(*back == value))
                break;
            if (--remainder == 0)
                return call.Returns(It(first - count));
        }
        remainder = count + 1 - int(first - back);
    }
    return call.Returns(It(last));
}
