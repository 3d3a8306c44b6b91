#include "demos/functionobjects.h"

#include "animate/exchangeanim.h"
#include "animate/linearwalkanim.h"
#include "animate/randomsource.h"
#include "demos/functionobjectslayout.h"
#include "demos/vocabulary.h"
#include "scene/scenebuilder.h"
#include "visual/dataiterator.h"
#include "visual/datavalue.h"
#include "visual/datavector.h"

#include <functional>
#include <utility>
#include <vector>

// Every builder walks its steps with NextStep only: a step whose example line adds nothing
// to the picture keeps a copy of the previous picture. The locals are declared in the order
// the example makes them, so that their destructors take the pictures down in the last step
// in the example's own order.

namespace {

/// One of the library's binary function objects over ints (less<int>), applied to the values
/// of two elements.
template <class Fn> struct OnValues {
    bool operator()(const CDataValue<int>& a, const CDataValue<int>& b) const {
        return Fn()(a.m_value, b.m_value);
    }
};

} // namespace

void BuildLessThan7(CRecording&) {
    NextStep(); // bool less_than_7( int v ) { return v < 7; }
    NextStep(); // void f( vector<int>& c ) {
    std::vector<CDataValue<int>> storage = PopulatedStorage(5, 6, 1);
    SeedRandomFromClock();
    anim_random_shuffle(storage.data(), storage.data() + storage.size());
    PushVectorPlacement("B2", 3, "c");
    CDataVector<int> c(storage);
    c.StandForReference();

    NextStep(); // vector<int>::iterator p = find_if( c.begin(), c.end(), less_than_7 );
    const int call = AddLabelBox("I4", 5, "find_if");
    const int beginBox = AddLabelBox("I5", 5, "begin( )");
    const int endBox = AddLabelBox("I6", 5, "end( )");
    const int predicate = AddLabelBox("I7", 5, "less_than_7");
    CDataIterator<int> last = c.end(endBox);
    CDataIterator<int> first = c.begin(beginBox);
    CDataIterator<int> p = anim_find_if(std::move(first), std::move(last), less_than_7);

    NextStep(); // (empty line)
    // Relabelling into the step's only frame opens its first overlay.
    SetObjectText(beginBox, "p", kSameFrame);
    HideObjects({call, endBox, predicate});

    NextStep(); // }
    HideObject(beginBox);
}

void BuildSum(CRecording&) {
    NextStep(); // template<class T> class Sum { ... };
    NextStep(); // int CalculateSum( vector<int>& c ) {
    PushVectorPlacement("B2", 3, "c");
    CDataVector<int> c(PopulatedStorage(4, 5, 5));
    c.StandForReference();

    NextStep(); // Sum<int> s;
    const int sBox = AddLabelBox("L3", 5, "s");
    CDataValue<int> result(0);
    result.Draw(NamedValuePlacement("L4", 5, "result"));

    NextStep(); // s = for_each( c.begin(), c.end(), s );
    const int call = AddLabelBox("g3", 3, "for_each");
    const int beginBox = AddLabelBox("g4", 3, "begin( )");
    const int endBox = AddLabelBox("g5", 3, "end( )");
    const int functor = AddLabelBox("g6", 3, "s");
    CDataIterator<int> last = c.end(endBox);
    CDataIterator<int> first = c.begin(beginBox);
    const Sum<int> s = anim_for_each(std::move(first), std::move(last), Sum<int>(0));
    result = CDataValue<int>(s.get_result());

    NextStep(); // return s.get_result();
    HideObjects({call, beginBox, endBox, functor});

    NextStep(); // }
    HideObject(sBox);
}

void BuildPopulate(CRecording&) {
    NextStep(); // template<class T> struct Populate : public unary_function<T, T> { ... };
    NarrateTodaysReplacement(ERemovedInCpp17::UnaryFunction);
    NextStep(); // void f() {

    NextStep(); // vector<int> v( 6, 0 );
    PushVectorPlacement("B2", 3, "v");
    CDataVector<int> v(6, CDataValue<int>(0));

    NextStep(); // transform( v.begin(), v.end(), v.begin(), Populate<int>(1) );
    const CTransformBoxes transform = PopulateWalk(v, 1);

    NextStep(); // random_shuffle( v.begin(), v.end() );
    NarrateTodaysReplacement(ERemovedInCpp17::RandomShuffle);
    HideObjects({transform.m_call, transform.m_first, transform.m_last, transform.m_dest,
                 transform.m_functor});
    const int call = AddLabelBox("i3", 5, "random_shuffle");
    const int beginBox = AddLabelBox("i4", 5, "begin( )");
    const int endBox = AddLabelBox("i5", 5, "end( )");
    SeedRandomFromClock();
    CDataIterator<int> last = v.end(endBox);
    CDataIterator<int> first = v.begin(beginBox);
    anim_random_shuffle(std::move(first), std::move(last));

    NextStep(); // }
    HideObjects({call, beginBox, endBox});
}

