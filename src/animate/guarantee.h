#pragma once

#include "content/stepevent.h"
#include "platform/cstring.h"

/// The library calls whose operations are counted and measured.
enum class EAlgorithm {
    Find,
    FindIf,
    AdjacentFind,
    Count,
    Mismatch,
    ForEach,
    Replace,
    Copy,
    ReverseCopy,
    Transform,
    CopyToBack,
    TransformToBack,
    CopyIfToBack,
    LowerBound,
    UpperBound,
    EqualRange,
    BinarySearch,
    Sort,
    Reverse,
    Rotate,
    MakeHeap,
    PopHeap,
    SortHeap,
    RandomShuffle,
    NextPermutation,
};
inline constexpr int kAlgorithmCount = int(EAlgorithm::NextPermutation) + 1;

/// How a guarantee binds its counter: a ceiling, an exact number, or only a reference
/// figure for an O( ) that no count can break.
enum class EBound { AtMost, Exactly, Reference };

/// The standard's complexity guarantee of a library call for N elements, on one counter.
struct CGuarantee {
    const char* m_name;
    /// What the comparison counter counts for this call: comparisons, predicate calls or
    /// function calls.
    const char* m_callNoun;
    EOperation m_counter;
    EBound m_bound;
    /// The formula as the narration shows it ("log2(N) + 1").
    const char* m_formula;
    /// The formula's value for N elements.
    double (*m_limit)(int n);
};

const CGuarantee& GuaranteeOf(EAlgorithm algorithm);
/// True when the counts keep the guarantee for N (a reference figure is always kept).
bool KeepsGuarantee(EAlgorithm algorithm, int n, const COperationCounts& counts);
/// The counts of a call, the non-zero ones in counter order ("3 comparisons, 2 swaps"), or
/// "no operations".
CString CountsText(EAlgorithm algorithm, const COperationCounts& counts);
/// The sentence that ends a call: "lower_bound on 6 elements: 3 comparisons (guarantee: at
/// most log2(N) + 1 = 3.58)"; a broken guarantee is said so.
CString CallSummary(EAlgorithm algorithm, int n, const COperationCounts& counts);
