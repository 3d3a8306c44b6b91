/*
 * Builds the shared placements and boxes of the container demonstrations: each helper sets a
 * CPlacement at the given cell with its width and text, names in kNameBlue, then adds the object
 * and returns its index, pushes the placement, or returns the placement itself.
 */
#include "demos/containerscommon.h"

#include "scene/scenebuilder.h"

namespace {

constexpr int kNamedWidthCells = 3;
constexpr BOOL kUnframed = 0;
constexpr BOOL kBookFont = 0;
constexpr int kQuotationMargin = 3;

} // namespace

int AddQuotation(const char* cell, int widthCells, int heightCells, const CString& text) {
    CPlacement at(cell, 0, 2);
    at.m_widthCells = widthCells;
    at.m_heightCells = heightCells;
    at.m_text = text;
    return AddText(at, kUnframed, kBookFont, kQuotationMargin);
}

// Nothing is drawn here: the next container picture takes this pushed placement.
void PushContainerPlacement(const char* cell, const CString& name, int widthCells) {
    CPlacement at(cell, 0, 2);
    at.m_widthCells = widthCells;
    at.m_textColour = kNameBlue;
    at.m_text = name;
    PushPlacement(at);
}

CPlacement NamedValuePlacement(const char* cell, const CString& name) {
    CPlacement at(cell, 0, 2);
    at.m_widthCells = kNamedWidthCells;
    at.m_textColour = kNameBlue;
    at.m_text = name;
    return at;
}

int AddLabelBox(const CPlacement& at, int widthCells, const CString& label) {
    return AddRectangle(at, widthCells, label, 0);
}
