#pragma once

#include "platform/cstring.h"
#include "visual/datavalue.h"

#include <vector>

class CRecording;

// Builders of the Algorithms chapter's walking searches and visits: adjacent_find, count,
// for_each, find and find_if. Each draws the example's vector, labels the call and its
// arguments with boxes, points the argument iterators at those boxes, runs the algorithm
// animation and then relabels or hides the boxes to show the result. Each lays out every
// step of its case under construction.

/// "adjacent_find": on 1 2 3 4 6 5, p ends on the 6 (position 4), the first element greater
/// than its successor.
void BuildAdjacentFind(CRecording& recording);
/// "count": "Sea" occurs twice among the eight words; the circle cnt == 2 shows it.
void BuildCount(CRecording& recording);
/// "for_each": print<int> writes 1, 4, 2, 8 a line each, then "4 objects printed.".
void BuildForEach(CRecording& recording);
/// "find": finds the pair ( 6, 1 ) at position 3 and prints "Result is: pair( 6, 1 )".
void BuildFind(CRecording& recording);
/// "find_if": finds 3, the first element greater than 0, and prints it.
void BuildFindIf(CRecording& recording);

// A piece the copying and rearranging cases of the chapter share with these.

/// The library vector of the texts "She", "Sells", "Sea", "Shells", "by", "the", "Sea",
/// "Shore", filled with push_back; none is drawn.
std::vector<CDataValue<CString>> WordList();
