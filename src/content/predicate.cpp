/*
 * Reads, writes and evaluates the named predicates and the counter generator of the example
 * language. Text enters through ParsePredicate or ParseGenerator, which return a one-sentence
 * message or an empty string. A predicate is then kept as a whole-number code (PredicateCode,
 * PredicateOfCode), and a generator as its start value. Both are written back in three forms: the
 * example's own spelling, the argument the generated program passes, and the definition lines
 * placed before main. Each form takes its name and C++ test from the kind's kPredicates row.
 */
#include "content/predicate.h"

#include "content/exampletext.h"

#include <cctype>

namespace {

/// Codes leave room for every value -999..999 of each predicate.
constexpr int kCodeStride = 2000;
// Shifts the value up so that -999 maps to 1 and 999 to 1999, keeping every code of a kind inside
// its stride and above zero.
constexpr int kCodeOffset = 1000;
constexpr int kMaxPredicateValue = 999;

// Indexes kPredicates by the enum's value, so the table must list the kinds in enum order.
const CPredicateRow& Row(EPredicate kind) {
    return kPredicates[std::size_t(kind)];
}

std::string Choices() {
    return "is_even, is_odd, is_negative, less_than(K), greater_than(K) or equals(K)";
}

/// A whole number of at most a few digits, as a predicate's value is written.
bool ReadValue(std::string_view text, int& value) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A lone sign leaves the text empty and fails; at most nine digits keeps the sum below
    // 999,999,999, so the loop cannot overflow int, and the caller's range check refuses large but
    // readable values.
    if (text.empty() || text.size() > 9)
        return false;
    int number = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9')
            return false;
        number = number * 10 + (ch - '0');
    }
    value = negative ? -number : number;
    return true;
}

} // namespace

bool CPredicate::operator()(int x) const {
    switch (m_kind) {
    case EPredicate::IsEven:
        return x % 2 == 0;
    // A negative x gives -1 or 0 here, so odd is tested as != 0: -3 % 2 is -1 and counts as odd.
    case EPredicate::IsOdd:
        return x % 2 != 0;
    case EPredicate::IsNegative:
        return x < 0;
    case EPredicate::LessThan:
        return x < m_value;
    case EPredicate::GreaterThan:
        return x > m_value;
    // Equals, and the Count end marker, leave the switch for the comparison with m_value below.
    case EPredicate::Equals:
    case EPredicate::Count:
        break;
    }
    return x == m_value;
}

// Example: less_than(4) is kind 3, so 3 * 2000 + 4 + 1000 = 7004; is_even, kind 0 with value 0,
// gives 1000.
int PredicateCode(const CPredicate& predicate) {
    return int(predicate.m_kind) * kCodeStride + predicate.m_value + kCodeOffset;
}

bool PredicateOfCode(int code, CPredicate& predicate) {
    // Refuses codes at or below zero and at or beyond Count * 2000 = 12000, so the division below
    // always yields a real kind.
    if (code <= 0 || code >= int(EPredicate::Count) * kCodeStride)
        return false;
    // Undoes PredicateCode: 7004 / 2000 = 3 (LessThan) and 7004 % 2000 - 1000 = 4.
    const CPredicate read{EPredicate(code / kCodeStride), code % kCodeStride - kCodeOffset};
    // A kind without a value must decode to 0: 1001 would read as is_even with 1 and is refused,
    // so no two codes give the same predicate.
    if (read.m_value < -kMaxPredicateValue || read.m_value > kMaxPredicateValue ||
        (!Row(read.m_kind).m_takesValue && read.m_value != 0))
        return false;
    predicate = read;
    return true;
}

