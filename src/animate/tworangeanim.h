#pragma once

#include "animate/animargs.h"
#include "animate/narratedcall.h"
#include "animate/sortanim.h"
#include "animate/writeanim.h"
#include "visual/dataiterator.h"
#include "visual/datavalue.h"
#include "visual/reverseiterator.h"

#include <algorithm>
#include <utility>

// The algorithms that read two ranges: the merges and set operations of sorted ranges, the
// comparisons of two ranges (equal, mismatch, lexicographical_compare, is_permutation), the
// searches of one range in another, and swap_ranges. Written out over instrumented iterators
// as libstdc++ performs them on random-access iterators: the same comparisons, with their
// operands in the library's order, and the same assignments and swaps, in the same order.
// Iterators follow the calling protocol of animate/animargs.h: first1, last1, first2, last2
// and an output, made the last first.

/// Merges the sorted ranges into result, the first range's element first among equals;
/// returns result past the last write.
template <class I1, class I2, class I3, class I4, class I5>
requires RandomAccessRange<I1, I2> && RandomAccessRange<I3, I4> && OutputFor<I5, I1> IterOf<I5>
anim_merge(I1&& first1, I2&& last1, I3&& first2, I4&& last2, I5&& result);

/// True when every element of the sorted second range is in the sorted first one, as many
/// times as it is there.
template <class I1, class I2, class I3, class I4>
requires RandomAccessRange<I1, I2> && RandomAccessRange<I3, I4>
bool anim_includes(I1&& first1, I2&& last1, I3&& first2, I4&& last2);

/// The set operations of two sorted ranges into result; each returns result past the last
/// write.
template <class I1, class I2, class I3, class I4, class I5>
requires RandomAccessRange<I1, I2> && RandomAccessRange<I3, I4> && OutputFor<I5, I1> IterOf<I5>
anim_set_union(I1&& first1, I2&& last1, I3&& first2, I4&& last2, I5&& result);
template <class I1, class I2, class I3, class I4, class I5>
requires RandomAccessRange<I1, I2> && RandomAccessRange<I3, I4> && OutputFor<I5, I1> IterOf<I5>
anim_set_intersection(I1&& first1, I2&& last1, I3&& first2, I4&& last2, I5&& result);
template <class I1, class I2, class I3, class I4, class I5>
requires RandomAccessRange<I1, I2> && RandomAccessRange<I3, I4> && OutputFor<I5, I1> IterOf<I5>
anim_set_difference(I1&& first1, I2&& last1, I3&& first2, I4&& last2, I5&& result);
template <class I1, class I2, class I3, class I4, class I5>
requires RandomAccessRange<I1, I2> && RandomAccessRange<I3, I4> && OutputFor<I5, I1> IterOf<I5>
anim_set_symmetric_difference(I1&& first1, I2&& last1, I3&& first2, I4&& last2, I5&& result);

/// True when the ranges are as long and equal element by element; ranges of different
/// lengths are told apart by their lengths alone.
template <class I1, class I2, class I3, class I4>
requires RandomAccessRange<I1, I2> && RandomAccessRange<I3, I4>
bool anim_equal(I1&& first1, I2&& last1, I3&& first2, I4&& last2);

/// The first position where the ranges differ, or where the shorter one ends.
template <class I1, class I2, class I3, class I4>
requires RandomAccessRange<I1, I2> && RandomAccessRange<I3, I4> std::pair<IterOf<I1>, IterOf<I3>>
anim_mismatch_ranges(I1&& first1, I2&& last1, I3&& first2, I4&& last2);

/// True when the first range orders before the second, as words in a dictionary.
template <class I1, class I2, class I3, class I4>
requires RandomAccessRange<I1, I2> && RandomAccessRange<I3, I4>
bool anim_lexicographical_compare(I1&& first1, I2&& last1, I3&& first2, I4&& last2);

/// True when the second range holds the first one's elements in some order.
template <class I1, class I2, class I3, class I4>
requires RandomAccessRange<I1, I2> && RandomAccessRange<I3, I4>
bool anim_is_permutation(I1&& first1, I2&& last1, I3&& first2, I4&& last2);

/// The first place where the second range occurs in the first, or last1; first1 for an
/// empty second range.
template <class I1, class I2, class I3, class I4>
requires RandomAccessRange<I1, I2> && RandomAccessRange<I3, I4> IterOf<I1>
anim_search(I1&& first1, I2&& last1, I3&& first2, I4&& last2);

