#pragma once

class CRecording;

// Builders of the Iterator Adaptors chapter: two examples that copy a vector through a back
// inserter into an empty one, whose new elements fly in from the "back_it" box, and one that
// walks a vector backwards with reverse iterators. Each lays out every step of its case
// under construction; none prints anything.

/// "back_insert_iterator": v1 = 10 .. 14 by Populate<int>(10), copied to the back of v2.
void BuildBackInsertIterator(CRecording& recording);
/// "back inserter 2nd example": five tree names pushed into a text vector one step each,
/// then copied to the back of v2.
void BuildBackInserterSecondExample(CRecording& recording);
/// "reverse_iterator": 1 .. 5 read backwards into a named value (5, 4, 3, 2, 1), rfirst moved
/// back to the end, then copied backwards into V2 (5 4 3 2 1).
void BuildReverseIterator(CRecording& recording);
