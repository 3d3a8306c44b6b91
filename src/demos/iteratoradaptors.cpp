#include "demos/iteratoradaptors.h"

#include <cstddef>
#include <utility>

#include "animate/linearwalkanim.h"
#include "demos/functionobjectslayout.h"
#include "scene/scenebuilder.h"
#include "visual/dataiterator.h"
#include "visual/datavalue.h"
#include "visual/datavector.h"
#include "visual/reverseiterator.h"

// As in the function-object demonstrations: NextStep only, and locals declared in the order
// the example makes them so that the last step takes them down in the example's order.

void BuildBackInsertIterator() {
    NextStep();
    PushVectorPlacement("B2", 3, "v1");
    CDataVector<int> v1(5, CDataValue<int>(0));

    NextStep();
    const CTransformBoxes boxes = PopulateWalk(v1, 10);

    NextStep();
    EraseBoxes({boxes.m_call, boxes.m_first, boxes.m_last, boxes.m_dest, boxes.m_functor});
    PushVectorPlacement("q2", 3, "v2");
    CDataVector<int> v2;
    // Room for every copy, so that no refill empties the column on the way.
    v2.reserve(v1.size());

    NextStep();
    // The second "begin( )" box of the transform stood here; it is gone since the last step.
    const int backIt = AddBox("i6", 5, "back_it");
    v2.m_origin = backIt;

    NextStep();
    RelabelBox(boxes.m_call, "copy");
    RelabelBox(boxes.m_first, "v1.begin( )");
    RelabelBox(boxes.m_last, "v1.end( )");
    ShowBoxes({boxes.m_call, boxes.m_first, boxes.m_last});
    CDataIterator<int> last = v1.end(boxes.m_last);
    CDataIterator<int> first = v1.begin(boxes.m_first);
    anim_copy_to_back(std::move(first), std::move(last), back_inserter(v2));

    NextStep();
    EraseBoxes({boxes.m_call, boxes.m_first, boxes.m_last, backIt});
}

void BuildBackInserterSecondExample() {
    NextStep();
    PushVectorPlacement("B2", 4, "v1");
    CDataVector<CString> v1;

    for (const char* tree : {"Cedar", "Birch", "Pine", "Juniper", "Teak"}) {
        NextStep();
        v1.push_back(CDataValue<CString>(tree));
    }

    NextStep();
    PushVectorPlacement("p2", 4, "v2");
    CDataVector<CString> v2;
    v2.reserve(v1.size());

    NextStep();
    const int backIt = AddBox("i6", 5, "back_it");
    v2.m_origin = backIt;

    NextStep();
    const int call = AddBox("i3", 5, "copy");
    const int beginBox = AddBox("i4", 5, "v1.begin( )");
    const int endBox = AddBox("i5", 5, "v1.end( )");
    CDataIterator<CString> last = v1.end(endBox);
    CDataIterator<CString> first = v1.begin(beginBox);
    anim_copy_to_back(std::move(first), std::move(last), back_inserter(v2));

    NextStep();
    EraseBoxes({call, beginBox, endBox, backIt});
}

void BuildReverseIterator() {
    PushVectorPlacement("B2", 3, "V");
    CDataVector<int> V(PopulatedStorage(5, 1, 1));

    NextStep();
    NextStep();
    NextStep();
    const int rfirstBox = AddBox("I5", 4, "rfirst");
    CDataIterator<int> e = V.end(rfirstBox);
    CReverseIterator<int> rfirst(e);
    // The constructor's copy of e lay on e's arrow; removing it cleared e's pixels.
    RepaintObject(e.m_arrow);

    NextStep();
    const int rlastBox = AddBox("I6", 4, "rlast");
    CDataIterator<int> b = V.begin(rlastBox);
    CReverseIterator<int> rlast(b);
    RepaintObject(b.m_arrow);

    NextStep();
    CDataValue<int> value(0);
    // The values read travel out of the "rfirst" box into the circle.
    value.m_origin = rfirstBox;
    value.Draw(NamedValuePlacement("o10", 4, "value"));

    NextStep();
    while (rfirst != rlast) {
        const CReverseIterator<int> t = rfirst++;
        value = *t;
    }
    RepaintObject(e.m_arrow);
    RepaintObject(b.m_arrow);

    NextStep();
    rfirst -= std::ptrdiff_t(V.size());
    e = rfirst.base();
    RepaintObject(e.m_arrow);
    RepaintObject(b.m_arrow);

    NextStep();
    PushVectorPlacement("Q2", 3, "V2");
    CDataVector<int> V2(V.size());

    NextStep();
    const int call = AddBox("i4", 4, "copy");
    const int destBox = AddBox("i7", 4, "V2.begin( )");
    anim_copy(rfirst, rlast, V2.begin(destBox));
    RepaintObject(e.m_arrow);
    RepaintObject(b.m_arrow);

    NextStep();
    EraseBoxes({call, rfirstBox, rlastBox, destBox});
}
