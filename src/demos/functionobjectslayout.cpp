#include "demos/functionobjectslayout.h"

#include <utility>

#include "animate/linearwalkanim.h"
#include "scene/scenebuilder.h"

void PushVectorPlacement(const char* cell, int widthCells, const char* name, int origin) {
    CPlacement at(cell, 0, 2);
    at.m_widthCells = widthCells;
    at.m_textColour = kNameBlue;
    at.m_text = name;
    at.m_origin = origin;
    PushPlacement(at);
}

CPlacement NamedValuePlacement(const char* cell, int widthCells, const char* name) {
    CPlacement at(cell, 0, 2);
    at.m_widthCells = widthCells;
    at.m_textColour = kNameBlue;
    at.m_text = name;
    return at;
}

int AddBox(const char* cell, int widthCells, const CString& label) {
    return AddRectangle(CPlacement(cell, 0, 2), widthCells, label, 0);
}

void EraseBoxes(std::initializer_list<int> boxes) {
    for (int box : boxes)
        HideObject(box);
}

void RelabelBox(int box, const CString& label) {
    SetObjectText(box, label, kNewFrame);
}

void ShowBoxes(std::initializer_list<int> boxes) {
    for (int box : boxes)
        ShowObject(box);
}

std::vector<CDataValue<int>> PopulatedStorage(std::size_t n, int first, int step) {
    std::vector<CDataValue<int>> storage(n, CDataValue<int>(0));
    CDataValue<int>* begin = storage.data();
    anim_transform(begin, begin + n, begin, Populate<int>(first, step));
    return storage;
}

CTransformBoxes PopulateWalk(CDataVector<int>& v, int start) {
    CTransformBoxes boxes;
    boxes.m_call = AddBox("i3", 5, "transform");
    boxes.m_first = AddBox("i4", 5, "begin( )");
    boxes.m_last = AddBox("i5", 5, "end( )");
    boxes.m_dest = AddBox("i6", 5, "begin( )");
    boxes.m_functor = AddBox("i7", 5, CString::Formatted("Populate<int>(%d)", start));
    // The arguments are made from the last to the first, as the call makes its copies.
    CDataIterator<int> dest = v.begin(boxes.m_dest);
    CDataIterator<int> last = v.end(boxes.m_last);
    CDataIterator<int> first = v.begin(boxes.m_first);
    anim_transform(std::move(first), std::move(last), std::move(dest), Populate<int>(start));
    return boxes;
}