void BuildStandardPredicate(CRecording&) {
    NextStep(); // vector<int> v1( 6, 0 );
    PushVectorPlacement("B2", 3, "v1");
    CDataVector<int> v1(6, CDataValue<int>(0));

    NextStep(); // transform( v1.begin(), v1.end(), v1.begin(), Populate<int>(1) );
    const CTransformBoxes boxes = PopulateWalk(v1, 1);

    NextStep(); // vector<int> v2 = v1;
    HideObjects({boxes.m_call, boxes.m_first, boxes.m_last, boxes.m_dest, boxes.m_functor});
    PushVectorPlacement("q2", 3, "v2");
    CDataVector<int> v2(v1);

    NextStep(); // for ( int i = 0; i < 4; ++i ) v2.at( i ) += 100;
    // The relabels share the step's first overlay: the four values change at once.
    for (int i = 0; i < 4; ++i)
        v2.at(std::size_t(i)) += CDataValue<int>(100);

    NextStep(); // typedef vector<int>::iterator VI;

    NextStep(); // pair< VI, VI > result = mismatch( v1.begin(), v1.end(), v2.begin(), less<int>()
                // );
    // The hidden boxes take their new labels first (the overlays only clear their places),
    // then all five appear together.
    RelabelBox(boxes.m_call, "mismatch");
    RelabelBox(boxes.m_first, "v1.begin( )");
    RelabelBox(boxes.m_last, "v1.end( )");
    RelabelBox(boxes.m_dest, "v2.begin( )");
    RelabelBox(boxes.m_functor, "less<int>( )");
    ShowObjects({boxes.m_call, boxes.m_first, boxes.m_last, boxes.m_dest, boxes.m_functor});
    CDataIterator<int> first2 = v2.begin(boxes.m_dest);
    CDataIterator<int> last1 = v1.end(boxes.m_last);
    CDataIterator<int> first1 = v1.begin(boxes.m_first);
    const CIterPair<int> result = anim_mismatch(std::move(first1), std::move(last1),
                                                std::move(first2), OnValues<std::less<int>>());
    // The arguments' arrows lay on top of the result's and took their pixels with them.
    RepaintArrows(result.first, result.second);

    NextStep(); // (empty line)
    HideObject(boxes.m_call);
    RelabelBox(boxes.m_first, "result.first");
    HideObject(boxes.m_last);
    RelabelBox(boxes.m_dest, "result.second");
    HideObject(boxes.m_functor);

    NextStep(); // }
    HideObjects({boxes.m_first, boxes.m_dest});
}

void BuildMultiplies(CRecording&) {
    NextStep(); // vector<int> v1( 3, 0 );
    PushVectorPlacement("B2", 3, "v1");
    CDataVector<int> v1(3, CDataValue<int>(0));

    NextStep(); // transform( v1.begin(), v1.end(), v1.begin(), Populate<int>(1) );
    const CTransformBoxes boxes = PopulateWalk(v1, 1);

    NextStep(); // vector<int> v2 = v1;
    HideObjects({boxes.m_call, boxes.m_first, boxes.m_last, boxes.m_dest, boxes.m_functor});
    PushVectorPlacement("q2", 3, "v2");
    CDataVector<int> v2(v1);

    NextStep(); // vector<int> v3;
    // The Populate box, hidden now, becomes "back_it" in the next step: the products fly
    // out of it.
    PushVectorPlacement("c8", 3, "v3", boxes.m_functor);
    CDataVector<int> v3;
    // Room for the three products, so that no refill empties the column on the way.
    v3.reserve(3);

    NextStep(); // back_insert_iterator< vector<int> > back_it( v3 );
    const int backIt = boxes.m_functor;
    RelabelBox(backIt, "back_it");
    ShowObject(backIt);

    NextStep(); // (empty line)

    NextStep(); // transform( v1.begin(), v1.end(), v2.begin(), back_it, multiplies<int>() );
    RelabelBox(boxes.m_first, "v1.begin( )");
    RelabelBox(boxes.m_last, "v1.end( )");
    RelabelBox(boxes.m_dest, "v2.begin( )");
    ShowObjects({boxes.m_call, boxes.m_first, boxes.m_last, boxes.m_dest, backIt});
    const int functor = AddLabelBox("i8", 5, "multiplies<int>( )");
    CDataIterator<int> first2 = v2.begin(boxes.m_dest);
    CDataIterator<int> last1 = v1.end(boxes.m_last);
    CDataIterator<int> first1 = v1.begin(boxes.m_first);
    anim_transform_to_back(std::move(first1), std::move(last1), std::move(first2),
                           back_inserter(v3), std::multiplies<int>());

    NextStep(); // (empty line)
    HideObjects({boxes.m_call, boxes.m_first, boxes.m_last, boxes.m_dest, backIt, functor});

    NextStep(); // }
}
