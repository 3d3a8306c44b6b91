#pragma once

#include "model/placement.h"
#include "platform/cstring.h"

/// The word a dangling arrow carries.
inline constexpr const char* kInvalidLabel = "invalid";

/// An iterator, pointer or reference that no longer refers to a live element, drawn as a
/// broken arrow: the line from its label towards where its element stood, cut in the middle,
/// with "invalid" in red in the gap. Any container picture draws one in place of an
/// iterator's arrow the moment the standard says the iterator is invalidated. The object
/// only remembers the indices of what it drew; the recording owns the drawing.
class CDanglingArrow {
public:
    /// Draws the broken arrow from `from` (the label's side) to `to` (the old element) in
    /// three overlays of the step being built; the head part stands for an iterator over
    /// `container`, so it keeps its arrowhead. Drawn again, it first hides its old self.
    void Draw(const CPlacement& from, const CPlacement& to, const CString& container);
    /// Draws it over the ends of an arrow line already in the picture and hides that line.
    void Replace(int arrowLine, const CString& container);
    /// Hides the three parts (nothing when not drawn).
    void Hide();
    bool IsDrawn() const { return m_head >= 0; }
    int Tail() const { return m_tail; }
    int Head() const { return m_head; }
    int Label() const { return m_label; }

private:
    int m_tail = -1;
    int m_head = -1;
    int m_label = -1;
};
