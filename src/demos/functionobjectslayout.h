#pragma once

#include "platform/cstring.h"
#include "visual/datavalue.h"
#include "visual/datavector.h"

#include <cstddef>
#include <vector>

// What the function-object and iterator-adaptor demonstrations share beyond the common
// vocabulary: relabelling a box in an overlay of its own, and the Populate walk that fills a
// vector with a counter.

/// Gives the box its new label, in a new overlay.
void RelabelBox(int box, const CString& label);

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
