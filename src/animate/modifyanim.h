#pragma once

#include "animate/animargs.h"
#include "animate/exchangeanim.h"
#include "animate/linearwalkanim.h"
#include "animate/narratedcall.h"
#include "animate/sortanim.h"
#include "visual/dataiterator.h"
#include "visual/datavalue.h"

#include <utility>

// Algorithms that write into their range (fill, remove, unique), rearrange it
// (prev_permutation) or copy it into a second one (move, unique_copy, remove_copy,
// replace_copy), written out over instrumented iterators as the library of the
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
            anim_detail::ReverseLoop(ii, last, anim_detail::EReverseMiddle::Skipped);
            return call.ReturnsValue(true, "true");
        }
        if (i == first) {
            anim_detail::ReverseLoop(first, last, anim_detail::EReverseMiddle::Skipped);
            return call.ReturnsValue(false, "false, the range was the first permutation");
        }
    }
}

// ---- Copies into a second range ------------------------------------------------------------

/// Moves [first, last) to dest, element by element (for ints a move is a copy); returns
/// dest one past the last write.
template <class I1, class I2, class I3>
requires InputRange<I1, I2> && OutputFor<I3, I1> IterOf<I3> anim_move(I1&& firstArg, I2&& lastArg,
                                                                      I3&& destArg) {
    return anim_detail::CopyWalk(EAlgorithm::Move, std::forward<I1>(firstArg),
                                 std::forward<I2>(lastArg), std::forward<I3>(destArg));
}

/// Copies the first of every run of equal neighbours to dest; returns dest one past the
/// last write. Each element is compared with the last one written, not with its neighbour.
template <class I1, class I2, class I3>
requires InputRange<I1, I2> && OutputFor<I3, I1> IterOf<I3>
anim_unique_copy(I1&& firstArg, I2&& lastArg, I3&& destArg) {
    using T = ElemOf<I1>;
    using It = IterOf<I1>;
    IterOf<I3> dest = ByValue(std::forward<I3>(destArg));
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::UniqueCopy, first, last, " to " + dest.Position());
    if (first == last)
        return call.Returns(IterOf<I3>(dest));
    *dest = *first;
    while (++first != last) {
        CDataValue<T>& written = *dest;
        CDataValue<T>& next = *first;
        if (!(written == next)) {
            ++dest;
            *dest = *first;
        }
    }
    return call.Returns(IterOf<I3>(++dest));
}

/// Copies the elements not equal to value to dest; returns dest one past the last write.
template <class I1, class I2, class I3>
requires InputRange<I1, I2> && OutputFor<I3, I1> IterOf<I3>
anim_remove_copy(I1&& firstArg, I2&& lastArg, I3&& destArg, const int& value) {
    using T = ElemOf<I1>;
    using It = IterOf<I1>;
    IterOf<I3> dest = ByValue(std::forward<I3>(destArg));
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::RemoveCopy, first, last,
                       " to " + dest.Position() + ", leaving out " + CDataValue<T>::Spoken(value));
    for (; first != last; ++first) {
        if (!(*first == value)) {
            CDataValue<T>& source = *first;
            CDataValue<T>& target = *dest;
            target = source;
            ++dest;
        }
    }
    return call.Returns(IterOf<I3>(dest));
}

/// Copies [first, last) to dest with newValue written for every element equal to oldValue;
/// returns dest one past the last write.
template <class I1, class I2, class I3>
requires InputRange<I1, I2> && OutputFor<I3, I1> IterOf<I3>
anim_replace_copy(I1&& firstArg, I2&& lastArg, I3&& destArg, const CDataValue<ElemOf<I1>>& oldValue,
                  const CDataValue<ElemOf<I1>>& newValue) {
    using T = ElemOf<I1>;
    using It = IterOf<I1>;
    IterOf<I3> dest = ByValue(std::forward<I3>(destArg));
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::ReplaceCopy, first, last,
                       " to " + dest.Position() + ": " + oldValue.Spoken() + " by " +
                           newValue.Spoken());
    for (; first != last; ++first, ++dest) {
        CDataValue<T>& source = *first;
        if (source == oldValue) {
            *dest = newValue;
        } else {
            CDataValue<T>& target = *dest;
            target = source;
        }
    }
    return call.Returns(IterOf<I3>(dest));
}
