#pragma once

#include "visual/dataiterator.h"

#include <type_traits>
#include <utility>

// Shared vocabulary of the algorithm animations.
//
// Calling protocol: every animation takes its iterators as the library does, by value.
// The parameters are made inside the call with ByValue, from the last argument to the
// first: a named iterator is copied (a new arrow on its element), a temporary is taken
// over (its arrow becomes the parameter's). When the call returns the parameters are
// destroyed first parameter first (their arrows hidden), after a returned iterator has been
// copied. Dereferences mark elements; comparisons draw nothing.

/// The element type T of a CDataIterator<T> argument.
template <class I> using ElemOf = typename std::remove_cvref_t<I>::elem_type;

/// The pair of iterators that partition, mismatch and equal_range return.
template <class T> using CIterPair = std::pair<CDataIterator<T>, CDataIterator<T>>;

/// Two iterator arguments over the same element type.
template <class I1, class I2>
concept SameElemIterators =
    DataIteratorArg<I1> && DataIteratorArg<I2> && std::is_same_v<ElemOf<I1>, ElemOf<I2>>;

namespace anim_detail {

/// The copy the library makes when it asks an iterator for its value or distance type: an
/// arrow drawn and removed again at once.
template <class T> void ThrowAwayCopy(const CDataIterator<T>& it) {
    // The copy is the point: its construction and destruction draw the arrow.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const CDataIterator<T> copy(it);
}

} // namespace anim_detail
