#include "demos/algorithms3.h"

#include "animate/binarysearchanim.h"
#include "animate/linearwalkanim.h"
#include "animate/sortanim.h"
#include "demos/vocabulary.h"
#include "model/placement.h"
#include "scene/scenebuilder.h"
#include "visual/astream.h"
#include "visual/dataiterator.h"
#include "visual/datavalue.h"
#include "visual/datavector.h"

#include <cstddef>
#include <utility>

namespace {

using Pair = std::pair<int, int>;

constexpr int kSortColumnWidth = 3;
constexpr int kPairColumnWidth = 4;
/// The label key that pops the last pushed placement (the default one when none is left).
constexpr int kLastPushed = -1;

constexpr int kLabelBoxWidth = 4;

/// A label box of these cases, four cells wide.
int LabelBox(const char* cell, const char* text) {
    return AddLabelBox(cell, kLabelBoxWidth, text);
}

/// Calls `algorithm` on vect.begin( ) and vect.end( ), whose arrows run to the two label
/// boxes. They are made as the library's argument temporaries are, the last argument first,
/// and the algorithm takes both over as its by-value parameters: no copy arrows are drawn
/// for them, unlike for named iterators.
template <class T, class Algorithm>
auto OnWholeVector(CDataVector<T>& vect, int beginBox, int endBox, Algorithm algorithm) {
    CDataIterator<T> last = vect.end(endBox);
    CDataIterator<T> first = vect.begin(beginBox);
    return algorithm(std::move(first), std::move(last));
}

void SortWholeVector(CDataVector<int>& vect, int beginBox, int endBox) {
    OnWholeVector(vect, beginBox, endBox, [](auto&& first, auto&& last) {
        anim_sort(std::forward<decltype(first)>(first), std::forward<decltype(last)>(last));
    });
}

} // namespace

void BuildSortLowerUpperBound(CRecording&) {
    NextStep(); // vector<int> vect;
    astream out(CellPlacement("s3"));
    PushVectorPlacement("b2", kSortColumnWidth, "vect");
    CDataVector<int> vect;

    NextStep(); // for ( int i = 1; i < 6; ++i ) vect.push_back( i );
    for (int i = 1; i < 6; ++i)
        vect.push_back(CDataValue<int>(i));

    NextStep(); // vect.push_back( 4 );
    vect.push_back(CDataValue<int>(4));

    NextStep(); // vect.erase( vect.begin() + 2 );
    // No placement is left to pop, so begin( ) and the iterator erase returns point at the
    // default label place. The temporaries go in the library's order: erase's parameter
    // inside the call, then the returned iterator, then begin( ).
    vect.erase(vect.begin(kLastPushed) + 2, kLastPushed);

    NextStep(); // sort( vect.begin( ), vect.end( ) );
    const int sortBox = LabelBox("i3", "sort");
    const int beginBox = LabelBox("i4", "vect.begin( )");
    const int endBox = LabelBox("i5", "vect.end( )");
    SortWholeVector(vect, beginBox, endBox);

    NextStep(); // (blank line)
    HideObjects({sortBox, beginBox, endBox});

    NextStep(); // iter_lower = lower_bound( vect.begin( ), vect.end( ), 4 );
    SetObjectText(sortBox, "lower_bound", kSameFrame);
    SetObjectText(beginBox, "vect.begin( )", kSameFrame);
    ShowObjects({sortBox, beginBox, endBox});
    const int valueBox = LabelBox("i6", "4");
    CDataIterator<int> iterLower =
        OnWholeVector(vect, beginBox, endBox, [](auto&& first, auto&& last) {
            return anim_lower_bound(std::forward<decltype(first)>(first),
                                    std::forward<decltype(last)>(last), 4);
        });

    NextStep(); // (blank line)
    SetObjectText(beginBox, "iter_lower", kSameFrame);
    HideObjects({sortBox, endBox, valueBox});
    RepaintArrows(iterLower);

    NextStep(); // iter_upper = upper_bound( vect.begin( ), vect.end( ), 4 );
    const int upperBox = LabelBox("i7", "upper_bound");
    const int begin2Box = LabelBox("i8", "vect.begin( )");
    const int end2Box = LabelBox("i9", "vect.end( )");
    const int value2Box = LabelBox("i10", "4");
    CDataIterator<int> iterUpper =
        OnWholeVector(vect, begin2Box, end2Box, [](auto&& first, auto&& last) {
            return anim_upper_bound(std::forward<decltype(first)>(first),
                                    std::forward<decltype(last)>(last), 4);
        });
    RepaintArrows(iterLower, iterUpper);

    NextStep(); // (blank line)
    SetObjectText(begin2Box, "iter_upper", kSameFrame);
    HideObjects({upperBox, end2Box, value2Box});
    RepaintArrows(iterLower, iterUpper);

    NextStep(); // cout << "Iterators are " << distance( iter_lower, iter_upper ) << ...
    out << "Iterators are " << anim_distance(iterLower, iterUpper) << " elements apart";
    RepaintArrows(iterLower, iterUpper);

    NextStep(); // iter_lower = lower_bound( vect.begin( ), vect.end( ), 3 );
    SetObjectText(beginBox, "vect.begin( )", kSameFrame);
    SetObjectText(valueBox, "3", kSameFrame);
    ShowObjects({sortBox, beginBox, endBox, valueBox});
    iterLower = OnWholeVector(vect, beginBox, endBox, [](auto&& first, auto&& last) {
        return anim_lower_bound(std::forward<decltype(first)>(first),
                                std::forward<decltype(last)>(last), 3);
    });
    RepaintArrows(iterLower, iterUpper);

    NextStep(); // (blank line)
    SetObjectText(beginBox, "iter_lower", kSameFrame);
    HideObjects({sortBox, endBox, valueBox});
    RepaintArrows(iterLower, iterUpper);

    NextStep(); // iter_upper = upper_bound( vect.begin( ), vect.end( ), 3 );
    SetObjectText(begin2Box, "vect.begin( )", kSameFrame);
    SetObjectText(value2Box, "3", kSameFrame);
    ShowObjects({upperBox, begin2Box, end2Box, value2Box});
    iterUpper = OnWholeVector(vect, begin2Box, end2Box, [](auto&& first, auto&& last) {
        return anim_upper_bound(std::forward<decltype(first)>(first),
                                std::forward<decltype(last)>(last), 3);
    });
    RepaintArrows(iterLower, iterUpper);

    NextStep(); // (blank line)
    SetObjectText(begin2Box, "iter_upper", kSameFrame);
    HideObjects({upperBox, end2Box, value2Box});
    RepaintArrows(iterLower, iterUpper);

    NextStep(); // cout << endl << "Iterators are " << distance( iter_lower, iter_upper ) ...
    out << g_endl << "Iterators are " << anim_distance(iterLower, iterUpper) << " elements apart";
    RepaintArrows(iterLower, iterUpper);

    NextStep(); // }
    HideObjects({beginBox, begin2Box});
    // Returning destroys iterUpper, iterLower, vect and out, in that order, in this step.
}

