#pragma once

#include "content/usecase.h"

#include <vector>

/// The cases of the section "list and forward_list" of the container chapter: lists drawn
/// as libstdc++ links their nodes, each member call relinking them pointer by pointer.
std::vector<CUseCase> ListCases();
