#pragma once

#include "animate/animargs.h"
#include "animate/narratedcall.h"
#include "content/function.h"
#include "model/placement.h"
#include "platform/colours.h"
#include "visual/dataiterator.h"
#include "visual/datavalue.h"

#include <string>
#include <utility>

// The numeric algorithms of <numeric> over instrumented iterators, each as libstdc++ (g++ 12,
// C++20) performs it: the same function calls, the same copies of the running value (its
// by-value parameters handed on to an inner overload, its moves, which for an element are
// copies), the same assignments, in the same order. A call of a function is counted on the
// first counter and told with its operands and result; the value it returns is a temporary
// element. The running value a call keeps is drawn at `cell`, so that its growth is seen.

/// A named function as an example passes it, or the operator a call uses by default
/// (plus as +, minus as -): told as a call or as the operator.
struct CNamedFunction {
    EFunction m_function = EFunction::Plus;
    bool m_asOperator = false;

    /// The function of two values, applied: a temporary element holding the result.
    template <class T>
    CDataValue<T> operator()(const CDataValue<T>& a, const CDataValue<T>& b) const {
        const int result = Applied(a.m_value, b.m_value);
        const CFunctionRow& row = FunctionRow(m_function);
        if (CValueLog::Active())
            CValueLog::Add(std::string(row.m_logWord) + " " + std::to_string(a.m_value) + " " +
                           std::to_string(b.m_value));
        const CString said =
            m_asOperator ? a.Spoken() + " " + row.m_logWord + " " + b.Spoken()
                         : CString(row.m_name) + "( " + a.Spoken() + ", " + b.Spoken() + " )";
        Narrate(said + CString::Formatted(" is %d", result), ESentence::Predicate);
        return CDataValue<T>(result);
    }
    /// The function of one value, applied.
    template <class T> CDataValue<T> operator()(const CDataValue<T>& a) const {
        const int result = Applied(a.m_value, 0);
        const CFunctionRow& row = FunctionRow(m_function);
        if (CValueLog::Active())
            CValueLog::Add(std::string(row.m_logWord) + " " + std::to_string(a.m_value));
        Narrate(CString(row.m_name) + "( " + a.Spoken() + CString::Formatted(" ) is %d", result),
                ESentence::Predicate);
        return CDataValue<T>(result);
    }

private:
    int Applied(int a, int b) const {
        CountOperation(EOperation::Comparison);
        return ApplyFunction(m_function, a, b);
    }
};

/// Assigns first value, first value + 1, ... to [first, last), each through a temporary
/// element made from the int.
template <class I1, class I2>
requires ForwardRange<I1, I2>
void anim_iota(I1&& first, I2&& last, int value);

/// init + each element in turn (op( init, element ) for a named op), init copied back in
/// place each time; returns the final value.
template <class I1, class I2, class Fn>
requires InputRange<I1, I2> CDataValue<ElemOf<I1>>
anim_accumulate(I1&& first, I2&& last, CDataValue<ElemOf<I1>> init, Fn op, const char* cell);

/// Writes the running sums of [first, last) to dest; returns dest past the last write.
template <class I1, class I2, class I3, class Fn>
requires InputRange<I1, I2> && InstrumentedForwardIterator<I3> IterOf<I3>
anim_partial_sum(I1&& first, I2&& last, I3&& dest, Fn op, const char* cell);

/// Writes the first element, then each element minus the one before it, to dest.
template <class I1, class I2, class I3, class Fn>
requires InputRange<I1, I2> && InstrumentedForwardIterator<I3> IterOf<I3>
anim_adjacent_difference(I1&& first, I2&& last, I3&& dest, Fn op, const char* cell);

/// The sum of init and [first, last) in the library's order: four elements at a time, as
/// two pairs and their sum, while four remain, then one at a time.
template <class I1, class I2, class Fn>
requires RandomAccessRange<I1, I2> CDataValue<ElemOf<I1>>
anim_reduce(I1&& first, I2&& last, CDataValue<ElemOf<I1>> init, Fn op, const char* cell);

/// Writes the running sums of [first, last) to dest, each including its element.
template <class I1, class I2, class I3, class Fn>
requires InputRange<I1, I2> && InstrumentedForwardIterator<I3> IterOf<I3>
anim_inclusive_scan(I1&& first, I2&& last, I3&& dest, Fn op, const char* cell);

/// Writes init and the running sums of [first, last) to dest, each without its element.
template <class I1, class I2, class I3, class Fn>
requires InputRange<I1, I2> && InstrumentedForwardIterator<I3> IterOf<I3>
anim_exclusive_scan(I1&& first, I2&& last, I3&& dest, CDataValue<ElemOf<I1>> init, Fn op,
                    const char* cell);

/// reduce of what unary makes of each element, by binary.
template <class I1, class I2, class Fn2, class Fn1>
requires RandomAccessRange<I1, I2> CDataValue<ElemOf<I1>>
anim_transform_reduce(I1&& first, I2&& last, CDataValue<ElemOf<I1>> init, Fn2 binary, Fn1 unary,
                      const char* cell);

