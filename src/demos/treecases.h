#pragma once

#include "content/usecase.h"

#include <vector>

/// The cases of the section "set and map": the red-black tree under set and map as g++'s
/// library builds it, with every comparison, recolouring and rotation.
std::vector<CUseCase> TreeCases();