/// The last place where the second range occurs in the first, or last1 (also for an empty
/// second range). libstdc++ searches both ranges backwards through reverse iterators.
template <DataIteratorArg I1, DataIteratorArg I2, DataIteratorArg I3, DataIteratorArg I4>
IterOf<I1> anim_find_end(I1&& first1, I2&& last1, I3&& first2, I4&& last2);

/// The first element of the first range equal to any of the second, or last1.
template <class I1, class I2, class I3, class I4>
requires RandomAccessRange<I1, I2> && RandomAccessRange<I3, I4> IterOf<I1>
anim_find_first_of(I1&& first1, I2&& last1, I3&& first2, I4&& last2);

/// Exchanges each element of [first1, last1) with its partner from first2 on; returns first2
/// past the last exchange.
template <class I1, class I2, class I3>
requires ForwardRange<I1, I2> && InstrumentedForwardIterator<I3> IterOf<I3>
anim_swap_ranges(I1&& first1, I2&& last1, I3&& first2);

// ---------------------------------------------------------------------------------------------

namespace anim_detail {

/// *result = *from, the source read first as the library's assignment evaluates it; then
/// both step on.
template <class In, class Out> void CopyOne(In& from, Out& result) {
    auto& source = *from;
    auto& target = *result;
    target = source;
    ++from;
    ++result;
}

/// Which of the two sorted ranges' front elements a set operation writes.
enum class ESetKeeps { Union, Intersection, Difference, SymmetricDifference };

/// The loop the four set operations share, as libstdc++ writes each: *first1 < *first2 is
/// asked first, then *first2 < *first1; equal elements step both ranges on. The tails left
/// are copied by the operations that keep them.
template <class I1, class I2, class I3, class I4, class I5>
IterOf<I5> SetOperation(EAlgorithm algorithm, ESetKeeps keeps, I1&& first1Arg, I2&& last1Arg,
                        I3&& first2Arg, I4&& last2Arg, I5&& resultArg) {
    IterOf<I5> result = ByValue(std::forward<I5>(resultArg));
    IterOf<I3> last2 = ByValue(std::forward<I4>(last2Arg));
    IterOf<I3> first2 = ByValue(std::forward<I3>(first2Arg));
    IterOf<I1> last1 = ByValue(std::forward<I2>(last1Arg));
    IterOf<I1> first1 = ByValue(std::forward<I1>(first1Arg));
    CNarratedCall call(algorithm, first1, last1, first2, last2, " into " + result.Position());
    const bool keepsFirst = keeps != ESetKeeps::Intersection;
    const bool keepsSecond = keeps == ESetKeeps::Union || keeps == ESetKeeps::SymmetricDifference;
    while (first1 != last1 && first2 != last2) {
        if (*first1 < *first2) {
            if (keepsFirst)
                CopyOne(first1, result);
            else
                ++first1;
        } else if (*first2 < *first1) {
            if (keepsSecond)
                CopyOne(first2, result);
            else
                ++first2;
        } else if (keeps == ESetKeeps::Union || keeps == ESetKeeps::Intersection) {
            // Of two equal elements the first range's is written.
            auto& source = *first1;
            auto& target = *result;
            target = source;
            ++first1;
            ++first2;
            ++result;
        } else {
            ++first1;
            ++first2;
        }
    }
    if (keepsFirst)
        CopyLoop(first1, last1, result);
    if (keepsSecond)
        CopyLoop(first2, last2, result);
    return call.Returns(IterOf<I5>(result));
}

/// libstdc++'s search: find the pattern's first element, then match the rest from there;
/// over any iterators that read elements (reverse ones too, for find_end).
template <class It1, class It2>
It1 SearchWalk(It1 first1, const It1& last1, const It2& first2, const It2& last2) {
    if (first1 == last1 || first2 == last2)
        return first1;
    It2 p1(first2);
    if (++p1 == last2) {
        while (first1 != last1 && !(*first1 == *first2))
            ++first1;
        return first1;
    }
    for (;;) {
        while (first1 != last1 && !(*first1 == *first2))
            ++first1;
        if (first1 == last1)
            return first1;
        It2 p(p1);
        It1 current(first1);
        if (++current == last1)
            return last1;
        while (*current == *p) {
            if (++p == last2)
                return first1;
            if (++current == last1)
                return last1;
        }
        ++first1;
    }
}

} // namespace anim_detail

