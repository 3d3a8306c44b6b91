#pragma once

#include "animate/animargs.h"
#include "animate/narratedcall.h"
#include "animate/selectanim.h"
#include "animate/temporarybuffer.h"
#include "model/placement.h"
#include "platform/colours.h"
#include "scene/scenebuilder.h"
#include "visual/dataiterator.h"
#include "visual/datavalue.h"
#include "visual/datavector.h"

#include <algorithm>
#include <cstddef>
#include <utility>

// stable_sort written out over instrumented iterators as libstdc++ performs it when it gets
// its temporary buffer of half the range (which it always does for the few values an example
// holds): each half is sorted by insertion sorts of 7 elements and merges through the buffer,
// then the two halves are merged, one of them moved to the buffer first. The buffer is drawn
// as a column at `bufferCell`. Iterators follow the calling protocol of animate/animargs.h.

/// Sorts the range, keeping equal elements in their order.
template <class I1, class I2>
requires RandomAccessRange<I1, I2>
void anim_stable_sort(I1&& first, I2&& last, const char* bufferCell);

// ---------------------------------------------------------------------------------------------

namespace anim_detail {

/// The length of the insertion-sorted runs the merges start from.
constexpr int kStableChunk = 7;

/// Moves [first, last) to result, element by element; returns result past the last write.
/// The buffer's side is a plain pointer to its elements: it has no arrows.
template <class In, class Out> Out MoveRange(In first, const In& last, Out result) {
    for (; first != last; ++first, ++result) {
        auto& source = *first;
        auto& target = *result;
        target = source;
    }
    return result;
}

/// Moves [first, last) to the range ending at result, the last element first; returns the
/// start of what was written.
template <class In, class Out> Out MoveRangeBackward(const In& first, In last, Out result) {
    for (auto n = last - first; n > 0; --n) {
        --last;
        auto& source = *last;
        --result;
        auto& target = *result;
        target = source;
    }
    return result;
}

/// Merges the sorted [first1, last1) and [first2, last2) into result, the first range's
/// element first among equals; returns result past the last write.
template <class In, class Out>
Out MoveMerge(In first1, const In& last1, In first2, const In& last2, Out result) {
    while (first1 != last1 && first2 != last2) {
        // The second range's element goes first only when it is smaller: that keeps the sort
        // stable.
        if (*first2 < *first1) {
            auto& source = *first2;
            auto& target = *result;
            target = source;
            ++first2;
        } else {
            auto& source = *first1;
            auto& target = *result;
            target = source;
            ++first1;
        }
        ++result;
    }
    return MoveRange(first2, last2, MoveRange(first1, last1, result));
}

/// One round of merges of neighbouring sorted runs of `step` elements from [first, last)
/// into result; the last run may be shorter, or alone.
template <class In, class Out> void MergeSortLoop(In first, const In& last, Out result, int step) {
    const int twoStep = 2 * step;
    while (last - first >= twoStep) {
        result = MoveMerge(In(first), first + step, first + step, first + twoStep, result);
        first += twoStep;
    }
    step = std::min(int(last - first), step);
    MoveMerge(In(first), first + step, first + step, last, result);
}

/// Sorts [first, last) by insertion sorts of kStableChunk elements, then merges the runs to
/// the buffer and back, doubling their length each way.
template <class It, class T>
void MergeSortWithBuffer(const It& first, const It& last, CDataValue<T>* buffer) {
    const int len = int(last - first);
    CDataValue<T>* const bufferLast = buffer + len;
    int step = kStableChunk;
    {
        It chunk(first);
        while (last - chunk >= step) {
            LibraryInsertionSort(chunk, chunk + step);
            chunk += step;
        }
        LibraryInsertionSort(chunk, last);
    }
    while (step < len) {
        MergeSortLoop(first, last, buffer, step);
        step *= 2;
        MergeSortLoop(buffer, bufferLast, first, step);
        step *= 2;
    }
}

/// Merges the sorted [first, middle) and [middle, last) with the buffer's help: the shorter
/// half (the first among equal lengths) is moved to the buffer and merged back from it, from
/// the front or, for the second half, from the back.
template <class It, class T>
void MergeAdaptive(const It& first, const It& middle, const It& last, CDataValue<T>* buffer) {
    const int len1 = int(middle - first);
    const int len2 = int(last - middle);
    if (len1 <= len2) {
        CDataValue<T>* const bufferEnd = MoveRange(It(first), middle, buffer);
        CDataValue<T>* first1 = buffer;
        It first2(middle);
        It result(first);
        while (first1 != bufferEnd && first2 != last) {
            if (*first2 < *first1) {
                auto& source = *first2;
                auto& target = *result;
                target = source;
                ++first2;
            } else {
                auto& source = *first1;
                auto& target = *result;
                target = source;
                ++first1;
            }
            ++result;
        }
        MoveRange(first1, bufferEnd, result);
        return;
    }
    CDataValue<T>* bufferEnd = MoveRange(It(middle), last, buffer);
    if (first == middle) {
        MoveRangeBackward(buffer, bufferEnd, last);
        return;
    }
    if (buffer == bufferEnd)
        return;
    It last1(middle);
    --last1;
    CDataValue<T>* last2 = bufferEnd - 1;
    It result(last);
    // From the back: the larger of the two last elements goes last, the buffer's among
    // equals, so that the first half's stay in front.
    for (;;) {
        if (*last2 < *last1) {
            auto& source = *last1;
            --result;
            auto& target = *result;
            target = source;
            if (first == last1) {
                MoveRangeBackward(buffer, last2 + 1, result);
                return;
            }
            --last1;
        } else {
            auto& source = *last2;
            --result;
            auto& target = *result;
            target = source;
            if (buffer == last2)
                return;
            --last2;
        }
    }
}

} // namespace anim_detail

template <class I1, class I2>
requires RandomAccessRange<I1, I2>
void anim_stable_sort(I1&& firstArg, I2&& lastArg, const char* bufferCell) {
    using T = ElemOf<I1>;
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::StableSort, first, last);
    if (first == last)
        return;
    const int n = int(last - first);
    // Half the range, rounded up: the halves are sorted one after the other, and only one
    // of them goes through the buffer at a time.
    const int slots = (n + 1) / 2;
    anim_detail::PlaceTemporaryBuffer(bufferCell);
    CDataVector<T> buffer;
    anim_detail::MakeTemporaryBuffer(buffer, *first, slots);
    const It middle = first + slots;
    anim_detail::MergeSortWithBuffer(first, middle, buffer.data());
    anim_detail::MergeSortWithBuffer(middle, last, buffer.data());
    anim_detail::MergeAdaptive(first, middle, last, buffer.data());
}
