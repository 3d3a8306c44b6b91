#pragma once

#include "content/usecase.h"

#include <vector>

/// The cases of the chapter's "deque" section: push_back and push_front filling blocks and
/// allocating new ones, the map growing while the blocks stay put, and indexing as block and
/// offset, each drawn as libstdc++ keeps the storage.
std::vector<CUseCase> DequeCases();
