#pragma once

#include "content/stepevent.h"

#include <array>
#include <cmath>
#include <cstddef>

// One row per algorithm the tutorial animates: everything the layers above need to know of
// it as data, here because the lowest reader (the example parser) lives in this layer. The
// examples' program text and runner, the narration's sentences, the guarantees and the New
// Example dialog all read these rows; the only code an algorithm adds elsewhere is its
// animation (animate/) and the row that names it (kAnimations in animate/animation.h).

/// Every algorithm with a row, in the order the New Example dialog lists those it offers.
enum class EAlgorithm {
    Sort,
    LowerBound,
    UpperBound,
    EqualRange,
    BinarySearch,
    Find,
    Count,
    AdjacentFind,
    Reverse,
    Rotate,
    NextPermutation,
    RandomShuffle,
    Replace,
    Copy,
    ReverseCopy,
    MakeHeap,
    PushHeap,
    PopHeap,
    SortHeap,
    SearchN,
    Fill,
    Remove,
    Unique,
    IsSorted,
    IsSortedUntil,
    IsHeap,
    IsHeapUntil,
    MinElement,
    MaxElement,
    MinMaxElement,
    PrevPermutation,
    Move,
    UniqueCopy,
    RemoveCopy,
    ReplaceCopy,
    Partition,
    StablePartition,
    IsPartitioned,
    PartitionPoint,
    PartialSort,
    NthElement,
    CountIf,
    FindIfNot,
    AllOf,
    AnyOf,
    NoneOf,
    RemoveIf,
    ReplaceIf,
    RemoveCopyIf,
    ReplaceCopyIf,
    CopyIf,
    CopyN,
    CopyBackward,
    MoveBackward,
    FillN,
    RotateCopy,
    Generate,
    GenerateN,
    StableSort,
    FindIf,
    Mismatch,
    ForEach,
    Transform,
    CopyToBack,
    TransformToBack,
    CopyIfToBack,
    /// Not an algorithm: how many there are. A row missing from kAlgorithms fails to compile.
    AlgorithmCount,
};
inline constexpr std::size_t kAlgorithmCount = std::size_t(EAlgorithm::AlgorithmCount);

/// What an argument of an example's call stands for, which fixes the numbers it accepts.
enum class EArgumentKind {
    Value,    ///< a value like the elements: -999 to 999
    Position, ///< a position in the values (an iterator v.begin( ) + k): 0 to their count
    Seed,     ///< the seed of the random numbers, given to srand( ): 0 to 2147483647
    /// a named predicate ("is_even", "less_than(4)"), kept as its code (content/predicate.h)
    Predicate,
    /// how many elements from the first the call takes, in place of the range's end: 0 to
    /// their count
    Count,
    /// the generator counter(K), kept as its K (content/predicate.h)
    Generator,
};

/// One argument a user types: its kind and what a dialog labels its field ("new value").
struct CArgument {
    EArgumentKind m_kind = EArgumentKind::Value;
    const char* m_label = "";
};
inline constexpr int kMaxArguments = 2;

/// What the values must satisfy for the algorithm's result to be defined.
enum class EPrecondition { None, Sorted, Heap, HeapButLast, Partitioned };

/// Where the example's call writes: into v itself, or from v into a second vector v2 of
/// v's size, passed after the range as v2.begin( ), or as v2.end( ) to a call that writes
/// backwards.
enum class EOutput { InPlace, SecondVector, SecondVectorBackward };

/// True when the call writes into v2.
constexpr bool WritesSecondVector(EOutput output) {
    return output != EOutput::InPlace;
}

/// What the example's program keeps of the call's result, and so how it declares and
/// prints it.
enum class EResult {
    None,           ///< nothing; prints the values written (v, or v2)
    Position,       ///< an iterator p; prints "position k"
    Found,          ///< an iterator p; prints "found at position k" or "not found"
    Range,          ///< a pair r of iterators; prints "from a to b"
    Bool,           ///< bool found; prints true or false
    Count,          ///< int n; prints n
    BoolThenValues, ///< bool more; prints it, then the values
};

/// Whether a user's example may call it, or only the built-in cases.
enum class EOffered { BuiltInOnly, Example };

/// How a guarantee binds its counter: a ceiling, an exact number, or only a reference
/// figure for an O( ) that no count can break.
enum class EBound { AtMost, Exactly, Reference };

