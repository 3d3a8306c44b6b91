#pragma once

#include "content/algorithm.h"
#include "visual/dataiterator.h"

#include <type_traits>
#include <utility>

// Shared vocabulary of the algorithm animations. Each states the iterator category its walk
// needs (visual/iteratorconcepts.h) and works on any of our iterators of that category.
//
// Calling protocol: every animation takes its iterators as the library does, by value.
// The parameters are made inside the call with ByValue, from the last argument to the
// first: a named iterator is copied (a new arrow on its element), a temporary is taken
// over (its arrow becomes the parameter's). When the call returns the parameters are
// destroyed first parameter first (their arrows hidden), after a returned iterator has been
// copied. Dereferences mark elements; comparisons draw nothing.

/// The pair of iterators that partition, mismatch and equal_range return.
template <class T> using CIterPair = std::pair<CDataIterator<T>, CDataIterator<T>>;

/// The pair of iterators of a range's type.
template <class I> using IterPair = std::pair<IterOf<I>, IterOf<I>>;

namespace anim_detail {

/// The copy the library makes when it asks an iterator for its value or distance type: an
/// arrow drawn and removed again at once.
template <InstrumentedIterator It> void ThrowAwayCopy(const It& it) {
    // The copy is the point: its construction and destruction draw the arrow.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const It copy(it);
}

} // namespace anim_detail
