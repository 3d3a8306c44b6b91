#pragma once

class CRecording;

// Builders of the Function Objects chapter: five examples that hand a predicate, an
// accumulating or counting function object, or one of the library's function objects to an
// algorithm walking an int vector. Each lays out every step of its case under construction;
// none prints anything.

/// "less_than_7": 6 to 10 in a time-seeded random order; find_if stops on the 6.
void BuildLessThan7(CRecording& recording);
/// "Sum": for_each with Sum<int> over 5 10 15 20; the result reads 0, then 50 from step 4.
void BuildSum(CRecording& recording);
/// "Populate": transform with Populate<int>(1) fills 1 to 6, random_shuffle (time-seeded)
/// scrambles them with five exchanges.
void BuildPopulate(CRecording& recording);
/// "Standard Predicate": v2 = v1 = 1 .. 6, the first four of v2 raised by 100, then mismatch
/// with less<int> stops at the fifth elements.
void BuildStandardPredicate(CRecording& recording);
/// "multiplies": transform of 1 2 3 and 1 2 3 with multiplies<int> through a back inserter;
/// v3 receives 1 4 9, each flying in from the "back_it" box.
void BuildMultiplies(CRecording& recording);
