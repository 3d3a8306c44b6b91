#pragma once

// The first three cases of the container chapter, each running its example over the
// instrumented vector, values and iterators.

/// "Container types" (case 1): sums a seven-element container, printing each partial sum.
void BuildContainerTypes();
/// "Container iterators" (case 2): searches a shuffled container backwards for 3. The
/// order comes from the random source, seeded from the clock.
void BuildContainerIterators();
/// "Element access" (case 3): writes a vector by subscript, front, back and at.
void BuildElementAccess();
