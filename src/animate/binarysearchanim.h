#pragma once

#include "animate/animargs.h"
#include "visual/dataiterator.h"

// The library's binary searches over a sorted range of int elements, written out over
// instrumented iterators: the probe is an arrow that jumps to the middle of what is left,
// the element it reads is marked, the bound that moves jumps after it. The value sought is a
// plain int and is never drawn. Iterators follow the calling protocol of animate/animargs.h.

/// last - first; only the parameter copies are drawn and removed.
template <class I1, class I2>
requires SameElemIterators<I1, I2>
int anim_distance(I1&& first, I2&& last);

/// The first element not less than value, or a copy of last.
template <class I1, class I2>
requires SameElemIterators<I1, I2> CDataIterator<int> anim_lower_bound(I1&& first, I2&& last,
                                                                       const int& value);

/// The first element greater than value, or a copy of last.
template <class I1, class I2>
requires SameElemIterators<I1, I2> CDataIterator<int> anim_upper_bound(I1&& first, I2&& last,
                                                                       const int& value);

/// (lower bound, upper bound) of value; (first, first) at the insertion point when absent.
template <class I1, class I2>
requires SameElemIterators<I1, I2> CIterPair<int> anim_equal_range(I1&& first, I2&& last,
                                                                   const int& value);

/// True when an element equal to value exists.
template <class I1, class I2>
requires SameElemIterators<I1, I2>
bool anim_binary_search(I1&& first, I2&& last, const int& value);
