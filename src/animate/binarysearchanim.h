#pragma once

#include "animate/animargs.h"
#include "animate/narratedcall.h"
#include "visual/dataiterator.h"

#include <utility>

// The library's binary searches over a sorted range of int elements, written out over
// instrumented iterators: the probe is an arrow that jumps to the middle of what is left,
// the element it reads is marked, the bound that moves jumps after it. The value sought is a
// plain int and is never drawn. Iterators follow the calling protocol of animate/animargs.h.

/// last - first; only the parameter copies are drawn and removed.
template <class I1, class I2>
requires RandomAccessRange<I1, I2>
int anim_distance(I1&& first, I2&& last);

/// The first element not less than value, or a copy of last.
template <class I1, class I2>
requires RandomAccessRange<I1, I2> IterOf<I1> anim_lower_bound(I1&& first, I2&& last,
                                                               const int& value);

/// The first element greater than value, or a copy of last.
template <class I1, class I2>
requires RandomAccessRange<I1, I2> IterOf<I1> anim_upper_bound(I1&& first, I2&& last,
                                                               const int& value);

/// (lower bound, upper bound) of value; (first, first) at the insertion point when absent.
template <class I1, class I2>
requires RandomAccessRange<I1, I2> IterPair<I1> anim_equal_range(I1&& first, I2&& last,
                                                                 const int& value);

/// True when an element equal to value exists.
template <class I1, class I2>
requires RandomAccessRange<I1, I2>
bool anim_binary_search(I1&& first, I2&& last, const int& value);

// ---------------------------------------------------------------------------------------------

template <class I1, class I2>
requires RandomAccessRange<I1, I2>
int anim_distance(I1&& firstArg, I2&& lastArg) {
    using It = IterOf<I1>;
    const It last = ByValue(std::forward<I2>(lastArg));
    const It first = ByValue(std::forward<I1>(firstArg));
    int n = 0;
    n = n + int(last - first);
    return n;
}

namespace anim_detail {

/// The search loop of lower_bound (upper = false) and upper_bound (upper = true).
template <class I1, class I2>
IterOf<I1> BoundLoop(I1&& firstArg, I2&& lastArg, const int& value, bool upper) {
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    int count = anim_distance(first, last);
    while (count > 0) {
        const int half = count / 2;
        It mid(first);
        mid += half;
        const bool goesRight = upper ? !(value < *mid) : *mid < value;
        if (goesRight) {
            ++mid;
            first = mid;
            count = count - half - 1;
        } else {
            count = half;
        }
    }
    return It(first);
}

template <class I1, class I2>
IterPair<I1> EqualRangeLoop(I1&& firstArg, I2&& lastArg, const int& value) {
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    int count = anim_distance(first, last);
    while (count > 0) {
        const int half = count / 2;
        It mid(first);
        mid += half;
        if (*mid < value) {
            ++mid;
            first = mid;
            count = count - half - 1;
        } else if (value < *mid) {
            count = half;
        } else {
            // The run of equal elements straddles mid: find both of its ends.
            It first2 = anim_lower_bound(first, mid, value);
            first += count;
            It upperLast(first);
            ++mid;
            It upperFirst(mid);
            It last2 = anim_upper_bound(std::move(upperFirst), std::move(upperLast), value);
            return IterPair<I1>(first2, last2);
        }
    }
    return IterPair<I1>(first, first);
}

} // namespace anim_detail

template <class I1, class I2>
requires RandomAccessRange<I1, I2> IterOf<I1> anim_lower_bound(I1&& firstArg, I2&& lastArg,
                                                               const int& value) {
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::LowerBound, first, last,
                       CLookingFor{CString::Formatted("%d", value)});
    anim_detail::ThrowAwayCopy(first);
    return call.Returns(anim_detail::BoundLoop(first, last, value, false));
}

template <class I1, class I2>
requires RandomAccessRange<I1, I2> IterOf<I1> anim_upper_bound(I1&& firstArg, I2&& lastArg,
                                                               const int& value) {
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::UpperBound, first, last,
                       CLookingFor{CString::Formatted("%d", value)});
    anim_detail::ThrowAwayCopy(first);
    return call.Returns(anim_detail::BoundLoop(first, last, value, true));
}

template <class I1, class I2>
requires RandomAccessRange<I1, I2> IterPair<I1> anim_equal_range(I1&& firstArg, I2&& lastArg,
                                                                 const int& value) {
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::EqualRange, first, last,
                       CLookingFor{CString::Formatted("%d", value)});
    anim_detail::ThrowAwayCopy(first);
    return call.ReturnsPair(anim_detail::EqualRangeLoop(first, last, value));
}

template <class I1, class I2>
requires RandomAccessRange<I1, I2>
bool anim_binary_search(I1&& firstArg, I2&& lastArg, const int& value) {
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::BinarySearch, first, last,
                       CLookingFor{CString::Formatted("%d", value)});
    first = anim_lower_bound(first, last, value);
    const bool found = first != last && !(value < *first);
    return call.ReturnsValue(found, found ? "true" : "false");
}
