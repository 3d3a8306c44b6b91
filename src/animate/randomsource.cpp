#include "animate/randomsource.h"

#include <ctime>

namespace {

thread_local std::optional<std::uint32_t> t_fixedClockSeed;

} // namespace

CRandomSource& RandomSource() {
    thread_local CRandomSource source;
    return source;
}

void SeedRandomFromClock() {
    RandomSource().Seed(t_fixedClockSeed.value_or(std::uint32_t(std::time(nullptr))));
}

void FixClockSeed(std::optional<std::uint32_t> seed) {
    t_fixedClockSeed = seed;
}
