/*
 * Each COracleRow pairs a call of the standard algorithm over vectors of CLogged with the
 * RunAnimation instantiation for the same EAlgorithm, and the one parameterized test runs both on
 * every input OracleInputs makes for that row. It compares the two logs as text lines, then the
 * values left in the first vector, the second vector and the result text. A row made by
 * KnownDifferent skips the log comparison, still compares the outcome unless m_sameOutcome is
 * false, and must show at least one differing log. Six row lists feed six named instantiations of
 * the suite.
 */
#include "animate/oracle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

// Every algorithm an example calls, run by the library and by its animation on the same
// inputs: the two logs of element operations must be equal, operation by operation, and so
// must the values left behind and the result.

namespace {

using lumo_test::At;
using lumo_test::CLogged;
using lumo_test::COracleInput;
using lumo_test::COracleRun;
using lumo_test::Lines;
using E = EAlgorithm;
using CVec = std::vector<CLogged>;

/// The library's run of one algorithm on v (and v2 where it writes one), with the input's
/// arguments; returns the result as RunAnimation writes it.
using CLibraryCall = std::function<std::string(CVec& v, CVec& v2, const std::vector<int>& args)>;

// One parameter of the suite: m_id picks the row of the algorithm table that both OracleInputs and
// RunAnimation read, m_library is the library side and m_animation the animation side.
struct COracleRow {
    EAlgorithm m_id = E::Sort;
    CLibraryCall m_library;
    COracleRun (*m_animation)(const COracleInput&) = nullptr;
    /// Why the animation is known to differ from the library (the Classic choice follows an
    /// older library); empty where the logs must be equal.
    const char* m_knownDifference = "";
    /// Whether a known difference leaves the values and result as the library's.
    bool m_sameOutcome = true;
};

// Lets gtest print a parameter by the algorithm's name rather than by its bytes.
void PrintTo(const COracleRow& row, std::ostream* out) {
    *out << Algorithm(row.m_id).m_name;
}

// Gives the same "true" or "false" text RunAnimation writes for a Bool or BoolThenValues result.
std::string Bool(bool value) {
    return value ? "true" : "false";
}

// A row whose logs, values and result must all be equal, since the two trailing fields keep their
// defaults.
template <EAlgorithm A> COracleRow Row(CLibraryCall library) {
    return {A, std::move(library), &lumo_test::RunAnimation<A>};
}
// With sameOutcome false, the values and result are not compared either; only the log difference
// is expected.
template <EAlgorithm A>
COracleRow KnownDifferent(CLibraryCall library, const char* why, bool sameOutcome = true) {
    return {A, std::move(library), &lumo_test::RunAnimation<A>, why, sameOutcome};
}

// The library's random_shuffle is deprecated, and still what a learner's program calls.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
void LibraryRandomShuffle(CVec& v, unsigned seed) {
    // The seed is the input's Seed argument, the same one RunAnimation hands to RandomSource, so
    // both runs start from one number even where their generators differ.
    std::srand(seed);
    std::random_shuffle(v.begin(), v.end());
}
#pragma GCC diagnostic pop

std::vector<COracleRow> ClassicRows() {
    return {
        KnownDifferent<E::Sort>(
            [](CVec& v, CVec&, auto&) {
                // The log is not compared here, but the sorted values still are, as sameOutcome
                // stays true.
                std::sort(v.begin(), v.end());
                return std::string();
            },
            "insertion by rotates"),
        Row<E::LowerBound>([](CVec& v, CVec&, auto& a) {
            // lower_bound asks element < value, so this goes through the CLogged-then-int operator
            // and logs the element first.
            return At(std::lower_bound(v.begin(), v.end(), a[0]), v.begin());
        }),
        Row<E::UpperBound>([](CVec& v, CVec&, auto& a) {
            // upper_bound asks value < element, so the int-then-CLogged operator logs the value
            // first.
            return At(std::upper_bound(v.begin(), v.end(), a[0]), v.begin());
        }),
        Row<E::EqualRange>([](CVec& v, CVec&, auto& a) {
            // Written as "at i at j", the same shape RunAnimation gives a Range result.
            const auto r = std::equal_range(v.begin(), v.end(), a[0]);
            return At(r.first, v.begin()) + " " + At(r.second, v.begin());
        }),
        Row<E::BinarySearch>([](CVec& v, CVec&, auto& a) {
            return Bool(std::binary_search(v.begin(), v.end(), a[0]));
        }),
        Row<E::Find>([](CVec& v, CVec&, auto& a) {
            return At(std::find(v.begin(), v.end(), a[0]), v.begin());
        }),
        Row<E::Count>([](CVec& v, CVec&, auto& a) {
            // A count is written in decimal, as RunAnimation writes a Count result.
            return std::to_string(std::count(v.begin(), v.end(), a[0]));
        }),
        Row<E::AdjacentFind>([](CVec& v, CVec&, auto&) {
            return At(std::adjacent_find(v.begin(), v.end()), v.begin());
        }),
        KnownDifferent<E::Reverse>(
            [](CVec& v, CVec&, auto&) {
                std::reverse(v.begin(), v.end());
                return std::string();
            },
            "the middle element exchanged with itself"),
        KnownDifferent<E::Rotate>(
            [](CVec& v, CVec&, auto& a) {
                // a[0] is the Position argument, drawn from 0 to size, so begin() + a[0] stays
                // within the range; with 5 values and a[0] = 5, mid equals end.
                std::rotate(v.begin(), v.begin() + a[0], v.end());
                return std::string();
            },
            "rotate by gcd cycles"),
        KnownDifferent<E::NextPermutation>(
            [](CVec& v, CVec&, auto&) { return Bool(std::next_permutation(v.begin(), v.end())); },
            "its closing reverse exchanges the middle element with itself"),
        KnownDifferent<E::RandomShuffle>(
            [](CVec& v, CVec&, auto& a) {
                // Passes the Seed argument as the C rand seed.
                LibraryRandomShuffle(v, unsigned(a[0]));
                return std::string();
            },
            "another rand( ) than glibc's", false),
        Row<E::Replace>([](CVec& v, CVec&, auto& a) {
            // The two CLogged temporaries are made inside the log's lifetime, so their make and
            // destroy entries are part of what the animation must match.
            std::replace(v.begin(), v.end(), CLogged(a[0]), CLogged(a[1]));
            return std::string();
        }),
        Row<E::Copy>([](CVec& v, CVec& v2, auto&) {
            std::copy(v.begin(), v.end(), v2.begin());
            return std::string();
        }),
        Row<E::ReverseCopy>([](CVec& v, CVec& v2, auto&) {
            std::reverse_copy(v.begin(), v.end(), v2.begin());
            return std::string();
        }),
        Row<E::MakeHeap>([](CVec& v, CVec&, auto&) {
            std::make_heap(v.begin(), v.end());
            return std::string();
        }),
        Row<E::PushHeap>([](CVec& v, CVec&, auto&) {
            // The input comes shaped by the row's precondition, so all but the last value already
            // form a heap and the range is never empty.
            std::push_heap(v.begin(), v.end());
            return std::string();
        }),
        Row<E::PopHeap>([](CVec& v, CVec&, auto&) {
            std::pop_heap(v.begin(), v.end());
            return std::string();
        }),
        Row<E::SortHeap>([](CVec& v, CVec&, auto&) {
            std::sort_heap(v.begin(), v.end());
            return std::string();
        }),
    };
}

/// The algorithms added beside the original ones: each performs what the library does.
std::vector<COracleRow> AddedRows() {
    // Accepts any argument and gives the empty result text, which is what RunAnimation leaves when
    // a row's result is not read.
    const auto none = [](auto&&) { return std::string(); };
    return {
        Row<E::SearchN>([](CVec& v, CVec&, auto& a) {
            // a[0] is the count and a[1] the value, in the row's argument order.
            return At(std::search_n(v.begin(), v.end(), a[0], a[1]), v.begin());
        }),
        Row<E::Fill>([none](CVec& v, CVec&, auto& a) {
            // The fill value is a logged temporary, so each write shows as an assign from it.
            std::fill(v.begin(), v.end(), CLogged(a[0]));
            return none(v);
        }),
        Row<E::Remove>([](CVec& v, CVec&, auto& a) {
            // remove asks element == value with the int on the right.
            return At(std::remove(v.begin(), v.end(), a[0]), v.begin());
        }),
        Row<E::Unique>(
            [](CVec& v, CVec&, auto&) { return At(std::unique(v.begin(), v.end()), v.begin()); }),
        Row<E::IsSorted>(
            [](CVec& v, CVec&, auto&) { return Bool(std::is_sorted(v.begin(), v.end())); }),
        Row<E::IsSortedUntil>([](CVec& v, CVec&, auto&) {
            return At(std::is_sorted_until(v.begin(), v.end()), v.begin());
        }),
        Row<E::IsHeap>(
            [](CVec& v, CVec&, auto&) { return Bool(std::is_heap(v.begin(), v.end())); }),
        Row<E::IsHeapUntil>([](CVec& v, CVec&, auto&) {
            return At(std::is_heap_until(v.begin(), v.end()), v.begin());
        }),
        Row<E::MinElement>([](CVec& v, CVec&, auto&) {
            return At(std::min_element(v.begin(), v.end()), v.begin());
        }),
        Row<E::MaxElement>([](CVec& v, CVec&, auto&) {
            return At(std::max_element(v.begin(), v.end()), v.begin());
        }),
        Row<E::MinMaxElement>([](CVec& v, CVec&, auto&) {
            // minmax_element returns a pair, written "at i at j" like a range.
            const auto r = std::minmax_element(v.begin(), v.end());
            return At(r.first, v.begin()) + " " + At(r.second, v.begin());
        }),
        Row<E::PrevPermutation>(
            [](CVec& v, CVec&, auto&) { return Bool(std::prev_permutation(v.begin(), v.end())); }),
        Row<E::Move>([none](CVec& v, CVec& v2, auto&) {
            // The three-iterator algorithm, not the cast: CLogged logs move assignment as
            // "assign", the same words as a copy assignment.
            std::move(v.begin(), v.end(), v2.begin());
            return none(v);
        }),
        Row<E::UniqueCopy>([none](CVec& v, CVec& v2, auto&) {
            std::unique_copy(v.begin(), v.end(), v2.begin());
            return none(v);
        }),
        Row<E::RemoveCopy>([none](CVec& v, CVec& v2, auto& a) {
            std::remove_copy(v.begin(), v.end(), v2.begin(), a[0]);
            return none(v);
        }),
        Row<E::ReplaceCopy>([none](CVec& v, CVec& v2, auto& a) {
            std::replace_copy(v.begin(), v.end(), v2.begin(), CLogged(a[0]), CLogged(a[1]));
            return none(v);
        }),
    };
}

/// The example's predicate of a code, asked of a logging value without a copy of it.
auto Pred(int code) {
    // The code is the int PredicateCode made in OracleInputs.
    CPredicate predicate;
    PredicateOfCode(code, predicate);
    // The predicate reads m_value directly, so asking it adds nothing to the log; only the element
    // operations the algorithm performs are recorded.
    return [predicate](const CLogged& x) { return predicate(x.m_value); };
}

/// The algorithms that split a range by a predicate.
std::vector<COracleRow> PartitionRows() {
    return {
        Row<E::Partition>([](CVec& v, CVec&, auto& a) {
            return At(std::partition(v.begin(), v.end(), Pred(a[0])), v.begin());
        }),
        Row<E::StablePartition>([](CVec& v, CVec&, auto& a) {
            return At(std::stable_partition(v.begin(), v.end(), Pred(a[0])), v.begin());
        }),
        Row<E::IsPartitioned>([](CVec& v, CVec&, auto& a) {
            return Bool(std::is_partitioned(v.begin(), v.end(), Pred(a[0])));
        }),
        Row<E::PartitionPoint>([](CVec& v, CVec&, auto& a) {
            // partition_point needs a partitioned range; OracleInputs rearranges the values with
            // the row's predicate argument when the precondition is Partitioned.
            return At(std::partition_point(v.begin(), v.end(), Pred(a[0])), v.begin());
        }),
    };
}

/// The algorithms that ask a predicate of each element, and remove, replace or copy by it.
std::vector<COracleRow> PredicateWalkRows() {
    const auto none = [](auto&&) { return std::string(); };
    return {
        Row<E::CountIf>([](CVec& v, CVec&, auto& a) {
            return std::to_string(std::count_if(v.begin(), v.end(), Pred(a[0])));
        }),
        Row<E::FindIfNot>([](CVec& v, CVec&, auto& a) {
            return At(std::find_if_not(v.begin(), v.end(), Pred(a[0])), v.begin());
        }),
        Row<E::AllOf>([](CVec& v, CVec&, auto& a) {
            return Bool(std::all_of(v.begin(), v.end(), Pred(a[0])));
        }),
        Row<E::AnyOf>([](CVec& v, CVec&, auto& a) {
            return Bool(std::any_of(v.begin(), v.end(), Pred(a[0])));
        }),
        Row<E::NoneOf>([](CVec& v, CVec&, auto& a) {
            return Bool(std::none_of(v.begin(), v.end(), Pred(a[0])));
        }),
        Row<E::RemoveIf>([](CVec& v, CVec&, auto& a) {
            return At(std::remove_if(v.begin(), v.end(), Pred(a[0])), v.begin());
        }),
        Row<E::ReplaceIf>([none](CVec& v, CVec&, auto& a) {
            // a[1] is the new value, logged as a temporary as in Replace.
            std::replace_if(v.begin(), v.end(), Pred(a[0]), CLogged(a[1]));
            return none(v);
        }),
        Row<E::RemoveCopyIf>([none](CVec& v, CVec& v2, auto& a) {
            std::remove_copy_if(v.begin(), v.end(), v2.begin(), Pred(a[0]));
            return none(v);
        }),
        Row<E::ReplaceCopyIf>([none](CVec& v, CVec& v2, auto& a) {
            std::replace_copy_if(v.begin(), v.end(), v2.begin(), Pred(a[0]), CLogged(a[1]));
            return none(v);
        }),
        Row<E::CopyIf>([none](CVec& v, CVec& v2, auto& a) {
            std::copy_if(v.begin(), v.end(), v2.begin(), Pred(a[0]));
            return none(v);
        }),
    };
}

/// The algorithms that write a range whole, or its first n elements.
std::vector<COracleRow> WriteRows() {
    const auto none = [](auto&&) { return std::string(); };
    return {
        Row<E::CopyN>([none](CVec& v, CVec& v2, auto& a) {
            // a[0] is the Count argument, drawn from 0 to size, so both v and v2, being the same
            // size, hold that many.
            std::copy_n(v.begin(), a[0], v2.begin());
            return none(v);
        }),
        Row<E::CopyBackward>([none](CVec& v, CVec& v2, auto&) {
            // The destination ends at v2.end(), as RunAnimation places dest at End for a
            // SecondVectorBackward output.
            std::copy_backward(v.begin(), v.end(), v2.end());
            return none(v);
        }),
        Row<E::MoveBackward>([none](CVec& v, CVec& v2, auto&) {
            std::move_backward(v.begin(), v.end(), v2.end());
            return none(v);
        }),
        Row<E::FillN>([none](CVec& v, CVec&, auto& a) {
            // a[0] is the count and a[1] the value written.
            std::fill_n(v.begin(), a[0], CLogged(a[1]));
            return none(v);
        }),
        Row<E::RotateCopy>([none](CVec& v, CVec& v2, auto& a) {
            std::rotate_copy(v.begin(), v.begin() + a[0], v.end(), v2.begin());
            return none(v);
        }),
        Row<E::Generate>([none](CVec& v, CVec&, auto& a) {
            // a[0] is the Generator argument, the same int RunAnimation passes among its values.
            std::generate(v.begin(), v.end(), CCounter{a[0]});
            return none(v);
        }),
        Row<E::GenerateN>([none](CVec& v, CVec&, auto& a) {
            // Here the count comes first and the generator's int second.
            std::generate_n(v.begin(), a[0], CCounter{a[1]});
            return none(v);
        }),
    };
}

/// The algorithms that sort part of a range.
std::vector<COracleRow> SelectionRows() {
    return {
        Row<E::StableSort>([](CVec& v, CVec&, auto&) {
            std::stable_sort(v.begin(), v.end());
            return std::string();
        }),
        Row<E::PartialSort>([](CVec& v, CVec&, auto& a) {
            // a[0] is the Position argument, so the sorted prefix may be empty or the whole range.
            std::partial_sort(v.begin(), v.begin() + a[0], v.end());
            return std::string();
        }),
        Row<E::NthElement>([](CVec& v, CVec&, auto& a) {
            std::nth_element(v.begin(), v.begin() + a[0], v.end());
            return std::string();
        }),
    };
}

/// The library's run over logging values, the log kept only while the call runs.
COracleRun RunLibrary(const COracleRow& row, const COracleInput& input) {
    // The values are made before the log exists, so their "make" entries are never recorded.
    CVec v(input.m_values.begin(), input.m_values.end());
    // v2 is zeroed and sized like the input, matching the second picture RunAnimation builds, and
    // its copies also fall outside the log.
    CVec v2(input.m_values.size(), CLogged(0));
    COracleRun run;
    {
        // Entries are gathered only while this object lives; copying them out inside the block
        // keeps the destruction of v and v2 at return out of the log.
        const CValueLog log;
        run.m_result = row.m_library(v, v2, input.m_arguments);
        run.m_log = log.m_entries;
    }
    // Reads m_value directly, so gathering the values logs no copies.
    for (const CLogged& e : v)
        run.m_values.push_back(e.m_value);
    // m_copy stays empty for rows with no second vector, as it does in RunAnimation when v2 is
    // never made.
    if (WritesSecondVector(Algorithm(row.m_id).m_output))
        for (const CLogged& e : v2)
            run.m_copy.push_back(e.m_value);
    return run;
}

// Gives each failure its input; values {2, 1} and arguments {3} read "values 2 1, arguments 3".
std::string Describe(const COracleInput& input) {
    std::string text = "values";
    for (int v : input.m_values)
        text += " " + std::to_string(v);
    text += ", arguments";
    for (int a : input.m_arguments)
        text += " " + std::to_string(a);
    return text;
}

class LibraryOracle : public testing::TestWithParam<COracleRow> {};

TEST_P(LibraryOracle, TheAnimationPerformsTheLibrarysOperationsInOrder) {
    const COracleRow& row = GetParam();
    // Counts inputs whose logs differ; only a known-difference row uses it.
    int differing = 0;
    for (const COracleInput& input : lumo_test::OracleInputs(Algorithm(row.m_id))) {
        const COracleRun library = RunLibrary(row, input);
        const COracleRun animation = row.m_animation(input);
        // The comparison is exact: the same entries in the same order.
        const bool sameLog = library.m_log == animation.m_log;
        differing += sameLog ? 0 : 1;
        // An empty m_knownDifference marks a row whose logs must be equal; comparing them as
        // joined lines makes a failure print a readable line difference.
        if (*row.m_knownDifference == '\0') {
            EXPECT_EQ(Lines(animation.m_log), Lines(library.m_log)) << Describe(input);
        }
        // The outcome is compared for equal rows and for known-difference rows whose difference
        // leaves the values and result alone.
        if (*row.m_knownDifference == '\0' || row.m_sameOutcome) {
            EXPECT_EQ(animation.m_values, library.m_values) << Describe(input);
            EXPECT_EQ(animation.m_copy, library.m_copy) << Describe(input);
            EXPECT_EQ(animation.m_result, library.m_result) << Describe(input);
        }
    }
    // A known-difference row must still differ on at least one input, or the expectation fails; it
    // is then reported as skipped with the number of differing inputs.
    if (*row.m_knownDifference != '\0') {
        EXPECT_GT(differing, 0) << "the known difference (" << row.m_knownDifference
                                << ") no longer shows: make the row an equal one";
        GTEST_SKIP() << "known to differ from libstdc++: " << row.m_knownDifference << " ("
                     << differing << " inputs)";
    }
}

// Each instantiation names its tests by the algorithm's name from the table.
INSTANTIATE_TEST_SUITE_P(Classic, LibraryOracle, testing::ValuesIn(ClassicRows()),
                         [](const auto& info) {
                             return std::string(Algorithm(info.param.m_id).m_name);
                         });
INSTANTIATE_TEST_SUITE_P(Added, LibraryOracle, testing::ValuesIn(AddedRows()),
                         [](const auto& info) {
                             return std::string(Algorithm(info.param.m_id).m_name);
                         });
INSTANTIATE_TEST_SUITE_P(Selection, LibraryOracle, testing::ValuesIn(SelectionRows()),
                         [](const auto& info) {
                             return std::string(Algorithm(info.param.m_id).m_name);
                         });
INSTANTIATE_TEST_SUITE_P(PredicateWalks, LibraryOracle, testing::ValuesIn(PredicateWalkRows()),
                         [](const auto& info) {
                             return std::string(Algorithm(info.param.m_id).m_name);
                         });
INSTANTIATE_TEST_SUITE_P(Writes, LibraryOracle, testing::ValuesIn(WriteRows()),
                         [](const auto& info) {
                             return std::string(Algorithm(info.param.m_id).m_name);
                         });
INSTANTIATE_TEST_SUITE_P(Partitions, LibraryOracle, testing::ValuesIn(PartitionRows()),
                         [](const auto& info) {
                             return std::string(Algorithm(info.param.m_id).m_name);
                         });

} // namespace
