#pragma once

#include "content/casestep.h"
#include "content/examplespec.h"

#include <vector>

// The example program of a user's example, as the code list shows it: a short int main()
// that fills v with the values, checks the precondition where the algorithm has one, makes
// the call and prints its result. Its steps are the groups of lines the storyboard of the
// example shows one at a time, in this order:
//   the declaration of v; v2 (copy and reverse_copy only); the precondition check (only
//   where there is one); the call; the printing; the closing brace.

/// True for the algorithms that write into a second vector v2.
bool WritesToSecondVector(EExampleAlgorithm algorithm);
/// The steps of the example program, one group of lines each.
std::vector<CCaseStep> ExampleProgram(const CExampleSpec& spec);
/// What the program prints when the precondition is not met (before the call).
CString PreconditionMessage(EPrecondition precondition);
