/*
 * Builds users' examples the way the application does and checks the final vector, the copy and
 * the printed text against an oracle made from the std:: algorithms. BuiltExample gives the case a
 * builder that keeps the run BuildExample returns. Expected mirrors the generated program: a
 * precondition message when the condition is unmet, then the algorithm's own result, then the
 * values for result kinds that print them. RandomSpec draws a dozen specs per algorithm from an
 * mt19937 seeded by the algorithm's id, so any failure repeats. One lower_bound example is also
 * checked line by line, along with the refusal of an algorithm that is not offered.
 */
#include "demos/examplebuilder.h"

#include "animate/randomsource.h"
#include "content/predicate.h"
#include "demos/exampleprogram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

// Users' examples built as the application builds them, their final values and printed
// results checked against the library's own algorithms.

namespace {

using EA = EAlgorithm;

/// Builds the example's case and keeps what its program ended with.
struct BuiltExample {
    // useCase is declared before run, so it is constructed first. The builder captures spec by
    // reference, so it has to run while the constructor is still executing, which Build() here
    // provides.
    explicit BuiltExample(const CExampleSpec& spec) : useCase(MakeExampleCase("mine", spec)) {
        useCase.m_builder = [&](CRecording&) { run = BuildExample(spec); };
        useCase.Build();
    }
    CUseCase useCase;
    CExampleRun run;
};

// Each value is followed by a space, e.g. {3, 1} gives "3 1 ", and an empty vector gives "".
std::string Printed(const std::vector<int>& values) {
    std::string text;
    for (int value : values)
        text += std::to_string(value) + " ";
    return text;
}

/// The library's own shuffle as the C library's rand() would drive it (16 values at most,
/// so the partner is one 15-bit number modulo the position).
void ReferenceShuffle(std::vector<int>& v, std::uint32_t seed) {
    CRandomSource random;
    random.Seed(seed);
    // Position i - 1 is swapped with a partner chosen from 0..i-1. A single value or an empty
    // vector is never touched.
    for (std::uint32_t i = 2; i <= v.size(); ++i)
        std::swap(v[i - 1], v[std::uint32_t(random.Next()) % i]);
}

/// What the program prints and leaves in v and v2, by the std:: algorithms.
CExampleRun Expected(const CExampleSpec& spec) {
    CExampleRun run;
    std::vector<int> v = spec.m_values;
    // With no arguments, arg is 0. The same number is also decoded as a predicate code below, and
    // that predicate is used only by the predicate algorithms.
    const int arg = spec.m_arguments.empty() ? 0 : spec.m_arguments[0];
    CPredicate pred;
    PredicateOfCode(arg, pred);
    std::string out;
    // The algorithm still runs on unmet input, just as the program does. For example, lower_bound
    // of 4 in {5, 1, 4} prints the message and then "position 2".
    if (!MeetsPrecondition(spec))
        out = PreconditionMessage(Algorithm(spec.m_algorithm).m_precondition).str() + "\n";
    // An end iterator prints "not found"; any other iterator prints its index.
    const auto found = [&](std::vector<int>::iterator p) {
        return p == v.end() ? std::string("not found")
                            : "found at position " + std::to_string(p - v.begin());
    };
    const auto position = [&](std::vector<int>::iterator p) {
        return "position " + std::to_string(p - v.begin());
    };
    switch (spec.m_algorithm) {
    case EA::Sort:
        std::sort(v.begin(), v.end());
        break;
    case EA::Reverse:
        std::reverse(v.begin(), v.end());
        break;
    case EA::Rotate:
        std::rotate(v.begin(), v.begin() + arg, v.end());
        break;
    case EA::RandomShuffle:
        ReferenceShuffle(v, std::uint32_t(arg));
        break;
    case EA::Replace:
        std::replace(v.begin(), v.end(), arg, spec.m_arguments[1]);
        break;
    case EA::MakeHeap:
        std::make_heap(v.begin(), v.end());
        break;
    case EA::PushHeap:
        std::push_heap(v.begin(), v.end());
        break;
    case EA::PopHeap:
        std::pop_heap(v.begin(), v.end());
        break;
    case EA::SortHeap:
        std::sort_heap(v.begin(), v.end());
        break;
    case EA::NextPermutation:
        // The bool ends with a newline because the permuted values are printed after it.
        out += std::next_permutation(v.begin(), v.end()) ? "true\n" : "false\n";
        break;
    case EA::LowerBound:
        out += "position " + std::to_string(std::lower_bound(v.begin(), v.end(), arg) - v.begin());
        break;
    case EA::UpperBound:
        out += "position " + std::to_string(std::upper_bound(v.begin(), v.end(), arg) - v.begin());
        break;
    case EA::EqualRange: {
        const auto r = std::equal_range(v.begin(), v.end(), arg);
        out += "from " + std::to_string(r.first - v.begin()) + " to " +
               std::to_string(r.second - v.begin());
        break;
    }
    case EA::BinarySearch:
        out += std::binary_search(v.begin(), v.end(), arg) ? "true" : "false";
        break;
    case EA::Find:
        out += found(std::find(v.begin(), v.end(), arg));
        break;
    case EA::AdjacentFind:
        out += found(std::adjacent_find(v.begin(), v.end()));
        break;
    case EA::Count:
        out += std::to_string(std::count(v.begin(), v.end(), arg));
        break;
    case EA::Copy:
        // Copy destinations are sized to v and zero-filled, so any slots the algorithm leaves
        // unwritten stay 0. For example, remove_copy of 1 from {1, 2, 1} gives {2, 0, 0}.
        run.m_copy.resize(v.size());
        std::copy(v.begin(), v.end(), run.m_copy.begin());
        break;
    case EA::ReverseCopy:
        run.m_copy.resize(v.size());
        std::reverse_copy(v.begin(), v.end(), run.m_copy.begin());
        break;
    case EA::SearchN:
        out += found(std::search_n(v.begin(), v.end(), arg, spec.m_arguments[1]));
        break;
    case EA::Fill:
        std::fill(v.begin(), v.end(), arg);
        break;
    case EA::Remove:
        out += position(std::remove(v.begin(), v.end(), arg));
        break;
    case EA::Unique:
        out += position(std::unique(v.begin(), v.end()));
        break;
    case EA::IsSorted:
        out += std::is_sorted(v.begin(), v.end()) ? "true" : "false";
        break;
    case EA::IsSortedUntil:
        out += position(std::is_sorted_until(v.begin(), v.end()));
        break;
    case EA::IsHeap:
        out += std::is_heap(v.begin(), v.end()) ? "true" : "false";
        break;
    case EA::IsHeapUntil:
        out += position(std::is_heap_until(v.begin(), v.end()));
        break;
    case EA::MinElement:
        out += position(std::min_element(v.begin(), v.end()));
        break;
    case EA::MaxElement:
        out += position(std::max_element(v.begin(), v.end()));
        break;
    case EA::MinMaxElement: {
        const auto r = std::minmax_element(v.begin(), v.end());
        out += "from " + std::to_string(r.first - v.begin()) + " to " +
               std::to_string(r.second - v.begin());
        break;
    }
    case EA::Move:
        // Moving ints leaves the source values unchanged, so v2 receives the same values and v
        // stays as it was.
        run.m_copy = v;
        break;
    case EA::UniqueCopy:
        run.m_copy.resize(v.size());
        std::unique_copy(v.begin(), v.end(), run.m_copy.begin());
        break;
    case EA::RemoveCopy:
        run.m_copy.resize(v.size());
        std::remove_copy(v.begin(), v.end(), run.m_copy.begin(), arg);
        break;
    case EA::ReplaceCopy:
        run.m_copy.resize(v.size());
        std::replace_copy(v.begin(), v.end(), run.m_copy.begin(), arg, spec.m_arguments[1]);
        break;
    case EA::PrevPermutation:
        out += std::prev_permutation(v.begin(), v.end()) ? "true\n" : "false\n";
        break;
    case EA::PartialSort:
        // arg is the middle position. RandomSpec draws it from 0..count, so both an empty prefix
        // and the whole range occur.
        std::partial_sort(v.begin(), v.begin() + arg, v.end());
        break;
    case EA::NthElement:
        std::nth_element(v.begin(), v.begin() + arg, v.end());
        break;
    case EA::Partition:
        out += position(std::partition(v.begin(), v.end(), pred));
        break;
    case EA::StablePartition:
        out += position(std::stable_partition(v.begin(), v.end(), pred));
        break;
    case EA::IsPartitioned:
        out += std::is_partitioned(v.begin(), v.end(), pred) ? "true" : "false";
        break;
    case EA::PartitionPoint:
        out += position(std::partition_point(v.begin(), v.end(), pred));
        break;
    case EA::CountIf:
        out += std::to_string(std::count_if(v.begin(), v.end(), pred));
        break;
    case EA::FindIfNot:
        out += found(std::find_if_not(v.begin(), v.end(), pred));
        break;
    case EA::AllOf:
        out += std::all_of(v.begin(), v.end(), pred) ? "true" : "false";
        break;
    case EA::AnyOf:
        out += std::any_of(v.begin(), v.end(), pred) ? "true" : "false";
        break;
    case EA::NoneOf:
        out += std::none_of(v.begin(), v.end(), pred) ? "true" : "false";
        break;
    case EA::RemoveIf:
        out += position(std::remove_if(v.begin(), v.end(), pred));
        break;
    case EA::ReplaceIf:
        std::replace_if(v.begin(), v.end(), pred, spec.m_arguments[1]);
        break;
    case EA::RemoveCopyIf:
        run.m_copy.resize(v.size());
        std::remove_copy_if(v.begin(), v.end(), run.m_copy.begin(), pred);
        break;
    case EA::ReplaceCopyIf:
        run.m_copy.resize(v.size());
        std::replace_copy_if(v.begin(), v.end(), run.m_copy.begin(), pred, spec.m_arguments[1]);
        break;
    case EA::CopyIf:
        run.m_copy.resize(v.size());
        std::copy_if(v.begin(), v.end(), run.m_copy.begin(), pred);
        break;
    case EA::StableSort:
        std::stable_sort(v.begin(), v.end());
        break;
    case EA::CopyN:
        run.m_copy.resize(v.size());
        std::copy_n(v.begin(), arg, run.m_copy.begin());
        break;
    case EA::CopyBackward:
        run.m_copy.resize(v.size());
        // The destination has the same size as v, so writing backward from its end fills it
        // completely.
        std::copy_backward(v.begin(), v.end(), run.m_copy.end());
        break;
    case EA::MoveBackward:
        run.m_copy.resize(v.size());
        std::move_backward(v.begin(), v.end(), run.m_copy.end());
        break;
    case EA::FillN:
        std::fill_n(v.begin(), arg, spec.m_arguments[1]);
        break;
    case EA::RotateCopy:
        run.m_copy.resize(v.size());
        std::rotate_copy(v.begin(), v.begin() + arg, v.end(), run.m_copy.begin());
        break;
    case EA::Generate:
        // The generator is modelled as counting up from arg. With arg 3 and three values, this
        // gives 3 4 5.
        std::iota(v.begin(), v.end(), arg);
        break;
    case EA::GenerateN:
        // Only the first arg values are overwritten, counting up from the second argument. The
        // rest keep their drawn values.
        std::iota(v.begin(), v.begin() + arg, spec.m_arguments[1]);
        break;
    default:
        // Every algorithm that ExampleAlgorithms offers needs a case here. Any other algorithm
        // fails the test rather than being compared against nothing.
        ADD_FAILURE() << Algorithm(spec.m_algorithm).m_name << " is offered without an oracle here";
        break;
    }
    const EResult result = Algorithm(spec.m_algorithm).m_result;
    // Values are printed only for these two result kinds. The copy is printed when it is non-empty
    // and v otherwise, so copying an empty v still prints nothing.
    const bool printsValues = result == EResult::None || result == EResult::BoolThenValues;
    if (printsValues)
        out += Printed(run.m_copy.empty() ? v : run.m_copy);
    // v is stored even by the copying algorithms, which leave it as drawn.
    run.m_values = v;
    run.m_output = out;
    return run;
}

/// Random examples of one algorithm: 1 to 16 values, often from a small range so that
/// searches find runs of equal values, sometimes sorted or made a heap so that both sides
/// of a precondition are seen.
CExampleSpec RandomSpec(const CAlgorithm& info, std::mt19937& random) {
    auto uniform = [&](int low, int high) {
        return std::uniform_int_distribution(low, high)(random);
    };
    CExampleSpec spec;
    spec.m_algorithm = info.m_id;
    // Every spec has at least one value, so the index draws below always have a range.
    const int count = uniform(1, kMaxExampleValues);
    // Half the time values come from -5..5, so duplicates and runs are common. Otherwise they span
    // the full allowed range.
    const int spread = uniform(0, 1) ? 5 : kMaxExampleValue;
    for (int i = 0; i < count; ++i)
        spec.m_values.push_back(uniform(-spread, spread));
    // A third of specs are sorted and a third are made into a heap. The heap sometimes leaves out
    // the last value, so push_heap sees its input both meeting and missing its precondition. The
    // last third stay as drawn.
    switch (uniform(0, 2)) {
    case 0:
        std::sort(spec.m_values.begin(), spec.m_values.end());
        break;
    case 1:
        std::make_heap(spec.m_values.begin(), spec.m_values.end() - (uniform(0, 1)));
        break;
    default:
        break;
    }
    for (int i = 0; i < info.m_argumentCount; ++i) {
        switch (info.Argument(i).m_kind) {
        case EArgumentKind::Value:
            // Half the time the value is taken from the vector, so it is found. Otherwise it is
            // drawn from a range one wider on each side, so it may be absent.
            spec.m_arguments.push_back(uniform(0, 1)
                                           ? spec.m_values[std::size_t(uniform(0, count - 1))]
                                           : uniform(-spread - 1, spread + 1));
            break;
        case EArgumentKind::Position:
        case EArgumentKind::Count:
            // Both 0 and count itself are drawn, covering the empty range and the whole range.
            spec.m_arguments.push_back(uniform(0, count));
            break;
        case EArgumentKind::Generator:
            spec.m_arguments.push_back(uniform(-spread, spread));
            break;
        case EArgumentKind::Seed:
            spec.m_arguments.push_back(uniform(0, 1 << 30));
            break;
        case EArgumentKind::Predicate: {
            // The kind is drawn over every predicate. A comparison value is drawn only for kinds
            // that take one; otherwise it is 0. The pair is then packed into one argument by
            // PredicateCode.
            const auto kind = EPredicate(uniform(0, int(EPredicate::Count) - 1));
            spec.m_arguments.push_back(PredicateCode(
                {kind,
                 kPredicates[std::size_t(kind)].m_takesValue ? uniform(-spread, spread) : 0}));
            break;
        }
        }
    }
    // Partitioned values half the time, so that both sides of that precondition are seen.
    if (info.m_precondition == EPrecondition::Partitioned && uniform(0, 1))
        MeetPrecondition(spec);
    return spec;
}

class EveryAlgorithm : public ::testing::TestWithParam<const CAlgorithm*> {};

TEST_P(EveryAlgorithm, EndsAsTheLibraryOnRandomValues) {
    // The id is offset by one so that no algorithm's seed is zero. Each algorithm gets its own
    // repeatable series of draws.
    std::mt19937 random(std::uint32_t(GetParam()->m_id) + 1);
    for (int trial = 0; trial < 12; ++trial) {
        const CExampleSpec spec = RandomSpec(*GetParam(), random);
        // An empty string means the spec is accepted. A rejected spec stops this algorithm's
        // trials before anything is built.
        ASSERT_EQ(CheckExampleSpec(spec), "");
        // Every failure below reports the spec that caused it.
        SCOPED_TRACE(FormatExampleSpec(spec));
        const BuiltExample built(spec);
        const CExampleRun expected = Expected(spec);
        EXPECT_EQ(built.run.m_values, expected.m_values);
        EXPECT_EQ(built.run.m_copy, expected.m_copy);
        EXPECT_EQ(built.run.m_output, expected.m_output);
        // One step per line group of the program, every one of them drawn.
        ASSERT_EQ(built.useCase.m_steps.size(), ExampleProgram(spec).size());
        for (const CCaseStep& step : built.useCase.m_steps)
            EXPECT_GT(step.FrameCount(), 0) << step.m_lines.front().str();
    }
}

// Each instance is named after the algorithm it tests.
INSTANTIATE_TEST_SUITE_P(Offered, EveryAlgorithm, ::testing::ValuesIn(ExampleAlgorithms()),
                         [](const auto& info) { return std::string(info.param->m_name); });

TEST(ExampleProgram, FillsTheVectorChecksTheConditionCallsAndPrints) {
    // The values 5 1 4 are unsorted, so lower_bound's precondition fails and the condition's
    // message appears in the output.
    const CExampleSpec spec{EA::LowerBound, {4}, {5, 1, 4}};
    std::string text;
    // A "--" line before each step makes the step boundaries part of the expected text, not just
    // the lines themselves.
    for (const CCaseStep& step : ExampleProgram(spec)) {
        text += "--\n";
        for (const CString& line : step.m_lines)
            text += line.str() + "\n";
    }
    EXPECT_EQ(text, "--\n"
                    "int main()\n{\n\tvector<int> v = { 5, 1, 4 };\n"
                    "--\n"
                    "\tif ( !is_sorted( v.begin(), v.end() ) )\n"
                    "\t\tcout << \"Precondition not met: v is not sorted\" << endl;\n"
                    "--\n"
                    "\tvector<int>::iterator p = lower_bound( v.begin(), v.end(), 4 );\n"
                    "--\n"
                    "\tcout << \"position \" << p - v.begin();\n"
                    "--\n"
                    "}\n");
    const BuiltExample built(spec);
    // The message does not stop the call: lower_bound still runs on 5 1 4 and prints position 2.
    EXPECT_EQ(built.run.m_output, "Precondition not met: v is not sorted\nposition 2");
    EXPECT_EQ(built.useCase.m_title, "Your example: lower_bound(4): 5 1 4");
}

} // namespace

namespace {

// A spec is only ever made for an offered row; one that is not is refused before anything
// is drawn, rather than run without a runner.
TEST(ExampleBuild, RefusesAnAlgorithmOnlyTheBuiltInCasesCall) {
    EXPECT_THROW(BuildExample({EAlgorithm::FindIf, {}, {1, 2}}), std::invalid_argument);
}

} // namespace
