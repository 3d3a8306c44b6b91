#pragma once

#include "content/usecase.h"
#include "platform/dc.h"

/// Where a case's title is painted: its top-left corner.
inline constexpr POINT kTitlePosition{25, 3};

/// The room a case's pictures need: the title (measured in titleFont through dc) and every
/// object any overlay of any step paints, walking bitmaps along their whole paths, plus a
/// margin on the right and at the bottom, from the origin. Zooming fits this rectangle, so a
/// case keeps one scale through all of its steps.
RECT PictureExtent(const CUseCase& useCase, CDC& dc, const CFont& titleFont);
