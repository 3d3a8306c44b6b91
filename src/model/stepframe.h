#pragma once

#include "model/drawobject.h"
#include "model/objectarena.h"

#include <memory>
#include <ostream>
#include <vector>

/// One picture: draw objects painted first to last, so later ones lie on top. The frames of a
/// recording share the objects that did not change between them, so an object held by more
/// than one frame (use_count() > 1) must be replaced by a clone before it is changed.
struct CStepFrame {
    using CObjectList =
        std::vector<std::shared_ptr<CDrawObject>, CArenaAllocator<std::shared_ptr<CDrawObject>>>;
    CObjectList m_objects;

    /// Empty; a frame made during a recording keeps its list in the recording's arena.
    CStepFrame();
    CStepFrame(CStepFrame&&) noexcept = default;
    CStepFrame& operator=(CStepFrame&&) noexcept = default;

    /// A frame of clones of every object of another, in order.
    static CStepFrame ClonedFrom(const CStepFrame& other);
    /// A frame of the objects of another, in order: shared where a copy would be exact, else
    /// cloned (ShareOrClone), so it paints and compares like ClonedFrom.
    static CStepFrame SharedFrom(const CStepFrame& other);

    int Count() const { return int(m_objects.size()); }
    CDrawObject& operator[](int index) const { return *m_objects[std::size_t(index)]; }
    /// Takes a share of the object; returns its position.
    int Add(std::shared_ptr<CDrawObject> object);
};

/// The same objects, in the same order.
bool operator==(const CStepFrame& a, const CStepFrame& b);
/// One line per object, "i: <Describe>".
void PrintTo(const CStepFrame& frame, std::ostream* os);
