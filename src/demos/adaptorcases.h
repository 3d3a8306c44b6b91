#pragma once

#include "content/usecase.h"

#include <vector>

/// The cases of the chapter's "stack and queue" section: the adaptors over their deque, drawn
/// as the deque's picture with the adaptor's top, front and back named.
std::vector<CUseCase> AdaptorCases();
