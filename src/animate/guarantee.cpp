#include "animate/guarantee.h"

#include "scene/narration.h"

#include <cmath>

namespace {

struct CCounterNoun {
    CString singular;
    CString plural;
};

/// What a counter counts, for one call: the first counter counts comparisons, predicate
/// calls or function calls.
CCounterNoun Noun(EAlgorithm algorithm, EOperation op) {
    switch (op) {
    case EOperation::Comparison: {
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
    return {};
}

/// A tolerance for formulas with a fractional value: 3 keeps "at most 3.00".
constexpr double kSlack = 1e-9;

/// libstdc++'s rotate exchanges blocks: the standard's "at most N swaps" is what it keeps.
const CGuarantee kLibraryRotate{"comparison", EOperation::Swap, EBound::AtMost, "N",
                                [](int n) { return double(n); }};

} // namespace

const CGuarantee& GuaranteeOf(EAlgorithm algorithm, ELibrary library) {
    if (library == ELibrary::Gnu && algorithm == EAlgorithm::Rotate)
        return kLibraryRotate;
    return Algorithm(algorithm).m_guarantee;
}

bool KeepsGuarantee(EAlgorithm algorithm, int n, const COperationCounts& counts, ELibrary library) {
    const CGuarantee& guarantee = GuaranteeOf(algorithm, library);
    const double count = counts[guarantee.m_counter];
    const double limit = guarantee.m_limit(n);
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

CString CountsText(EAlgorithm algorithm, const COperationCounts& counts) {
    CString text;
    for (int k = 0; k < kOperationKinds; ++k) {
        const int count = counts[EOperation(k)];
        if (count == 0)
            continue;
        if (!text.IsEmpty())
            text += ", ";
        text += CountedNoun(count, Noun(algorithm, EOperation(k)).singular,
                            Noun(algorithm, EOperation(k)).plural);
    }
    return text.IsEmpty() ? CString("no operations") : text;
}

CString CallSummary(EAlgorithm algorithm, int n, const COperationCounts& counts, ELibrary library) {
    const CGuarantee& guarantee = GuaranteeOf(algorithm, library);
    CString text = Algorithm(algorithm).m_name;
    if (library != ELibrary::Classic)
        text += CString(" (") + LibraryName(library).m_title + ")";
    text += " on " + CountedNoun(n, "element", "elements") + ": " + CountsText(algorithm, counts);
    const CString value =
        NarratedNumber(guarantee.m_limit(n)) + " " + Noun(algorithm, guarantee.m_counter).plural;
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
    if (KeepsGuarantee(algorithm, n, counts, library))
        return text;
    // Said plainly rather than hidden: the real library does this.
    text +=
        guarantee.m_exceeded ? CString(": ") + guarantee.m_exceeded : CString(": guarantee broken");
    return text;
}
