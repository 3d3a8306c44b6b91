#include "demos/containers2.h"

#include "animate/linearwalkanim.h"
#include "animate/randomsource.h"
#include "animate/sortanim.h"
#include "content/recording.h"
#include "demos/vocabulary.h"
#include "scene/scenebuilder.h"
#include "visual/dataiterator.h"
#include "visual/datavalue.h"
#include "visual/datavector.h"

#include <memory>
#include <utility>

namespace {

constexpr const char* kQ5 = "\"Naturally, vector provides the full set of constructors, a "
                            "destructor, and copy operations.\"";
constexpr const char* kQ6 =
    "\"A vector provides fast access to its elements by position, and a set of constructors "
    "to make one: empty, of n elements with a default value, of n copies of a given value, or "
    "as a copy of another vector. A vector made with new lives on until it is deleted, "
    "whichever scope created it.\"";
constexpr const char* kQ7 = "\"The size of a vector can change: assignment and assign() replace "
                            "all its elements, and resize() adds or erases elements at the end. "
                            "Assignment makes a vector as long as the source.\"";
constexpr const char* kQ8 = "\"The functions push_back( ) and pop_back( ) let a vector be used "
                            "as a stack: elements are added and taken at the end.\"";

constexpr const char* kC1 = "Notice how size of v1 adjusts to the size of v3";
constexpr const char* kC2 = "resize( n ) function ensures that size( ) henceforth returns n.";
constexpr const char* kC3 = "If resize( n ) must lengthen the controlled sequence, it appends "
                            "elements with default values.";
constexpr const char* kC4 = "resize( n, x ) function ensures that size() henceforth returns n. "
                            "If resize( ) must lengthen the controlled sequence, it appends "
                            "elements with value x.";

constexpr int kIntColumnCells = 3;
constexpr int kFruitColumnCells = 5;
constexpr int kCallBoxCells = 4;

/// The boxes of one find call: the call's name, its two range arguments and the value sought.
struct CFindBoxes {
    int call = -1;
    int begin = -1;
    int end = -1;
    int value = -1;
};

/// find( v.begin(), v.end(), text ) with its arguments drawn against the boxes: the end
/// iterator is made before the begin iterator, and both are handed over as the call's
/// parameters. Returns the iterator the search found.
CDataIterator<CString> FindWithBoxes(CDataVector<CString>& v, const CFindBoxes& boxes,
                                     const CString& text) {
    CDataIterator<CString> last = v.end(boxes.end);
    CDataIterator<CString> first = v.begin(boxes.begin);
    return anim_find(std::move(first), std::move(last), text);
}

} // namespace

void BuildVectorConstructors(CRecording&) {
    const int box = AddQuotation("b10", 25, 5, kQ5);

    NextStep(); // vector<int> v1;
    PushVectorPlacement("B2", kIntColumnCells, "v1");
    CDataVector<int> v1;

    NextStep(); // vector<int> v2( 5 );
    SetObjectText(box, kQ6, kNewFrame);
    PushVectorPlacement("i2", kIntColumnCells, "v2");
    CDataVector<int> v2(5);

    NextStep(); // vector<int>* pv = new vector<int>( v2 );
    HideObject(box);
    PushVectorPlacement("m3", kIntColumnCells, "*pv");
    auto pv = std::make_unique<CDataVector<int>>(v2);

    NextStep(); // delete pv;
    pv.reset();

    NextStep(); // vector v3( 3, rand()%100 );
    PushVectorPlacement("p2", kIntColumnCells, "v3");
    SeedRandomFromClock();
    // Under GNU libstdc++ the learner's rand( ) is glibc's.
    const int r = RandomSource().Next(RecordingLibrary()) % 100;
    CDataVector<int> v3(3, CDataValue<int>(r));

    NextStep(); // v1 = v3;
    SetObjectText(box, kC1, kNewFrame);
    ShowObject(box);
    v1 = v3;

    NextStep(); // v1.assign( 4, 77 );
    SetObjectText(box, kQ7, kNewFrame);
    v1.assign(4, CDataValue<int>(77));
    v1.Redraw();

    NextStep(); // v2.assign( v1.begin(), v1.end() );
    {
        // No placement is left in the case's list, so both arrows run to the default one.
        CDataIterator<int> last = v1.end(-1);
        CDataIterator<int> first = v1.begin(-1);
        v2.assign(std::move(first), std::move(last));
    }

    NextStep(); // v2.resize( 2 );
    SetObjectText(box, kC2, kNewFrame);
    v2.resize(2);
    v2.Redraw();

    NextStep(); // v2.resize( 3 );
    SetObjectText(box, kC3, kNewFrame);
    v2.resize(3);
    v2.Redraw();

    NextStep(); // v2.resize( 5, 18 );
    SetObjectText(box, kC4, kNewFrame);
    v2.resize(5, CDataValue<int>(18));
    v2.Redraw();

    NextStep(); // }
    HideObject(box);
    // v3, v2 and v1 go now, in that order.
}

