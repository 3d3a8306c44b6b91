/*
 * Draws the example program's output stream as one framed text box on the canvas and keeps its
 * text in step with what the program writes. Construct adjusts the given placement, creates the
 * box and records m_source and m_prefix. Every operator<< funnels into Insert. Insert narrates the
 * output, appends the label to m_text, may animate the value travelling into the box, trims the
 * oldest completed line and relabels the box. The plain overloads clear m_animate around a
 * CDataValue insertion so that nothing travels.
 */
#include "visual/astream.h"

#include "platform/colours.h"
#include "scene/narration.h"
#include "scene/scenebuilder.h"

#include <algorithm>

namespace {

constexpr const char* kHeading = "> Program Output:\n";
constexpr int kDefaultWidthCells = 2;
constexpr int kBoxWidthCells = 7;
constexpr COLORREF kBoxText = kWhite;
constexpr COLORREF kBoxFill = kBlue;
constexpr int kBoxMargin = 3;
constexpr int kMaxCompletedLines = 5;
constexpr BOOL kFramed = 1;
constexpr BOOL kCanvasFont = 1;

} // namespace

astream::astream(CPlacement& at) {
    Construct(at);
}

// Construct edits the placement, so a const placement is first copied and the caller's copy stays
// untouched.
astream::astream(const CPlacement& at) {
    CPlacement copy = at;
    Construct(copy);
}

void astream::Construct(CPlacement& at) {
    m_source = at.m_origin;
    m_prefix = at.m_text.str();
    // With no text given, the heading becomes the prefix and the box starts as the heading
    // followed by the "_" cursor, which matches what BoxText gives while m_text is empty.
    if (at.m_text.IsEmpty()) {
        m_prefix = kHeading;
        at.m_text = CString(kHeading) + "_";
    }
    if (at.m_widthCells == kDefaultWidthCells)
        at.m_widthCells = kBoxWidthCells;
    at.m_textColour = kBoxText;
    at.m_fillColour = kBoxFill;
    m_box = AddText(at, kFramed, kCanvasFont, kBoxMargin);
    // The box is tagged with the Output role.
    SetObjectIdentity(m_box, CObjectIdentity(CObjectIdentity::ERole::Output));
}

astream::~astream() {
    // The box is hidden rather than removed, so the frames built while the stream was alive still
    // show it.
    HideObject(m_box);
}

CString astream::BoxText() const {
    return CString(m_prefix + m_text + "_");
}

void astream::Insert(const CString& label, int circle, int readArrow) {
    // g_endl is recognised by its label, and it is narrated as a line end rather than as quoted
    // text.
    Narrate(label == g_endl.Label() ? CString("print the end of the line")
                                    : "print \"" + label + "\"",
            ESentence::Output);
    m_text += label.str();
    if (m_animate && label != g_endl.Label()) {
        // Travel along a read arrow happens only when the value has both a circle and a read
        // arrow; -1 in either one skips it.
        if (circle != -1 && readArrow != -1)
            AnimateTravel(ObjectTopLeft(readArrow), LineEnd(readArrow), 3, label);
        if (m_source != -1) {
            CPlacement into = ObjectTopLeft(m_box);
            // The travel ends half a cell left of the box's top-left corner and half a cell below
            // it.
            into.m_x -= CellSize() / 2;
            into.m_y += CellSize() / 2;
            AnimateTravel(ObjectSideFacing(m_source, ObjectCentre(m_box)), into, 3, label);
        }
    }
    // One line at most goes per insertion: the box keeps five completed lines.
    if (std::count(m_text.begin(), m_text.end(), '\n') > kMaxCompletedLines)
        m_text.erase(0, m_text.find('\n') + 1);
    SetObjectText(m_box, BoxText(), kSameFrame);
}

astream& astream::operator<<(const CDataValue<int>& value) {
    Insert(value.Label(), value.m_circle, value.m_readArrow);
    return *this;
}

astream& astream::operator<<(const CDataValue<CString>& value) {
    Insert(value.Label(), value.m_circle, value.m_readArrow);
    return *this;
}

astream& astream::operator<<(const CDataValue<std::pair<int, int>>& value) {
    Insert(value.Label(), value.m_circle, value.m_readArrow);
    return *this;
}

astream& astream::operator<<(int value) {
    // m_animate is set back to true afterwards, not to its value before the call.
    m_animate = false;
    *this << CDataValue<int>(value);
    m_animate = true;
    return *this;
}

astream& astream::operator<<(const char* text) {
    return *this << CString(text);
}

astream& astream::operator<<(const CString& text) {
    m_animate = false;
    *this << CDataValue<CString>(text);
    m_animate = true;
    return *this;
}
