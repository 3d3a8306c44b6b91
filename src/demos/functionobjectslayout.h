#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "platform/cstring.h"
#include "visual/datavalue.h"
#include "visual/datavector.h"

// The picture vocabulary the function-object and iterator-adaptor demonstrations share: named
// vector columns, black-labelled boxes beside them that serve as the label points of the
// iterator arrows, and the Populate walk that fills a vector with a counter.

/// The name colour of vector headers and named values.
constexpr COLORREF kNameBlue = 0x00FF0000;

/// Pushes the placement the next CDataVector takes: its header at `cell`, the column
/// `widthCells` wide, the name in blue; new elements fly in from `origin` (-1: from nowhere).
void PushVectorPlacement(const char* cell, int widthCells, const char* name, int origin = -1);
/// The placement of a named value: its circle `widthCells` wide at `cell`, reading
/// "name == value" in blue.
CPlacement NamedValuePlacement(const char* cell, int widthCells, const char* name);

/// A rectangle `widthCells` wide with a black label at `cell`, in a new overlay; returns its
/// index.
int AddBox(const char* cell, int widthCells, const CString& label);
/// Erases the boxes, one overlay each, in the order given.
void EraseBoxes(std::initializer_list<int> boxes);
/// Gives each box its new label, one overlay each.
void RelabelBox(int box, const CString& label);
/// Makes the boxes visible again, in the order given (in the step's last frame).
void ShowBoxes(std::initializer_list<int> boxes);

/// n undrawn values first, first + step, ... written by Populate into plain storage; nothing
/// is drawn.
std::vector<CDataValue<int>> PopulatedStorage(std::size_t n, int first, int step);

/// The boxes of "transform( v.begin(), v.end(), v.begin(), Populate<int>(n) )".
struct CTransformBoxes {
    int m_call = -1;
    int m_first = -1;
    int m_last = -1;
    int m_dest = -1;
    int m_functor = -1;
};
/// Lays out the five boxes of the call at i3 to i7 (5 cells wide) and runs the walk over the
/// whole of `v` from its first element: v becomes start, start + 1, ... The returned
/// iterator is removed at once, as the example discards it.
CTransformBoxes PopulateWalk(CDataVector<int>& v, int start);
