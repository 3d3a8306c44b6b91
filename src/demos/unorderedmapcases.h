#pragma once

#include "content/usecase.h"

#include <vector>

/// The cases of the section "unordered_map": the buckets and the one list of g++'s library
/// with a mapped value in every node, operator[] inserting a missing key, and the iterators a
/// rehash leaves dangling.
std::vector<CUseCase> UnorderedMapCases();
