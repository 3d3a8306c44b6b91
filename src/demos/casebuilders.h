#pragma once

#include "content/usecase.h"

/// The demonstration builder of every case of the tutorial script, by case name.
const CaseBuilderTable& DemoCaseBuilders();