template <class I1, class I2, class I3, class I4, class I5>
requires RandomAccessRange<I1, I2> && RandomAccessRange<I3, I4> && OutputFor<I5, I1> IterOf<I5>
anim_merge(I1&& first1Arg, I2&& last1Arg, I3&& first2Arg, I4&& last2Arg, I5&& resultArg) {
    IterOf<I5> result = ByValue(std::forward<I5>(resultArg));
    IterOf<I3> last2 = ByValue(std::forward<I4>(last2Arg));
    IterOf<I3> first2 = ByValue(std::forward<I3>(first2Arg));
    IterOf<I1> last1 = ByValue(std::forward<I2>(last1Arg));
    IterOf<I1> first1 = ByValue(std::forward<I1>(first1Arg));
    CNarratedCall call(EAlgorithm::Merge, first1, last1, first2, last2,
                       " into " + result.Position());
    while (first1 != last1 && first2 != last2) {
        // The second range's element goes first only when it is smaller: that keeps the
        // merge stable.
        if (*first2 < *first1)
            anim_detail::CopyOne(first2, result);
        else
            anim_detail::CopyOne(first1, result);
    }
    anim_detail::CopyLoop(first1, last1, result);
    anim_detail::CopyLoop(first2, last2, result);
    return call.Returns(IterOf<I5>(result));
}

template <class I1, class I2, class I3, class I4>
requires RandomAccessRange<I1, I2> && RandomAccessRange<I3, I4>
bool anim_includes(I1&& first1Arg, I2&& last1Arg, I3&& first2Arg, I4&& last2Arg) {
    IterOf<I3> last2 = ByValue(std::forward<I4>(last2Arg));
    IterOf<I3> first2 = ByValue(std::forward<I3>(first2Arg));
    IterOf<I1> last1 = ByValue(std::forward<I2>(last1Arg));
    IterOf<I1> first1 = ByValue(std::forward<I1>(first1Arg));
    CNarratedCall call(EAlgorithm::Includes, first1, last1, first2, last2);
    while (first1 != last1 && first2 != last2) {
        if (*first2 < *first1)
            return call.ReturnsValue(false, "false: " + first2.Position() + " is missing");
        if (!(*first1 < *first2))
            ++first2;
        ++first1;
    }
    const bool all = first2 == last2;
    return call.ReturnsValue(all, all ? "true" : "false: the first range ran out");
}

template <class I1, class I2, class I3, class I4, class I5>
requires RandomAccessRange<I1, I2> && RandomAccessRange<I3, I4> && OutputFor<I5, I1> IterOf<I5>
anim_set_union(I1&& first1, I2&& last1, I3&& first2, I4&& last2, I5&& result) {
    return anim_detail::SetOperation(EAlgorithm::SetUnion, anim_detail::ESetKeeps::Union,
                                     std::forward<I1>(first1), std::forward<I2>(last1),
                                     std::forward<I3>(first2), std::forward<I4>(last2),
                                     std::forward<I5>(result));
}

template <class I1, class I2, class I3, class I4, class I5>
requires RandomAccessRange<I1, I2> && RandomAccessRange<I3, I4> && OutputFor<I5, I1> IterOf<I5>
anim_set_intersection(I1&& first1, I2&& last1, I3&& first2, I4&& last2, I5&& result) {
    return anim_detail::SetOperation(EAlgorithm::SetIntersection,
                                     anim_detail::ESetKeeps::Intersection, std::forward<I1>(first1),
                                     std::forward<I2>(last1), std::forward<I3>(first2),
                                     std::forward<I4>(last2), std::forward<I5>(result));
}

template <class I1, class I2, class I3, class I4, class I5>
requires RandomAccessRange<I1, I2> && RandomAccessRange<I3, I4> && OutputFor<I5, I1> IterOf<I5>
anim_set_difference(I1&& first1, I2&& last1, I3&& first2, I4&& last2, I5&& result) {
    return anim_detail::SetOperation(EAlgorithm::SetDifference, anim_detail::ESetKeeps::Difference,
                                     std::forward<I1>(first1), std::forward<I2>(last1),
                                     std::forward<I3>(first2), std::forward<I4>(last2),
                                     std::forward<I5>(result));
}

template <class I1, class I2, class I3, class I4, class I5>
requires RandomAccessRange<I1, I2> && RandomAccessRange<I3, I4> && OutputFor<I5, I1> IterOf<I5>
anim_set_symmetric_difference(I1&& first1, I2&& last1, I3&& first2, I4&& last2, I5&& result) {
    return anim_detail::SetOperation(
        EAlgorithm::SetSymmetricDifference, anim_detail::ESetKeeps::SymmetricDifference,
        std::forward<I1>(first1), std::forward<I2>(last1), std::forward<I3>(first2),
        std::forward<I4>(last2), std::forward<I5>(result));
}

