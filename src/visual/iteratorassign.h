#pragma once

#include "scene/narration.h"
#include "scene/scenebuilder.h"

// The assignment every drawn iterator makes, in two halves around the copy of its position:
// an undrawn target first draws its arrow where it stands (the learner sees the variable
// before it changes); after the copy it tells its new place and moves its own arrow there.
// The arrow itself is never copied: each iterator keeps the one it drew.

template <class Iterator> void DrawBeforeAssignment(Iterator& self) {
    if (self.IsDrawn())
        return;
    const auto elemEnd = self.m_elemEnd;
    const auto labelEnd = self.m_labelEnd;
    self.Draw(elemEnd, labelEnd);
}

template <class Iterator> void MoveArrowAfterAssignment(Iterator& self) {
    Narrate("iterator set to " + self.Position(), ESentence::IteratorCopy);
    MoveLine(self.m_arrow, self.m_elemEnd, self.m_labelEnd);
}
