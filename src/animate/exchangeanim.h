#pragma once

#include "animate/animargs.h"
#include "animate/randomsource.h"
#include "animate/sortanim.h"
#include "visual/dataiterator.h"
#include "visual/datavalue.h"

// The algorithms that rearrange a range by exchanging elements (anim_iter_swap), written
// out over instrumented iterators so that the picture follows them step by step.
// Iterators follow the calling protocol of animate/animargs.h.

/// Shuffles [first, last) (int): every position from the second on is exchanged with one
/// chosen among itself and those before it, from RandomSource() (15-bit numbers).
template <class I1, class I2>
requires SameElemIterators<I1, I2>
void anim_random_shuffle(I1&& first, I2&& last);

/// The same shuffle on plain element storage: no iterators, no arrows; the exchanges
/// animate only elements that are already drawn.
void anim_random_shuffle(CDataValue<int>* first, CDataValue<int>* last);

/// Reverses [first, last) (text, char); the middle element of an odd-length range is
/// exchanged with itself.
template <class I1, class I2>
requires SameElemIterators<I1, I2>
void anim_reverse(I1&& first, I2&& last);

/// Makes the next permutation of [first, last) (char) in lexicographic order; returns false
/// when the range was the last one, which is then reversed into the first (ascending) one.
template <class I1, class I2>
requires SameElemIterators<I1, I2>
bool anim_next_permutation(I1&& first, I2&& last);
