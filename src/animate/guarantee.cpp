/*
 * Checks the operation counts of an algorithm call against the complexity clause of its row, and
 * builds the sentence that ends the call. GuaranteeOf chooses the clause. For rotate under GNU
 * libstdc++ it uses a clause that counts swaps. KeepsGuarantee works out the clause's limit for
 * one or two range sizes and tests the counter the clause names. CallSummary joins the call's
 * name, its non-zero counts and the clause text, and says so when the counts break the clause.
 */
#include "animate/guarantee.h"

#include "scene/narration.h"

#include <cmath>

namespace {

// Holds both forms of a counter's word so that CountedNoun can choose one by the count.
struct CCounterNoun {
    CString singular;
    CString plural;
};

/// What a counter counts, for one call: the first counter counts comparisons, predicate
/// calls or function calls.
CCounterNoun Noun(EAlgorithm algorithm, EOperation op) {
    switch (op) {
    case EOperation::Comparison: {
        // The comparison counter's word is the Classic clause's m_callNoun, for every library. Its
        // plural is that word with "s" appended.
        const CString call = GuaranteeOf(algorithm).m_callNoun;
        return {call, call + "s"};
    }
    case EOperation::Assignment:
        return {"assignment", "assignments"};
    case EOperation::Copy:
        return {"copy", "copies"};
    case EOperation::Swap:
        return {"swap", "swaps"};
    case EOperation::IteratorMove:
        return {"iterator move", "iterator moves"};
    }
    // Reached only for a value outside the listed operations, and gives empty words.
    return {};
}

/// A tolerance for formulas with a fractional value: 3 keeps "at most 3.00".
constexpr double kSlack = 1e-9;

/// libstdc++'s rotate exchanges blocks: the standard's "at most N swaps" is what it keeps.
const CGuarantee kLibraryRotate{"comparison", EOperation::Swap, EBound::AtMost, "N",
                                [](int n) { return double(n); }};

} // namespace

const CGuarantee& GuaranteeOf(EAlgorithm algorithm, ELibrary library) {
    // Under GNU, rotate is measured by kLibraryRotate, whose limit is N swaps, so N = 5 allows 5
    // swaps. Every other case uses the algorithm's own row.
    if (library == ELibrary::Gnu && algorithm == EAlgorithm::Rotate)
        return kLibraryRotate;
    return Algorithm(algorithm).m_guarantee;
}

namespace {

// With a limit of log2(6) + 1 ≈ 3.58, 3 comparisons keep an AtMost bound and 4 do not. Exactly
// needs the count within kSlack of the limit. A Reference figure is never failed.
bool Keeps(const CGuarantee& guarantee, double limit, const COperationCounts& counts) {
    const double count = counts[guarantee.m_counter];
    switch (guarantee.m_bound) {
    case EBound::AtMost:
        return count <= limit + kSlack;
    case EBound::Exactly:
        return std::abs(count - limit) < kSlack;
    case EBound::Reference:
        return true;
    }
    return true;
}

/// The call's name as the narration says it: under GNU libstdc++ with the library's name.
CString CallName(EAlgorithm algorithm, ELibrary library) {
    CString name = Algorithm(algorithm).m_name;
    // Classic calls keep the bare name. Any other library adds its title in parentheses.
    if (library != ELibrary::Classic)
        name += CString(" (") + LibraryName(library).m_title + ")";
    return name;
}

/// The sentence's counts and the clause with its value; `kept` says whether the counts keep it.
CString Summary(EAlgorithm algorithm, CString text, double limit, bool kept,
                const COperationCounts& counts, ELibrary library) {
    const CGuarantee& guarantee = GuaranteeOf(algorithm, library);
    text += ": " + CountsText(algorithm, counts);
    // The limit is printed with the counter's plural word, whatever its value.
    const CString value = NarratedNumber(limit) + " " + Noun(algorithm, guarantee.m_counter).plural;
    switch (guarantee.m_bound) {
    case EBound::AtMost:
        text += CString(" (guarantee: at most ") + guarantee.m_formula + " = " + value + ")";
        break;
    case EBound::Exactly:
        text += CString(" (guarantee: exactly ") + guarantee.m_formula + " = " + value + ")";
        break;
    case EBound::Reference:
        text += CString(" (") + guarantee.m_formula + " = " + value +
                ", shown as a reference, not a bound)";
        break;
    }
    // A kept clause ends the sentence as it is. Otherwise the clause's own m_exceeded wording is
    // appended, or "guarantee broken" when it has none.
    if (kept)
        return text;
    // Said plainly rather than hidden: the real library does this.
    text +=
        guarantee.m_exceeded ? CString(": ") + guarantee.m_exceeded : CString(": guarantee broken");
    return text;
}

} // namespace

bool KeepsGuarantee(EAlgorithm algorithm, int n, const COperationCounts& counts, ELibrary library) {
    const CGuarantee& guarantee = GuaranteeOf(algorithm, library);
    // Uses the same library choice as the summary, so the verdict matches the clause that is
    // printed.
    return Keeps(guarantee, guarantee.m_limit(n), counts);
}

bool KeepsGuarantee(EAlgorithm algorithm, int n1, int n2, const COperationCounts& counts,
                    ELibrary library) {
    const CGuarantee& guarantee = GuaranteeOf(algorithm, library);
    return Keeps(guarantee, guarantee.m_limit2(n1, n2), counts);
}

CString CountsText(EAlgorithm algorithm, const COperationCounts& counts) {
    CString text;
    // Goes through the counters in EOperation order and skips the zero ones. For example, 3
    // comparisons and 2 swaps give "3 comparisons, 2 swaps".
    for (int k = 0; k < kOperationKinds; ++k) {
        const int count = counts[EOperation(k)];
        if (count == 0)
            continue;
        if (!text.IsEmpty())
            text += ", ";
        text += CountedNoun(count, Noun(algorithm, EOperation(k)).singular,
                            Noun(algorithm, EOperation(k)).plural);
    }
    // When every counter is zero, the text is "no operations" rather than empty.
    return text.IsEmpty() ? CString("no operations") : text;
}

CString CallSummary(EAlgorithm algorithm, int n, const COperationCounts& counts, ELibrary library) {
    // The limit is worked out from m_limit(n) here. The two-range overload uses m_limit2(n1, n2)
    // in its place.
    return Summary(algorithm,
                   CallName(algorithm, library) + " on " + CountedNoun(n, "element", "elements"),
                   GuaranteeOf(algorithm, library).m_limit(n),
                   KeepsGuarantee(algorithm, n, counts, library), counts, library);
}

CString CallSummary(EAlgorithm algorithm, int n1, int n2, const COperationCounts& counts,
                    ELibrary library) {
    return Summary(algorithm,
                   CallName(algorithm, library) + CString::Formatted(" on %d and ", n1) +
                       CountedNoun(n2, "element", "elements"),
                   GuaranteeOf(algorithm, library).m_limit2(n1, n2),
                   KeepsGuarantee(algorithm, n1, n2, counts, library), counts, library);
}