/// The standard's complexity clause of a call for N elements, on one counter.
struct CGuarantee {
    /// What the comparison counter counts for this call: comparisons, predicate calls or
    /// function calls.
    const char* m_callNoun = "comparison";
    EOperation m_counter = EOperation::Comparison;
    EBound m_bound = EBound::AtMost;
    /// The formula as the narration shows it ("log2(N) + 1").
    const char* m_formula = "";
    /// The formula's value for N elements.
    double (*m_limit)(int n) = nullptr;
    /// Where the library's real runs can exceed a literal reading of the clause, what the
    /// call summary says instead of calling the guarantee broken; null elsewhere.
    const char* m_exceeded = nullptr;
};

/// The fixed facts of one algorithm.
struct CAlgorithm {
    EAlgorithm m_id = EAlgorithm::Sort;
    /// The name in the library, the example language and the narration.
    const char* m_name = "";
    EOffered m_offered = EOffered::Example;
    /// What an example types in its parentheses, in order.
    int m_argumentCount = 0;
    std::array<CArgument, kMaxArguments> m_arguments{};
    EPrecondition m_precondition = EPrecondition::None;
    EOutput m_output = EOutput::InPlace;
    EResult m_result = EResult::None;
    CGuarantee m_guarantee;

    constexpr bool IsOffered() const { return m_offered == EOffered::Example; }
    constexpr const CArgument& Argument(int i) const { return m_arguments[std::size_t(i)]; }
};

namespace algorithm_detail {

/// log2 of N, taken as 0 for an empty range (a bound of a constant there).
inline double Log2(int n) {
    return n > 1 ? std::log2(double(n)) : 0.0;
}

using AK = EArgumentKind;
using P = EPrecondition;
using R = EResult;
using B = EBound;
constexpr EOperation kCompare = EOperation::Comparison;
constexpr EOperation kAssign = EOperation::Assignment;
constexpr EOperation kSwap = EOperation::Swap;
constexpr EOffered kBuiltIn = EOffered::BuiltInOnly;
constexpr EOffered kExample = EOffered::Example;

constexpr std::array<CArgument, kMaxArguments> kNone{};
constexpr std::array<CArgument, kMaxArguments> kValue{{{AK::Value, "value"}}};
constexpr std::array<CArgument, kMaxArguments> kPredicate{{{AK::Predicate, "predicate"}}};
constexpr std::array<CArgument, kMaxArguments> kCount{{{AK::Count, "count"}}};
constexpr std::array<CArgument, kMaxArguments> kPredicateAndValue{
    {{AK::Predicate, "predicate"}, {AK::Value, "new value"}}};

constexpr double N(int n) {
    return double(n);
}
constexpr double NMinus1(int n) {
    return n > 0 ? double(n - 1) : 0.0;
}
inline double HalfN(int n) {
    return std::floor(n / 2.0);
}

/// The permutations keep their N/2 swaps on average over all permutations, not every call.
constexpr const char* kPermutationExceeds =
    "more swaps than a literal reading of the standard allows; the library keeps N/2 only on "
    "average over all permutations";

/// libstdc++'s insertion sorts of 7 elements can take more than the clause's N log2(N) on a
/// short range.
constexpr const char* kStableSortExceeds =
    "more comparisons than a literal reading of N log2(N) allows: the library sorts runs of 7 "
    "elements by insertion first, which on a short range can ask more";

} // namespace algorithm_detail

