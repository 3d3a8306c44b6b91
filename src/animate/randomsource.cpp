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
