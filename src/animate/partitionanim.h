#pragma once

#include "animate/animargs.h"
#include "animate/narratedcall.h"
#include "animate/sortanim.h"
#include "animate/temporarybuffer.h"
#include "content/predicate.h"
#include "model/placement.h"
#include "platform/colours.h"
#include "scene/scenebuilder.h"
#include "visual/dataiterator.h"
#include "visual/datavalue.h"
#include "visual/datavector.h"

#include <utility>

// The algorithms that split a range by a predicate (partition, stable_partition) or ask how
// it is split (is_partitioned, partition_point), written out over instrumented iterators as
// the library of the project's compiler performs them: the same predicate calls on the same
// elements, the same assignments and exchanges, in the same order. Iterators follow the
// calling protocol of animate/animargs.h.

/// A named predicate of the example language, asked of an element's value. It takes the
/// element by reference, as a learner's predicate taking an int does: no copy is made.
struct CNamedPredicate {
    CPredicate m_predicate;
    bool operator()(const CDataValue<int>& x) const { return m_predicate(x.m_value); }
};

/// A named predicate is told as the example writes it: "is_even", "less_than(4)".
inline CString PredicateName(const CNamedPredicate& predicate) {
    return CString(FormatPredicate(predicate.m_predicate).c_str());
}

/// Moves the elements for which pred holds before those for which it does not, exchanging
/// a misplaced pair found from both ends; returns the start of the second group.
template <class I1, class I2, class Pred>
requires BidirectionalRange<I1, I2> IterOf<I1> anim_partition(I1&& first, I2&& last, Pred pred);

/// The same, keeping the order within each group: the elements are moved through a
/// temporary buffer drawn as a column at `bufferCell`, as the library does when it gets one.
template <class I1, class I2, class Pred>
requires BidirectionalRange<I1, I2> IterOf<I1>
anim_stable_partition(I1&& first, I2&& last, Pred pred, const char* bufferCell);

/// True when no element for which pred holds follows one for which it does not.
template <class I1, class I2, class Pred>
requires InputRange<I1, I2>
bool anim_is_partitioned(I1&& first, I2&& last, Pred pred);

/// The start of the second group of a range partitioned by pred, found by halving.
template <class I1, class I2, class Pred>
requires RandomAccessRange<I1, I2> IterOf<I1> anim_partition_point(I1&& first, I2&& last,
                                                                   Pred pred);

// ---------------------------------------------------------------------------------------------

namespace anim_detail {

/// The first element for which pred does not hold, or last.
template <class It, class Pred> It FindIfNot(It first, const It& last, Pred& pred) {
    for (; first != last; ++first)
        if (!Ask(pred, *first))
            break;
    return first;
}

} // namespace anim_detail

template <class I1, class I2, class Pred>
requires BidirectionalRange<I1, I2> IterOf<I1> anim_partition(I1&& firstArg, I2&& lastArg,
                                                              Pred pred) {
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::Partition, first, last,
                       " by " + CString(FormatPredicate(pred.m_predicate)));
    for (;;) {
        // From the front, the first element that belongs to the second group...
        for (;;) {
            if (first == last)
                return call.Returns(It(first));
            if (!anim_detail::Ask(pred, *first))
                break;
            ++first;
        }
        --last;
        // ...and from the back, the last one that belongs to the first; each element is
        // asked once, so the two walks stop where they meet.
        for (;;) {
            if (first == last)
                return call.Returns(It(first));
            if (anim_detail::Ask(pred, *last))
                break;
            --last;
        }
        anim_iter_swap(first, last);
        ++first;
    }
}

template <class I1, class I2, class Pred>
requires BidirectionalRange<I1, I2> IterOf<I1>
anim_stable_partition(I1&& firstArg, I2&& lastArg, Pred pred, const char* bufferCell) {
    using T = ElemOf<I1>;
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::StablePartition, first, last,
                       " by " + CString(FormatPredicate(pred.m_predicate)));
    // The front that is already in the first group stays where it is.
    first = anim_detail::FindIfNot(It(first), last, pred);
    if (first == last)
        return call.Returns(It(first));
    const int n = int(SilentDistance(first, last));
    anim_detail::PlaceTemporaryBuffer(bufferCell);
    CDataVector<T> buffer;
    anim_detail::MakeTemporaryBuffer(buffer, *first, n);
    if (n == 1)
        return call.Returns(It(first));
    // The first element is known to go to the second group: it goes to the buffer unasked.
    It kept(first);
    std::size_t parked = 0;
    buffer[parked++] = *first;
    for (++first; first != last; ++first) {
        if (anim_detail::Ask(pred, *first)) {
            CDataValue<T>& source = *first;
            CDataValue<T>& target = *kept;
            target = source;
            ++kept;
        } else {
            buffer[parked++] = *first;
        }
    }
    // The second group comes back from the buffer behind the first.
    It result(kept);
    for (std::size_t i = 0; i < parked; ++i, ++kept)
        *kept = buffer[i];
    return call.Returns(It(result));
}

template <class I1, class I2, class Pred>
requires InputRange<I1, I2>
bool anim_is_partitioned(I1&& firstArg, I2&& lastArg, Pred pred) {
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::IsPartitioned, first, last,
                       " by " + CString(FormatPredicate(pred.m_predicate)));
    first = anim_detail::FindIfNot(It(first), last, pred);
    if (first == last)
        return call.ReturnsValue(true, "true");
    // Past the first element outside the group, none may be inside it.
    for (++first; first != last; ++first)
        if (anim_detail::Ask(pred, *first))
            return call.ReturnsValue(false, "false");
    return call.ReturnsValue(true, "true");
}

template <class I1, class I2, class Pred>
requires RandomAccessRange<I1, I2> IterOf<I1> anim_partition_point(I1&& firstArg, I2&& lastArg,
                                                                   Pred pred) {
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::PartitionPoint, first, last,
                       " by " + CString(FormatPredicate(pred.m_predicate)));
    int len = int(last - first);
    while (len > 0) {
        const int half = len >> 1;
        It middle(first);
        middle += half;
        if (anim_detail::Ask(pred, *middle)) {
            first = middle;
            ++first;
            len = len - half - 1;
        } else {
            len = half;
        }
    }
    return call.Returns(It(first));
}