template <class I1, class I2, class I3, class I4>
requires RandomAccessRange<I1, I2> && RandomAccessRange<I3, I4>
bool anim_equal(I1&& first1Arg, I2&& last1Arg, I3&& first2Arg, I4&& last2Arg) {
    IterOf<I3> last2 = ByValue(std::forward<I4>(last2Arg));
    IterOf<I3> first2 = ByValue(std::forward<I3>(first2Arg));
    IterOf<I1> last1 = ByValue(std::forward<I2>(last1Arg));
    IterOf<I1> first1 = ByValue(std::forward<I1>(first1Arg));
    CNarratedCall call(EAlgorithm::Equal, first1, last1, first2, last2);
    // Over random access the library compares the lengths first, and no element at all when
    // they differ.
    if (SilentDistance(first1, last1) != SilentDistance(first2, last2))
        return call.ReturnsValue(false, "false: the ranges differ in length");
    for (; first1 != last1; ++first1, ++first2)
        if (!(*first1 == *first2))
            return call.ReturnsValue(false, "false");
    return call.ReturnsValue(true, "true");
}

template <class I1, class I2, class I3, class I4>
requires RandomAccessRange<I1, I2> && RandomAccessRange<I3, I4> std::pair<IterOf<I1>, IterOf<I3>>
anim_mismatch_ranges(I1&& first1Arg, I2&& last1Arg, I3&& first2Arg, I4&& last2Arg) {
    IterOf<I3> last2 = ByValue(std::forward<I4>(last2Arg));
    IterOf<I3> first2 = ByValue(std::forward<I3>(first2Arg));
    IterOf<I1> last1 = ByValue(std::forward<I2>(last1Arg));
    IterOf<I1> first1 = ByValue(std::forward<I1>(first1Arg));
    CNarratedCall call(EAlgorithm::MismatchRanges, first1, last1, first2, last2);
    while (first1 != last1 && first2 != last2 && *first1 == *first2) {
        ++first1;
        ++first2;
    }
    return call.ReturnsPair(std::pair<IterOf<I1>, IterOf<I3>>(first1, first2));
}

template <class I1, class I2, class I3, class I4>
requires RandomAccessRange<I1, I2> && RandomAccessRange<I3, I4>
bool anim_lexicographical_compare(I1&& first1Arg, I2&& last1Arg, I3&& first2Arg, I4&& last2Arg) {
    IterOf<I3> last2 = ByValue(std::forward<I4>(last2Arg));
    IterOf<I3> first2 = ByValue(std::forward<I3>(first2Arg));
    IterOf<I1> last1 = ByValue(std::forward<I2>(last1Arg));
    IterOf<I1> first1 = ByValue(std::forward<I1>(first1Arg));
    CNarratedCall call(EAlgorithm::LexicographicalCompare, first1, last1, first2, last2);
    // Over random access the library first shortens the first range to the second's length,
    // so that only the first one's end needs testing.
    const auto length2 = SilentDistance(first2, last2);
    if (length2 < SilentDistance(first1, last1))
        last1 = first1 + length2;
    for (; first1 != last1; ++first1, ++first2) {
        if (*first1 < *first2)
            return call.ReturnsValue(true, "true");
        if (*first2 < *first1)
            return call.ReturnsValue(false, "false");
    }
    const bool shorter = first2 != last2;
    return call.ReturnsValue(shorter, shorter ? "true: the first range is a shorter prefix"
                                              : "false: no element orders them");
}

template <class I1, class I2, class I3, class I4>
requires RandomAccessRange<I1, I2> && RandomAccessRange<I3, I4>
bool anim_is_permutation(I1&& first1Arg, I2&& last1Arg, I3&& first2Arg, I4&& last2Arg) {
    using It1 = IterOf<I1>;
    using It2 = IterOf<I3>;
    It2 last2 = ByValue(std::forward<I4>(last2Arg));
    It2 first2 = ByValue(std::forward<I3>(first2Arg));
    It1 last1 = ByValue(std::forward<I2>(last1Arg));
    It1 first1 = ByValue(std::forward<I1>(first1Arg));
    CNarratedCall call(EAlgorithm::IsPermutation, first1, last1, first2, last2);
    if (SilentDistance(first1, last1) != SilentDistance(first2, last2))
        return call.ReturnsValue(false, "false: the ranges differ in length");
    // The common prefix costs one comparison an element.
    for (; first1 != last1 && first2 != last2; ++first1, ++first2)
        if (!(*first1 == *first2))
            break;
    if (first1 == last1)
        return call.ReturnsValue(true, "true");
    // Each value not seen before is counted in the second range's rest and in the first's.
    for (It1 scan(first1); scan != last1; ++scan) {
        It1 seen(first1);
        while (seen != scan && !(*seen == *scan))
            ++seen;
        if (seen != scan)
            continue;
        int matches = 0;
        for (It2 it(first2); it != last2; ++it)
            matches += *it == *scan ? 1 : 0;
        if (matches == 0)
            return call.ReturnsValue(false, "false: " + scan.Position() + " has no partner");
        int own = 0;
        for (It1 it(scan); it != last1; ++it)
            own += *it == *scan ? 1 : 0;
        if (own != matches)
            return call.ReturnsValue(false, "false: " + scan.Position() +
                                                " occurs a different number of times");
    }
    return call.ReturnsValue(true, "true");
}

