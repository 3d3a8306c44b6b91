#include "animate/guarantee.h"

#include "scene/narration.h"

#include <array>
#include <cmath>

namespace {

/// log2 of N, taken as 0 for an empty range (a bound of a constant there).
double Log2(int n) {
    return n > 1 ? std::log2(double(n)) : 0.0;
}

constexpr EOperation kCompare = EOperation::Comparison;
constexpr EOperation kAssign = EOperation::Assignment;
constexpr EOperation kSwap = EOperation::Swap;

// One line per call, in the order of EAlgorithm.
const std::array<CGuarantee, kAlgorithmCount> kGuarantees{{
    {"find", "comparison", kCompare, EBound::AtMost, "N", [](int n) { return double(n); }},
    {"find_if", "predicate call", kCompare, EBound::AtMost, "N", [](int n) { return double(n); }},
    {"adjacent_find", "predicate call", kCompare, EBound::AtMost, "N - 1",
     [](int n) { return n > 0 ? double(n - 1) : 0.0; }},
    {"count", "comparison", kCompare, EBound::Exactly, "N", [](int n) { return double(n); }},
    {"mismatch", "predicate call", kCompare, EBound::AtMost, "N", [](int n) { return double(n); }},
    {"for_each", "function call", kCompare, EBound::Exactly, "N", [](int n) { return double(n); }},
    {"replace", "comparison", kCompare, EBound::Exactly, "N", [](int n) { return double(n); }},
    {"copy", "comparison", kAssign, EBound::Exactly, "N", [](int n) { return double(n); }},
    {"reverse_copy", "comparison", kAssign, EBound::Exactly, "N", [](int n) { return double(n); }},
    {"transform", "function call", kCompare, EBound::Exactly, "N", [](int n) { return double(n); }},
    {"copy", "comparison", kAssign, EBound::Exactly, "N", [](int n) { return double(n); }},
    {"transform", "function call", kCompare, EBound::Exactly, "N", [](int n) { return double(n); }},
    {"copy_if", "predicate call", kCompare, EBound::Exactly, "N", [](int n) { return double(n); }},
    {"lower_bound", "comparison", kCompare, EBound::AtMost, "log2(N) + 1",
     [](int n) { return Log2(n) + 1; }},
    {"upper_bound", "comparison", kCompare, EBound::AtMost, "log2(N) + 1",
     [](int n) { return Log2(n) + 1; }},
    {"equal_range", "comparison", kCompare, EBound::AtMost, "2 log2(N) + 2",
     [](int n) { return 2 * Log2(n) + 2; }},
    {"binary_search", "comparison", kCompare, EBound::AtMost, "log2(N) + 2",
     [](int n) { return Log2(n) + 2; }},
    {"sort", "comparison", kCompare, EBound::Reference, "O(N log N); N log2 N",
     [](int n) { return n * Log2(n); }},
    {"reverse", "comparison", kSwap, EBound::Exactly, "N/2",
     [](int n) { return std::floor(n / 2.0); }},
    {"rotate", "comparison", kAssign, EBound::AtMost, "N", [](int n) { return double(n); }},
    {"make_heap", "comparison", kCompare, EBound::AtMost, "3N", [](int n) { return 3.0 * n; }},
    {"pop_heap", "comparison", kCompare, EBound::AtMost, "2 log2(N)",
     [](int n) { return 2 * Log2(n); }},
    {"sort_heap", "comparison", kCompare, EBound::AtMost, "2N log2(N)",
     [](int n) { return 2 * n * Log2(n); }},
    {"random_shuffle", "comparison", kSwap, EBound::AtMost, "N - 1",
     [](int n) { return n > 0 ? double(n - 1) : 0.0; }},
    {"next_permutation", "comparison", kSwap, EBound::AtMost, "N/2 + 1",
     [](int n) { return std::floor(n / 2.0) + 1; }},
}};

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

} // namespace

const CGuarantee& GuaranteeOf(EAlgorithm algorithm) {
    return kGuarantees[std::size_t(algorithm)];
}

bool KeepsGuarantee(EAlgorithm algorithm, int n, const COperationCounts& counts) {
    const CGuarantee& guarantee = GuaranteeOf(algorithm);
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

CString CallSummary(EAlgorithm algorithm, int n, const COperationCounts& counts) {
    const CGuarantee& guarantee = GuaranteeOf(algorithm);
    CString text = CString(guarantee.m_name) + " on " + CountedNoun(n, "element", "elements") +
                   ": " + CountsText(algorithm, counts);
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
    if (!KeepsGuarantee(algorithm, n, counts))
        text += ": guarantee broken";
    return text;
}
