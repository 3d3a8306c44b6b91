#pragma once

#include "animate/animargs.h"
#include "visual/dataiterator.h"
#include "visual/datavalue.h"

// The library's introspective sort written out over instrumented iterators and values, so
// that every iterator copy, move and destruction and every element assignment is recorded in
// the order the algorithm performs them: quicksort with median-of-three (of nine above 40
// elements) and a three-way partition while the budget lasts, heap sort when it runs out,
// insertion sort (by rotates) for ranges of at most 32 elements. For int and CString.
// Iterators follow the calling protocol of animate/animargs.h.

/// Sorts [first, last) in non-descending order; equal values keep their order only within
/// the insertion-sorted pieces (as the library's).
template <class I1, class I2>
requires SameElemIterators<I1, I2>
void anim_sort(I1&& first, I2&& last);

/// Partitions while more than 32 elements remain and `ideal` lasts, then heap-sorts what is
/// left (budget exhausted) or insertion-sorts it.
template <class I1, class I2>
requires SameElemIterators<I1, I2>
void anim_sort_loop(I1&& first, I2&& last, int ideal);

/// Three-way partition around a median pivot: returns (pfirst, plast) with the elements
/// before pfirst not greater than the pivot, [pfirst, plast) equal to it, the rest not less.
template <class I1, class I2>
requires SameElemIterators<I1, I2> CIterPair<ElemOf<I1>> anim_unguarded_partition(I1&& first,
                                                                                  I2&& last);

/// Orders *first, *mid, *last (last is the final element) by median of three, or of nine
/// when the range holds more than 41 elements.
template <class I1, class I2, class I3>
requires SameElemIterators<I1, I2> && SameElemIterators<I2, I3>
void anim_median(I1&& first, I2&& mid, I3&& last);

/// Puts the median of the three elements at mid (at most three exchanges).
template <class I1, class I2, class I3>
requires SameElemIterators<I1, I2> && SameElemIterators<I2, I3>
void anim_med3(I1&& first, I2&& mid, I3&& last);

/// Insertion sort: each element that is smaller than its left neighbour is rotated into
/// place; an element already in place costs no rotate and no assignment.
template <class I1, class I2>
requires SameElemIterators<I1, I2>
void anim_insertion_sort(I1&& first, I2&& last);

/// Rotates [first, last) so that *mid comes first, by cycles through a saved value
/// (gcd(count, shift) cycles; nothing when first == mid or mid == last).
template <class I1, class I2, class I3>
requires SameElemIterators<I1, I2> && SameElemIterators<I2, I3>
void anim_rotate(I1&& first, I2&& mid, I3&& last);

/// Builds a max-heap over [first, last).
template <class I1, class I2>
requires SameElemIterators<I1, I2>
void anim_make_heap(I1&& first, I2&& last);

/// Moves the hole down to a leaf of the heap [first, first + bottom), then pushes `saved`.
template <DataIteratorArg I>
void anim_adjust_heap(I&& first, int hole, int bottom, CDataValue<ElemOf<I>> saved);

/// Moves `saved` up from `hole` while its parent is smaller, not above `top`.
template <DataIteratorArg I>
void anim_push_heap(I&& first, int hole, int top, CDataValue<ElemOf<I>> saved);

/// Moves the largest element to last - 1 and restores the heap in front of it.
template <class I1, class I2>
requires SameElemIterators<I1, I2>
void anim_pop_heap(I1&& first, I2&& last);

/// Sorts a heap by popping it element by element.
template <class I1, class I2>
requires SameElemIterators<I1, I2>
void anim_sort_heap(I1&& first, I2&& last);

/// Exchanges the two elements through an undrawn saved value (for char, int and CString).
/// A self-exchange still relabels the element once.
template <class I1, class I2>
requires SameElemIterators<I1, I2>
void anim_iter_swap(I1&& a, I2&& b);
