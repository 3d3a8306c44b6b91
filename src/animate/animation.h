#pragma once

#include "content/algorithm.h"

/// The animation of an algorithm as a user's example calls it: `CAnimation<A>::Call(first,
/// last, ...)` takes the iterators, and then the values, in the order of the standard's
/// declaration (a default predicate supplied) and returns what the library returns.
/// Specialised next to each animation; an offered row without one fails to compile.
template <EAlgorithm A> struct CAnimation;
