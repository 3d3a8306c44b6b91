#pragma once

#include "animate/animargs.h"
#include "animate/linearwalkanim.h"
#include "animate/narratedcall.h"
#include "animate/partitionanim.h"
#include "content/predicate.h"
#include "visual/dataiterator.h"
#include "visual/datavalue.h"

#include <utility>

// The algorithms that walk a range once asking a named predicate of every element they reach
// (count_if, find_if_not, all_of, any_of, none_of) and those that remove, replace or copy by
// its answer, in place or into a second range. Written out over instrumented iterators as
// libstdc++ performs them: the predicate asked of the same elements in the same order, the
// same assignments. Iterators follow the calling protocol of animate/animargs.h.

/// How many elements pred holds for; every element is asked.
template <class I1, class I2, class Pred>
requires InputRange<I1, I2>
int anim_count_if(I1&& first, I2&& last, Pred pred);

/// The first element for which pred does not hold, or a copy of last.
template <class I1, class I2, class Pred>
requires InputRange<I1, I2> IterOf<I1> anim_find_if_not(I1&& first, I2&& last, Pred pred);

/// True when pred holds for every element (an empty range among them); asks until one fails.
template <class I1, class I2, class Pred>
requires InputRange<I1, I2>
bool anim_all_of(I1&& first, I2&& last, Pred pred);

/// True when pred holds for some element; asks until one holds.
template <class I1, class I2, class Pred>
requires InputRange<I1, I2>
bool anim_any_of(I1&& first, I2&& last, Pred pred);

/// True when pred holds for no element; asks until one holds.
template <class I1, class I2, class Pred>
requires InputRange<I1, I2>
bool anim_none_of(I1&& first, I2&& last, Pred pred);

/// Moves the elements for which pred does not hold to the front, in order; returns the new
/// end. What is left behind it keeps whatever values the moves left there.
template <class I1, class I2, class Pred>
requires ForwardRange<I1, I2> IterOf<I1> anim_remove_if(I1&& first, I2&& last, Pred pred);

/// Assigns newValue to every element for which pred holds.
template <class I1, class I2, class Pred>
requires ForwardRange<I1, I2>
void anim_replace_if(I1&& first, I2&& last, Pred pred, const CDataValue<ElemOf<I1>>& newValue);

/// Copies the elements for which pred does not hold to dest; returns dest one past the last
/// write.
template <class I1, class I2, class I3, class Pred>
requires InputRange<I1, I2> && OutputFor<I3, I1> IterOf<I3>
anim_remove_copy_if(I1&& first, I2&& last, I3&& dest, Pred pred);

/// Copies [first, last) to dest with newValue written for every element pred holds for;
/// returns dest one past the last write.
template <class I1, class I2, class I3, class Pred>
requires InputRange<I1, I2> && OutputFor<I3, I1> IterOf<I3>
anim_replace_copy_if(I1&& first, I2&& last, I3&& dest, Pred pred,
                     const CDataValue<ElemOf<I1>>& newValue);

/// Copies the elements for which pred holds to dest; returns dest one past the last write.
template <class I1, class I2, class I3, class Pred>
requires InputRange<I1, I2> && OutputFor<I3, I1> IterOf<I3> anim_copy_if(I1&& first, I2&& last,
                                                                         I3&& dest, Pred pred);

// ---------------------------------------------------------------------------------------------

namespace anim_detail {

/// " by is_even", as a call on a named predicate is told.
inline CString ByPredicate(const CNamedPredicate& pred) {
    return " by " + CString(FormatPredicate(pred.m_predicate));
}

/// " for which is_even holds", as the elements a call removes, replaces or copies are told.
inline CString ForWhich(const CNamedPredicate& pred) {
    return " for which " + CString(FormatPredicate(pred.m_predicate)) + " holds";
}

/// Walks first on to the first element for which pred answers `answer`, or to last.
template <class It, class Pred> void WalkTo(It& first, const It& last, Pred& pred, bool answer) {
    for (; first != last; ++first)
        if (Ask(pred, *first) == answer)
            return;
}

} // namespace anim_detail

template <class I1, class I2, class Pred>
requires InputRange<I1, I2>
int anim_count_if(I1&& firstArg, I2&& lastArg, Pred pred) {
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::CountIf, first, last, anim_detail::ByPredicate(pred));
    int n = 0;
    for (; first != last; ++first)
        if (anim_detail::Ask(pred, *first))
            ++n;
    return call.ReturnsValue(n, CString::Formatted("%d", n));
}

template <class I1, class I2, class Pred>
requires InputRange<I1, I2> IterOf<I1> anim_find_if_not(I1&& firstArg, I2&& lastArg, Pred pred) {
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::FindIfNot, first, last, anim_detail::ByPredicate(pred));
    anim_detail::WalkTo(first, last, pred, false);
    return call.Returns(It(first));
}

// The library answers all_of with find_if_not, and any_of and none_of with find_if: the walk
// stops at the first element that settles the answer.

