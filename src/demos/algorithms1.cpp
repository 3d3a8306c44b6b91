#include "demos/algorithms1.h"

#include "animate/linearwalkanim.h"
#include "demos/vocabulary.h"
#include "model/placement.h"
#include "scene/scenebuilder.h"
#include "visual/astream.h"
#include "visual/dataiterator.h"
#include "visual/datavector.h"

#include <functional>
#include <iterator>
#include <utility>

namespace {

/// Where the examples that print put their output box.
const char* const kOutputCell = "s3";

using IntPair = std::pair<int, int>;

} // namespace

std::vector<CDataValue<CString>> WordList() {
    std::vector<CDataValue<CString>> words;
    for (const char* word : {"She", "Sells", "Sea", "Shells", "by", "the", "Sea", "Shore"})
        words.push_back(CDataValue<CString>(word));
    return words;
}

void BuildAdjacentFind(CRecording&) {
    // Step 0: v, filled from a plain array before it is drawn, so it appears at once.
    static constexpr int kValues[] = {1, 2, 3, 4, 6, 5};
    std::vector<CDataValue<int>> values(std::size(kValues));
    anim_copy_from_array(std::begin(kValues), std::end(kValues), values.data());
    PushVectorPlacement("B2", 3, "v");
    CDataVector<int> v(values);
    v.StandForReference();

    NextStep(); // vector<int>::iterator p = adjacent_find( v.begin(), v.end(), greater<int>() );
    const int callBox = AddLabelBox("I4", 5, "adjacent_find");
    const int beginBox = AddLabelBox("I5", 5, "begin( )");
    const int endBox = AddLabelBox("I6", 5, "end( )");
    const int predicateBox = AddLabelBox("I7", 5, "greater<int>()");
    // p exists undrawn before the call; assigning the result draws it and moves its arrow
    // onto the result's, which then goes with the temporary.
    CDataIterator<int> p;
    {
        // The call copies its arguments from the last to the first and takes both over.
        CDataIterator<int> last = v.end(endBox);
        CDataIterator<int> first = v.begin(beginBox);
        p = anim_adjacent_find(std::move(first), std::move(last), std::greater<CDataValue<int>>());
    }
    // The removal of the result's arrow, lying on p's, cleared p's pixels.
    RepaintArrows(p);

    NextStep(); // (empty line)
    HideObject(callBox);
    SetObjectText(beginBox, "p", kNewFrame);
    HideObjects({endBox, predicateBox});
    RepaintArrows(p);

    NextStep(); // }
    HideObjects({beginBox, p.m_arrow});
}

void BuildCount(CRecording&) {
    // Step 0: v with the eight words.
    std::vector<CDataValue<CString>> words = WordList();
    PushVectorPlacement("B2", 3, "v");
    CDataVector<CString> v(words);
    v.StandForReference();

    NextStep(); // int cnt = count( v.begin(), v.end(), "Sea" );
    const int boxes[] = {
        AddLabelBox("I4", 4, "count"),
        AddLabelBox("I5", 4, "begin( )"),
        AddLabelBox("I6", 4, "end( )"),
        AddLabelBox("I7", 4, "\"Sea\""),
    };
    const int beginBox = boxes[1];
    const int endBox = boxes[2];
    int found = 0;
    {
        CDataIterator<CString> last = v.end(endBox);
        CDataIterator<CString> first = v.begin(beginBox);
        found = anim_count(std::move(first), std::move(last), CString("Sea"));
    }
    CDataValue<int> cnt(found);
    cnt.Draw(NamedValuePlacement("I9", 4, "cnt"));

    NextStep(); // (empty line)
    HideObjects(boxes);

    NextStep(); // }
    HideObject(cnt.m_circle);
}