void BuildStackOperations(CRecording&) {
    const int box = AddQuotation("o5", 9, 5, kQ8);

    NextStep(); // vector<char> v1;
    PushVectorPlacement("B2", kIntColumnCells, "v1");
    CDataVector<char> v1;

    // The char vector's push_back and pop_back are the bare library calls: the example
    // redraws after each, as the table of steps shows.
    for (char ch : {'a', 'b', 'c'}) {
        NextStep(); // v1.push_back( 'a' ) ... ( 'c' )
        v1.push_back(CDataValue<char>(ch));
        v1.Redraw();
    }

    NextStep(); // for ( char c = 'd'; c < 'g'; ++c ) v1.push_back( c );
    for (char ch = 'd'; ch < 'g'; ++ch) {
        v1.push_back(CDataValue<char>(ch));
        v1.Redraw();
    }

    NextStep(); // v1.pop_back();
    v1.pop_back();
    v1.Redraw();

    NextStep(); // while( v1.size() != 0 ) v1.pop_back();
    while (v1.size() != 0) {
        v1.pop_back();
        v1.Redraw();
    }

    NextStep(); // }
    HideObject(box);
}

void BuildListOperations(CRecording&) {
    // The opening step has no picture of its own.
    NextStep(); // vector< string > fruit( 2, "apple" );
    PushVectorPlacement("B2", kFruitColumnCells, "fruit");
    CDataVector<CString> fruit(2, CDataValue<CString>("apple"));

    for (const char* name :
         {"pear", "watermelon", "lemon", "orange", "Grapefruit", "peach", "lime"}) {
        NextStep(); // fruit.push_back( name );
        fruit.push_back(CDataValue<CString>(name));
    }

    NextStep(); // vector< string > fruit2 = fruit;
    PushVectorPlacement("Q2", kFruitColumnCells, "fruit2");
    CDataVector<CString> fruit2(fruit);

    NextStep(); // sort( fruit2.begin(), fruit2.end() );
    CFindBoxes first;
    first.call = AddLabelBox("I4", kCallBoxCells, "sort");
    first.begin = AddLabelBox("I5", kCallBoxCells, "begin( )");
    first.end = AddLabelBox("I6", kCallBoxCells, "end( )");
    {
        CDataIterator<CString> last = fruit2.end(first.end);
        CDataIterator<CString> begin = fruit2.begin(first.begin);
        anim_sort(std::move(begin), std::move(last));
    }

    NextStep(); // (the sort's boxes go)
    HideObjects({first.call, first.begin, first.end});

    NextStep(); // p1 = find( fruit2.begin(), fruit2.end(), "peach" );
    // The sort's boxes are used again for the first find.
    SetObjectText(first.call, "find", kSameFrame);
    ShowObjects({first.call, first.begin, first.end});
    first.value = AddLabelBox("I7", kCallBoxCells, "\"peach\"");
    CDataIterator<CString> p1;
    p1 = FindWithBoxes(fruit2, first, "peach");
    RepaintArrows(p1);

    NextStep(); // (the begin box becomes p1's label)
    HideObject(first.call);
    SetObjectText(first.begin, "p1", kSameFrame);
    HideObjects({first.end, first.value});
    RepaintArrows(p1);
    const int boxP1 = first.begin;

    NextStep(); // p2 = find( fruit2.begin(), fruit2.end(), "watermelon" );
    CFindBoxes second;
    second.call = AddLabelBox("I7", kCallBoxCells, "find");
    second.begin = AddLabelBox("I8", kCallBoxCells, "begin( )");
    second.end = AddLabelBox("I9", kCallBoxCells, "end( )");
    second.value = AddLabelBox("I10", kCallBoxCells, "\"watermelon\"");
    CDataIterator<CString> p2;
    p2 = FindWithBoxes(fruit2, second, "watermelon");
    RepaintArrows(p2);

    NextStep(); // (the second begin box becomes p2's label)
    HideObject(second.call);
    SetObjectText(second.begin, "p2", kSameFrame);
    HideObjects({second.end, second.value});
    RepaintArrows(p1, p2);
    const int boxP2 = second.begin;

    NextStep(); // fruit2.erase( p1, p2 );
    fruit2.erase(p1, p2, boxP1);
    RepaintArrows(p1, p2);

    NextStep(); // p2 = find( fruit2.begin(), fruit2.end(), "watermelon" );
    SetObjectText(boxP2, "begin( )", kSameFrame);
    SetObjectText(second.value, "\"watermelon\"", kSameFrame);
    ShowObjects({second.call, second.end, second.value});
    p2 = FindWithBoxes(fruit2, second, "watermelon");
    RepaintArrows(p1, p2);

    NextStep(); // (the box is p2's label again)
    HideObject(second.call);
    SetObjectText(boxP2, "p2", kSameFrame);
    HideObjects({second.end, second.value});
    RepaintArrows(p1, p2);

    // Before an erase through p2 or a reassignment, every element takes the arrow of the
    // iterator at work as both marks, so that values shifted later travel along that arrow
    // and not along one left over from an earlier call.
    NextStep(); // fruit2.erase( p2 );
    fruit2.SetMarks(p2.m_arrow);
    fruit2.erase(p2, boxP2);
    RepaintArrows(p1, p2);

    NextStep(); // p1 = fruit2.begin();
    fruit2.SetMarks(p1.m_arrow);
    p1 = fruit2.begin(boxP1);
    RepaintArrows(p1, p2);

    NextStep(); // fruit2.erase( p1 );
    fruit2.SetMarks(p1.m_arrow);
    fruit2.erase(p1, boxP1);
    RepaintArrows(p1, p2);

    NextStep(); // (a pause)
    RepaintArrows(p1, p2);

    NextStep(); // p1 = fruit2.begin() + 1;
    fruit2.SetMarks(p1.m_arrow);
    p1 = fruit2.begin(boxP1) + 1;
    RepaintArrows(p1, p2);

    NextStep(); // fruit2.insert( p1, "cherry" );
    fruit2.insert(p1, CDataValue<CString>("cherry"), boxP1);
    RepaintArrows(p1, p2);

    NextStep(); // p2 = fruit2.end() - 2;
    fruit2.SetMarks(p2.m_arrow);
    p2 = fruit2.end(boxP2) - 2;
    RepaintArrows(p1, p2);

    NextStep(); // fruit2.insert( p2, "cranberry" );
    fruit2.insert(p2, CDataValue<CString>("cranberry"), boxP2);
    RepaintArrows(p1, p2);

    NextStep(); // }
    HideObjects({boxP1, boxP2});
    // p2, p1, fruit2 and fruit go now, in that order.
}
