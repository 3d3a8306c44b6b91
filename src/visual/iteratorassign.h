#pragma once

#include "scene/narration.h"
#include "scene/scenebuilder.h"

/// The assignment every drawn iterator makes: an undrawn target first draws its arrow at its
/// own ends (the learner sees the variable before it changes), then, unless it is assigned to
/// itself, takes the source's position through `copyPosition` and moves its own arrow there.
/// The arrow is never copied: each iterator keeps the one it drew.
template <class Iterator, class CopyPosition>
Iterator& AssignDrawnIterator(Iterator& self, const Iterator& other, CopyPosition copyPosition) {
    if (!self.IsDrawn()) {
        const auto elemEnd = self.m_elemEnd;
        const auto labelEnd = self.m_labelEnd;
        self.Draw(elemEnd, labelEnd);
    }
    if (&other == &self)
        return self;
    copyPosition();
    self.m_elemEnd = other.m_elemEnd;
    self.m_labelEnd = other.m_labelEnd;
    Narrate("iterator set to " + self.Position(), ESentence::IteratorCopy);
    MoveLine(self.m_arrow, self.m_elemEnd, self.m_labelEnd);
    return self;
}
