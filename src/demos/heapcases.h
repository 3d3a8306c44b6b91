#pragma once

#include "content/usecase.h"

#include <vector>

/// The cases of the chapter's "priority_queue" section: pushes sifted up and pops sifted
/// down, the heap drawn both as the vector libstdc++ keeps it and as the binary tree it
/// stands for.
std::vector<CUseCase> HeapCases();
