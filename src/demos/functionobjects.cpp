#include "demos/functionobjects.h"

#include <functional>
#include <utility>
#include <vector>

#include "animate/exchangeanim.h"
#include "animate/linearwalkanim.h"
#include "animate/randomsource.h"
#include "demos/functionobjectslayout.h"
#include "scene/scenebuilder.h"
#include "visual/dataiterator.h"
#include "visual/datavalue.h"
#include "visual/datavector.h"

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

void BuildLessThan7() {
    NextStep();
    NextStep();
    std::vector<CDataValue<int>> storage = PopulatedStorage(5, 6, 1);
    SeedRandomFromClock();
    anim_random_shuffle(storage.data(), storage.data() + storage.size());
    PushVectorPlacement("B2", 3, "c");
    CDataVector<int> c(storage);

    NextStep();
    const int call = AddBox("I4", 5, "find_if");
    const int beginBox = AddBox("I5", 5, "begin( )");
    const int endBox = AddBox("I6", 5, "end( )");
    const int predicate = AddBox("I7", 5, "less_than_7");
    CDataIterator<int> last = c.end(endBox);
    CDataIterator<int> first = c.begin(beginBox);
    CDataIterator<int> p = anim_find_if(std::move(first), std::move(last), less_than_7);

    NextStep();
    // Relabelling into the step's only frame opens its first overlay.
    SetObjectText(beginBox, "p", kSameFrame);
    EraseBoxes({call, endBox, predicate});

    NextStep();
    EraseBoxes({beginBox});
}

void BuildSum() {
    NextStep();
    NextStep();
    PushVectorPlacement("B2", 3, "c");
    CDataVector<int> c(PopulatedStorage(4, 5, 5));

    NextStep();
    const int sBox = AddBox("L3", 5, "s");
    CDataValue<int> result(0);
    result.Draw(NamedValuePlacement("L4", 5, "result"));

    NextStep();
    const int call = AddBox("g3", 3, "for_each");
    const int beginBox = AddBox("g4", 3, "begin( )");
    const int endBox = AddBox("g5", 3, "end( )");
    const int functor = AddBox("g6", 3, "s");
    CDataIterator<int> last = c.end(endBox);
    CDataIterator<int> first = c.begin(beginBox);
    const Sum<int> s = anim_for_each(std::move(first), std::move(last), Sum<int>(0));
    result = CDataValue<int>(s.get_result());

    NextStep();
    EraseBoxes({call, beginBox, endBox, functor});

    NextStep();
    EraseBoxes({sBox});
}

void BuildPopulate() {
    NextStep();
    NextStep();

    NextStep();
    PushVectorPlacement("B2", 3, "v");
    CDataVector<int> v(6, CDataValue<int>(0));

    NextStep();
    const CTransformBoxes transform = PopulateWalk(v, 1);

    NextStep();
    EraseBoxes({transform.m_call, transform.m_first, transform.m_last, transform.m_dest,
                transform.m_functor});
    const int call = AddBox("i3", 5, "random_shuffle");
    const int beginBox = AddBox("i4", 5, "begin( )");
    const int endBox = AddBox("i5", 5, "end( )");
    SeedRandomFromClock();
    CDataIterator<int> last = v.end(endBox);
    CDataIterator<int> first = v.begin(beginBox);
    anim_random_shuffle(std::move(first), std::move(last));

    NextStep();
    EraseBoxes({call, beginBox, endBox});
}

void BuildStandardPredicate() {
    NextStep();
    PushVectorPlacement("B2", 3, "v1");
    CDataVector<int> v1(6, CDataValue<int>(0));

    NextStep();
    const CTransformBoxes boxes = PopulateWalk(v1, 1);

    NextStep();
    EraseBoxes({boxes.m_call, boxes.m_first, boxes.m_last, boxes.m_dest, boxes.m_functor});
    PushVectorPlacement("q2", 3, "v2");
    CDataVector<int> v2(v1);

    NextStep();
    // The relabels share the step's first overlay: the four values change at once.
    for (int i = 0; i < 4; ++i)
        v2.at(std::size_t(i)) += CDataValue<int>(100);

    NextStep();

    NextStep();
    // The hidden boxes take their new labels first (the overlays only clear their places),
    // then all five appear together.
    RelabelBox(boxes.m_call, "mismatch");
    RelabelBox(boxes.m_first, "v1.begin( )");
    RelabelBox(boxes.m_last, "v1.end( )");
    RelabelBox(boxes.m_dest, "v2.begin( )");
    RelabelBox(boxes.m_functor, "less<int>( )");
    ShowBoxes({boxes.m_call, boxes.m_first, boxes.m_last, boxes.m_dest, boxes.m_functor});
    CDataIterator<int> first2 = v2.begin(boxes.m_dest);
    CDataIterator<int> last1 = v1.end(boxes.m_last);
    CDataIterator<int> first1 = v1.begin(boxes.m_first);
    const CIterPair<int> result = anim_mismatch(std::move(first1), std::move(last1),
                                                std::move(first2), OnValues<std::less<int>>());
    // The arguments' arrows lay on top of the result's and took their pixels with them.
    RepaintObject(result.first.m_arrow);
    RepaintObject(result.second.m_arrow);

    NextStep();
    EraseBoxes({boxes.m_call});
    RelabelBox(boxes.m_first, "result.first");
    EraseBoxes({boxes.m_last});
    RelabelBox(boxes.m_dest, "result.second");
    EraseBoxes({boxes.m_functor});

    NextStep();
    EraseBoxes({boxes.m_first, boxes.m_dest});
}

void BuildMultiplies() {
    NextStep();
    PushVectorPlacement("B2", 3, "v1");
    CDataVector<int> v1(3, CDataValue<int>(0));

    NextStep();
    const CTransformBoxes boxes = PopulateWalk(v1, 1);

    NextStep();
    EraseBoxes({boxes.m_call, boxes.m_first, boxes.m_last, boxes.m_dest, boxes.m_functor});
    PushVectorPlacement("q2", 3, "v2");
    CDataVector<int> v2(v1);

    NextStep();
    // The Populate box, hidden now, becomes "back_it" in the next step: the products fly
    // out of it.
    PushVectorPlacement("c8", 3, "v3", boxes.m_functor);
    CDataVector<int> v3;
    // Room for the three products, so that no refill empties the column on the way.
    v3.reserve(3);

    NextStep();
    const int backIt = boxes.m_functor;
    RelabelBox(backIt, "back_it");
    ShowBoxes({backIt});

    NextStep();

    NextStep();
    RelabelBox(boxes.m_first, "v1.begin( )");
    RelabelBox(boxes.m_last, "v1.end( )");
    RelabelBox(boxes.m_dest, "v2.begin( )");
    ShowBoxes({boxes.m_call, boxes.m_first, boxes.m_last, boxes.m_dest, backIt});
    const int functor = AddBox("i8", 5, "multiplies<int>( )");
    CDataIterator<int> first2 = v2.begin(boxes.m_dest);
    CDataIterator<int> last1 = v1.end(boxes.m_last);
    CDataIterator<int> first1 = v1.begin(boxes.m_first);
    anim_transform_to_back(std::move(first1), std::move(last1), std::move(first2),
                           back_inserter(v3), std::multiplies<int>());

    NextStep();
    EraseBoxes({boxes.m_call, boxes.m_first, boxes.m_last, boxes.m_dest, backIt, functor});

    NextStep();
}