// clang-format off
/// The table, one row per algorithm in the order of EAlgorithm.
inline constexpr std::array<CAlgorithm, kAlgorithmCount> kAlgorithms{[] {
    using namespace algorithm_detail;
    using E = EAlgorithm;
    using O = EOutput;
    return std::array<CAlgorithm, kAlgorithmCount>{{
        {E::Sort, "sort", kExample, 0, kNone, P::None, O::InPlace, R::None,
         {"comparison", kCompare, B::Reference, "O(N log N); N log2 N",
          [](int n) { return n * Log2(n); }}},
        {E::LowerBound, "lower_bound", kExample, 1, kValue, P::Sorted, O::InPlace, R::Position,
         {"comparison", kCompare, B::AtMost, "log2(N) + 1", [](int n) { return Log2(n) + 1; }}},
        {E::UpperBound, "upper_bound", kExample, 1, kValue, P::Sorted, O::InPlace, R::Position,
         {"comparison", kCompare, B::AtMost, "log2(N) + 1", [](int n) { return Log2(n) + 1; }}},
        {E::EqualRange, "equal_range", kExample, 1, kValue, P::Sorted, O::InPlace, R::Range,
         {"comparison", kCompare, B::AtMost, "2 log2(N) + 2",
          [](int n) { return 2 * Log2(n) + 2; }}},
        {E::BinarySearch, "binary_search", kExample, 1, kValue, P::Sorted, O::InPlace, R::Bool,
         {"comparison", kCompare, B::AtMost, "log2(N) + 2", [](int n) { return Log2(n) + 2; }}},
        {E::Find, "find", kExample, 1, kValue, P::None, O::InPlace, R::Found,
         {"comparison", kCompare, B::AtMost, "N", N}},
        {E::Count, "count", kExample, 1, kValue, P::None, O::InPlace, R::Count,
         {"comparison", kCompare, B::Exactly, "N", N}},
        {E::AdjacentFind, "adjacent_find", kExample, 0, kNone, P::None, O::InPlace, R::Found,
         {"predicate call", kCompare, B::AtMost, "N - 1", NMinus1}},
        {E::Reverse, "reverse", kExample, 0, kNone, P::None, O::InPlace, R::None,
         {"comparison", kSwap, B::Exactly, "N/2", [](int n) { return std::floor(n / 2.0); }}},
        {E::Rotate, "rotate", kExample, 1, {{{AK::Position, "middle position"}}}, P::None,
         O::InPlace, R::None, {"comparison", kAssign, B::AtMost, "N", N}},
        {E::NextPermutation, "next_permutation", kExample, 0, kNone, P::None, O::InPlace,
         R::BoolThenValues,
         {"comparison", kSwap, B::AtMost, "N/2", HalfN, kPermutationExceeds}},
        {E::RandomShuffle, "random_shuffle", kExample, 1, {{{AK::Seed, "seed"}}}, P::None,
         O::InPlace, R::None, {"comparison", kSwap, B::AtMost, "N - 1", NMinus1}},
        {E::Replace, "replace", kExample, 2, {{{AK::Value, "old value"}, {AK::Value, "new value"}}},
         P::None, O::InPlace, R::None, {"comparison", kCompare, B::Exactly, "N", N}},
        {E::Copy, "copy", kExample, 0, kNone, P::None, O::SecondVector, R::None,
         {"comparison", kAssign, B::Exactly, "N", N}},
        {E::ReverseCopy, "reverse_copy", kExample, 0, kNone, P::None, O::SecondVector, R::None,
         {"comparison", kAssign, B::Exactly, "N", N}},
        {E::MakeHeap, "make_heap", kExample, 0, kNone, P::None, O::InPlace, R::None,
         {"comparison", kCompare, B::AtMost, "3N", [](int n) { return 3.0 * n; }}},
        {E::PushHeap, "push_heap", kExample, 0, kNone, P::HeapButLast, O::InPlace, R::None,
         {"comparison", kCompare, B::AtMost, "log2(N)", [](int n) { return Log2(n); }}},
        {E::PopHeap, "pop_heap", kExample, 0, kNone, P::Heap, O::InPlace, R::None,
         {"comparison", kCompare, B::AtMost, "2 log2(N)", [](int n) { return 2 * Log2(n); }}},
        {E::SortHeap, "sort_heap", kExample, 0, kNone, P::Heap, O::InPlace, R::None,
         {"comparison", kCompare, B::AtMost, "2N log2(N)",
          [](int n) { return 2 * n * Log2(n); }}},
        {E::SearchN, "search_n", kExample, 2, {{{AK::Value, "count"}, {AK::Value, "value"}}},
         P::None, O::InPlace, R::Found, {"comparison", kCompare, B::AtMost, "N", N}},
        {E::Fill, "fill", kExample, 1, kValue, P::None, O::InPlace, R::None,
         {"comparison", kAssign, B::Exactly, "N", N}},
        {E::Remove, "remove", kExample, 1, kValue, P::None, O::InPlace, R::Position,
         {"comparison", kCompare, B::Exactly, "N", N}},
        {E::Unique, "unique", kExample, 0, kNone, P::None, O::InPlace, R::Position,
         {"comparison", kCompare, B::Exactly, "max(N - 1, 0)", NMinus1}},
        {E::IsSorted, "is_sorted", kExample, 0, kNone, P::None, O::InPlace, R::Bool,
         {"comparison", kCompare, B::Reference, "linear; N - 1", NMinus1}},
        {E::IsSortedUntil, "is_sorted_until", kExample, 0, kNone, P::None, O::InPlace,
         R::Position, {"comparison", kCompare, B::Reference, "linear; N - 1", NMinus1}},
        {E::IsHeap, "is_heap", kExample, 0, kNone, P::None, O::InPlace, R::Bool,
         {"comparison", kCompare, B::Reference, "linear; N - 1", NMinus1}},
        {E::IsHeapUntil, "is_heap_until", kExample, 0, kNone, P::None, O::InPlace, R::Position,
         {"comparison", kCompare, B::Reference, "linear; N - 1", NMinus1}},
        {E::MinElement, "min_element", kExample, 0, kNone, P::None, O::InPlace, R::Position,
         {"comparison", kCompare, B::Exactly, "max(N - 1, 0)", NMinus1}},
        {E::MaxElement, "max_element", kExample, 0, kNone, P::None, O::InPlace, R::Position,
         {"comparison", kCompare, B::Exactly, "max(N - 1, 0)", NMinus1}},
        {E::MinMaxElement, "minmax_element", kExample, 0, kNone, P::None, O::InPlace, R::Range,
         {"comparison", kCompare, B::AtMost, "max(floor(3/2 (N - 1)), 0)",
          [](int n) { return n > 1 ? std::floor(1.5 * (n - 1)) : 0.0; }}},
        {E::PrevPermutation, "prev_permutation", kExample, 0, kNone, P::None, O::InPlace,
         R::BoolThenValues, {"comparison", kSwap, B::AtMost, "N/2", HalfN, kPermutationExceeds}},
        {E::Move, "move", kExample, 0, kNone, P::None, O::SecondVector, R::None,
         {"comparison", kAssign, B::Exactly, "N", N}},
        {E::UniqueCopy, "unique_copy", kExample, 0, kNone, P::None, O::SecondVector, R::None,
         {"comparison", kCompare, B::Exactly, "max(N - 1, 0)", NMinus1}},
        {E::RemoveCopy, "remove_copy", kExample, 1, kValue, P::None, O::SecondVector, R::None,
         {"comparison", kCompare, B::Exactly, "N", N}},
        {E::ReplaceCopy, "replace_copy", kExample, 2,
         {{{AK::Value, "old value"}, {AK::Value, "new value"}}}, P::None, O::SecondVector,
         R::None, {"comparison", kCompare, B::Exactly, "N", N}},
        {E::Partition, "partition", kExample, 1, kPredicate, P::None, O::InPlace, R::Position,
         {"predicate call", kCompare, B::Exactly, "N", N}},
        {E::StablePartition, "stable_partition", kExample, 1, kPredicate, P::None, O::InPlace,
         R::Position, {"predicate call", kCompare, B::Exactly, "N", N}},
        {E::IsPartitioned, "is_partitioned", kExample, 1, kPredicate, P::None, O::InPlace,
         R::Bool, {"predicate call", kCompare, B::AtMost, "N", N}},
        {E::PartitionPoint, "partition_point", kExample, 1, kPredicate, P::Partitioned,
         O::InPlace, R::Position,
         {"predicate call", kCompare, B::AtMost, "log2(N) + 1", [](int n) { return Log2(n) + 1; }}},
        {E::PartialSort, "partial_sort", kExample, 1, {{{AK::Position, "middle position"}}},
         P::None, O::InPlace, R::None,
         {"comparison", kCompare, B::Reference, "O(N log M); N log2 N",
          [](int n) { return n * Log2(n); }}},
        {E::NthElement, "nth_element", kExample, 1, {{{AK::Position, "nth position"}}}, P::None,
         O::InPlace, R::None, {"comparison", kCompare, B::Reference, "O(N) on average; N", N}},
        {E::CountIf, "count_if", kExample, 1, kPredicate, P::None, O::InPlace, R::Count,
         {"predicate call", kCompare, B::Exactly, "N", N}},
        {E::FindIfNot, "find_if_not", kExample, 1, kPredicate, P::None, O::InPlace, R::Found,
         {"predicate call", kCompare, B::AtMost, "N", N}},
        {E::AllOf, "all_of", kExample, 1, kPredicate, P::None, O::InPlace, R::Bool,
         {"predicate call", kCompare, B::AtMost, "N", N}},
        {E::AnyOf, "any_of", kExample, 1, kPredicate, P::None, O::InPlace, R::Bool,
         {"predicate call", kCompare, B::AtMost, "N", N}},
        {E::NoneOf, "none_of", kExample, 1, kPredicate, P::None, O::InPlace, R::Bool,
         {"predicate call", kCompare, B::AtMost, "N", N}},
        {E::RemoveIf, "remove_if", kExample, 1, kPredicate, P::None, O::InPlace, R::Position,
         {"predicate call", kCompare, B::Exactly, "N", N}},
        {E::ReplaceIf, "replace_if", kExample, 2, kPredicateAndValue, P::None, O::InPlace,
         R::None, {"predicate call", kCompare, B::Exactly, "N", N}},
        {E::RemoveCopyIf, "remove_copy_if", kExample, 1, kPredicate, P::None, O::SecondVector,
         R::None, {"predicate call", kCompare, B::Exactly, "N", N}},
        {E::ReplaceCopyIf, "replace_copy_if", kExample, 2, kPredicateAndValue, P::None,
         O::SecondVector, R::None, {"predicate call", kCompare, B::Exactly, "N", N}},
        {E::CopyIf, "copy_if", kExample, 1, kPredicate, P::None, O::SecondVector, R::None,
         {"predicate call", kCompare, B::Exactly, "N", N}},
        {E::CopyN, "copy_n", kExample, 1, kCount, P::None, O::SecondVector, R::None,
         {"comparison", kAssign, B::Exactly, "N", N}},
        {E::CopyBackward, "copy_backward", kExample, 0, kNone, P::None,
         O::SecondVectorBackward, R::None, {"comparison", kAssign, B::Exactly, "N", N}},
        {E::MoveBackward, "move_backward", kExample, 0, kNone, P::None,
         O::SecondVectorBackward, R::None, {"comparison", kAssign, B::Exactly, "N", N}},
        {E::FillN, "fill_n", kExample, 2, {{{AK::Count, "count"}, {AK::Value, "value"}}}, P::None,
         O::InPlace, R::None, {"comparison", kAssign, B::Exactly, "N", N}},
        {E::RotateCopy, "rotate_copy", kExample, 1, {{{AK::Position, "middle position"}}},
         P::None, O::SecondVector, R::None, {"comparison", kAssign, B::Exactly, "N", N}},
        {E::Generate, "generate", kExample, 1, {{{AK::Generator, "generator"}}}, P::None,
         O::InPlace, R::None, {"function call", kCompare, B::Exactly, "N", N}},
        {E::GenerateN, "generate_n", kExample, 2,
         {{{AK::Count, "count"}, {AK::Generator, "generator"}}}, P::None, O::InPlace, R::None,
         {"function call", kCompare, B::Exactly, "N", N}},
        {E::StableSort, "stable_sort", kExample, 0, kNone, P::None, O::InPlace, R::None,
         {"comparison", kCompare, B::AtMost, "N log2(N)", [](int n) { return n * Log2(n); },
          kStableSortExceeds}},
        {E::FindIf, "find_if", kBuiltIn, 0, kNone, P::None, O::InPlace, R::Found,
         {"predicate call", kCompare, B::AtMost, "N", N}},
        {E::Mismatch, "mismatch", kBuiltIn, 0, kNone, P::None, O::InPlace, R::Range,
         {"predicate call", kCompare, B::AtMost, "N", N}},
        {E::ForEach, "for_each", kBuiltIn, 0, kNone, P::None, O::InPlace, R::None,
         {"function call", kCompare, B::Exactly, "N", N}},
        {E::Transform, "transform", kBuiltIn, 0, kNone, P::None, O::SecondVector, R::None,
         {"function call", kCompare, B::Exactly, "N", N}},
        {E::CopyToBack, "copy", kBuiltIn, 0, kNone, P::None, O::SecondVector, R::None,
         {"comparison", kAssign, B::Exactly, "N", N}},
        {E::TransformToBack, "transform", kBuiltIn, 0, kNone, P::None, O::SecondVector, R::None,
         {"function call", kCompare, B::Exactly, "N", N}},
        {E::CopyIfToBack, "copy_if", kBuiltIn, 0, kNone, P::None, O::SecondVector, R::None,
         {"predicate call", kCompare, B::Exactly, "N", N}},
    }};
}()};
// clang-format on

/// The row of an algorithm.
constexpr const CAlgorithm& Algorithm(EAlgorithm id) {
    return kAlgorithms[std::size_t(id)];
}

namespace algorithm_detail {

constexpr bool RowsInOrder() {
    for (std::size_t i = 0; i < kAlgorithms.size(); ++i)
        if (kAlgorithms[i].m_id != EAlgorithm(i) || *kAlgorithms[i].m_name == '\0')
            return false;
    return true;
}

constexpr bool ArgumentsFit() {
    for (const CAlgorithm& row : kAlgorithms)
        if (row.m_argumentCount < 0 || row.m_argumentCount > kMaxArguments)
            return false;
    return true;
}

} // namespace algorithm_detail

static_assert(algorithm_detail::RowsInOrder(),
              "kAlgorithms has one named row per EAlgorithm, in the enum's order");
static_assert(algorithm_detail::ArgumentsFit(), "an example takes at most kMaxArguments");