namespace anim_detail {

/// all_of, any_of and none_of: the walk to the first element whose answer is `stopAt`; the
/// call's bool is whether the walk stopped before the end (`trueWhenStopped`) or reached it.
template <class I1, class I2, class Pred>
bool Quantifier(EAlgorithm algorithm, I1&& firstArg, I2&& lastArg, Pred pred, bool stopAt,
                bool trueWhenStopped) {
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(algorithm, first, last, ByPredicate(pred));
    WalkTo(first, last, pred, stopAt);
    const bool answer = (first != last) == trueWhenStopped;
    return call.ReturnsValue(answer, answer ? "true" : "false");
}

} // namespace anim_detail

template <class I1, class I2, class Pred>
requires InputRange<I1, I2>
bool anim_all_of(I1&& first, I2&& last, Pred pred) {
    return anim_detail::Quantifier(EAlgorithm::AllOf, std::forward<I1>(first),
                                   std::forward<I2>(last), pred, false, false);
}

template <class I1, class I2, class Pred>
requires InputRange<I1, I2>
bool anim_any_of(I1&& first, I2&& last, Pred pred) {
    return anim_detail::Quantifier(EAlgorithm::AnyOf, std::forward<I1>(first),
                                   std::forward<I2>(last), pred, true, true);
}

template <class I1, class I2, class Pred>
requires InputRange<I1, I2>
bool anim_none_of(I1&& first, I2&& last, Pred pred) {
    return anim_detail::Quantifier(EAlgorithm::NoneOf, std::forward<I1>(first),
                                   std::forward<I2>(last), pred, true, false);
}

template <class I1, class I2, class Pred>
requires ForwardRange<I1, I2> IterOf<I1> anim_remove_if(I1&& firstArg, I2&& lastArg, Pred pred) {
    using T = ElemOf<I1>;
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::RemoveIf, first, last,
                       ", taking out those" + anim_detail::ForWhich(pred));
    // The first element to go is found before anything moves; it is not asked again.
    anim_detail::WalkTo(first, last, pred, true);
    if (first == last)
        return call.Returns(It(first));
    It result(first);
    for (++first; first != last; ++first) {
        if (!anim_detail::Ask(pred, *first)) {
            CDataValue<T>& source = *first;
            CDataValue<T>& target = *result;
            target = source;
            ++result;
        }
    }
    return call.Returns(It(result));
}

template <class I1, class I2, class Pred>
requires ForwardRange<I1, I2>
void anim_replace_if(I1&& firstArg, I2&& lastArg, Pred pred,
                     const CDataValue<ElemOf<I1>>& newValue) {
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::ReplaceIf, first, last,
                       ", writing " + newValue.Spoken() + " over those" +
                           anim_detail::ForWhich(pred));
    for (; first != last; ++first)
        if (anim_detail::Ask(pred, *first))
            *first = newValue;
}

template <class I1, class I2, class I3, class Pred>
requires InputRange<I1, I2> && OutputFor<I3, I1> IterOf<I3>
anim_remove_copy_if(I1&& firstArg, I2&& lastArg, I3&& destArg, Pred pred) {
    using T = ElemOf<I1>;
    using It = IterOf<I1>;
    IterOf<I3> dest = ByValue(std::forward<I3>(destArg));
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::RemoveCopyIf, first, last,
                       " to " + dest.Position() + ", leaving out those" +
                           anim_detail::ForWhich(pred));
    for (; first != last; ++first) {
        if (!anim_detail::Ask(pred, *first)) {
            CDataValue<T>& source = *first;
            CDataValue<T>& target = *dest;
            target = source;
            ++dest;
        }
    }
    return call.Returns(IterOf<I3>(dest));
}

template <class I1, class I2, class I3, class Pred>
requires InputRange<I1, I2> && OutputFor<I3, I1> IterOf<I3>
anim_replace_copy_if(I1&& firstArg, I2&& lastArg, I3&& destArg, Pred pred,
                     const CDataValue<ElemOf<I1>>& newValue) {
    using T = ElemOf<I1>;
    using It = IterOf<I1>;
    IterOf<I3> dest = ByValue(std::forward<I3>(destArg));
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::ReplaceCopyIf, first, last,
                       " to " + dest.Position() + ", writing " + newValue.Spoken() + " for those" +
                           anim_detail::ForWhich(pred));
    for (; first != last; ++first, ++dest) {
        if (anim_detail::Ask(pred, *first)) {
            *dest = newValue;
        } else {
            CDataValue<T>& source = *first;
            CDataValue<T>& target = *dest;
            target = source;
        }
    }
    return call.Returns(IterOf<I3>(dest));
}

template <class I1, class I2, class I3, class Pred>
requires InputRange<I1, I2> && OutputFor<I3, I1> IterOf<I3>
anim_copy_if(I1&& firstArg, I2&& lastArg, I3&& destArg, Pred pred) {
    using T = ElemOf<I1>;
    using It = IterOf<I1>;
    IterOf<I3> dest = ByValue(std::forward<I3>(destArg));
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::CopyIf, first, last,
                       " to " + dest.Position() + ", those" + anim_detail::ForWhich(pred));
    for (; first != last; ++first) {
        if (anim_detail::Ask(pred, *first)) {
            CDataValue<T>& source = *first;
            CDataValue<T>& target = *dest;
            target = source;
            ++dest;
        }
    }
    return call.Returns(IterOf<I3>(dest));
}
