#pragma once

#include "animate/animargs.h"
#include "animate/linearwalkanim.h"
#include "animate/narratedcall.h"
#include "visual/dataiterator.h"
#include "visual/datavalue.h"

#include <utility>

// The algorithms that write a whole range or the first n elements of one: counted copies and
// fills (copy_n, fill_n), copies from the back (copy_backward, move_backward), rotate_copy,
// and the writes of a generator (generate, generate_n). Written out over instrumented
// iterators as libstdc++ performs them: the same assignments in the same order, and for a
// generator one call and one temporary a element. Iterators follow the calling protocol of
// animate/animargs.h; a count takes the place of last.

/// counter(K) of the example language: yields K, K + 1, ..., one number a call.
struct CCounter {
    int m_next = 0;
    int operator()() { return m_next++; }
};

/// Copies the n elements from first to dest; returns dest one past the last write. Nothing
/// for an n of 0 or less.
template <class I1, class I3>
requires InstrumentedInputIterator<I1> && OutputFor<I3, I1> IterOf<I3>
anim_copy_n(I1&& first, int n, I3&& dest);

/// Copies [first, last) to the range that ends at destLast, the last element first; returns
/// the start of what was written.
template <class I1, class I2, class I3>
requires BidirectionalRange<I1, I2> && InstrumentedBidirectionalIterator<I3> IterOf<I3>
anim_copy_backward(I1&& first, I2&& last, I3&& destLast);

/// The same as a move (for ints a move is a copy).
template <class I1, class I2, class I3>
requires BidirectionalRange<I1, I2> && InstrumentedBidirectionalIterator<I3> IterOf<I3>
anim_move_backward(I1&& first, I2&& last, I3&& destLast);

/// Assigns value to the n elements from first; returns the iterator past them.
template <class I1>
requires InstrumentedForwardIterator<I1> IterOf<I1>
anim_fill_n(I1&& first, int n, const CDataValue<ElemOf<I1>>& value);

/// Copies [middle, last) and then [first, middle) to dest; returns dest one past the last
/// write.
template <class I1, class I2, class I3, class I4>
requires ForwardRange<I1, I2> && OneRange<I2, I3> && OutputFor<I4, I1> IterOf<I4>
anim_rotate_copy(I1&& first, I2&& middle, I3&& last, I4&& dest);

/// Assigns what gen yields to every element, in order.
template <class I1, class I2, class Gen>
requires ForwardRange<I1, I2>
void anim_generate(I1&& first, I2&& last, Gen gen);

/// Assigns what gen yields to the n elements from first; returns the iterator past them.
template <class I1, class Gen>
requires InstrumentedForwardIterator<I1> IterOf<I1> anim_generate_n(I1&& first, int n, Gen gen);

// ---------------------------------------------------------------------------------------------

namespace anim_detail {

/// One counted call of a generator, told with what it yields.
template <class Gen> int Generated(Gen& gen) {
    CountOperation(EOperation::Comparison);
    const int value = gen();
    Narrate(CString::Formatted("the generator yields %d", value), ESentence::Predicate);
    return value;
}

/// *it = gen( ): the number the generator yields becomes a temporary element, which is
/// assigned and destroyed, as the library's assignment of an int to an element does.
template <class It, class Gen> void AssignGenerated(const It& it, Gen& gen) {
    using T = ElemOf<It>;
    const CDataValue<T> value(Generated(gen));
    *it = value;
}

/// The element walk of copy, from first on to last, through dest.
template <class It, class Out> void CopyLoop(It& first, const It& last, Out& dest) {
    using T = ElemOf<It>;
    for (; first != last; ++first, ++dest) {
        CDataValue<T>& source = *first;
        CDataValue<T>& target = *dest;
        target = source;
    }
}

template <class I1, class I2, class I3>
IterOf<I3> CopyBackwardWalk(EAlgorithm algorithm, I1&& firstArg, I2&& lastArg, I3&& destArg) {
    using T = ElemOf<I1>;
    using It = IterOf<I1>;
    IterOf<I3> dest = ByValue(std::forward<I3>(destArg));
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(algorithm, first, last, " to the range ending at " + dest.Position());
    // The library counts the elements and steps both ends back together; the source is
    // read before the target is reached, as its assignment evaluates them.
    for (int n = int(SilentDistance(first, last)); n > 0; --n) {
        --last;
        CDataValue<T>& source = *last;
        --dest;
        CDataValue<T>& target = *dest;
        target = source;
    }
    return call.Returns(IterOf<I3>(dest));
}

} // namespace anim_detail

