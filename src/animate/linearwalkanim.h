#pragma once

#include "animate/animargs.h"
#include "animate/narratedcall.h"
#include "visual/astream.h"
#include "visual/dataiterator.h"
#include "visual/datavalue.h"
#include "visual/datavector.h"
#include "visual/reverseiterator.h"

#include <functional>
#include <type_traits>
#include <utility>

// The algorithms that walk a range once from first to last (search, count, visit, copy,
// transform), written out over instrumented iterators: the walking arrow moves down one row
// per element, every element read is marked with it, every element written plays the
// assignment picture, an appended element is drawn in the target's column.
// Iterators follow the calling protocol of animate/animargs.h; a returned iterator is a new
// copy made before the parameters are destroyed.

// ---- Function objects of the demonstrations (taken by value, as the library does) --------

/// Writes each value it is handed and an end of line to the stream, and counts them.
template <class T> struct print {
    explicit print(astream& out) : os(&out) {}
    /// `x` is the undrawn by-value copy of the element.
    void operator()(CDataValue<T> x) {
        *os << x << g_endl;
        ++count;
    }
    astream* os;
    int count = 0;
};

/// Adds every value it is handed to its result.
template <class T> struct Sum {
    explicit Sum(T i = T(0)) : result(i) {}
    void operator()(const CDataValue<T>& x) { result = result + x.m_value; }
    T get_result() const { return result; }
    T result;
};

/// Yields its counter on each call, then adds the step to it (the argument is ignored).
template <class T> struct Populate {
    explicit Populate(T t = T(0), T s = T(1)) : first(t), step(s) {}
    T operator()(const CDataValue<T>&) { return Next(); }
    T Next() {
        T value = first;
        first = first + step;
        return value;
    }
    T first;
    T step;
};

/// bind2nd( greater< T >(), bound ): true for values greater than an undrawn copy of the
/// bound.
template <class T> struct CGreaterBinder {
    bool operator()(const CDataValue<T>& x) const { return x > m_bound; }
    CDataValue<T> m_bound;
};
template <class T> CGreaterBinder<T> bind2nd_greater(const CDataValue<T>& bound) {
    return CGreaterBinder<T>{bound};
}

/// The predicate function of the less_than_7 example.
inline bool less_than_7(const CDataValue<int>& v) {
    return v.m_value < 7;
}

/// True for x strictly inside (from, to) in both members, tested in the order
/// from.first < x.first, from.second < x.second, x.first < to.first, x.second < to.second.
template <class T> struct in_range {
    in_range(const CDataValue<T>& lower, const CDataValue<T>& upper) : from(lower), to(upper) {}
    bool operator()(const CDataValue<T>& x) const {
        return from.m_value.first < x.m_value.first && from.m_value.second < x.m_value.second &&
               x.m_value.first < to.m_value.first && x.m_value.second < to.m_value.second;
    }
    CDataValue<T> from;
    CDataValue<T> to;
};

/// A back inserter on a vector picture: writing through it appends a copy of the value
/// and redraws the column (the new circle flies in from the vector's origin, if set).
template <class T> class CBackInserter {
public:
    explicit CBackInserter(CDataVector<T>& target) : m_target(&target) {}
    /// Writing through the inserter is one assignment of the call in progress.
    void Append(const CDataValue<T>& value) {
        CountOperation(EOperation::Assignment);
        m_target->push_back(value);
    }
    CDataVector<T>& Target() const { return *m_target; }

private:
    CDataVector<T>* m_target;
};
template <class T> CBackInserter<T> back_inserter(CDataVector<T>& target) {
    return CBackInserter<T>(target);
}

/// A third iterator that reads elements of the range R's type.
template <class I, class R>
concept InputLike = InstrumentedInputIterator<I> && std::same_as<ElemOf<I>, ElemOf<R>>;
/// An iterator that elements of the range R's type can be written through.
template <class I, class R>
concept OutputFor = InstrumentedOutputIterator<I, ElemOf<R>>;

/// A CReverseIterator<T> argument, named or temporary.
template <class I>
concept ReverseDataIteratorArg = requires {
    typename std::remove_cvref_t<I>::elem_type;
}
&&std::is_same_v<std::remove_cvref_t<I>,
                 CReverseIterator<typename std::remove_cvref_t<I>::elem_type>>;

// ---- The walks ---------------------------------------------------------------------------

/// The first element equal to `value` (text: byte for byte; pairs: both members), or a copy
/// of last.
template <class I1, class I2>
requires InputRange<I1, I2> IterOf<I1> anim_find(I1&& first, I2&& last, const ElemOf<I1>& value);

