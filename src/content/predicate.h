#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The named predicates an example's call can take ("partition(is_even): ..."), the few a
// learner needs to see an algorithm split, test or find by a condition. An example keeps its
// arguments as whole numbers, so a predicate argument is kept as its code (PredicateCode).

/// Every named predicate, in the order a message lists them.
enum class EPredicate { IsEven, IsOdd, IsNegative, LessThan, GreaterThan, Equals, Count };

/// One named predicate: its name, whether it takes a value k, and its test of x as C++.
struct CPredicateRow {
    EPredicate m_id = EPredicate::IsEven;
    const char* m_name = "";
    bool m_takesValue = false;
    const char* m_test = "";
};

inline constexpr std::array<CPredicateRow, std::size_t(EPredicate::Count)> kPredicates{{
    {EPredicate::IsEven, "is_even", false, "x % 2 == 0"},
    {EPredicate::IsOdd, "is_odd", false, "x % 2 != 0"},
    {EPredicate::IsNegative, "is_negative", false, "x < 0"},
    {EPredicate::LessThan, "less_than", true, "x < k"},
    {EPredicate::GreaterThan, "greater_than", true, "x > k"},
    {EPredicate::Equals, "equals", true, "x == k"},
}};

/// A named predicate with its value (0 for those without one).
struct CPredicate {
    EPredicate m_kind = EPredicate::IsEven;
    int m_value = 0;

    /// What the predicate answers for x.
    bool operator()(int x) const;
    friend bool operator==(const CPredicate&, const CPredicate&) = default;
};

/// The whole number an example keeps for the predicate; every code is positive.
int PredicateCode(const CPredicate& predicate);
/// The predicate of a code; false for a number that is no predicate's code.
bool PredicateOfCode(int code, CPredicate& predicate);
/// Reads "is_even" or "less_than(4)" (k in -999..999); returns one sentence on a mistake, or
/// an empty string.
std::string ParsePredicate(std::string_view text, CPredicate& predicate);
/// The predicate as the example language writes it: "less_than(4)".
std::string FormatPredicate(const CPredicate& predicate);
/// The predicate as the generated program passes it: "is_even", "less_than( 4 )".
std::string PredicateArgument(const CPredicate& predicate);
/// The program lines that define the predicate before main.
std::vector<std::string> PredicateDefinition(const CPredicate& predicate);

// The generator an example's generate or generate_n takes: counter(K), counting K, K + 1, ...
// An example keeps it as its K.

/// Reads "counter(1)" (K in -999..999); returns one sentence on a mistake, or an empty string.
std::string ParseGenerator(std::string_view text, int& start);
/// The generator as the example language writes it: "counter(1)".
std::string FormatGenerator(int start);
/// The generator as the generated program passes it: "counter( 1 )".
std::string GeneratorArgument(int start);
/// The program lines that define counter before main.
std::vector<std::string> GeneratorDefinition();
