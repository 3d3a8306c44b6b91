#pragma once

#include "content/usecase.h"

#include <vector>

/// The cases of the chapter's "vector" section: growth by push_back with its reallocations
/// and a dangling iterator, reserve, insert and erase in the middle, and shrink_to_fit, each
/// drawn as libstdc++ keeps the storage.
std::vector<CUseCase> VectorCases();
