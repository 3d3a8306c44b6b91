/*
 * Gives the function-object and iterator-adaptor builders three shared pieces: a relabel that
 * lands in a fresh frame, a counter fill into plain undrawn storage, and the drawn transform walk.
 * The walk returns its five argument boxes so that later steps can hide, relabel or show them
 * again.
 */
#include "demos/functionobjectslayout.h"

#include "animate/linearwalkanim.h"
#include "demos/vocabulary.h"
#include "scene/scenebuilder.h"

#include <utility>

void RelabelBox(int box, const CString& label) {
    SetObjectText(box, label, kNewFrame);
}

std::vector<CDataValue<int>> PopulatedStorage(std::size_t n, int first, int step) {
    std::vector<CDataValue<int>> storage(n, CDataValue<int>(0));
    CDataValue<int>* begin = storage.data();
    // Source and destination are the same storage, so each zero is overwritten in place; n = 3,
    // first = 2, step = 5 gives 2 7 12.
    anim_transform(begin, begin + n, begin, Populate<int>(first, step));
    return storage;
}

CTransformBoxes PopulateWalk(CDataVector<int>& v, int start) {
    CTransformBoxes boxes;
    boxes.m_call = AddLabelBox("i3", 5, "transform");
    boxes.m_first = AddLabelBox("i4", 5, "begin( )");
    boxes.m_last = AddLabelBox("i5", 5, "end( )");
    boxes.m_dest = AddLabelBox("i6", 5, "begin( )");
    boxes.m_functor = AddLabelBox("i7", 5, CString::Formatted("Populate<int>(%d)", start));
    // The arguments are made from the last to the first, as the call makes its copies.
    CDataIterator<int> dest = v.begin(boxes.m_dest);
    CDataIterator<int> last = v.end(boxes.m_last);
    CDataIterator<int> first = v.begin(boxes.m_first);
    anim_transform(std::move(first), std::move(last), std::move(dest), Populate<int>(start));
    return boxes;
}
