#pragma once

#include <vector>

#include "content/usecase.h"

/// The demonstration builder of each case index, 0 to 28; null where a case has none (it
/// then builds no frames).
const std::vector<CaseBuilder>& DemoCaseBuilders();
/// Binds DemoCaseBuilders() to the case indices for every later build.
void InstallCaseBuilders();
