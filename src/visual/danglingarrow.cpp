/*
 * Draws an invalidated iterator as a broken red arrow: the first 30% and the last 30% of the line
 * from label side to old element, with the word "invalid" centred in the gap. Draw always hides an
 * earlier drawing first. Replace reads an existing arrow's ends before hiding it. Hide resets the
 * three indices so IsDrawn turns false.
 */
#include "visual/danglingarrow.h"

#include "model/objectidentity.h"
#include "platform/colours.h"
#include "scene/scenebuilder.h"

namespace {

constexpr BOOL kUnframed = 0;
constexpr BOOL kCanvasFont = 1;
constexpr int kLabelCells = 3;

/// The point `percent` of the way from a to b.
CPlacement Between(const CPlacement& a, const CPlacement& b, int percent) {
    CPlacement at = a;
    // Integer arithmetic on the percent, truncated: from x 0 to x 100 at 30 gives 30, and at 70
    // gives 70.
    at.SetX(a.m_x + (b.m_x - a.m_x) * percent / 100);
    at.SetY(a.m_y + (b.m_y - a.m_y) * percent / 100);
    return at;
}

} // namespace

void CDanglingArrow::Draw(const CPlacement& from, const CPlacement& to, const CString& container) {
    Hide();
    // The gap sits where the label goes, so the word reads as what broke the arrow.
    m_tail = AddLine(from, Between(from, to, 30), CString(), kRed);
    m_head = AddLine(Between(from, to, 70), to, CString(), kRed);
    SetObjectIdentity(m_head, CObjectIdentity::Iterator(container, kInvalidLabel));
    CPlacement label = Between(from, to, 50);
    const int cell = CellSize();
    // Centres the three-cell label on the midpoint; with a 10-unit cell it moves 15 left and 5 up.
    label.SetX(label.m_x - kLabelCells * cell / 2);
    label.SetY(label.m_y - cell / 2);
    label.m_widthCells = kLabelCells;
    label.m_heightCells = 1;
    label.m_text = kInvalidLabel;
    label.m_textColour = kRed;
    m_label = AddText(label, kUnframed, kCanvasFont, 0);
}

void CDanglingArrow::Replace(int arrowLine, const CString& container) {
    const CPlacement from = ObjectTopLeft(arrowLine);
    const CPlacement to = LineEnd(arrowLine);
    HideObject(arrowLine);
    Draw(from, to, container);
}

void CDanglingArrow::Hide() {
    if (!IsDrawn())
        return;
    HideObject(m_label);
    HideObject(m_head);
    HideObject(m_tail);
    m_tail = m_head = m_label = -1;
}
