#pragma once

class CRecording;

// The last three cases of the container chapter.

/// "Vector constructors" (case 4): constructs, copies, deletes, assigns and resizes int
/// vectors. v3's value comes from the random source, seeded from the clock.
void BuildVectorConstructors(CRecording& recording);
/// "Stack operations" (case 5): a char vector grown by push_back and emptied by pop_back,
/// with the refills of its storage visible.
void BuildStackOperations(CRecording& recording);
/// "List operations" (case 6): a vector of fruit names copied, sorted, searched, erased from
/// and inserted into, with the iterators p1 and p2 as labelled arrows.
void BuildListOperations(CRecording& recording);
