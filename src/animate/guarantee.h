#pragma once

#include "content/algorithm.h"
#include "content/library.h"
#include "content/stepevent.h"
#include "platform/cstring.h"

/// The complexity clause of an algorithm's row, counted as `library` performs it: where
/// libstdc++ does with other operations what the Classic library does (rotate swaps where it
/// assigns), the clause counts those, as the standard words it.
const CGuarantee& GuaranteeOf(EAlgorithm algorithm, ELibrary library = ELibrary::Classic);
/// True when the counts keep the guarantee for N (a reference figure is always kept).
bool KeepsGuarantee(EAlgorithm algorithm, int n, const COperationCounts& counts,
                    ELibrary library = ELibrary::Classic);
/// The same for a call on two ranges of n1 and n2 elements.
bool KeepsGuarantee(EAlgorithm algorithm, int n1, int n2, const COperationCounts& counts,
                    ELibrary library = ELibrary::Classic);
/// The counts of a call, the non-zero ones in counter order ("3 comparisons, 2 swaps"), or
/// "no operations".
CString CountsText(EAlgorithm algorithm, const COperationCounts& counts);
/// The sentence that ends a call: "lower_bound on 6 elements: 3 comparisons (guarantee: at
/// most log2(N) + 1 = 3.58)"; a broken guarantee is said so, and a count beyond a literal
/// reading that the library's clause allows is said as the row words it. Under GNU libstdc++
/// the call names it: "sort (GNU libstdc++) on 6 elements: ...".
CString CallSummary(EAlgorithm algorithm, int n, const COperationCounts& counts,
                    ELibrary library = ELibrary::Classic);
/// The same for a call on two ranges of n1 and n2 elements ("merge on 3 and 4 elements: ...").
CString CallSummary(EAlgorithm algorithm, int n1, int n2, const COperationCounts& counts,
                    ELibrary library = ELibrary::Classic);
