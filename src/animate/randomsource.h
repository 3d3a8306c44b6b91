#pragma once

#include <cstdint>
#include <optional>

/// The pseudo-random source of the shuffles and of every demonstration that draws a random
/// number: 15-bit numbers (0 to 32767) by the C library's rand() formula, seeded like
/// srand(). The one seam for random numbers: tests seed it with a fixed value, the
/// application with the clock. The state is per thread, as the C library's.
class CRandomSource {
public:
    void Seed(std::uint32_t seed) { m_state = seed; }
    /// The next number, 0 to 32767.
    int Next() {
        m_state = m_state * 214013u + 2531011u;
        return int((m_state >> 16) & 0x7fff);
    }

private:
    std::uint32_t m_state = 1;
};

/// The generator of the calling thread.
CRandomSource& RandomSource();
/// Seeds it with the current time in seconds, as srand(time(nullptr)), or with the seed
/// fixed by FixClockSeed.
void SeedRandomFromClock();
/// Makes SeedRandomFromClock on this thread use `seed` instead of the clock, so that a test
/// can build a demonstration that seeds itself and know its order; nullopt restores the clock.
void FixClockSeed(std::optional<std::uint32_t> seed);