/// The first element for which pred holds (a binder or less_than_7), or a copy of last.
template <class I1, class I2, class Pred>
requires InputRange<I1, I2> IterOf<I1> anim_find_if(I1&& first, I2&& last, Pred pred);

/// The first element for which pred(*it, *(it + 1)) holds (greater<int>), or a copy of last.
template <class I1, class I2, class Pred>
requires ForwardRange<I1, I2> IterOf<I1> anim_adjacent_find(I1&& first, I2&& last, Pred pred);

/// The number of elements equal to `value`; the whole range is always walked.
template <class I1, class I2>
requires InputRange<I1, I2>
int anim_count(I1&& first, I2&& last, const ElemOf<I1>& value);

/// The first position where pred(*first1, *first2) fails (less<int>), as (first1, first2);
/// (last1, its partner) when it never fails. The second range must be long enough.
template <class I1, class I2, class I3, class Pred>
requires InputRange<I1, I2> && InputLike<I3, I1> std::pair<IterOf<I1>, IterOf<I3>>
anim_mismatch(I1&& first1, I2&& last1, I3&& first2, Pred pred);

/// Hands every element to fn (print<int>, Sum<int>) and returns fn.
template <class I1, class I2, class Fn>
requires InputRange<I1, I2> Fn anim_for_each(I1&& first, I2&& last, Fn fn);

/// Assigns newValue to every element equal to oldValue (the assignment picture).
template <class I1, class I2>
requires ForwardRange<I1, I2>
void anim_replace(I1&& first, I2&& last, const CDataValue<ElemOf<I1>>& oldValue,
                  const CDataValue<ElemOf<I1>>& newValue);

/// Copies [first, last) to dest, element by element; returns dest one past the last write.
template <class I1, class I2, class I3>
requires InputRange<I1, I2> && OutputFor<I3, I1> IterOf<I3> anim_copy(I1&& first, I2&& last,
                                                                      I3&& dest);

/// The same over reverse iterators: each element read is the one before rfirst's base
/// (a temporary copy of the base steps up, is dereferenced and destroyed); dest is marked
/// first.
template <class R1, class R2, class I3>
requires ReverseDataIteratorArg<R1> && ReverseDataIteratorArg<R2> && DataIteratorArg<I3>
    CDataIterator<ElemOf<I3>> anim_copy(R1&& rfirst, R2&& rlast, I3&& dest);

/// Copies [first, last) to dest from the back; returns dest one past the last write.
template <class I1, class I2, class I3>
requires BidirectionalRange<I1, I2> && OutputFor<I3, I1> IterOf<I3>
anim_reverse_copy(I1&& first, I2&& last, I3&& dest);

/// Writes op(*first) into dest for every element (Populate<int>); returns dest one past the
/// last write.
template <class I1, class I2, class I3, class Op>
requires InputRange<I1, I2> && OutputFor<I3, I1> IterOf<I3> anim_transform(I1&& first, I2&& last,
                                                                           I3&& dest, Op op);

/// The same on plain element storage: no arrows, no marks; only drawn elements animate.
template <class Op>
void anim_transform(CDataValue<int>* first, CDataValue<int>* last, CDataValue<int>* dest, Op op);

/// Assigns each int of a plain array to the next element of the storage; no arrows.
void anim_copy_from_array(const int* first, const int* last, CDataValue<int>* dest);

/// Appends every element to the back inserter's vector; returns the inserter.
template <class I1, class I2>
requires InputRange<I1, I2> CBackInserter<ElemOf<I1>>
anim_copy_to_back(I1&& first, I2&& last, CBackInserter<ElemOf<I1>> back);

/// Appends op(*first1, *first2) for every element of the first range (multiplies<int>).
template <class I1, class I2, class I3, class Op>
requires InputRange<I1, I2> && InputLike<I3, I1> CBackInserter<ElemOf<I1>>
anim_transform_to_back(I1&& first1, I2&& last1, I3&& first2, CBackInserter<ElemOf<I1>> back, Op op);

/// Appends the elements for which pred holds (in_range); returns the inserter.
template <class I1, class I2, class Pred>
requires InputRange<I1, I2> CBackInserter<ElemOf<I1>>
anim_copy_if_to_back(I1&& first, I2&& last, CBackInserter<ElemOf<I1>> back, Pred pred);

// ---------------------------------------------------------------------------------------------

template <class I1, class I2>
requires InputRange<I1, I2> IterOf<I1> anim_find(I1&& firstArg, I2&& lastArg,
                                                 const ElemOf<I1>& value) {
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::Find, first, last,
                       CLookingFor{CDataValue<ElemOf<I1>>::Spoken(value)});
    for (; first != last; ++first) {
        if (*first == value)
            break;
    }
    return call.Returns(It(first));
}