void BuildSortEqualRange(CRecording&) {
    NextStep(); // vector<int> vect( 6 );
    astream out(CellPlacement("s3"));
    PushVectorPlacement("b2", kSortColumnWidth, "vect");
    CDataVector<int> vect(6);

    NextStep(); // for ( int i = 0; i < 6; ++i ) vect[ i ] = i;
    // Element i receives i + 1, not the i of the listing: with 1 2 3 4 5 4 the sort has an
    // element to move, where 0 1 2 3 4 4 would already be in order.
    for (int i = 0; i < 6; ++i)
        vect[std::size_t(i)] = CDataValue<int>(i + 1);

    NextStep(); // vect[ 5 ] = 4;
    vect[5] = CDataValue<int>(4);

    NextStep(); // sort( vect.begin(), vect.end() );
    const int sortBox = LabelBox("i3", "sort");
    const int beginBox = LabelBox("i4", "vect.begin( )");
    const int endBox = LabelBox("i5", "vect.end( )");
    SortWholeVector(vect, beginBox, endBox);

    NextStep(); // (blank line)
    HideObjects({sortBox, beginBox, endBox});

    NextStep(); // pair< VI, VI > result = equal_range( vect.begin(), vect.end(), 4 );
    SetObjectText(sortBox, "equal_range", kSameFrame);
    ShowObjects({sortBox, beginBox, endBox});
    const int valueBox = LabelBox("i6", "4");
    CIterPair<int> result = OnWholeVector(vect, beginBox, endBox, [](auto&& first, auto&& last) {
        return anim_equal_range(std::forward<decltype(first)>(first),
                                std::forward<decltype(last)>(last), 4);
    });

    NextStep(); // (blank line)
    HideObjects({sortBox, endBox, valueBox});
    SetObjectText(beginBox, "result", kSameFrame);
    RepaintArrows(result.first, result.second);

    NextStep(); // cout << "Iterators are " << distance( result.first, result.second ) ...
    out << "Iterators are " << anim_distance(result.first, result.second) << " elements apart";
    RepaintArrows(result.first, result.second);

    NextStep(); // }
    HideObject(beginBox);
    // Returning destroys result (second's arrow, then first's), vect and out in this step.
}