template <class I1, class I2, class I3, class I4>
requires RandomAccessRange<I1, I2> && RandomAccessRange<I3, I4> IterOf<I1>
anim_search(I1&& first1Arg, I2&& last1Arg, I3&& first2Arg, I4&& last2Arg) {
    IterOf<I3> last2 = ByValue(std::forward<I4>(last2Arg));
    IterOf<I3> first2 = ByValue(std::forward<I3>(first2Arg));
    IterOf<I1> last1 = ByValue(std::forward<I2>(last1Arg));
    IterOf<I1> first1 = ByValue(std::forward<I1>(first1Arg));
    CNarratedCall call(EAlgorithm::Search, first1, last1, first2, last2);
    return call.Returns(anim_detail::SearchWalk(first1, last1, first2, last2));
}

template <DataIteratorArg I1, DataIteratorArg I2, DataIteratorArg I3, DataIteratorArg I4>
IterOf<I1> anim_find_end(I1&& first1Arg, I2&& last1Arg, I3&& first2Arg, I4&& last2Arg) {
    using It = IterOf<I1>;
    using T = ElemOf<I1>;
    It last2 = ByValue(std::forward<I4>(last2Arg));
    It first2 = ByValue(std::forward<I3>(first2Arg));
    It last1 = ByValue(std::forward<I2>(last1Arg));
    It first1 = ByValue(std::forward<I1>(first1Arg));
    CNarratedCall call(EAlgorithm::FindEnd, first1, last1, first2, last2);
    if (first2 == last2)
        return call.Returns(It(last1));
    // The search runs backwards: reverse iterators over both ranges, each of whose reads
    // steps a copy of its base back one element.
    const CReverseIterator<T> rlast1(first1);
    const CReverseIterator<T> rlast2(first2);
    const CReverseIterator<T> found = anim_detail::SearchWalk(CReverseIterator<T>(last1), rlast1,
                                                              CReverseIterator<T>(last2), rlast2);
    if (found == rlast1)
        return call.Returns(It(last1));
    It result = found.base();
    result -= SilentDistance(first2, last2);
    return call.Returns(It(result));
}

template <class I1, class I2, class I3, class I4>
requires RandomAccessRange<I1, I2> && RandomAccessRange<I3, I4> IterOf<I1>
anim_find_first_of(I1&& first1Arg, I2&& last1Arg, I3&& first2Arg, I4&& last2Arg) {
    IterOf<I3> last2 = ByValue(std::forward<I4>(last2Arg));
    IterOf<I3> first2 = ByValue(std::forward<I3>(first2Arg));
    IterOf<I1> last1 = ByValue(std::forward<I2>(last1Arg));
    IterOf<I1> first1 = ByValue(std::forward<I1>(first1Arg));
    CNarratedCall call(EAlgorithm::FindFirstOf, first1, last1, first2, last2);
    for (; first1 != last1; ++first1)
        for (IterOf<I3> it(first2); it != last2; ++it)
            if (*first1 == *it)
                return call.Returns(IterOf<I1>(first1));
    return call.Returns(IterOf<I1>(last1));
}

template <class I1, class I2, class I3>
requires ForwardRange<I1, I2> && InstrumentedForwardIterator<I3> IterOf<I3>
anim_swap_ranges(I1&& first1Arg, I2&& last1Arg, I3&& first2Arg) {
    IterOf<I3> first2 = ByValue(std::forward<I3>(first2Arg));
    IterOf<I1> last1 = ByValue(std::forward<I2>(last1Arg));
    IterOf<I1> first1 = ByValue(std::forward<I1>(first1Arg));
    CNarratedCall call(EAlgorithm::SwapRanges, first1, last1, " with " + first2.Position());
    for (; first1 != last1; ++first1, ++first2)
        anim_iter_swap(first1, first2);
    return call.Returns(IterOf<I3>(first2));
}