/// Writes what op makes of each element of [first, last) to dest.
template <class I1, class I2, class I3, class Fn>
requires InputRange<I1, I2> && InstrumentedForwardIterator<I3> IterOf<I3>
anim_transform_by(I1&& first, I2&& last, I3&& dest, Fn op);

// ---------------------------------------------------------------------------------------------

namespace anim_detail {

/// Draws the call's running value at `cell` under the name the library gives it.
template <class T> void DrawRunning(CDataValue<T>& value, const char* name, const char* cell) {
    CPlacement at(cell, 0, 2);
    at.m_widthCells = 5;
    at.m_textColour = kBlue;
    at.m_text = name;
    value.Draw(at);
}

/// Tells the value a call returns.
template <class T> void TellValue(EAlgorithm algorithm, const CDataValue<T>& value) {
    NarrateResult(CString(Algorithm(algorithm).m_name) + " returns " + value.Label(),
                  CCallResult::Number(value.m_value));
}

/// The loop of reduce and transform_reduce once the value is the library's inner parameter:
/// while four elements remain, two pairs, their sum, and that added to init; then one at a
/// time. The pairs' values live to the end of their round, destroyed last made first.
template <class It, class Fn2, class Fn1>
CDataValue<ElemOf<It>> ReduceLoop(EAlgorithm algorithm, It& first, const It& last,
                                  CDataValue<ElemOf<It>> init, Fn2& binary, Fn1& unary,
                                  const char* cell) {
    using T = ElemOf<It>;
    DrawRunning(init, "init", cell);
    while (SilentDistance(first, last) >= 4) {
        CDataValue<T> v1 = binary(unary(first[0]), unary(first[1]));
        CDataValue<T> v2 = binary(unary(first[2]), unary(first[3]));
        CDataValue<T> v3 = binary(v1, v2);
        init = binary(init, v3);
        first += 4;
    }
    for (; first != last; ++first)
        init = binary(init, unary(*first));
    TellValue(algorithm, init);
    return init;
}

/// reduce's own "unary" function: the element itself, no call and no copy.
struct CSameElement {
    template <class T> const CDataValue<T>& operator()(const CDataValue<T>& value) const {
        return value;
    }
};

/// The inner inclusive_scan that takes the running value: each sum assigned to it and
/// written on.
template <class It, class Out, class Fn>
void ScanOn(It& first, const It& last, Out& dest, CDataValue<ElemOf<It>> init, Fn& op,
            const char* cell) {
    DrawRunning(init, "init", cell);
    for (; first != last; ++first, ++dest) {
        CDataValue<ElemOf<It>> sum = op(init, *first);
        init = sum;
        *dest = init;
    }
}

/// The inner exclusive_scan: each element's value written is the one before its addition.
template <class It, class Out, class Fn>
void ExclusiveOn(It& first, const It& last, Out& dest, CDataValue<ElemOf<It>> init, Fn& op,
                 const char* cell) {
    using T = ElemOf<It>;
    DrawRunning(init, "init", cell);
    while (first != last) {
        const CDataValue<T> before = init;
        init = op(init, *first);
        ++first;
        *dest = before;
        ++dest;
    }
}

} // namespace anim_detail

template <class I1, class I2>
requires ForwardRange<I1, I2>
void anim_iota(I1&& firstArg, I2&& lastArg, int value) {
    using T = ElemOf<I1>;
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::Iota, first, last, CString::Formatted(" from %d", value));
    for (; first != last; ++first) {
        // An int assigned to an element becomes a temporary element first.
        const CDataValue<T> made(value);
        *first = made;
        ++value;
    }
}

template <class I1, class I2, class Fn>
requires InputRange<I1, I2> CDataValue<ElemOf<I1>>
anim_accumulate(I1&& firstArg, I2&& lastArg, CDataValue<ElemOf<I1>> init, Fn op, const char* cell) {
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::Accumulate, first, last, " from " + init.Label());
    anim_detail::DrawRunning(init, "init", cell);
    for (; first != last; ++first)
        init = op(init, *first);
    anim_detail::TellValue(EAlgorithm::Accumulate, init);
    // Returning the parameter copies it (an element's move is a copy).
    return init;
}

template <class I1, class I2, class I3, class Fn>
requires InputRange<I1, I2> && InstrumentedForwardIterator<I3> IterOf<I3>
anim_partial_sum(I1&& firstArg, I2&& lastArg, I3&& destArg, Fn op, const char* cell) {
    using T = ElemOf<I1>;
    using It = IterOf<I1>;
    IterOf<I3> dest = ByValue(std::forward<I3>(destArg));
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::PartialSum, first, last, " to " + dest.Position());
    if (first == last)
        return call.Returns(IterOf<I3>(dest));
    CDataValue<T> value = *first;
    anim_detail::DrawRunning(value, "value", cell);
    *dest = value;
    while (++first != last) {
        value = op(value, *first);
        ++dest;
        *dest = value;
    }
    ++dest;
    return call.Returns(IterOf<I3>(dest));
}

