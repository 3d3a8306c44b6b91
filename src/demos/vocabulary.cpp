/*
 * Wraps scene-builder calls in the style shared by the demonstrations. Every placement starts from
 * CellPlacement with kMode and kSide, and named placements take kNameColour. Label boxes and
 * quotations are tagged with an object identity right after they are added, using the index the
 * add call returns. The show and hide helpers walk the indices in the order given.
 */
#include "demos/vocabulary.h"

#include "scene/narration.h"

namespace {

constexpr int kMode = 0;
constexpr int kSide = 2;
constexpr BOOL kUnframed = 0;
constexpr BOOL kBookFont = 0;
constexpr int kQuotationMargin = 3;

// Shared by vector and named-value placements so both colour their names alike; only the width,
// colour and text differ from the plain cell placement.
CPlacement NamedPlacement(const char* cell, int widthCells, const CString& name) {
    CPlacement at = CellPlacement(cell);
    at.m_widthCells = widthCells;
    at.m_textColour = kNameColour;
    at.m_text = name;
    return at;
}

} // namespace

CPlacement CellPlacement(const char* cell) {
    return CPlacement(cell, kMode, kSide);
}

int PushVectorPlacement(const char* cell, int widthCells, const CString& name, int origin) {
    CPlacement at = NamedPlacement(cell, widthCells, name);
    at.m_origin = origin;
    return PushPlacement(at);
}

CPlacement NamedValuePlacement(const char* cell, int widthCells, const CString& name) {
    return NamedPlacement(cell, widthCells, name);
}

int AddLabelBox(const char* cell, int widthCells, const CString& label) {
    const int box = AddRectangle(CellPlacement(cell), widthCells, label, kLabelColour);
    // The identity is set after the rectangle exists, because it is addressed by the index
    // AddRectangle returns.
    SetObjectIdentity(box, CObjectIdentity(CObjectIdentity::ERole::Label));
    return box;
}

int AddQuotation(const char* cell, int widthCells, int heightCells, const CString& text) {
    CPlacement at = CellPlacement(cell);
    at.m_widthCells = widthCells;
    at.m_heightCells = heightCells;
    at.m_text = text;
    const int box = AddText(at, kUnframed, kBookFont, kQuotationMargin);
    SetObjectIdentity(box, CObjectIdentity(CObjectIdentity::ERole::Quotation));
    return box;
}

void HideObjects(std::span<const int> indices) {
    for (int index : indices)
        HideObject(index);
}

void HideObjects(std::initializer_list<int> indices) {
    // An initializer list's storage is contiguous, so it is viewed as a span and both overloads
    // share one loop.
    HideObjects(std::span<const int>(indices.begin(), indices.size()));
}

void ShowObjects(std::span<const int> indices) {
    for (int index : indices)
        ShowObject(index);
}

void ShowObjects(std::initializer_list<int> indices) {
    ShowObjects(std::span<const int>(indices.begin(), indices.size()));
}

void NarrateTodaysReplacement(ERemovedInCpp17 removed) {
    // There is no default branch: a value outside the three enumerators narrates nothing.
    switch (removed) {
    case ERemovedInCpp17::UnaryFunction:
        Narrate("Today's C++: unary_function was removed in C++17; the struct needs no base "
                "class, and a lambda often replaces it");
        return;
    case ERemovedInCpp17::Bind2nd:
        Narrate("Today's C++: bind2nd was removed in C++17; a lambda such as "
                "[]( int x ) { return x > 0; } replaces it");
        return;
    case ERemovedInCpp17::RandomShuffle:
        Narrate("Today's C++: random_shuffle was removed in C++17; shuffle( v.begin(), v.end(), "
                "mt19937{ random_device{}() } ) replaces it");
        return;
    }
}
