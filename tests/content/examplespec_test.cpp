/*
 * Tests the reading and writing back of example specs, text of the form ALGORITHM(ARGUMENTS):
 * VALUES. A table pairs each text with the spec it reads as, or with the one error sentence it
 * must give. Each valid text is also formatted and read again to check the round trip. Other tests
 * cover the 16-value limit, the default name, whether values meet an algorithm's precondition,
 * distinct names and labelled arguments for offered rows, reading every row back by its name, and
 * recognizing spec text by a lone colon.
 */
#include "content/examplespec.h"

#include "content/predicate.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using EA = EAlgorithm;

// One row of the table: the text typed, and either what it reads as or what is wrong with it.
struct SpecCase {
    const char* text;
    CExampleSpec spec; ///< what a valid text reads as
    const char* error; ///< the one sentence for an invalid text; "" when valid
};

// Prints only the text, so a failing case is named by what was typed.
void PrintTo(const SpecCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class ExampleSpecText : public ::testing::TestWithParam<SpecCase> {};

// Reads the text, checks the error sentence, and for valid text checks the spec and its round trip
// through FormatExampleSpec.
TEST_P(ExampleSpecText, ReadsTheSpecOrSaysWhatIsWrong) {
    const SpecCase& c = GetParam();
    const CParsed<CExampleSpec> parsed = ParseExampleSpec(c.text);
    EXPECT_EQ(parsed.m_error, c.error);
    // An invalid case stops after the error check, since its spec field holds only the default and
    // is not compared.
    if (*c.error)
        return;
    EXPECT_EQ(parsed.m_value, c.spec);
    // What is written back reads as the same spec.
    EXPECT_EQ(ParseExampleSpec(FormatExampleSpec(parsed.m_value)).m_value, c.spec);
}

// Seventeen values, one more than the canvas limit.
const std::string k17 = "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17";
// Exactly sixteen values, the most accepted, so the limit itself parses.
const std::string k16 = "sort: 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16";

// The rows show the reading rules. Spaces and commas both separate values and may surround the
// colon, empty parentheses mean no arguments, and a leading + is accepted. Values lie between -999
// and 999, while positions and counts are bounded by the list: rotate on two values allows 0 to 2,
// and copy_n on three allows 0 to 3. Numbers far past the int range are quoted as written in the
// error.
INSTANTIATE_TEST_SUITE_P(
    Texts, ExampleSpecText,
    ::testing::Values(
        SpecCase{"sort: 5 3 8 1", {EA::Sort, {}, {5, 3, 8, 1}}, ""},
        SpecCase{"  sort :5, 3,8 ,1 ", {EA::Sort, {}, {5, 3, 8, 1}}, ""},
        SpecCase{"sort(): -999 999 +4", {EA::Sort, {}, {-999, 999, 4}}, ""},
        SpecCase{"lower_bound(4): 1 2 4 4 5", {EA::LowerBound, {4}, {1, 2, 4, 4, 5}}, ""},
        SpecCase{"replace( 4 , 9 ): 1 4 2 4", {EA::Replace, {4, 9}, {1, 4, 2, 4}}, ""},
        SpecCase{"rotate(4): 1 2 3 4", {EA::Rotate, {4}, {1, 2, 3, 4}}, ""},
        SpecCase{"random_shuffle(2147483647): 1", {EA::RandomShuffle, {2147483647}, {1}}, ""},
        SpecCase{k16.c_str(),
                 {EA::Sort, {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
                 ""},
        // Malformed.
        SpecCase{"sort 5 3 8 1",
                 {},
                 "An example is written ALGORITHM(ARGUMENTS): VALUES, for example "
                 "\"lower_bound(4): 1 2 4 4 5\"."},
        SpecCase{"lower_bound(4: 1 2",
                 {},
                 "An example is written ALGORITHM(ARGUMENTS): VALUES, for example "
                 "\"lower_bound(4): 1 2 4 4 5\"."},
        SpecCase{": 1 2",
                 {},
                 "An example is written ALGORITHM(ARGUMENTS): VALUES, for example "
                 "\"lower_bound(4): 1 2 4 4 5\"."},
        // Unknown algorithm.
        SpecCase{"bogo_sort: 1 2", {}, "\"bogo_sort\" is not an algorithm that can be animated."},
        // Values.
        SpecCase{"sort: 5 x 1", {}, "\"x\" is not a whole number."},
        SpecCase{"sort: 5 3.5", {}, "\"3.5\" is not a whole number."},
        SpecCase{"sort: 1000", {}, "Values must lie between -999 and 999; 1000 does not."},
        SpecCase{"sort: -99999999999999999999",
                 {},
                 "Values must lie between -999 and 999; -99999999999999999999 does not."},
        SpecCase{"sort: 100000000000000000000000",
                 {},
                 "Values must lie between -999 and 999; 100000000000000000000000 does not."},
        SpecCase{"sort:", {}, "Give at least one value."},
        SpecCase{"sort: 1,,2", {}, "A value is missing between two commas."},
        SpecCase{"sort: 1, 2,", {}, "A value is missing between two commas."},
        // Arguments.
        SpecCase{"lower_bound: 1 2", {}, "lower_bound takes 1 argument; 0 were given."},
        SpecCase{"sort(3): 1 2", {}, "sort takes 0 arguments; 1 was given."},
        SpecCase{"replace(1): 1 2", {}, "replace takes 2 arguments; 1 was given."},
        SpecCase{"find(y): 1 2", {}, "\"y\" is not a whole number."},
        SpecCase{"replace(1, ): 1 2", {}, "The new value is missing."},
        SpecCase{"count(1000): 1 2", {}, "The value must lie between -999 and 999; 1000 does not."},
        SpecCase{"rotate(3): 1 2", {}, "The middle position must lie between 0 and 2; 3 does not."},
        SpecCase{"random_shuffle(-1): 1 2",
                 {},
                 "The seed must lie between 0 and 2147483647; -1 does not."},
        // Named predicates.
        SpecCase{"partition(is_even): 3 1 4",
                 {EA::Partition, {PredicateCode({EPredicate::IsEven, 0})}, {3, 1, 4}},
                 ""},
        SpecCase{"partition_point( less_than( -4 ) ): 1",
                 {EA::PartitionPoint, {PredicateCode({EPredicate::LessThan, -4})}, {1}},
                 ""},
        // A predicate and a value.
        SpecCase{"replace_if(less_than(4), 9): 1 4",
                 {EA::ReplaceIf, {PredicateCode({EPredicate::LessThan, 4}), 9}, {1, 4}},
                 ""},
        SpecCase{"replace_copy_if(is_odd, 1000): 1",
                 {},
                 "The new value must lie between -999 and 999; 1000 does not."},
        SpecCase{"count_if(7): 1",
                 {},
                 "\"7\" is not a predicate; write is_even, is_odd, is_negative, "
                 "less_than(K), greater_than(K) or equals(K)."},
        // A count, and the generator.
        SpecCase{"copy_n(2): 1 4 5", {EA::CopyN, {2}, {1, 4, 5}}, ""},
        SpecCase{"copy_n(4): 1 4 5", {}, "The count must lie between 0 and 3; 4 does not."},
        SpecCase{"generate_n(2, counter( -3 )): 1 4 5", {EA::GenerateN, {2, -3}, {1, 4, 5}}, ""},
        SpecCase{"generate(count(1)): 1", {}, "\"count(1)\" is not a generator; write counter(K)."},
        SpecCase{"generate(counter): 1",
                 {},
                 "counter takes one whole number in parentheses, for example counter(1)."},
        SpecCase{"generate(counter(1000)): 1",
                 {},
                 "The value of counter must lie between -999 and 999; 1000 does not."},
        SpecCase{"partition(is_prime): 1",
                 {},
                 "\"is_prime\" is not a predicate; write is_even, is_odd, is_negative, "
                 "less_than(K), greater_than(K) or equals(K)."},
        SpecCase{"partition(4): 1",
                 {},
                 "\"4\" is not a predicate; write is_even, is_odd, is_negative, "
                 "less_than(K), greater_than(K) or equals(K)."},
        SpecCase{"partition(is_even(2)): 1", {}, "is_even takes no value."},
        SpecCase{"partition(equals): 1",
                 {},
                 "equals takes one whole number in parentheses, for example equals(4)."},
        SpecCase{"partition(greater_than(x)): 1",
                 {},
                 "greater_than takes one whole number in parentheses, for example "
                 "greater_than(4)."},
        SpecCase{"partition(less_than(1000)): 1",
                 {},
                 "The value of less_than must lie between -999 and 999; 1000 does not."},
        SpecCase{"partition(): 1", {}, "partition takes 1 argument; 0 were given."}));

// The whole spec and the values on their own obey the same limit with the same sentence.
TEST(ExampleSpec, RefusesMoreValuesThanTheCanvasShows) {
    EXPECT_EQ(ParseExampleSpec("sort: " + k17).m_error,
              "At most 16 values fit the canvas; 17 were given.");
    EXPECT_EQ(ParseExampleValues(k17).m_error, "At most 16 values fit the canvas; 17 were given.");
}

// A name is the algorithm, then its arguments in parentheses joined by comma and space (no
// parentheses when there are none), then the values. In the cases, sorted values pass lower_bound.
// push_heap passes 5 4 9 but fails 4 5 1. partition_point with is_odd passes 3 1 4 6, where the
// odd values lead.
TEST(ExampleSpec, DefaultNameAndPreconditions) {
    EXPECT_EQ(DefaultExampleName({EA::Replace, {4, 9}, {1, 4}}), "replace(4, 9) 1 4");
    EXPECT_EQ(DefaultExampleName({EA::Sort, {}, {5, 3}}), "sort 5 3");
    struct {
        CExampleSpec spec;
        bool met;
    } const cases[] = {
        {{EA::LowerBound, {1}, {1, 2, 2}}, true},
        {{EA::LowerBound, {1}, {2, 1}}, false},
        {{EA::PopHeap, {}, {9, 4, 5}}, true},
        {{EA::SortHeap, {}, {4, 9}}, false},
        {{EA::PushHeap, {}, {5, 4, 9}}, true},
        {{EA::PushHeap, {}, {4, 5, 1}}, false},
        {{EA::Find, {1}, {3, 1, 2}}, true},
        {{EA::PartitionPoint, {PredicateCode({EPredicate::IsOdd, 0})}, {3, 1, 4, 6}}, true},
        {{EA::PartitionPoint, {PredicateCode({EPredicate::IsOdd, 0})}, {3, 4, 1}}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MeetsPrecondition(c.spec), c.met) << FormatExampleSpec(c.spec);
}

// Random values given to the dialog are put in order for the algorithm's precondition.
TEST(ExampleSpec, MeetingThePreconditionMakesItMet) {
    // Each offered algorithm is tried on an unsorted list, a single value and a list with a
    // repeat.
    for (const CAlgorithm* row : ExampleAlgorithms()) {
        for (std::vector<int> values :
             {std::vector<int>{5, 9, 1, 7, 3, 8}, std::vector<int>{4}, std::vector<int>{2, 2, 1}}) {
            // values is a copy in the loop, so each trial reorders only its own list.
            MeetPrecondition(row->m_precondition, values);
            const CExampleSpec spec{row->m_id, std::vector<int>(std::size_t(row->m_argumentCount)),
                                    values};
            EXPECT_TRUE(MeetsPrecondition(spec)) << FormatExampleSpec(spec);
        }
    }
}

// An example names its algorithm; two offered rows of one name would make one unreachable.
TEST(ExampleSpec, OfferedRowsHaveDistinctNamesAndLabelledArguments) {
    // insert returns false in second for a name already seen, so a shared name fails at its second
    // row.
    std::set<std::string> names;
    for (const CAlgorithm* row : ExampleAlgorithms()) {
        EXPECT_TRUE(names.insert(row->m_name).second) << row->m_name;
        for (int i = 0; i < row->m_argumentCount; ++i)
            EXPECT_STRNE(row->Argument(i).m_label, "") << row->m_name << " argument " << i;
    }
}

TEST(ExampleSpec, EveryAlgorithmIsKnownByItsName) {
    // Builds a text for each row with arguments 1, 2 and so on, in the form each slot takes:
    // less_than(N) for a predicate, counter(N) for a generator, otherwise the number. Two plain
    // arguments give "NAME(1, 2): 3 1 2".
    for (const CAlgorithm* row : ExampleAlgorithms()) {
        const CAlgorithm& info = *row;
        std::string text = std::string(info.m_name);
        for (int i = 0; i < info.m_argumentCount; ++i) {
            const std::string number = std::to_string(i + 1);
            text += i == 0 ? "(" : ", ";
            const EArgumentKind kind = info.Argument(i).m_kind;
            text += kind == EArgumentKind::Predicate   ? "less_than(" + number + ")"
                    : kind == EArgumentKind::Generator ? "counter(" + number + ")"
                                                       : number;
        }
        text += info.m_argumentCount > 0 ? ")" : "";
        text += ": 3 1 2";
        const auto parsed = ParseExampleSpec(text);
        // ASSERT ends the test at the first failed parse, before m_value is read.
        ASSERT_TRUE(parsed.Ok()) << text << ": " << parsed.m_error;
        EXPECT_EQ(parsed.m_value.m_algorithm, info.m_id);
        // Comparing addresses checks that Algorithm returns this very table row for the id.
        EXPECT_EQ(&Algorithm(info.m_id), &info);
    }
}

} // namespace

namespace {

// A spec needs a single colon that is not part of "::". "std::sort: 3 1 2" still counts because a
// lone colon follows, while "std::sort" has only the scope operator.
TEST(ExampleSpecText, IsKnownByASingleColonNotByAScopeOperator) {
    EXPECT_TRUE(IsExampleSpecText("sort: 3 1 2"));
    EXPECT_TRUE(IsExampleSpecText("sort:"));
    EXPECT_TRUE(IsExampleSpecText("std::sort: 3 1 2"));
    EXPECT_FALSE(IsExampleSpecText("std::sort"));
    EXPECT_FALSE(IsExampleSpecText("sort, binary_search"));
}

} // namespace
