#pragma once

#include "content/usecase.h"
#include "model/drawobject.h"
#include "model/objectidentity.h"
#include "platform/windef.h"

#include <ostream>

/// What lies at a point of the canvas: the object painted topmost there and what it stands
/// for. On the bare background both are empty; on the case's title the identity is the
/// title's and there is no object.
struct CHit {
    CObjectIdentity m_identity;
    /// The storyboard's object; valid while the case's storyboard is.
    const CDrawObject* m_object = nullptr;
};

void PrintTo(const CHit& hit, std::ostream* os);

/// How far from a line, in logical units, a point still lies on it.
inline constexpr int kLineHitTolerance = 3;

/// What the canvas shows at `point` (canvas coordinates) while it stands on `frame` of step
/// `step` of the case, as it paints it: frame 0 (or a frame past the step's last, or a
/// negative one) is the step's complete picture on the background; overlay k >= 1 is what the
/// screen holds once overlay k has been painted, which is the previous step's complete
/// picture with overlay 1 laid over it, each later overlay clearing its objects' rectangles
/// and painting its objects there (a case over a background picture always shows complete
/// steps). Within a layer the object painted last is on top: an
/// eraser clears what lies under it, a hidden line wipes the lines under it, markers and
/// hidden objects paint nothing. `titleRect` is where the canvas painted the title under the
/// pictures (empty: no title). A step outside the case shows nothing.
CHit HitTest(const CUseCase& useCase, int step, int frame, POINT point,
             const RECT& titleRect = RECT{});
