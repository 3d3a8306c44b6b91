#pragma once

class CRecording;

// Builders of the last four cases of the Algorithms chapter: three examples that fill an int
// vector, sort it and search it with the binary searches, printing what they find, and
// copy_if through a back inserter. Each lays out every step of its case under construction.

/// "sort, lower/upper_bound": 1 2 4 5 4 is sorted, lower and upper bound of 4 are 2 elements
/// apart, those of 3 (which is absent) 0 apart; iter_lower and iter_upper stay to the end.
void BuildSortLowerUpperBound(CRecording& recording);
/// "sort, equal_range": 1 2 3 4 5 4 is sorted and the equal range of 4 is 2 elements long.
void BuildSortEqualRange(CRecording& recording);
/// "sort, binary_search": 5 4 4 2 1 is sorted and searched for 1 to 5, one printed line each.
void BuildSortBinarySearch(CRecording& recording);
/// "copy_if": the pairs strictly inside (4, 5) .. (7, 8) are appended to a second vector.
/// Steps 0 to 17 (the templates of the example) have no pictures.
void BuildCopyIf(CRecording& recording);
