#pragma once

#include "animate/animargs.h"
#include "animate/exchangeanim.h"
#include "animate/narratedcall.h"
#include "animate/sortanim.h"
#include "visual/dataiterator.h"
#include "visual/datavalue.h"

#include <utility>

// Algorithms that write into their range (fill, remove, unique) or rearrange it
// (prev_permutation), written out over instrumented iterators as the library of the
// project's compiler performs them. Iterators follow the calling protocol of
// animate/animargs.h.

/// Assigns value to every element.
template <class I1, class I2>
requires ForwardRange<I1, I2>
void anim_fill(I1&& first, I2&& last, const CDataValue<ElemOf<I1>>& value);

/// Moves the elements not equal to value to the front, in order; returns the new end.
/// What is left behind it keeps whatever values the moves left there.
template <class I1, class I2>
requires ForwardRange<I1, I2> IterOf<I1> anim_remove(I1&& first, I2&& last, const int& value);

/// Keeps the first of every run of equal neighbours at the front; returns the new end.
template <class I1, class I2>
requires ForwardRange<I1, I2> IterOf<I1> anim_unique(I1&& first, I2&& last);

/// Makes the previous permutation in lexicographic order; returns false when the range was
/// the first one, which is then reversed into the last (descending) one.
template <class I1, class I2>
requires BidirectionalRange<I1, I2>
bool anim_prev_permutation(I1&& first, I2&& last);

// ---------------------------------------------------------------------------------------------

namespace anim_detail {

/// The library's reverse: the ends step towards each other and stop before they meet, so
/// that no element is exchanged with itself.
template <class I1, class I2> void LibraryReverseLoop(I1&& firstArg, I2&& lastArg) {
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    if constexpr (InstrumentedRandomAccessIterator<It>) {
        if (first == last)
            return;
        --last;
        for (; first < last; ++first, --last)
            anim_iter_swap(first, last);
    } else {
        for (; first != last && first != --last; ++first)
            anim_iter_swap(first, last);
    }
}

} // namespace anim_detail

template <class I1, class I2>
requires ForwardRange<I1, I2>
void anim_fill(I1&& firstArg, I2&& lastArg, const CDataValue<ElemOf<I1>>& value) {
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::Fill, first, last, " with " + value.Spoken());
    for (; first != last; ++first)
        *first = value;
}

template <class I1, class I2>
requires ForwardRange<I1, I2> IterOf<I1> anim_remove(I1&& firstArg, I2&& lastArg,
                                                     const int& value) {
    using T = ElemOf<I1>;
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::Remove, first, last,
                       ", taking out " + CDataValue<T>::Spoken(value));
    // The first element to go is found before anything moves.
    for (; first != last; ++first)
        if (*first == value)
            break;
    if (first == last)
        return call.Returns(It(first));
    It result(first);
    for (++first; first != last; ++first) {
        if (!(*first == value)) {
            CDataValue<T>& source = *first;
            CDataValue<T>& target = *result;
            target = source;
            ++result;
        }
    }
    return call.Returns(It(result));
}

template <class I1, class I2>
requires ForwardRange<I1, I2> IterOf<I1> anim_unique(I1&& firstArg, I2&& lastArg) {
    using T = ElemOf<I1>;
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::Unique, first, last);
    // The unique front is skipped first, as adjacent_find finds its end.
    if (first == last)
        return call.Returns(It(last));
    {
        It next(first);
        for (;;) {
            if (++next == last)
                return call.Returns(It(last));
            if (*first == *next)
                break;
            first = next;
        }
    }
    It dest(first);
    ++first;
    while (++first != last) {
        if (!(*dest == *first)) {
            ++dest;
            CDataValue<T>& source = *first;
            CDataValue<T>& target = *dest;
            target = source;
        }
    }
    return call.Returns(It(++dest));
}

template <class I1, class I2>
requires BidirectionalRange<I1, I2>
bool anim_prev_permutation(I1&& firstArg, I2&& lastArg) {
    using T = ElemOf<I1>;
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::PrevPermutation, first, last);
    if (first == last)
        return call.ReturnsValue(false, "false");
    It i(first);
    if (++i == last)
        return call.ReturnsValue(false, "false");
    i = last;
    --i;
    for (;;) {
        It ii(i);
        --i;
        CDataValue<T>& right = *ii;
        CDataValue<T>& left = *i;
        if (right < left) {
            It j(last);
            for (;;) {
                --j;
                CDataValue<T>& candidate = *j;
                CDataValue<T>& pivot = *i;
                if (candidate < pivot)
                    break;
            }
            anim_iter_swap(i, j);
            anim_detail::LibraryReverseLoop(ii, last);
            return call.ReturnsValue(true, "true");
        }
        if (i == first) {
            anim_detail::LibraryReverseLoop(first, last);
            return call.ReturnsValue(false, "false, the range was the first permutation");
        }
    }
}
