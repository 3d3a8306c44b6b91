#pragma once

#include "content/library.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

/// The C library's rand() as glibc makes it: the additive feedback generator of its default
/// TYPE_3 state, r[i] = r[i - 3] + r[i - 31] over a ring of 31 seeded words, the lowest bit
/// dropped, after 310 draws thrown away. srand(0) seeds as srand(1), which is also the unseeded
/// state. Our own code, so that a recording is the same on every machine; a test holds it against
/// the real rand() where that is glibc's.
class CGlibcRand {
public:
    CGlibcRand() { Seed(1); }
    void Seed(std::uint32_t seed);
    /// The next number, 0 to 2147483647.
    int Next() {
        m_words[m_front] += m_words[m_rear];
        const std::uint32_t value = m_words[m_front] >> 1;
        m_front = (m_front + 1) % kDegree;
        m_rear = (m_rear + 1) % kDegree;
        return int(value);
    }

private:
    static constexpr std::size_t kDegree = 31;
    static constexpr std::size_t kSeparation = 3;
    std::array<std::uint32_t, kDegree> m_words{};
    std::size_t m_front = kSeparation;
    std::size_t m_rear = 0;
};

/// The pseudo-random source of the shuffles and of every demonstration that draws a random
/// number, seeded like srand(): the Classic library's rand() formula (15-bit numbers, 0 to
/// 32767), or glibc's under GNU libstdc++ (31-bit numbers). The one seam for random numbers:
/// tests seed it with a fixed value, the application with the clock. The state is per
/// thread, as the C library's; one seed starts both generators.
class CRandomSource {
public:
    void Seed(std::uint32_t seed) {
        m_state = seed;
        m_glibc.Seed(seed);
    }
    /// The next number of the Classic library's rand(), 0 to 32767.
    int Next() {
        m_state = m_state * 214013u + 2531011u;
        return int((m_state >> 16) & 0x7fff);
    }
    /// The next number of the rand() of `library`: 0 to RandMax(library).
    int Next(ELibrary library) { return library == ELibrary::Gnu ? m_glibc.Next() : Next(); }
    static constexpr int RandMax(ELibrary library) {
        return library == ELibrary::Gnu ? 2147483647 : 32767;
    }

private:
    std::uint32_t m_state = 1;
    CGlibcRand m_glibc;
};

/// The generator of the calling thread.
CRandomSource& RandomSource();
/// Seeds it with the current time in seconds, as srand(time(nullptr)), or with the seed
/// fixed by FixClockSeed.
void SeedRandomFromClock();
/// Makes SeedRandomFromClock on this thread use `seed` instead of the clock, so that a test
/// can build a demonstration that seeds itself and know its order; nullopt restores the clock.
void FixClockSeed(std::optional<std::uint32_t> seed);