template <class I1, class I2, class I3, class Fn>
requires InputRange<I1, I2> && InstrumentedForwardIterator<I3> IterOf<I3>
anim_adjacent_difference(I1&& firstArg, I2&& lastArg, I3&& destArg, Fn op, const char* cell) {
    using T = ElemOf<I1>;
    using It = IterOf<I1>;
    IterOf<I3> dest = ByValue(std::forward<I3>(destArg));
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::AdjacentDifference, first, last, " to " + dest.Position());
    if (first == last)
        return call.Returns(IterOf<I3>(dest));
    CDataValue<T> value = *first;
    anim_detail::DrawRunning(value, "value", cell);
    *dest = value;
    while (++first != last) {
        // The element is copied before the subtraction, and becomes the value after it.
        const CDataValue<T> tmp = *first;
        ++dest;
        *dest = op(tmp, value);
        value = tmp;
    }
    ++dest;
    return call.Returns(IterOf<I3>(dest));
}

template <class I1, class I2, class Fn>
requires RandomAccessRange<I1, I2> CDataValue<ElemOf<I1>>
anim_reduce(I1&& firstArg, I2&& lastArg, CDataValue<ElemOf<I1>> init, Fn op, const char* cell) {
    using T = ElemOf<I1>;
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::Reduce, first, last, " from " + init.Label());
    anim_detail::CSameElement same;
    // The library hands init, moved, on to its reduce with plus<>( ): a copy of an element,
    // whose copy back is the call's result.
    return anim_detail::ReduceLoop(EAlgorithm::Reduce, first, last, CDataValue<T>(init), op, same,
                                   cell);
}

template <class I1, class I2, class I3, class Fn>
requires InputRange<I1, I2> && InstrumentedForwardIterator<I3> IterOf<I3>
anim_inclusive_scan(I1&& firstArg, I2&& lastArg, I3&& destArg, Fn op, const char* cell) {
    using T = ElemOf<I1>;
    using It = IterOf<I1>;
    IterOf<I3> dest = ByValue(std::forward<I3>(destArg));
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::InclusiveScan, first, last, " to " + dest.Position());
    if (first != last) {
        // The first element is written as it is; the rest go to the overload that takes
        // the running value, moved into its parameter.
        CDataValue<T> init = *first;
        *dest = init;
        ++dest;
        ++first;
        if (first != last)
            anim_detail::ScanOn(first, last, dest, CDataValue<T>(init), op, cell);
    }
    return call.Returns(IterOf<I3>(dest));
}

template <class I1, class I2, class I3, class Fn>
requires InputRange<I1, I2> && InstrumentedForwardIterator<I3> IterOf<I3>
anim_exclusive_scan(I1&& firstArg, I2&& lastArg, I3&& destArg, CDataValue<ElemOf<I1>> init, Fn op,
                    const char* cell) {
    using T = ElemOf<I1>;
    using It = IterOf<I1>;
    IterOf<I3> dest = ByValue(std::forward<I3>(destArg));
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::ExclusiveScan, first, last,
                       " to " + dest.Position() + " from " + init.Label());
    // As reduce, init goes on, moved, to the overload that takes plus<>( ).
    anim_detail::ExclusiveOn(first, last, dest, CDataValue<T>(init), op, cell);
    return call.Returns(IterOf<I3>(dest));
}

template <class I1, class I2, class Fn2, class Fn1>
requires RandomAccessRange<I1, I2> CDataValue<ElemOf<I1>>
anim_transform_reduce(I1&& firstArg, I2&& lastArg, CDataValue<ElemOf<I1>> init, Fn2 binary,
                      Fn1 unary, const char* cell) {
    using T = ElemOf<I1>;
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::TransformReduce, first, last, " from " + init.Label());
    anim_detail::DrawRunning(init, "init", cell);
    // The unary calls of a pair are arguments of one binary call: made in the order the
    // compiler evaluates arguments, destroyed when the pair's value is made.
    while (SilentDistance(first, last) >= 4) {
        CDataValue<T> v1 = binary(unary(first[0]), unary(first[1]));
        CDataValue<T> v2 = binary(unary(first[2]), unary(first[3]));
        CDataValue<T> v3 = binary(v1, v2);
        init = binary(init, v3);
        first += 4;
    }
    for (; first != last; ++first)
        init = binary(init, unary(*first));
    anim_detail::TellValue(EAlgorithm::TransformReduce, init);
    return init;
}

template <class I1, class I2, class I3, class Fn>
requires InputRange<I1, I2> && InstrumentedForwardIterator<I3> IterOf<I3>
anim_transform_by(I1&& firstArg, I2&& lastArg, I3&& destArg, Fn op) {
    using It = IterOf<I1>;
    IterOf<I3> dest = ByValue(std::forward<I3>(destArg));
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::TransformOne, first, last, " to " + dest.Position());
    for (; first != last; ++first, ++dest)
        *dest = op(*first);
    return call.Returns(IterOf<I3>(dest));
}