template <class I1, class I3>
requires InstrumentedInputIterator<I1> && OutputFor<I3, I1> IterOf<I3>
anim_copy_n(I1&& firstArg, int n, I3&& destArg) {
    using T = ElemOf<I1>;
    using It = IterOf<I1>;
    IterOf<I3> dest = ByValue(std::forward<I3>(destArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::CopyN, first, n, " to " + dest.Position());
    for (; n > 0; --n, ++first, ++dest) {
        CDataValue<T>& source = *first;
        CDataValue<T>& target = *dest;
        target = source;
    }
    return call.Returns(IterOf<I3>(dest));
}

template <class I1, class I2, class I3>
requires BidirectionalRange<I1, I2> && InstrumentedBidirectionalIterator<I3> IterOf<I3>
anim_copy_backward(I1&& firstArg, I2&& lastArg, I3&& destArg) {
    return anim_detail::CopyBackwardWalk(EAlgorithm::CopyBackward, std::forward<I1>(firstArg),
                                         std::forward<I2>(lastArg), std::forward<I3>(destArg));
}

template <class I1, class I2, class I3>
requires BidirectionalRange<I1, I2> && InstrumentedBidirectionalIterator<I3> IterOf<I3>
anim_move_backward(I1&& firstArg, I2&& lastArg, I3&& destArg) {
    return anim_detail::CopyBackwardWalk(EAlgorithm::MoveBackward, std::forward<I1>(firstArg),
                                         std::forward<I2>(lastArg), std::forward<I3>(destArg));
}

template <class I1>
requires InstrumentedForwardIterator<I1> IterOf<I1>
anim_fill_n(I1&& firstArg, int n, const CDataValue<ElemOf<I1>>& value) {
    using It = IterOf<I1>;
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::FillN, first, n, " with " + value.Spoken());
    for (; n > 0; --n, ++first)
        *first = value;
    return call.Returns(It(first));
}

template <class I1, class I2, class I3, class I4>
requires ForwardRange<I1, I2> && OneRange<I2, I3> && OutputFor<I4, I1> IterOf<I4>
anim_rotate_copy(I1&& firstArg, I2&& middleArg, I3&& lastArg, I4&& destArg) {
    using It = IterOf<I1>;
    IterOf<I4> dest = ByValue(std::forward<I4>(destArg));
    It last = ByValue(std::forward<I3>(lastArg));
    It middle = ByValue(std::forward<I2>(middleArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::RotateCopy, first, last,
                       " to " + dest.Position() + ", starting at " + middle.Position());
    // The back part first, then the front behind it: two copies, the second writing on
    // where the first stopped. Each copy takes its own iterators, as the library's by value.
    It back(middle);
    anim_detail::CopyLoop(back, last, dest);
    anim_detail::CopyLoop(first, middle, dest);
    return call.Returns(IterOf<I4>(dest));
}

template <class I1, class I2, class Gen>
requires ForwardRange<I1, I2>
void anim_generate(I1&& firstArg, I2&& lastArg, Gen gen) {
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::Generate, first, last);
    for (; first != last; ++first)
        anim_detail::AssignGenerated(first, gen);
}

template <class I1, class Gen>
requires InstrumentedForwardIterator<I1> IterOf<I1> anim_generate_n(I1&& firstArg, int n, Gen gen) {
    using It = IterOf<I1>;
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::GenerateN, first, n);
    for (; n > 0; --n, ++first)
        anim_detail::AssignGenerated(first, gen);
    return call.Returns(It(first));
}
