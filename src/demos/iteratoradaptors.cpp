#include "demos/iteratoradaptors.h"

#include "animate/linearwalkanim.h"
#include "demos/functionobjectslayout.h"
#include "demos/vocabulary.h"
#include "scene/scenebuilder.h"
#include "visual/dataiterator.h"
#include "visual/datavalue.h"
#include "visual/datavector.h"
#include "visual/reverseiterator.h"

#include <cstddef>
#include <utility>

// As in the function-object demonstrations: NextStep only, and locals declared in the order
// the example makes them so that the last step takes them down in the example's order.

void BuildBackInsertIterator(CRecording&) {
    NextStep(); // vector<int> v1( 5, 0 );
    PushVectorPlacement("B2", 3, "v1");
    CDataVector<int> v1(5, CDataValue<int>(0));

    NextStep(); // transform( v1.begin(), v1.end(), v1.begin(), Populate<int>(10) );
    const CTransformBoxes boxes = PopulateWalk(v1, 10);

    NextStep(); // vector<int> v2;
    HideObjects({boxes.m_call, boxes.m_first, boxes.m_last, boxes.m_dest, boxes.m_functor});
    PushVectorPlacement("q2", 3, "v2");
    CDataVector<int> v2;
    // Room for every copy, so that no refill empties the column on the way.
    v2.reserve(v1.size());

    NextStep(); // back_insert_iterator< vector<int> > back_it( v2 );
    // The second "begin( )" box of the transform stood here; it is gone since the last step.
    const int backIt = AddLabelBox("i6", 5, "back_it");
    v2.m_origin = backIt;

    NextStep(); // copy( v1.begin(), v1.end(), back_it );
    RelabelBox(boxes.m_call, "copy");
    RelabelBox(boxes.m_first, "v1.begin( )");
    RelabelBox(boxes.m_last, "v1.end( )");
    ShowObjects({boxes.m_call, boxes.m_first, boxes.m_last});
    CDataIterator<int> last = v1.end(boxes.m_last);
    CDataIterator<int> first = v1.begin(boxes.m_first);
    anim_copy_to_back(std::move(first), std::move(last), back_inserter(v2));

    NextStep(); // }
    HideObjects({boxes.m_call, boxes.m_first, boxes.m_last, backIt});
}

void BuildBackInserterSecondExample(CRecording&) {
    NextStep(); // vector<string> v1;
    PushVectorPlacement("B2", 4, "v1");
    CDataVector<CString> v1;

    for (const char* tree : {"Cedar", "Birch", "Pine", "Juniper", "Teak"}) {
        NextStep(); // v1.push_back( "Cedar" ); ... v1.push_back( "Teak" );
        v1.push_back(CDataValue<CString>(tree));
    }

    NextStep(); // vector<string> v2;
    PushVectorPlacement("p2", 4, "v2");
    CDataVector<CString> v2;
    v2.reserve(v1.size());

    NextStep(); // back_insert_iterator< vector<string> > back_it( v2 );
    const int backIt = AddLabelBox("i6", 5, "back_it");
    v2.m_origin = backIt;

    NextStep(); // copy( v1.begin(), v1.end(), back_it );
    const int call = AddLabelBox("i3", 5, "copy");
    const int beginBox = AddLabelBox("i4", 5, "v1.begin( )");
    const int endBox = AddLabelBox("i5", 5, "v1.end( )");
    CDataIterator<CString> last = v1.end(endBox);
    CDataIterator<CString> first = v1.begin(beginBox);
    anim_copy_to_back(std::move(first), std::move(last), back_inserter(v2));

    NextStep(); // }
    HideObjects({call, beginBox, endBox, backIt});
}

void BuildReverseIterator(CRecording&) {
    PushVectorPlacement("B2", 3, "V");
    CDataVector<int> V(PopulatedStorage(5, 1, 1));
    V.StandForReference();

    NextStep(); // typedef reverse_iterator< vector<T>::iterator > reverse_iterator;
    NextStep(); // (empty line)
    NextStep(); // reverse_iterator rfirst( V.end() );
    const int rfirstBox = AddLabelBox("I5", 4, "rfirst");
    // V.end( ) is a temporary that goes with the statement: only the base copied into
    // rfirst keeps an arrow from the box. A named copy would stay behind at the end row.
    CReverseIterator<int> rfirst(V.end(rfirstBox));
    // The argument's arrow lay on the base's; removing it cleared the base's pixels.
    RepaintArrows(rfirst.m_base);

    NextStep(); // reverse_iterator rlast( V.begin() );
    const int rlastBox = AddLabelBox("I6", 4, "rlast");
    CReverseIterator<int> rlast(V.begin(rlastBox));
    RepaintArrows(rlast.m_base);

    NextStep(); // typename vector<T>::value_type value = 0;
    CDataValue<int> value(0);
    // The values read travel out of the "rfirst" box into the circle.
    value.m_origin = rfirstBox;
    value.Draw(NamedValuePlacement("o10", 4, "value"));

    NextStep(); // while ( rfirst != rlast ) value = *rfirst++;
    while (rfirst != rlast) {
        const CReverseIterator<int> t = rfirst++;
        value = *t;
    }
    RepaintArrows(rfirst.m_base, rlast.m_base);

    NextStep(); // rfirst -= V.size();
    rfirst -= std::ptrdiff_t(V.size());
    RepaintArrows(rfirst.m_base, rlast.m_base);

    NextStep(); // vector<T> V2( V.size() );
    PushVectorPlacement("Q2", 3, "V2");
    CDataVector<int> V2(V.size());

    NextStep(); // copy( rfirst, rlast, V2.begin() );
    const int call = AddLabelBox("i4", 4, "copy");
    const int destBox = AddLabelBox("i7", 4, "V2.begin( )");
    anim_copy(rfirst, rlast, V2.begin(destBox));
    RepaintArrows(rfirst.m_base, rlast.m_base);

    NextStep(); // }
    HideObjects({call, rfirstBox, rlastBox, destBox});
}
