#pragma once

#include "animate/animargs.h"
#include "animate/narratedcall.h"
#include "animate/randomsource.h"
#include "animate/sortanim.h"
#include "content/recording.h"
#include "visual/dataiterator.h"
#include "visual/datavalue.h"

#include <cstdint>
#include <optional>
#include <utility>

// The algorithms that rearrange a range by exchanging elements (anim_iter_swap), written
// out over instrumented iterators so that the picture follows them step by step.
// Iterators follow the calling protocol of animate/animargs.h.

/// Shuffles [first, last) (int): every position from the second on is exchanged with one
/// chosen among itself and those before it, from RandomSource(): the Classic library's
/// 15-bit numbers, where it also exchanges a position with itself, or glibc's rand( ) under
/// GNU libstdc++, which leaves such a position alone.
template <class I1, class I2>
requires RandomAccessRange<I1, I2>
void anim_random_shuffle(I1&& first, I2&& last);

/// The same shuffle on plain element storage: no iterators, no arrows; the exchanges
/// animate only elements that are already drawn.
void anim_random_shuffle(CDataValue<int>* first, CDataValue<int>* last);

/// Reverses [first, last) (text, char). Over random access the Classic library exchanges
/// the middle element of an odd-length range with itself; libstdc++ and a bidirectional walk
/// stop before it.
template <class I1, class I2>
requires BidirectionalRange<I1, I2>
void anim_reverse(I1&& first, I2&& last);

/// Makes the next permutation of [first, last) (char) in lexicographic order; returns false
/// when the range was the last one, which is then reversed into the first (ascending) one.
/// The Classic library reverses the tail with a call of reverse; libstdc++ with its own
/// reverse, which never exchanges the middle element with itself.
template <class I1, class I2>
requires BidirectionalRange<I1, I2>
bool anim_next_permutation(I1&& first, I2&& last);

// ---------------------------------------------------------------------------------------------

namespace anim_detail {

/// k for the i-th exchange of a shuffle: a 15-bit number, widened (low bits all ones, as
/// the library does without drawing again) only when i exceeds it, modulo i.
inline std::uint32_t ShufflePartner(std::uint32_t i) {
    constexpr std::uint32_t kRandomBits = 15;
    constexpr std::uint32_t kRandomMax = (1u << kRandomBits) - 1;
    std::uint32_t bound = kRandomMax;
    std::uint32_t r = std::uint32_t(RandomSource().Next()) & kRandomMax;
    for (; bound < i && bound != ~0u; bound = bound << kRandomBits | kRandomMax)
        r = r << kRandomBits | kRandomMax;
    return r % i;
}

/// j - first for the position i - first of libstdc++'s shuffle: rand( ) % (i - first + 1).
inline int LibraryShufflePartner(int i) {
    return RandomSource().Next(ELibrary::Gnu) % (i + 1);
}

/// libstdc++'s loop: a position whose partner is itself is not exchanged.
template <class It> void LibraryShuffleLoop(const It& first, const It& last) {
    for (It i = first + 1; i != last; ++i) {
        const It j = first + LibraryShufflePartner(int(i - first));
        if (i != j)
            anim_iter_swap(i, j);
    }
}

template <class I1, class I2> void ShuffleLoop(I1&& firstArg, I2&& lastArg) {
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    It next(first);
    std::uint32_t i = 2;
    for (++next; next != last; ++i, ++next) {
        const std::uint32_t k = ShufflePartner(i);
        // The partner's temporary is made before the copy of next (arguments last to first).
        It b = first + int(k);
        It a(next);
        anim_iter_swap(std::move(a), std::move(b));
    }
}

/// How a random-access reverse ends on an odd range: the older library exchanges the middle
/// element with itself; libstdc++ steps its ends in before it tests them, and stops short.
enum class EReverseMiddle { ExchangedWithItself, Skipped };

template <class I1, class I2> void ReverseLoop(I1&& firstArg, I2&& lastArg, EReverseMiddle middle) {
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    const bool skipped = middle == EReverseMiddle::Skipped;
    if constexpr (InstrumentedRandomAccessIterator<It>) {
        // The order of the steps is the point: where last moves before or after the test
        // decides whether the middle element meets itself.
        if (skipped) {
            if (first == last)
                return;
            --last;
        }
        while (first < last) {
            if (!skipped)
                --last;
            anim_iter_swap(first, last);
            ++first;
            if (skipped)
                --last;
        }
    } else {
        // Without an order between positions the walk stops when the ends meet.
        for (; first != last && first != --last; ++first)
            anim_iter_swap(first, last);
    }
}

/// libstdc++'s next_permutation: returns what it returns and how the call says it.
template <class It>
std::pair<bool, const char*> LibraryNextPermutation(const It& first, const It& last) {
    using T = ElemOf<It>;
    if (first == last)
        return {false, "false"};
    It i(first);
    if (++i == last)
        return {false, "false"};
    i = last;
    --i;
    for (;;) {
        It ii(i);
        --i;
        CDataValue<T>& right = *ii;
        CDataValue<T>& left = *i;
        if (left < right) {
            It j(last);
            for (;;) {
                --j;
                CDataValue<T>& candidate = *j;
                CDataValue<T>& pivot = *i;
                if (pivot < candidate)
                    break;
            }
            anim_iter_swap(i, j);
            ReverseLoop(ii, last, EReverseMiddle::Skipped);
            return {true, "true"};
        }
        if (i == first) {
            ReverseLoop(first, last, EReverseMiddle::Skipped);
            return {false, "false, the range was the last permutation"};
        }
    }
}

} // namespace anim_detail

