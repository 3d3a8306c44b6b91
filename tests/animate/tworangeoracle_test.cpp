/*
 * Checks, for each algorithm that reads two ranges, that its animation performs the same element
 * operations in the same order as the standard library does on the same inputs. TwoInputs builds
 * the edge cases and seeded random pairs and fits them to the row's precondition. RunLibrary and
 * RunTwoAnimation each run one input under a CValueLog and read back the log, the three vectors
 * and a result string, and the parameterized test compares the two runs field by field. Row binds
 * each library lambda to RunTwoAnimation for the same algorithm. A separate test covers
 * inplace_merge, which reads one list split at a middle position.
 */
#include "animate/oracle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

// The algorithms that read two ranges, run by the library and by their animations on the
// same two lists: the two logs of element operations must be equal, operation by operation,
// and so must the values of v, v2 and v3 left behind and the result.

namespace {

using lumo_test::At;
using lumo_test::CLogged;
using lumo_test::CPicture;
using lumo_test::CScratchCase;
using lumo_test::Lines;
using E = EAlgorithm;
using CVec = std::vector<CLogged>;

/// The two lists of one input, meeting the row's precondition.
struct CTwoInput {
    std::vector<int> m_v;
    std::vector<int> m_v2;
};

/// What one run did: the log, v, v2 and v3 afterwards, and the result.
struct CTwoRun {
    // Each entry is one element operation, so the two logs can be compared entry by entry.
    std::vector<std::string> m_log;
    std::vector<int> m_v;
    std::vector<int> m_v2;
    // Stays empty when the row writes no third vector: RunLibrary then gives v3 zero length and
    // RunTwoAnimation never creates it, so both sides read back nothing.
    std::vector<int> m_v3;
    // Either Bool's "true" or "false", or one or two positions; the two runs are compared as plain
    // strings.
    std::string m_result;
};

/// The library's run on v, v2 and the output v3 (of v.size( ) + v2.size( ) zeros).
using CLibraryCall = std::function<std::string(CVec& v, CVec& v2, CVec& v3)>;

// One algorithm under test, pairing its library call with the animation run for the same id.
struct CTwoRow {
    EAlgorithm m_id = E::Merge;
    CLibraryCall m_library;
    // Set by Row to RunTwoAnimation<A> for the same A as m_id.
    CTwoRun (*m_animation)(const CTwoInput&) = nullptr;
};

// Lets gtest show a parameter by its algorithm's name rather than by its bytes.
void PrintTo(const CTwoRow& row, std::ostream* out) {
    *out << Algorithm(row.m_id).m_name;
}

// Used by both sides, so a bool result is written identically in the two runs.
std::string Bool(bool value) {
    return value ? "true" : "false";
}

/// Edge cases (empty lists on either side, equal lists, a prefix, a list in the other's
/// order) and seeded random pairs of 0 to 16 values each, few distinct values so that equal
/// elements meet. A row that reads v2 from its start gets a v2 at least as long as v.
std::vector<CTwoInput> TwoInputs(const CAlgorithm& row) {
    // The pair {1, 2, 3} and {3, 1, 2} is equal as a multiset but not in order; the {2, 2, 2, 2}
    // and {2, 2} pair has only repeats.
    std::vector<CTwoInput> inputs = {
        {{}, {}},
        {{1}, {}},
        {{}, {1}},
        {{1, 2, 3}, {1, 2, 3}},
        {{1, 2, 3}, {3, 1, 2}},
        {{1, 2}, {1, 2, 3}},
        {{1, 2, 3}, {1, 2}},
        {{1, 1, 2, 2, 3}, {1, 2, 2, 4}},
        {{3, 1, 2, 3, 1, 2, 3}, {1, 2, 3}},
        {{2, 2, 2, 2}, {2, 2}},
        {{5, 6, 7}, {1, 2, 3, 4}},
        {{1, 2, 1, 2, 1}, {2, 1, 1, 2, 1}},
    };
    // A fixed seed makes the 60 random pairs the same on every run, so a failure can be
    // reproduced.
    std::mt19937 random(20261216);
    for (int i = 0; i < 60; ++i) {
        CTwoInput input;
        for (std::vector<int>* list : {&input.m_v, &input.m_v2}) {
            // n is 0 to 16, and values run from 0 to n/3 + 1. For example, n = 9 gives values 0 to
            // 4, so even long lists repeat values. For n = 0 the inner loop never runs.
            const int n = int(random() % 17);
            for (int k = 0; k < n; ++k)
                list->push_back(int(random() % unsigned(n / 3 + 2)));
        }
        inputs.push_back(input);
    }
    for (CTwoInput& input : inputs) {
        // Sorting happens after generation and covers the fixed edge cases as well as the random
        // ones.
        if (row.m_precondition == EPrecondition::BothSorted) {
            std::sort(input.m_v.begin(), input.m_v.end());
            std::sort(input.m_v2.begin(), input.m_v2.end());
        }
        // Pads v2 with 0, 1, 2 in turn, starting from its current size mod 3. For example, v {1,
        // 2, 3} with an empty v2 gives v2 {0, 1, 2}.
        while (row.m_secondRange == ESecondRange::FromBegin && input.m_v2.size() < input.m_v.size())
            input.m_v2.push_back(int(input.m_v2.size()) % 3);
    }
    return inputs;
}

/// Runs the animation an example runs for A over pictures of v, v2 and v3, the iterators
/// made as the example makes them, and reads back what it did.
template <EAlgorithm A> CTwoRun RunTwoAnimation(const CTwoInput& input) {
    // Because row is constexpr, the if constexpr branches below choose the call shape and the
    // result form for A at compile time.
    constexpr const CAlgorithm& row = Algorithm(A);
    using It = CDataIterator<int>;
    CScratchCase scratch;
    CPicture<int> v(input.m_v);
    CPicture<int> v2(input.m_v2, "N2", "v2", 20);
    // Created only when the row writes a third vector; otherwise run.m_v3 stays empty, as it does
    // on the library side.
    std::optional<CPicture<int>> v3;
    if constexpr (WritesThirdVector(row.m_output))
        v3.emplace(std::vector<int>(input.m_v.size() + input.m_v2.size(), 0), "T2", "v3", 26);
    constexpr auto call = AnimationOf<A>();
    // decltype(auto) keeps each branch's own return type, which the result branches below read as
    // a bool, a CIterPair or a single iterator.
    const auto invoke = [&]() -> decltype(auto) {
        if constexpr (row.m_secondRange == ESecondRange::FromBegin) {
            // The iterators are made with the last argument first, in the order the example makes
            // them. These rows take only v2's start.
            It first2 = v2.Begin();
            It last = v.End();
            It first = v.Begin();
            return call(std::move(first), std::move(last), std::move(first2));
        } else if constexpr (WritesThirdVector(row.m_output)) {
            It dest = v3->Begin();
            It last2 = v2.End();
            It first2 = v2.Begin();
            It last = v.End();
            It first = v.Begin();
            return call(std::move(first), std::move(last), std::move(first2), std::move(last2),
                        std::move(dest));
        } else {
            It last2 = v2.End();
            It first2 = v2.Begin();
            It last = v.End();
            It first = v.Begin();
            return call(std::move(first), std::move(last), std::move(first2), std::move(last2));
        }
    };
    CTwoRun run;
    {
        // Scoped so that only the algorithm's operations fall inside it; the block ends before the
        // pictures' values are read back below.
        const CValueLog log;
        if constexpr (row.m_result == EResult::Bool) {
            run.m_result = Bool(invoke());
        } else if constexpr (row.m_result == EResult::PositionPair) {
            // A pair result is written as two positions, one in v and one in v2, the same way the
            // library lambda joins two At calls.
            const CIterPair<int> r = invoke();
            run.m_result =
                "at " + std::to_string(v.Row(r.first)) + " at " + std::to_string(v2.Row(r.second));
        } else if constexpr (row.m_result == EResult::TwoVectors) {
            // A TwoVectors result is a position in v2.
            run.m_result = "at " + std::to_string(v2.Row(invoke()));
        } else if constexpr (WritesThirdVector(row.m_output)) {
            run.m_result = "at " + std::to_string(v3->Row(invoke()));
        } else {
            run.m_result = "at " + std::to_string(v.Row(invoke()));
        }
        run.m_log = log.m_entries;
    }
    run.m_v = v.Values();
    run.m_v2 = v2.Values();
    if (v3)
        run.m_v3 = v3->Values();
    return run;
}

// Runs the row's library call on CLogged copies of the inputs under a log, then copies the values
// of all three vectors back as ints.
CTwoRun RunLibrary(const CTwoRow& row, const CTwoInput& input) {
    CVec v(input.m_v.begin(), input.m_v.end());
    CVec v2(input.m_v2.begin(), input.m_v2.end());
    // Zero length when the row writes no third vector, so m_v3 stays empty, as on the animation
    // side.
    CVec v3(WritesThirdVector(Algorithm(row.m_id).m_output) ? v.size() + v2.size() : 0, CLogged(0));
    CTwoRun run;
    {
        const CValueLog log;
        run.m_result = row.m_library(v, v2, v3);
        run.m_log = log.m_entries;
    }
    // v3 is walked even when it has zero length, which leaves m_v3 empty.
    for (const auto& [logged, values] :
         {std::pair{&v, &run.m_v}, std::pair{&v2, &run.m_v2}, std::pair{&v3, &run.m_v3}})
        for (const CLogged& e : *logged)
            values->push_back(e.m_value);
    return run;
}

// The template argument gives both the id and the animation run, so the two parts of a row cannot
// name different algorithms.
template <EAlgorithm A> CTwoRow Row(CLibraryCall library) {
    return {A, std::move(library), &RunTwoAnimation<A>};
}

// Each row that writes into v3 reports the end of the written part as a position counted from
// v3.begin().
std::vector<CTwoRow> MergeAndSetRows() {
    return {
        Row<E::Merge>([](CVec& v, CVec& v2, CVec& v3) {
            return At(std::merge(v.begin(), v.end(), v2.begin(), v2.end(), v3.begin()), v3.begin());
        }),
        Row<E::Includes>([](CVec& v, CVec& v2, CVec&) {
            return Bool(std::includes(v.begin(), v.end(), v2.begin(), v2.end()));
        }),
        Row<E::SetUnion>([](CVec& v, CVec& v2, CVec& v3) {
            return At(std::set_union(v.begin(), v.end(), v2.begin(), v2.end(), v3.begin()),
                      v3.begin());
        }),
        Row<E::SetIntersection>([](CVec& v, CVec& v2, CVec& v3) {
            return At(std::set_intersection(v.begin(), v.end(), v2.begin(), v2.end(), v3.begin()),
                      v3.begin());
        }),
        Row<E::SetDifference>([](CVec& v, CVec& v2, CVec& v3) {
            return At(std::set_difference(v.begin(), v.end(), v2.begin(), v2.end(), v3.begin()),
                      v3.begin());
        }),
        Row<E::SetSymmetricDifference>([](CVec& v, CVec& v2, CVec& v3) {
            return At(
                std::set_symmetric_difference(v.begin(), v.end(), v2.begin(), v2.end(), v3.begin()),
                v3.begin());
        }),
    };
}

// Rows that compare, search or exchange; none of these lambdas uses v3.
std::vector<CTwoRow> ComparisonRows() {
    return {
        Row<E::Equal>([](CVec& v, CVec& v2, CVec&) {
            return Bool(std::equal(v.begin(), v.end(), v2.begin(), v2.end()));
        }),
        Row<E::MismatchRanges>([](CVec& v, CVec& v2, CVec&) {
            const auto r = std::mismatch(v.begin(), v.end(), v2.begin(), v2.end());
            return At(r.first, v.begin()) + " " + At(r.second, v2.begin());
        }),
        Row<E::LexicographicalCompare>([](CVec& v, CVec& v2, CVec&) {
            return Bool(std::lexicographical_compare(v.begin(), v.end(), v2.begin(), v2.end()));
        }),
        Row<E::IsPermutation>([](CVec& v, CVec& v2, CVec&) {
            return Bool(std::is_permutation(v.begin(), v.end(), v2.begin(), v2.end()));
        }),
        Row<E::Search>([](CVec& v, CVec& v2, CVec&) {
            return At(std::search(v.begin(), v.end(), v2.begin(), v2.end()), v.begin());
        }),
        Row<E::FindEnd>([](CVec& v, CVec& v2, CVec&) {
            return At(std::find_end(v.begin(), v.end(), v2.begin(), v2.end()), v.begin());
        }),
        Row<E::FindFirstOf>([](CVec& v, CVec& v2, CVec&) {
            return At(std::find_first_of(v.begin(), v.end(), v2.begin(), v2.end()), v.begin());
        }),
        Row<E::SwapRanges>([](CVec& v, CVec& v2, CVec&) {
            // swap_ranges writes through v2 for v.size() elements, so v2 must be at least as long
            // as v.
            return At(std::swap_ranges(v.begin(), v.end(), v2.begin()), v2.begin());
        }),
    };
}

// Attached to every expectation so that the failing input can be read. For example, v {1, 2} and
// v2 {3} give "v 1 2 | v2 3".
std::string Describe(const CTwoInput& input) {
    std::string text = "v";
    for (int x : input.m_v)
        text += " " + std::to_string(x);
    text += " | v2";
    for (int x : input.m_v2)
        text += " " + std::to_string(x);
    return text;
}

class TwoRangeOracle : public testing::TestWithParam<CTwoRow> {};

// EXPECT rather than ASSERT, so every differing field of an input and every later input is still
// reported.
TEST_P(TwoRangeOracle, TheAnimationPerformsTheLibrarysOperationsInOrder) {
    const CTwoRow& row = GetParam();
    for (const CTwoInput& input : TwoInputs(Algorithm(row.m_id))) {
        const CTwoRun library = RunLibrary(row, input);
        const CTwoRun animation = row.m_animation(input);
        EXPECT_EQ(Lines(animation.m_log), Lines(library.m_log)) << Describe(input);
        EXPECT_EQ(animation.m_v, library.m_v) << Describe(input);
        EXPECT_EQ(animation.m_v2, library.m_v2) << Describe(input);
        EXPECT_EQ(animation.m_v3, library.m_v3) << Describe(input);
        EXPECT_EQ(animation.m_result, library.m_result) << Describe(input);
    }
}

// Names each instantiated test after its algorithm instead of an index.
std::string RowName(const testing::TestParamInfo<CTwoRow>& info) {
    return Algorithm(info.param.m_id).m_name;
}

INSTANTIATE_TEST_SUITE_P(MergeAndSets, TwoRangeOracle, testing::ValuesIn(MergeAndSetRows()),
                         RowName);
INSTANTIATE_TEST_SUITE_P(Comparisons, TwoRangeOracle, testing::ValuesIn(ComparisonRows()), RowName);

// inplace_merge reads one list with a middle position: both halves sorted, the buffer as long
// as the shorter one, the middle anywhere from the front to the end.
TEST(InplaceMergeOracle, TheAnimationPerformsTheLibrarysOperationsInOrder) {
    // Joins the Merge row's v and v2 into one list with the middle at v's size. For example, v {1,
    // 3} and v2 {2} give {1, 3, 2} with the middle at 2.
    for (const CTwoInput& halves : TwoInputs(Algorithm(E::Merge))) {
        lumo_test::COracleInput input{halves.m_v, {int(halves.m_v.size())}};
        input.m_values.insert(input.m_values.end(), halves.m_v2.begin(), halves.m_v2.end());
        CVec v(input.m_values.begin(), input.m_values.end());
        lumo_test::COracleRun library;
        {
            const CValueLog log;
            // The same log scope as in RunLibrary, around std::inplace_merge alone.
            std::inplace_merge(v.begin(), v.begin() + input.m_arguments[0], v.end());
            library.m_log = log.m_entries;
        }
        for (const CLogged& e : v)
            library.m_values.push_back(e.m_value);
        const lumo_test::COracleRun animation =
            lumo_test::RunAnimation<E::InplaceMerge>(input, ELibrary::Classic);
        EXPECT_EQ(Lines(animation.m_log), Lines(library.m_log)) << Describe(halves);
        EXPECT_EQ(animation.m_values, library.m_values) << Describe(halves);
    }
}

} // namespace
