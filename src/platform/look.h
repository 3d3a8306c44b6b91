#pragma once

#include "platform/dc.h"

#include <optional>
#include <string_view>

/// The colour a storyboard colour is painted in a look. Classic keeps every colour; the
/// others map each colour the storyboards use onto their palette (text on its background
/// meets WCAG AA, 4.5:1) and keep any other colour.
COLORREF LookColour(ELook look, COLORREF colour);

/// The WCAG 2 contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double ContrastRatio(COLORREF a, COLORREF b);

/// The look's name on the command line and in the settings: "classic", "modern", "dark".
const char* LookName(ELook look);
/// The look of a name LookName gives; nothing for any other text.
std::optional<ELook> LookFromName(std::string_view name);
