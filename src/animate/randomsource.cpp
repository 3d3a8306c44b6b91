#include "animate/randomsource.h"

#include <ctime>

CRandomSource& RandomSource() {
    thread_local CRandomSource source;
    return source;
}

void SeedRandomFromClock() {
    RandomSource().Seed(std::uint32_t(std::time(nullptr)));
}
