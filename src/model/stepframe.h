#pragma once

#include <memory>
#include <ostream>
#include <vector>

#include "model/drawobject.h"

/// One picture: owned draw objects painted first to last, so later ones lie on top.
struct CStepFrame {
    std::vector<std::unique_ptr<CDrawObject>> m_objects;

    CStepFrame() = default;
    CStepFrame(CStepFrame&&) noexcept = default;
    CStepFrame& operator=(CStepFrame&&) noexcept = default;

    /// A frame of clones of every object of another, in order.
    static CStepFrame ClonedFrom(const CStepFrame& other);

    int Count() const { return int(m_objects.size()); }
    CDrawObject& operator[](int index) const { return *m_objects[std::size_t(index)]; }
    /// Takes ownership; returns the new object's position.
    int Add(std::unique_ptr<CDrawObject> object);
};

/// The same objects, in the same order.
bool operator==(const CStepFrame& a, const CStepFrame& b);
/// One line per object, "i: <Describe>".
void PrintTo(const CStepFrame& frame, std::ostream* os);
