#include "animate/randomsource.h"

#include <ctime>

namespace {

// The random seam: per thread like the C library's state it stands for, so that a test's
// fixed seed reaches the builders it runs and no other thread.
thread_local std::optional<std::uint32_t> t_fixedClockSeed;

} // namespace

CRandomSource& RandomSource() {
    // The random seam: the shuffles of the builders draw from it without being handed it.
    thread_local CRandomSource source;
    return source;
}

void SeedRandomFromClock() {
    RandomSource().Seed(t_fixedClockSeed.value_or(std::uint32_t(std::time(nullptr))));
}

void FixClockSeed(std::optional<std::uint32_t> seed) {
    t_fixedClockSeed = seed;
}

void CGlibcRand::Seed(std::uint32_t seed) {
    // The words are made as glibc makes them: 16807 times the previous one modulo 2^31 - 1,
    // by Schrage's method on a signed 32-bit word, so a seed above 2^31 starts negative.
    constexpr std::int32_t kModulus = 2147483647;
    constexpr std::int32_t kQuotient = 127773;
    constexpr std::int32_t kRemainder = 2836;
    constexpr std::int32_t kMultiplier = 16807;
    auto word = std::int32_t(seed == 0 ? 1u : seed);
    m_words[0] = std::uint32_t(word);
    for (std::size_t i = 1; i < kDegree; ++i) {
        const std::int32_t hi = word / kQuotient;
        const std::int32_t lo = word % kQuotient;
        word = kMultiplier * lo - kRemainder * hi;
        if (word < 0)
            word += kModulus;
        m_words[i] = std::uint32_t(word);
    }
    m_front = kSeparation;
    m_rear = 0;
    // glibc throws the first ten rounds of the state away.
    for (std::size_t i = 0; i < 10 * kDegree; ++i)
        Next();
}