std::string ParsePredicate(std::string_view text, CPredicate& predicate) {
    text = TrimmedText(text);
    // The name is the leading run of letters, digits and underscores; the trimmed remainder is the
    // argument part, so "less_than ( 4 )" splits into "less_than" and "( 4 )".
    std::size_t nameEnd = 0;
    while (nameEnd < text.size() &&
           (std::isalnum(static_cast<unsigned char>(text[nameEnd])) || text[nameEnd] == '_'))
        ++nameEnd;
    const std::string_view name = text.substr(0, nameEnd);
    const std::string_view rest = TrimmedText(text.substr(nameEnd));
    const CPredicateRow* row = nullptr;
    for (const CPredicateRow& candidate : kPredicates)
        if (name == candidate.m_name)
            row = &candidate;
    if (!row)
        return "\"" + std::string(text) + "\" is not a predicate; write " + Choices() + ".";
    if (!row->m_takesValue) {
        // Anything after a name that takes no value, as in is_even(2), is refused rather than
        // ignored.
        if (!rest.empty())
            return std::string(row->m_name) + " takes no value.";
        predicate = {row->m_id, 0};
        return {};
    }
    int value = 0;
    // Only two or more characters can hold both parentheses; the inner text is trimmed, so "( 4 )"
    // reads as 4, while "()" fails in ReadValue.
    const std::string_view inside =
        rest.size() < 2 ? std::string_view() : TrimmedText(rest.substr(1, rest.size() - 2));
    if (rest.size() < 2 || rest.front() != '(' || rest.back() != ')' || !ReadValue(inside, value))
        return std::string(row->m_name) + " takes one whole number in parentheses, for example " +
               row->m_name + "(4).";
    // A value ReadValue accepted, such as 1000, is echoed in the message as written.
    if (value < -kMaxPredicateValue || value > kMaxPredicateValue)
        return "The value of " + std::string(row->m_name) + " must lie between -999 and 999; " +
               std::string(inside) + " does not.";
    predicate = {row->m_id, value};
    return {};
}

std::string FormatPredicate(const CPredicate& predicate) {
    const CPredicateRow& row = Row(predicate.m_kind);
    if (!row.m_takesValue)
        return row.m_name;
    return std::string(row.m_name) + "(" + std::to_string(predicate.m_value) + ")";
}

// Differs from FormatPredicate only in the spaces inside the parentheses.
std::string PredicateArgument(const CPredicate& predicate) {
    const CPredicateRow& row = Row(predicate.m_kind);
    if (!row.m_takesValue)
        return row.m_name;
    return std::string(row.m_name) + "( " + std::to_string(predicate.m_value) + " )";
}

// Applies ParsePredicate's argument rules to the single name counter, which must open the trimmed
// text.
std::string ParseGenerator(std::string_view text, int& start) {
    text = TrimmedText(text);
    const std::string_view name = "counter";
    if (!text.starts_with(name))
        return "\"" + std::string(text) + "\" is not a generator; write counter(K).";
    const std::string_view rest = TrimmedText(text.substr(name.size()));
    int value = 0;
    const std::string_view inside =
        rest.size() < 2 ? std::string_view() : TrimmedText(rest.substr(1, rest.size() - 2));
    if (rest.size() < 2 || rest.front() != '(' || rest.back() != ')' || !ReadValue(inside, value))
        return "counter takes one whole number in parentheses, for example counter(1).";
    if (value < -kMaxPredicateValue || value > kMaxPredicateValue)
        return "The value of counter must lie between -999 and 999; " + std::string(inside) +
               " does not.";
    start = value;
    return {};
}

std::string FormatGenerator(int start) {
    return "counter(" + std::to_string(start) + ")";
}

std::string GeneratorArgument(int start) {
    return "counter( " + std::to_string(start) + " )";
}

std::vector<std::string> GeneratorDefinition() {
    // Called by value in the library, so the program's counter starts afresh each call.
    return {"struct counter {",
            "\texplicit counter( int start ) : k( start ) {}",
            "\tint operator()() { return k++; }",
            "\tint k;",
            "};",
            ""};
}

// A predicate without a value becomes a plain function; one with a value becomes a function object
// holding it in k, the name the row's test uses.
std::vector<std::string> PredicateDefinition(const CPredicate& predicate) {
    const CPredicateRow& row = Row(predicate.m_kind);
    const std::string name = row.m_name;
    if (!row.m_takesValue)
        return {"bool " + name + "( int x ) { return " + row.m_test + "; }", ""};
    // A function object, so that the call passes the value as the example writes it.
    return {"struct " + name + " {",
            "\texplicit " + name + "( int value ) : k( value ) {}",
            std::string("\tbool operator()( int x ) const { return ") + row.m_test + "; }",
            "\tint k;",
            "};",
            ""};
}