void BuildForEach(CRecording&) {
    // Step 0: the print template.
    NarrateTodaysReplacement(ERemovedInCpp17::UnaryFunction);
    NextStep(); // (empty line)
    NextStep(); // int main() {
    astream out(CellPlacement(kOutputCell));

    NextStep(); // vector< int > vect( 4 )
    PushVectorPlacement("b2", 2, "vect");
    CDataVector<int> vect(4);

    NextStep(); // vect[0] = 1; ... vect[3] = 8;
    static constexpr int kValues[] = {1, 4, 2, 8};
    for (std::size_t i = 0; i < std::size(kValues); ++i)
        vect[i] = CDataValue<int>(kValues[i]);

    NextStep(); // print<int> p = for_each( vect.begin(), vect.end(), print< int >( cout ) );
    const int callBox = AddLabelBox("i3", 6, "for_each");
    const int beginBox = AddLabelBox("i4", 6, " vect.begin( )");
    const int endBox = AddLabelBox("i5", 6, " vect.end( )");
    const int printBox = AddLabelBox("i6", 6, " print< int >( cout )");
    const print<int> printer(out);
    CDataIterator<int> last = vect.end(endBox);
    CDataIterator<int> first = vect.begin(beginBox);
    // The call takes both arrows over: first and last are left undrawn.
    const print<int> p = anim_for_each(std::move(first), std::move(last), printer);

    NextStep(); // cout << endl << p.count << " objects printed.";
    SetObjectText(printBox, "p", kNewFrame);
    HideObjects({callBox, beginBox, endBox});
    out << g_endl << p.count << " objects printed.";

    NextStep(); // }
    HideObject(printBox);
}

void BuildFind(CRecording&) {
    astream out(CellPlacement(kOutputCell));

    NextStep(); // vector< pair< int, int> > vect;
    PushVectorPlacement("b2", 4, "vect");
    CDataVector<IntPair> vect;

    // One push_back a step.
    static constexpr IntPair kPairs[] = {{10, 22}, {9, 5}, {8, 7}, {6, 1}, {7, 3}};
    for (const IntPair& pair : kPairs) {
        NextStep(); // vect.push_back( make_pair(10,22) ); ... ( make_pair(7,3) );
        vect.push_back(CDataValue<IntPair>(pair.first, pair.second));
    }

    NextStep(); // (empty line)
    NextStep(); // vector< pair< int, int > >::iterator result = find( vect.begin(), vect.end(), ...
                // );
    const int callBox = AddLabelBox("i3", 4, "find");
    const int beginBox = AddLabelBox("i4", 4, " vect.begin()");
    const int endBox = AddLabelBox("i5", 4, " vect.end()");
    const int valueBox = AddLabelBox("i6", 4, "( 6, 1 )");
    const CDataValue<IntPair> sought(6, 1);
    CDataIterator<IntPair> last = vect.end(endBox);
    CDataIterator<IntPair> first = vect.begin(beginBox);
    // The call takes both arrows over: first and last are left undrawn.
    const CDataIterator<IntPair> result =
        anim_find(std::move(first), std::move(last), sought.m_value);

    NextStep(); // cout << "Result is: pair( " << result->first << ", " << result->second << " )";
    HideObject(callBox);
    SetObjectText(beginBox, "result", kSameFrame);
    HideObjects({endBox, valueBox});
    // Dereferencing marks the element with result's arrow, along which its label travels.
    out << "Result is: pair" << *result;

    NextStep(); // }
    HideObject(beginBox);
}

void BuildFindIf(CRecording&) {
    astream out(CellPlacement(kOutputCell));

    NextStep(); // vector<int> vect;
    PushVectorPlacement("b2", 3, "vect");
    CDataVector<int> vect;

    NextStep(); // vect.push_back( -3 ); ... vect.push_back( -2 );
    for (int value : {-3, 0, 3, -2})
        vect.push_back(CDataValue<int>(value));

    NextStep(); // (empty line)
    NextStep(); // vector< int >::iterator result = find_if( ..., bind2nd( greater< int >(), 0 ) );
    NarrateTodaysReplacement(ERemovedInCpp17::Bind2nd);
    const int callBox = AddLabelBox("h3", 8, "find_if");
    const int beginBox = AddLabelBox("h4", 8, " vect.begin( )");
    const int endBox = AddLabelBox("h5", 8, " vect.end( )");
    const int binderBox = AddLabelBox("h6", 8, " bind2nd( greater< int >( ), 0 )");
    const CGreaterBinder<int> greaterThanZero = bind2nd_greater(CDataValue<int>(0));
    CDataIterator<int> last = vect.end(endBox);
    CDataIterator<int> first = vect.begin(beginBox);
    // The call takes both arrows over: first and last are left undrawn.
    const CDataIterator<int> result =
        anim_find_if(std::move(first), std::move(last), greaterThanZero);

    NextStep(); // cout << *result;
    HideObject(callBox);
    SetObjectText(beginBox, "result", kNewFrame);
    HideObjects({endBox, binderBox});
    out << *result;

    NextStep(); // }
    HideObject(beginBox);
}
