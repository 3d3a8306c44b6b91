#pragma once

class CRecording;

// The first three cases of the container chapter, each running its example over the
// instrumented vector, values and iterators.

/// "Container types" (case 1): sums a seven-element container, printing each partial sum.
void BuildContainerTypes(CRecording& recording);
/// "Container iterators" (case 2): searches a shuffled container backwards for 3. The
/// order comes from the random source, seeded from the clock.
void BuildContainerIterators(CRecording& recording);
/// "Element access" (case 3): writes a vector by subscript, front, back and at.
void BuildElementAccess(CRecording& recording);
