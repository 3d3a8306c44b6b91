#pragma once

#include "content/usecase.h"

#include <string>

/// A step's complete picture told in words, one sentence a line, for readers who cannot see
/// the canvas: each container with its values in order, where each iterator points, the
/// named values, the program's output box, and the other labels and texts on show. It reads
/// what the objects stand for, never their pixels. A step outside the case gives the
/// sentence of the opening picture.
std::string DescribeStepPicture(const CUseCase& useCase, int step);
