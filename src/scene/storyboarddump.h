#pragma once

#include <ostream>
#include <string>

#include "content/usecase.h"

/// Writes a case's storyboard as stable, diff-friendly text: a header with its index, name
/// and title, its background, then every step with its code lines (quoted, tabs and quotes
/// escaped) and every frame with its objects in painting order, one Describe line each.
void DumpStoryboard(const CUseCase& useCase, std::ostream& out);
/// The same as a string.
std::string StoryboardText(const CUseCase& useCase);
