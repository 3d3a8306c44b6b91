#pragma once

#include "platform/cstring.h"
#include "visual/datavalue.h"

#include <concepts>
#include <cstddef>
#include <iterator>
#include <type_traits>

// The iterator categories of the standard over our instrumented iterators. An animation
// states the category its walk needs (the standard's for the algorithm, or more where the
// walk is the library's random-access one) and takes any of our iterators that has it:
// CDataIterator is one model of random access, CListIterator one of bidirectional.

/// The iterator type of an argument, whatever its reference and const qualification.
template <class I> using IterOf = std::remove_cvref_t<I>;
/// The element type T of an instrumented iterator argument (its elements are CDataValue<T>).
template <class I> using ElemOf = typename IterOf<I>::elem_type;

/// One of our iterators: it yields drawn elements, says where it stands in a sentence, and
/// tells how many steps lie between two of its positions without drawing or counting them
/// (for the N of a call's guarantee).
template <class I>
concept InstrumentedIterator = requires(const IterOf<I>& it) {
    typename IterOf<I>::elem_type;
    { *it } -> std::same_as<CDataValue<typename IterOf<I>::elem_type>&>;
    { it.Position() } -> std::same_as<CString>;
    { SilentDistance(it, it) } -> std::same_as<std::ptrdiff_t>;
};

template <class I>
concept InstrumentedInputIterator = InstrumentedIterator<I> && std::input_iterator<IterOf<I>>;
template <class I>
concept InstrumentedForwardIterator = InstrumentedIterator<I> && std::forward_iterator<IterOf<I>>;
template <class I>
concept InstrumentedBidirectionalIterator =
    InstrumentedIterator<I> && std::bidirectional_iterator<IterOf<I>>;
template <class I>
concept InstrumentedRandomAccessIterator =
    InstrumentedIterator<I> && std::random_access_iterator<IterOf<I>>;

/// An iterator of ours that elements of type T can be written through.
template <class I, class T>
concept InstrumentedOutputIterator = InstrumentedIterator<I> && std::output_iterator < IterOf<I>,
const CDataValue<T>& > ;

/// Two arguments that make one range [first, last): iterators of the same type.
template <class I1, class I2>
concept OneRange = std::same_as<IterOf<I1>, IterOf<I2>>;

template <class I1, class I2>
concept InputRange = InstrumentedInputIterator<I1> && OneRange<I1, I2>;
template <class I1, class I2>
concept ForwardRange = InstrumentedForwardIterator<I1> && OneRange<I1, I2>;
template <class I1, class I2>
concept BidirectionalRange = InstrumentedBidirectionalIterator<I1> && OneRange<I1, I2>;
template <class I1, class I2>
concept RandomAccessRange = InstrumentedRandomAccessIterator<I1> && OneRange<I1, I2>;

/// The sentence of an iterator's move of n steps to `position` ("iterator steps on to
/// v[3]"); every instrumented iterator tells its moves alike.
inline CString MoveSentence(std::ptrdiff_t n, const CString& position) {
    if (n == 0)
        return "iterator stays at " + position;
    if (n == 1)
        return "iterator steps on to " + position;
    if (n == -1)
        return "iterator steps back to " + position;
    if (n > 0)
        return CString::Formatted("iterator jumps %td places on to ", n) + position;
    return CString::Formatted("iterator jumps %td places back to ", -n) + position;
}