template <class I1, class I2, class Pred>
requires InputRange<I1, I2> IterOf<I1> anim_find_if(I1&& firstArg, I2&& lastArg, Pred pred) {
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::FindIf, first, last);
    for (; first != last; ++first) {
        if (anim_detail::Ask(pred, *first))
            break;
    }
    return call.Returns(It(first));
}

template <class I1, class I2, class Pred>
requires ForwardRange<I1, I2> IterOf<I1> anim_adjacent_find(I1&& firstArg, I2&& lastArg,
                                                            Pred pred) {
    using T = ElemOf<I1>;
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::AdjacentFind, first, last);
    // prev starts on no element; its first assignment draws its arrow.
    It prev;
    for (;;) {
        prev = first;
        if (prev == last)
            break;
        ++first;
        if (first == last)
            break;
        CDataValue<T>& next = *first;
        CDataValue<T>& previous = *prev;
        if (anim_detail::Ask(pred, previous, next))
            return call.Returns(It(prev));
    }
    return call.Returns(It(last));
}

template <class I1, class I2>
requires InputRange<I1, I2>
int anim_count(I1&& firstArg, I2&& lastArg, const ElemOf<I1>& value) {
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::Count, first, last,
                       ", counting " + CDataValue<ElemOf<I1>>::Spoken(value));
    int n = 0;
    for (; first != last; ++first) {
        if (*first == value)
            ++n;
    }
    return call.ReturnsValue(n, CString::Formatted("%d", n));
}

template <class I1, class I2, class I3, class Pred>
requires InputRange<I1, I2> && InputLike<I3, I1> std::pair<IterOf<I1>, IterOf<I3>>
anim_mismatch(I1&& first1Arg, I2&& last1Arg, I3&& first2Arg, Pred pred) {
    using T = ElemOf<I1>;
    using It = IterOf<I1>;
    IterOf<I3> first2 = ByValue(std::forward<I3>(first2Arg));
    It last1 = ByValue(std::forward<I2>(last1Arg));
    It first1 = ByValue(std::forward<I1>(first1Arg));
    CNarratedCall call(EAlgorithm::Mismatch, first1, last1, " against " + first2.Position());
    while (first1 != last1) {
        CDataValue<T>& b = *first2;
        CDataValue<T>& a = *first1;
        if (!anim_detail::Ask(pred, a, b))
            break;
        ++first1;
        ++first2;
    }
    return call.ReturnsPair(std::pair<It, IterOf<I3>>(first1, first2));
}

template <class I1, class I2, class Fn>
requires InputRange<I1, I2> Fn anim_for_each(I1&& firstArg, I2&& lastArg, Fn fn) {
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::ForEach, first, last);
    for (; first != last; ++first)
        anim_detail::Ask(fn, *first);
    return fn;
}

template <class I1, class I2>
requires ForwardRange<I1, I2>
void anim_replace(I1&& firstArg, I2&& lastArg, const CDataValue<ElemOf<I1>>& oldValue,
                  const CDataValue<ElemOf<I1>>& newValue) {
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::Replace, first, last,
                       ": " + oldValue.Spoken() + " by " + newValue.Spoken());
    for (; first != last; ++first) {
        if (*first == oldValue.m_value)
            *first = newValue;
    }
}

namespace anim_detail {

/// The walk of copy and of move: for ints a move is a copy, so only the call's name differs.
template <class I1, class I2, class I3>
IterOf<I3> CopyWalk(EAlgorithm algorithm, I1&& firstArg, I2&& lastArg, I3&& destArg) {
    using T = ElemOf<I1>;
    using It = IterOf<I1>;
    IterOf<I3> dest = ByValue(std::forward<I3>(destArg));
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(algorithm, first, last, " to " + dest.Position());
    for (; first != last; ++dest, ++first) {
        CDataValue<T>& source = *first;
        CDataValue<T>& target = *dest;
        target = source;
    }
    return call.Returns(IterOf<I3>(dest));
}

} // namespace anim_detail

template <class I1, class I2, class I3>
requires InputRange<I1, I2> && OutputFor<I3, I1> IterOf<I3> anim_copy(I1&& firstArg, I2&& lastArg,
                                                                      I3&& destArg) {
    return anim_detail::CopyWalk(EAlgorithm::Copy, std::forward<I1>(firstArg),
                                 std::forward<I2>(lastArg), std::forward<I3>(destArg));
}

