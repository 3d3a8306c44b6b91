#pragma once

#include "animate/animargs.h"
#include "animate/narratedcall.h"
#include "animate/sortanim.h"
#include "visual/dataiterator.h"

#include <random>
#include <utility>

// shuffle with the learner's std::mt19937, as libstdc++ performs it: the engine's range
// holds the square of the range's length many times over (always, for the 16 values an
// example has), so the library draws one number for two positions at once and makes the
// exchanges in pairs, after one exchange by a coin toss where the length is even. The
// numbers come from the standard's own uniform_int_distribution over this machine's engine,
// so the exchanges are those of the learner's program for the same seed.

/// Shuffles [first, last) with numbers drawn from `engine`.
template <class I1, class I2>
requires RandomAccessRange<I1, I2>
void anim_shuffle(I1&& first, I2&& last, std::mt19937& engine);

// ---------------------------------------------------------------------------------------------

namespace anim_detail {

/// The library's distribution type: over the unsigned distance type.
using CShuffleDistribution = std::uniform_int_distribution<unsigned long>;

/// One exchange of the element at i, which steps on, with the one k places from first.
template <class It> void ShuffleExchange(It& i, const It& first, unsigned long k) {
    // As iter_swap( i++, first + k ): the partner's temporary, then the copy of i.
    It partner = first + int(k);
    It at(i);
    ++i;
    anim_iter_swap(std::move(at), std::move(partner));
}

} // namespace anim_detail

template <class I1, class I2>
requires RandomAccessRange<I1, I2>
void anim_shuffle(I1&& firstArg, I2&& lastArg, std::mt19937& engine) {
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::Shuffle, first, last, " with the engine g");
    if (first == last)
        return;
    const auto range = static_cast<unsigned long>(SilentDistance(first, last));
    It i = first + 1;
    if (range % 2 == 0) {
        anim_detail::CShuffleDistribution coin{0, 1};
        anim_detail::ShuffleExchange(i, first, coin(engine));
    }
    while (i != last) {
        // Two positions from one number: the library's draw of x in [0, b0 * b1), split
        // as x / b1 and x % b1.
        const unsigned long b0 = static_cast<unsigned long>(SilentDistance(first, i)) + 1;
        const unsigned long b1 = b0 + 1;
        const unsigned long x = anim_detail::CShuffleDistribution{0, b0 * b1 - 1}(engine);
        anim_detail::ShuffleExchange(i, first, x / b1);
        anim_detail::ShuffleExchange(i, first, x % b1);
    }
}
