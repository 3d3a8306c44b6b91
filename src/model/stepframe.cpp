/*
 * Builds, copies, compares and prints frames; each frame's object list lives in whatever arena is
 * current when the frame is made, so a clone or share made during a build lands in that build's
 * arena.
 */
#include "model/stepframe.h"

#include "model/recordingscope.h"

// Outside every build CurrentObjectArena() is null, and that null is what the allocator receives.
CStepFrame::CStepFrame() : m_objects(CObjectList::allocator_type(CurrentObjectArena())) {}

CStepFrame CStepFrame::ClonedFrom(const CStepFrame& other) {
    CStepFrame frame;
    frame.m_objects.reserve(other.m_objects.size());
    for (const auto& object : other.m_objects)
        frame.m_objects.push_back(CloneDrawObject(*object));
    return frame;
}

CStepFrame CStepFrame::SharedFrom(const CStepFrame& other) {
    CStepFrame frame;
    frame.m_objects.reserve(other.m_objects.size());
    // Unlike ClonedFrom, objects may come back as the same shared pointer, so later changes must
    // clone first.
    for (const auto& object : other.m_objects)
        frame.m_objects.push_back(ShareOrClone(object));
    return frame;
}

int CStepFrame::Add(std::shared_ptr<CDrawObject> object) {
    m_objects.push_back(std::move(object));
    return Count() - 1;
}

// Equality goes through each object's own operator==, so two frames with different but equal
// objects compare equal.
bool operator==(const CStepFrame& a, const CStepFrame& b) {
    if (a.Count() != b.Count())
        return false;
    for (int i = 0; i < a.Count(); ++i) {
        if (!(a[i] == b[i]))
            return false;
    }
    return true;
}

void PrintTo(const CStepFrame& frame, std::ostream* os) {
    for (int i = 0; i < frame.Count(); ++i)
        *os << i << ": " << Describe(frame[i]) << '\n';
}
