#pragma once

#include "content/algorithm.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

constexpr int kMinExampleValue = -999;
constexpr int kMaxExampleValue = 999;
/// The most values the column on the canvas shows.
constexpr int kMaxExampleValues = 16;

/// The rows of the algorithms a user's example can call, in the order a list shows them.
std::span<const CAlgorithm* const> ExampleAlgorithms();

/// One member call of a container example as it is run: a call written with several values
/// is that many calls.
struct CContainerCall {
    std::string m_member;
    std::vector<int> m_arguments;

    friend bool operator==(const CContainerCall&, const CContainerCall&) = default;
};

/// A container example ("list: push_back 1 2 3; erase 0"): the container and its calls in
/// the order they run. An empty container name marks an algorithm example.
struct CContainerSpec {
    std::string m_container;
    std::vector<CContainerCall> m_calls;

    friend bool operator==(const CContainerSpec&, const CContainerSpec&) = default;
};

/// One user example: the algorithm, its arguments (as many as it takes) and the values; or,
/// when m_container names one, a container and its member calls.
struct CExampleSpec {
    EAlgorithm m_algorithm = EAlgorithm::Sort;
    std::vector<int> m_arguments;
    std::vector<int> m_values;
    CContainerSpec m_container{};

    bool IsContainer() const { return !m_container.m_container.empty(); }

    friend bool operator==(const CExampleSpec&, const CExampleSpec&) = default;
};

/// A user's example as the document keeps it: its name in the tree and what it runs.
struct CExample {
    std::string m_name;
    CExampleSpec m_spec;

    friend bool operator==(const CExample&, const CExample&) = default;
};

/// The outcome of reading typed text: the value, or one sentence that says what is wrong.
template <class T> struct CParsed {
    T m_value{};
    std::string m_error;
    bool Ok() const { return m_error.empty(); }
};

/// True for text meant as an example rather than a case name: it holds a colon that is not
/// a scope operator "::" (no case name holds a single colon).
bool IsExampleSpecText(std::string_view text);
/// Reads "ALGORITHM[(ARGUMENTS)]: VALUES", e.g. "replace(4, 9): 1 4 2 4"; the values are
/// separated by blanks, commas or both. Any text is accepted and judged.
CParsed<CExampleSpec> ParseExampleSpec(std::string_view text);
/// Reads 1 to kMaxExampleValues values in -999..999 written as "5 3 8 1" or "5, 3, 8, 1".
CParsed<std::vector<int>> ParseExampleValues(std::string_view text);
/// Reads one argument of the given kind; `valueCount` bounds a position. `what` names the
/// argument in the message ("the seed", "the value").
CParsed<int> ParseExampleArgument(std::string_view text, EArgumentKind kind, int valueCount,
                                  std::string_view what);
/// Checks a spec built field by field: argument count and ranges, value count and range.
/// Returns the first problem, or an empty string.
std::string CheckExampleSpec(const CExampleSpec& spec);

/// The spec as it is read back: "lower_bound(4): 1 2 4 4 5"; a container example with the
/// repetitions of a call written as one ("list: push_back 1 2 3; insert 1 9, 2 8").
std::string FormatExampleSpec(const CExampleSpec& spec);
/// Reads a whole number as typed: an optional sign and digits; false for anything else.
/// Far too large numbers saturate beyond any range an example checks.
bool ReadExampleInteger(std::string_view text, long long& number);
/// The name an example gets unless the user gives one: "lower_bound(4) 1 2 4 4 5".
std::string DefaultExampleName(const CExampleSpec& spec);
/// True when the values meet the algorithm's precondition (always for those without one).
bool MeetsPrecondition(const CExampleSpec& spec);
/// Puts values in an order that meets the precondition (sorts them, makes a heap of them);
/// a partition by a predicate needs the example's predicate, and is left to the overload below.
void MeetPrecondition(EPrecondition precondition, std::vector<int>& values);
/// Puts the example's values in an order that meets its algorithm's precondition, a partition
/// by its predicate among them (values of an example without a valid predicate stay as they are).
void MeetPrecondition(CExampleSpec& spec);
/// How the values break the precondition, as the example's output says it ("v is not
/// sorted"); empty for an algorithm without one.
std::string PreconditionText(EPrecondition precondition);
