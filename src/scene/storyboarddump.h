#pragma once

#include "content/usecase.h"

#include <ostream>
#include <string>

/// Whether a storyboard dump carries the narration.
enum class EDumpNarration { Without, With };

/// Writes a case's storyboard as stable, diff-friendly text: a header with its index, name
/// and title, its background, then every step with its code lines (quoted, tabs and quotes
/// escaped) and every frame with its objects in painting order, one Describe line each.
/// With the narration, each sentence is one more line ("  say " and the quoted sentence)
/// just before the frame it first shows in, or after the step's frames; every other line is
/// the same either way.
void DumpStoryboard(const CUseCase& useCase, std::ostream& out,
                    EDumpNarration narration = EDumpNarration::Without);
/// The same as a string.
std::string StoryboardText(const CUseCase& useCase,
                           EDumpNarration narration = EDumpNarration::Without);
/// Writes only the narration of a built case: a line with its name, then per step a line
/// with its number and code (lines joined by spaces), and its sentences indented by two.
void DumpNarration(const CUseCase& useCase, std::ostream& out);