template <class I1, class I2>
requires RandomAccessRange<I1, I2>
void anim_random_shuffle(I1&& firstArg, I2&& lastArg) {
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::RandomShuffle, first, last);
    if (first == last)
        return;
    if (RecordingLibrary() == ELibrary::Gnu) {
        anim_detail::LibraryShuffleLoop(first, last);
        return;
    }
    anim_detail::ThrowAwayCopy(first);
    anim_detail::ShuffleLoop(first, last);
}

inline void anim_random_shuffle(CDataValue<int>* first, CDataValue<int>* last) {
    if (first == last)
        return;
    if (RecordingLibrary() == ELibrary::Gnu) {
        for (CDataValue<int>* i = first + 1; i != last; ++i) {
            CDataValue<int>& partner = first[anim_detail::LibraryShufflePartner(int(i - first))];
            if (&partner == i)
                continue;
            const CDataValue<int> saved(*i);
            *i = partner;
            partner = saved;
        }
        return;
    }
    std::uint32_t i = 2;
    for (CDataValue<int>* next = first + 1; next != last; ++i, ++next) {
        CDataValue<int>& partner = first[anim_detail::ShufflePartner(i)];
        const CDataValue<int> saved(*next);
        *next = partner;
        partner = saved;
    }
}

template <class I1, class I2>
requires BidirectionalRange<I1, I2>
void anim_reverse(I1&& firstArg, I2&& lastArg) {
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::Reverse, first, last);
    anim_detail::ReverseLoop(first, last,
                             RecordingLibrary() == ELibrary::Gnu
                                 ? anim_detail::EReverseMiddle::Skipped
                                 : anim_detail::EReverseMiddle::ExchangedWithItself);
}

template <class I1, class I2>
requires BidirectionalRange<I1, I2>
bool anim_next_permutation(I1&& firstArg, I2&& lastArg) {
    using T = ElemOf<I1>;
    using It = IterOf<I1>;
    It last = ByValue(std::forward<I2>(lastArg));
    It first = ByValue(std::forward<I1>(firstArg));
    CNarratedCall call(EAlgorithm::NextPermutation, first, last);
    if (RecordingLibrary() == ELibrary::Gnu) {
        const auto result = anim_detail::LibraryNextPermutation(first, last);
        return call.ReturnsValue(result.first, result.second);
    }
    It next(last);
    if (first == last || first == --next)
        return call.ReturnsValue(false, "false");
    // next1 is made afresh for every position, as the library's loop-local copy.
    std::optional<It> next1(std::in_place, next);
    for (;;) {
        CDataValue<T>& right = **next1;
        --next;
        CDataValue<T>& left = *next;
        if (left < right) {
            It mid(last);
            for (;;) {
                CDataValue<T>& pivot = *next;
                --mid;
                CDataValue<T>& candidate = *mid;
                if (pivot < candidate)
                    break;
            }
            anim_iter_swap(next, mid);
            anim_reverse(*next1, last);
            return call.ReturnsValue(true, "true");
        }
        if (next == first) {
            anim_reverse(first, last);
            return call.ReturnsValue(false, "false, the range was the last permutation");
        }
        next1.reset();
        next1.emplace(next);
    }
}
