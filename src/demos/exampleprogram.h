#pragma once

#include "content/casestep.h"
#include "content/examplespec.h"

#include <string>
#include <vector>

// The example program of a user's example, as the code list shows it: a short int main()
// that fills v with the values, checks the precondition where the algorithm has one, makes
// the call and prints its result, all read from the algorithm's row. Its steps are the
// groups of lines the storyboard of the example shows one at a time, in this order:
//   the declaration of v (after the definition of the named predicate, where the call takes
//   one) and of v2 with the second list (where the call reads two ranges); v2 (where the
//   call writes into one) or v3 (where it writes from two ranges); the precondition check (only
//   where there is one); the call; the printing; the closing brace.

/// The steps of the example program, one group of lines each.
std::vector<CCaseStep> ExampleProgram(const CExampleSpec& spec);
/// What the program prints when the precondition is not met (before the call).
CString PreconditionMessage(EPrecondition precondition);
/// The iterator arguments of the call as the program writes them, in order: "v.begin()",
/// "v.begin() + 2", "v.end()", "v2.begin()". `spaced` writes "v.begin( )" as the call's boxes
/// on the canvas show it.
std::vector<std::string> IteratorArguments(const CExampleSpec& spec, bool spaced);