void BuildSortBinarySearch(CRecording&) {
    NextStep(); // vector<int> vect( 5 );
    astream out(CellPlacement("s3"));
    PushVectorPlacement("b2", kSortColumnWidth, "vect");
    CDataVector<int> vect(5);

    NextStep(); // for ( int i = 0; i < 5; ++i ) vect[ i ] = 5 - i;
    for (int i = 0; i < 5; ++i)
        vect[std::size_t(i)] = CDataValue<int>(5 - i);

    NextStep(); // vect[ 2 ] = 4;
    vect[2] = CDataValue<int>(4);

    NextStep(); // sort( vect.begin(), vect.end() );
    const int sortBox = LabelBox("i3", "sort");
    const int beginBox = LabelBox("i4", "vect.begin( )");
    const int endBox = LabelBox("i5", "vect.end( )");
    SortWholeVector(vect, beginBox, endBox);

    NextStep(); // (blank line)
    HideObjects({sortBox, beginBox, endBox});

    NextStep(); // for ( i = 1; i < 6; ++i ) cout << i << ( binary_search( ... ) ? ... ) << endl;
    SetObjectText(sortBox, "binary_search", kSameFrame);
    ShowObjects({sortBox, beginBox, endBox});
    for (int i = 1; i < 6; ++i) {
        const bool present = OnWholeVector(vect, beginBox, endBox, [i](auto&& first, auto&& last) {
            return anim_binary_search(std::forward<decltype(first)>(first),
                                      std::forward<decltype(last)>(last), i);
        });
        out << i << (present ? " present" : " not present") << g_endl;
    }

    NextStep(); // }
    HideObjects({sortBox, beginBox, endBox});
    // Returning destroys vect and out in this step.
}

void BuildCopyIf(CRecording&) {
    // The comment, copy_if and in_range (steps 0 to 17) are shown without pictures.
    constexpr int kInRangeStep = 8;
    constexpr int kStepsBeforeMain = 18;
    for (int step = 1; step <= kStepsBeforeMain; ++step) {
        NextStep(); // the lines up to int main() {, then vector< pair < int, int > > vect;
        if (step == kInRangeStep) // template< class T > struct in_range : unary_function<...>
            NarrateTodaysReplacement(ERemovedInCpp17::UnaryFunction);
    }
    PushVectorPlacement("b2", kPairColumnWidth, "vect");
    CDataVector<Pair> vect;

    const Pair appended[] = {{5, 2}, {5, 4}, {5, 6}, {6, 7}, {6, 9}, {6, 9}, {7, 1}};
    for (const auto& [first, second] : appended) {
        NextStep(); // vect.push_back( make_pair( first, second ) );
        vect.push_back(CDataValue<Pair>(first, second));
    }

    NextStep(); // vector< pair < int, int > > vect2;
    PushVectorPlacement("r2", kPairColumnWidth, "vect2");
    CDataVector<Pair> vect2;

    NextStep(); // back_insert_iterator< vector< pair < int, int > > > back_it( vect2 );
    const int backBox = LabelBox("i6", "back_it");
    CBackInserter<Pair> backIt(vect2);

    NextStep(); // copy_if( vect.begin(), vect.end(), back_it, in_range< ... >( ... ) );
    const int copyIfBox = LabelBox("i3", "copy_if");
    const int beginBox = LabelBox("i4", "vect.begin( )");
    const int endBox = LabelBox("i5", "vect.end( )");
    const int rangeBox = LabelBox("i7", "in_range");
    {
        // Arguments are made from the last to the first: the bounds (7, 8), then (4, 5), the
        // predicate, and only then the iterators. The bounds are never drawn.
        const CDataValue<Pair> to(7, 8);
        const CDataValue<Pair> from(4, 5);
        const in_range<Pair> inRange(from, to);
        OnWholeVector(vect, beginBox, endBox, [&](auto&& first, auto&& last) {
            anim_copy_if_to_back(std::forward<decltype(first)>(first),
                                 std::forward<decltype(last)>(last), backIt, inRange);
        });
    }

    NextStep(); // }
    HideObjects({copyIfBox, beginBox, endBox, backBox, rangeBox});
    // Returning destroys vect2, then vect, in this step.
}