template <class R1, class R2, class I3>
requires ReverseDataIteratorArg<R1> && ReverseDataIteratorArg<R2> && DataIteratorArg<I3>
    CDataIterator<ElemOf<I3>> anim_copy(R1&& firstArg, R2&& lastArg, I3&& destArg) {
    using T = ElemOf<I3>;
    using It = CDataIterator<T>;
    It dest = ByValue(std::forward<I3>(destArg));
    CReverseIterator<T> last(std::forward<R2>(lastArg));
    CReverseIterator<T> first(std::forward<R1>(firstArg));
    CNarratedCall call(EAlgorithm::Copy, last.m_base, first.m_base,
                       " backwards, to " + dest.Position());
    for (; first != last; ++dest, ++first) {
        CDataValue<T>& target = *dest;
        CDataValue<T>& source = *first;
        target = source;
    }
    return call.Returns(It(dest));
}

template <class I1, class I2, class I3>
requires BidirectionalRange<I1, I2> && OutputFor<I3, I1> IterOf<I3>
anim_reverse_copy(I1&& firstArg, I2&& lastArg, I3&& destArg) {
    using T = ElemOf<I1>;
    using It = IterOf<I1>;
    IterOf<I3> dest = ByValue(std::forward<I3>(destArg));
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::ReverseCopy, first, last, " to " + dest.Position());
    for (; first != last; ++dest) {
        CDataValue<T>& target = *dest;
        --last;
        CDataValue<T>& source = *last;
        target = source;
    }
    return call.Returns(IterOf<I3>(dest));
}

template <class I1, class I2, class I3, class Op>
requires InputRange<I1, I2> && OutputFor<I3, I1> IterOf<I3>
anim_transform(I1&& firstArg, I2&& lastArg, I3&& destArg, Op op) {
    using T = ElemOf<I1>;
    using It = IterOf<I1>;
    IterOf<I3> dest = ByValue(std::forward<I3>(destArg));
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::Transform, first, last, " to " + dest.Position());
    for (; first != last; ++first, ++dest) {
        const CDataValue<T> value(anim_detail::Ask(op, *first));
        *dest = value;
    }
    return call.Returns(IterOf<I3>(dest));
}

template <class Op>
void anim_transform(CDataValue<int>* first, CDataValue<int>* last, CDataValue<int>* dest, Op op) {
    for (; first != last; ++first, ++dest)
        *dest = CDataValue<int>(op(*first));
}

inline void anim_copy_from_array(const int* first, const int* last, CDataValue<int>* dest) {
    for (; first != last; ++first, ++dest)
        *dest = CDataValue<int>(*first);
}

template <class I1, class I2>
requires InputRange<I1, I2> CBackInserter<ElemOf<I1>>
anim_copy_to_back(I1&& firstArg, I2&& lastArg, CBackInserter<ElemOf<I1>> back) {
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::CopyToBack, first, last,
                       " to the back of " + back.Target().Name());
    for (; first != last; ++first)
        back.Append(*first);
    return back;
}

template <class I1, class I2, class I3, class Op>
requires InputRange<I1, I2> && InputLike<I3, I1> CBackInserter<ElemOf<I1>>
anim_transform_to_back(I1&& first1Arg, I2&& last1Arg, I3&& first2Arg,
                       CBackInserter<ElemOf<I1>> back, Op op) {
    using T = ElemOf<I1>;
    using It = IterOf<I1>;
    IterOf<I3> first2 = ByValue(std::forward<I3>(first2Arg));
    It last1 = ByValue(std::forward<I2>(last1Arg));
    It first1 = ByValue(std::forward<I1>(first1Arg));
    CNarratedCall call(EAlgorithm::TransformToBack, first1, last1,
                       " with " + first2.Position() + " to the back of " + back.Target().Name());
    for (; first1 != last1; ++first1, ++first2) {
        CDataValue<T>& b = *first2;
        CDataValue<T>& a = *first1;
        CountOperation(EOperation::Comparison);
        Narrate("function called on " + a.Spoken() + " and " + b.Spoken(), ESentence::Predicate);
        const CDataValue<T> product(op(a.m_value, b.m_value));
        back.Append(product);
    }
    return back;
}

template <class I1, class I2, class Pred>
requires InputRange<I1, I2> CBackInserter<ElemOf<I1>>
anim_copy_if_to_back(I1&& firstArg, I2&& lastArg, CBackInserter<ElemOf<I1>> back, Pred pred) {
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::CopyIfToBack, first, last,
                       " to the back of " + back.Target().Name());
    for (; first != last; ++first) {
        if (anim_detail::Ask(pred, *first))
            back.Append(*first);
    }
    return back;
}
