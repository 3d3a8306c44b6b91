/*
 * Maps the named functions of kFunctions to and from text and codes, and computes them. An example
 * stores a function as FunctionCode, one above its enum index, and FunctionOfCode reverses that
 * while checking the arity. ParseFunction reads a name and builds its messages from Choices. The
 * generated program gets the argument text from FunctionArgument and any definition it needs from
 * FunctionDefinition.
 */
#include "content/function.h"

#include "content/exampletext.h"

namespace {

// Lags one row behind so that the last name of the arity is joined by " or ": for arity 2 the text
// grows "plus", then "plus, minus", giving "plus, minus or multiplies".
std::string Choices(int arity) {
    std::string text;
    std::string last;
    for (const CFunctionRow& row : kFunctions) {
        if (row.m_arity != arity)
            continue;
        if (!last.empty())
            text += (text.empty() ? "" : ", ") + last;
        last = row.m_name;
    }
    return text + " or " + last;
}

} // namespace

const CFunctionRow& FunctionRow(EFunction function) {
    // Indexing by the enum value relies on kFunctions listing its rows in enum order.
    return kFunctions[std::size_t(function)];
}

/// Wraps round as the learner's ints do on this machine, where a product of sixteen values
/// overflows; in unsigned arithmetic, so that the wrap is defined.
int ApplyFunction(EFunction function, int a, int b) {
    // Since C++20 the conversion of the unsigned result back to int is defined as wrapping, so
    // multiplies of 65536 and 65536 gives 0 with 32-bit ints.
    const auto ua = static_cast<unsigned>(a);
    const auto ub = static_cast<unsigned>(b);
    switch (function) {
    case EFunction::Plus:
        return static_cast<int>(ua + ub);
    case EFunction::Minus:
        return static_cast<int>(ua - ub);
    case EFunction::Multiplies:
        return static_cast<int>(ua * ub);
    case EFunction::Negate:
        return static_cast<int>(0u - ua);
    case EFunction::Square:
    // Square and Count both reach a * a below; b is ignored for one-value functions.
    case EFunction::Count:
        break;
    }
    return static_cast<int>(ua * ua);
}

int FunctionCode(EFunction function) {
    return int(function) + 1;
}

bool FunctionOfCode(int code, int arity, EFunction& function) {
    // Code 4 with arity 1 gives Negate, code 4 with arity 2 is false, and 0 or 6 are out of range.
    if (code < 1 || code > int(EFunction::Count) ||
        kFunctions[std::size_t(code - 1)].m_arity != arity)
        return false;
    function = EFunction(code - 1);
    return true;
}

std::string ParseFunction(std::string_view text, int arity, EFunction& function) {
    text = TrimmedText(text);
    for (const CFunctionRow& row : kFunctions) {
        // An exact, case-sensitive match against the trimmed text.
        if (text != row.m_name)
            continue;
        // "negate" with arity 2 gives "negate takes one value; write plus, minus or multiplies."
        if (row.m_arity != arity)
            return std::string(row.m_name) + " takes " +
                   (row.m_arity == 1 ? "one value" : "two values") + "; write " + Choices(arity) +
                   ".";
        function = row.m_id;
        return {};
    }
    return "\"" + std::string(text) + "\" is not a function; write " + Choices(arity) + ".";
}

std::string FunctionArgument(EFunction function) {
    const CFunctionRow& row = FunctionRow(function);
    // plus becomes "plus<int>()", square stays "square".
    return row.m_standard ? std::string(row.m_name) + "<int>()" : std::string(row.m_name);
}

std::vector<std::string> FunctionDefinition(EFunction function) {
    const CFunctionRow& row = FunctionRow(function);
    if (row.m_standard)
        return {};
    // The trailing empty string leaves a blank line after the definition.
    return {"int " + std::string(row.m_name) + "( int a ) { return " + row.m_body + "; }", ""};
}
