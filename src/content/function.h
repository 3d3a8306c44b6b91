#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The named functions an example's numeric call can take ("transform(negate): ...",
// "transform_reduce(0, plus, square): ..."): the standard's arithmetic function objects and
// a square a learner writes. An example keeps a function as its code (FunctionCode), as it
// keeps a predicate.

/// Every named function, in the order a message lists them.
enum class EFunction { Plus, Minus, Multiplies, Negate, Square, Count };

/// One named function: its name, how many values it takes, what it computes of a and b as
/// C++, the word the value log writes for a call, and whether the standard defines it.
struct CFunctionRow {
    EFunction m_id = EFunction::Plus;
    const char* m_name = "";
    int m_arity = 2;
    const char* m_body = "";
    const char* m_logWord = "";
    bool m_standard = true;
};

inline constexpr std::array<CFunctionRow, std::size_t(EFunction::Count)> kFunctions{{
    {EFunction::Plus, "plus", 2, "a + b", "+", true},
    {EFunction::Minus, "minus", 2, "a - b", "-", true},
    {EFunction::Multiplies, "multiplies", 2, "a * b", "*", true},
    {EFunction::Negate, "negate", 1, "-a", "negate", true},
    {EFunction::Square, "square", 1, "a * a", "square", false},
}};

/// The row of a function.
const CFunctionRow& FunctionRow(EFunction function);
/// What the function computes of a (and b, for one of two values).
int ApplyFunction(EFunction function, int a, int b = 0);
/// The whole number an example keeps for the function; every code is positive.
int FunctionCode(EFunction function);
/// The function of a code that takes `arity` values; false for any other number.
bool FunctionOfCode(int code, int arity, EFunction& function);
/// Reads "plus" or "negate" as a function of `arity` values; returns one sentence on a
/// mistake, or an empty string.
std::string ParseFunction(std::string_view text, int arity, EFunction& function);
/// The function as the generated program passes it: "plus<int>( )", "square".
std::string FunctionArgument(EFunction function);
/// The program lines that define the function before main; none for the standard's own.
std::vector<std::string> FunctionDefinition(EFunction function);
