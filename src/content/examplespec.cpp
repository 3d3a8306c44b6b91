/*
 * Reads and writes the text of a user's example, "ALGORITHM(ARGUMENTS): VALUES" or a container's
 * member calls, and keeps its values in line with the algorithm's precondition. ParseExampleSpec
 * takes the head apart, looks the name up among ExampleAlgorithms, reads the values through
 * ParseExampleValues and then each argument through ParseExampleArgument, stopping at the first
 * error. Every reader reports through a CParsed whose empty m_error means success.
 * FormatExampleSpec writes an algorithm spec back as text the parser reads, and CheckExampleSpec
 * relies on that round trip. MeetsPrecondition and the MeetPrecondition overloads test and
 * establish the precondition the algorithm row names.
 */
#include "content/examplespec.h"

#include "content/exampletext.h"
#include "content/predicate.h"

#include <algorithm>
#include <cctype>
#include <climits>

namespace {

// The largest seed accepted; it lies below the saturation cap of ReadExampleInteger, so a
// saturated number still fails the seed range.
constexpr long long kMaxSeed = 2147483647;

// Letters, digits and underscores make up an algorithm's name; the unsigned char cast keeps
// std::isalnum defined for bytes above 127.
bool IsNameChar(char ch) {
    return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_';
}

} // namespace

/// Saturates, so that "99999999999999999999" is out of range rather than not a number.
bool ReadExampleInteger(std::string_view text, long long& number) {
    if (text.empty())
        return false;
    bool negative = false;
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A lone sign such as "-" is empty once the sign is removed, and is refused here.
    if (text.empty())
        return false;
    long long value = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9')
            return false;
        // The cap of 10^12 keeps value * 10 far inside long long and still above every bound
        // checked, so "99999999999999999999" reads as 1000000000000 and fails even the seed range.
        value = std::min(value * 10 + (ch - '0'), 1'000'000'000'000LL);
    }
    // The sign is applied after the cap, so a huge negative number becomes -10^12, below every low
    // bound.
    number = negative ? -value : value;
    return true;
}

namespace {

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// CountWord(1, "argument", "arguments") gives "1 argument"; any other n, 0 included, takes the
// plural.
std::string CountWord(int n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

/// Names the number as typed: the value read saturates, and "10^23" is not "10^12".
std::string RangeError(std::string_view what, std::string_view typed, long long low,
                       long long high) {
    // RangeError("The position", "7", 0, 5) gives "The position must lie between 0 and 5; 7 does
    // not."
    return std::string(what) + " must lie between " + std::to_string(low) + " and " +
           std::to_string(high) + "; " + std::string(typed) + " does not.";
}

// Only the first byte is raised, so "the seed" becomes "The seed" to open a sentence.
std::string Capitalised(std::string_view text) {
    std::string result(text);
    if (!result.empty())
        result.front() = char(std::toupper(static_cast<unsigned char>(result.front())));
    return result;
}

// Searches only the offered rows with an exact, case-sensitive match, so an unoffered algorithm
// gets nullptr and is reported as not animatable.
const CAlgorithm* FindAlgorithm(std::string_view name) {
    const auto all = ExampleAlgorithms();
    const auto found = std::find_if(all.begin(), all.end(),
                                    [&](const CAlgorithm* row) { return name == row->m_name; });
    return found == all.end() ? nullptr : *found;
}

/// Splits at commas and, within each piece, at blanks; an empty piece between commas is
/// an error rather than a silent skip, since it usually hides a typing slip.
CParsed<std::vector<std::string_view>> SplitValues(std::string_view text) {
    CParsed<std::vector<std::string_view>> parsed;
    // A text without commas never errs on an empty piece: blank input yields an empty list, which
    // ParseExampleValues reports as "Give at least one value.".
    const bool hasCommas = text.find(',') != std::string_view::npos;
    std::size_t start = 0;
    // "5 3, 8" gives pieces "5 3" and "8", then values 5, 3, 8; "5,,3" and a trailing "5," stop at
    // the empty piece.
    for (;;) {
        const std::size_t comma = text.find(',', start);
        std::string_view piece = TrimmedText(text.substr(
            start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (piece.empty() && hasCommas) {
            parsed.m_error = "A value is missing between two commas.";
            return parsed;
        }
        while (!piece.empty()) {
            std::size_t end = 0;
            // Any run of blanks separates values; TrimmedText below drops the rest of the run, so
            // no empty value is pushed.
            while (end < piece.size() && !std::isspace(static_cast<unsigned char>(piece[end])))
                ++end;
            parsed.m_value.push_back(piece.substr(0, end));
            piece = TrimmedText(piece.substr(end));
        }
        if (comma == std::string_view::npos)
            return parsed;
        start = comma + 1;
    }
}

/// Consecutive calls of one member with values are written as one call: their values in a
/// row, or in groups separated by commas where each call takes more than one.
std::string FormatContainerSpec(const CContainerSpec& spec) {
    std::string text = spec.m_container + ":";
    const auto& calls = spec.m_calls;
    // push_back 1, push_back 2, push_back 3, insert 1 9, insert 2 8 becomes "list: push_back 1 2
    // 3; insert 1 9, 2 8".
    for (std::size_t i = 0; i < calls.size();) {
        text += i ? "; " : " ";
        text += calls[i].m_member;
        const std::size_t arity = calls[i].m_arguments.size();
        std::size_t next = i;
        do {
            // Groups are separated by a comma only when a call takes more than one argument;
            // single values simply follow in a row.
            text += next > i && arity > 1 ? "," : "";
            for (int argument : calls[next].m_arguments)
                text += ' ' + std::to_string(argument);
            ++next;
        } while (arity > 0 && next < calls.size() && calls[next].m_member == calls[i].m_member &&
                 calls[next].m_arguments.size() == arity);
        i = next;
    }
    return text;
}

} // namespace

std::span<const CAlgorithm* const> ExampleAlgorithms() {
    // Built on the first call and reused; the returned span views this static vector, so it stays
    // valid afterwards.
    static const std::vector<const CAlgorithm*> offered = [] {
        std::vector<const CAlgorithm*> rows;
        for (const CAlgorithm& row : kAlgorithms)
            if (row.IsOffered())
                rows.push_back(&row);
        return rows;
    }();
    return offered;
}

CParsed<int> ParseExampleArgument(std::string_view text, EArgumentKind kind, int valueCount,
                                  std::string_view what) {
    CParsed<int> parsed;
    text = TrimmedText(text);
    long long number = 0;
    // Checked before the kind, so every kind reports a missing argument alike, e.g. "The value is
    // missing."
    if (text.empty()) {
        parsed.m_error = Capitalised(what) + " is missing.";
        return parsed;
    }
    if (kind == EArgumentKind::Predicate) {
        CPredicate predicate;
        // The predicate's code is stored even when m_error is set, so callers must check Ok()
        // first.
        parsed.m_error = ParsePredicate(text, predicate);
        parsed.m_value = PredicateCode(predicate);
        return parsed;
    }
    if (kind == EArgumentKind::Generator) {
        parsed.m_error = ParseGenerator(text, parsed.m_value);
        return parsed;
    }
    if (!ReadExampleInteger(text, number)) {
        parsed.m_error = Quoted(text) + " is not a whole number.";
        return parsed;
    }
    long long low = kMinExampleValue;
    long long high = kMaxExampleValue;
    // A position or count may equal valueCount: with 5 values the range is 0..5, so the position
    // one past the last value is accepted.
    if (kind == EArgumentKind::Position || kind == EArgumentKind::Count) {
        low = 0;
        high = valueCount;
    } else if (kind == EArgumentKind::Seed) {
        low = 0;
        high = kMaxSeed;
    }
    if (number < low || number > high) {
        // The typed text is quoted rather than number, which may have saturated.
        parsed.m_error = RangeError(Capitalised(what), text, low, high);
        return parsed;
    }
    // The narrowing cannot lose anything, since every bound above fits an int.
    parsed.m_value = int(number);
    return parsed;
}

CParsed<std::vector<int>> ParseExampleValues(std::string_view text) {
    CParsed<std::vector<int>> parsed;
    const auto pieces = SplitValues(text);
    if (!pieces.Ok()) {
        parsed.m_error = pieces.m_error;
        return parsed;
    }
    if (pieces.m_value.empty()) {
        parsed.m_error = "Give at least one value.";
        return parsed;
    }
    // Counted before any value is read, so 17 values report the count rather than the first bad
    // value among them.
    if (int(pieces.m_value.size()) > kMaxExampleValues) {
        parsed.m_error = "At most " + std::to_string(kMaxExampleValues) +
                         " values fit the canvas; " + std::to_string(pieces.m_value.size()) +
                         " were given.";
        return parsed;
    }
    for (std::string_view piece : pieces.m_value) {
        // The value count 0 plays no part for a Value; the range is
        // kMinExampleValue..kMaxExampleValue, and the first failing value ends the read.
        const CParsed<int> value = ParseExampleArgument(piece, EArgumentKind::Value, 0, "values");
        if (!value.Ok()) {
            parsed.m_error = value.m_error;
            return parsed;
        }
        parsed.m_value.push_back(value.m_value);
    }
    return parsed;
}

bool IsExampleSpecText(std::string_view text) {
    // A scope operator ("std::find", a case of the library chapter) is no example's colon.
    for (std::size_t at = text.find(':'); at != std::string_view::npos;
         at = text.find(':', at + 2)) {
        if (at + 1 == text.size() || text[at + 1] != ':')
            return true;
    }
    return false;
}

CParsed<CExampleSpec> ParseExampleSpec(std::string_view text) {
    CParsed<CExampleSpec> parsed;
    const std::size_t colon = text.find(':');
    // Without a colon substr takes the whole text as head; the check below still refuses it.
    std::string_view head = TrimmedText(text.substr(0, colon));
    std::size_t nameEnd = 0;
    while (nameEnd < head.size() && IsNameChar(head[nameEnd]))
        ++nameEnd;
    const std::string_view name = head.substr(0, nameEnd);
    std::string_view rest = TrimmedText(head.substr(nameEnd));
    // "lower_bound (4)" passes because rest is trimmed; "sort 4" or "sort(4" leave rest not
    // parenthesised and fail.
    const bool hasArguments = !rest.empty() && rest.front() == '(' && rest.back() == ')';
    if (colon == std::string_view::npos || name.empty() || (!rest.empty() && !hasArguments)) {
        parsed.m_error = "An example is written ALGORITHM(ARGUMENTS): VALUES, for example "
                         "\"lower_bound(4): 1 2 4 4 5\".";
        return parsed;
    }
    const CAlgorithm* info = FindAlgorithm(name);
    if (!info) {
        parsed.m_error = Quoted(name) + " is not an algorithm that can be animated.";
        return parsed;
    }
    // Values are read before the arguments because a position or count argument is bounded by how
    // many values there are.
    const CParsed<std::vector<int>> values = ParseExampleValues(text.substr(colon + 1));
    if (!values.Ok()) {
        parsed.m_error = values.m_error;
        return parsed;
    }
    std::vector<std::string_view> arguments;
    if (hasArguments) {
        const std::string_view inside = TrimmedText(rest.substr(1, rest.size() - 2));
        // Arguments are split at every comma and left untrimmed; "()" gives none, and "(4,)" gives
        // "4" plus an empty argument that ParseExampleArgument reports as missing.
        for (std::size_t start = 0; !inside.empty();) {
            const std::size_t comma = inside.find(',', start);
            arguments.push_back(inside.substr(
                start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
            if (comma == std::string_view::npos)
                break;
            start = comma + 1;
        }
    }
    // A count mismatch reads, e.g., "lower_bound takes 1 argument; 2 were given."
    if (int(arguments.size()) != info->m_argumentCount) {
        parsed.m_error = std::string(info->m_name) + " takes " +
                         CountWord(info->m_argumentCount, "argument", "arguments") + "; " +
                         std::to_string(arguments.size()) +
                         (arguments.size() == 1 ? " was given." : " were given.");
        return parsed;
    }
    parsed.m_value.m_algorithm = info->m_id;
    parsed.m_value.m_values = values.m_value;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const CArgument& expected = info->Argument(int(i));
        // "the " plus the label feeds both the missing and the range messages, which capitalise
        // it.
        const std::string what = std::string("the ") + expected.m_label;
        const CParsed<int> argument =
            ParseExampleArgument(arguments[i], expected.m_kind, int(values.m_value.size()), what);
        if (!argument.Ok()) {
            parsed.m_error = argument.m_error;
            return parsed;
        }
        parsed.m_value.m_arguments.push_back(argument.m_value);
    }
    return parsed;
}

std::string CheckExampleSpec(const CExampleSpec& spec) {
    // Formatting and re-reading applies every check of the parser to a spec built field by field;
    // an empty result means no problem was found.
    const CParsed<CExampleSpec> reread = ParseExampleSpec(FormatExampleSpec(spec));
    return reread.m_error;
}

std::string FormatExampleSpec(const CExampleSpec& spec) {
    if (spec.IsContainer())
        return FormatContainerSpec(spec.m_container);
    std::string text = Algorithm(spec.m_algorithm).m_name;
    if (!spec.m_arguments.empty()) {
        text += '(';
        const CAlgorithm& row = Algorithm(spec.m_algorithm);
        for (std::size_t i = 0; i < spec.m_arguments.size(); ++i) {
            text += i ? ", " : "";
            CPredicate predicate;
            // A predicate code PredicateOfCode cannot decode, or any argument beyond the row's
            // count, is written as a plain number.
            const bool named = int(i) < row.m_argumentCount &&
                               row.Argument(int(i)).m_kind == EArgumentKind::Predicate &&
                               PredicateOfCode(spec.m_arguments[i], predicate);
            const bool generator = int(i) < row.m_argumentCount &&
                                   row.Argument(int(i)).m_kind == EArgumentKind::Generator;
            text += named       ? FormatPredicate(predicate)
                    : generator ? FormatGenerator(spec.m_arguments[i])
                                : std::to_string(spec.m_arguments[i]);
        }
        text += ')';
    }
    // An example without values ends in "name:" with nothing after it.
    text += ':';
    for (int value : spec.m_values)
        text += ' ' + std::to_string(value);
    return text;
}

std::string DefaultExampleName(const CExampleSpec& spec) {
    std::string name = FormatExampleSpec(spec);
    // Both formatting branches write a colon, so find never yields npos here; "lower_bound(4): 1 2
    // 4 4 5" becomes "lower_bound(4) 1 2 4 4 5".
    name.erase(name.find(':'), 1);
    return name;
}

bool MeetsPrecondition(const CExampleSpec& spec) {
    const auto& v = spec.m_values;
    switch (Algorithm(spec.m_algorithm).m_precondition) {
    case EPrecondition::None:
        return true;
    case EPrecondition::Sorted:
        return std::is_sorted(v.begin(), v.end());
    case EPrecondition::Heap:
        return std::is_heap(v.begin(), v.end());
    case EPrecondition::HeapButLast:
        // The empty check comes first because v.end() - 1 on an empty vector is undefined; the
        // last value is left out of the heap test.
        return v.empty() || std::is_heap(v.begin(), v.end() - 1);
    case EPrecondition::Partitioned: {
        // An example without a valid predicate is refused before anything asks this.
        CPredicate predicate;
        // The code comes from the first argument, 0 when there is none; a code PredicateOfCode
        // rejects makes the answer true.
        return !PredicateOfCode(spec.m_arguments.empty() ? 0 : spec.m_arguments.front(),
                                predicate) ||
               std::is_partitioned(v.begin(), v.end(), predicate);
    }
    }
    return true;
}

void MeetPrecondition(CExampleSpec& spec) {
    CPredicate predicate;
    // Every precondition but a partition is left to the overload, which needs no predicate.
    if (Algorithm(spec.m_algorithm).m_precondition != EPrecondition::Partitioned) {
        MeetPrecondition(Algorithm(spec.m_algorithm).m_precondition, spec.m_values);
        return;
    }
    if (!spec.m_arguments.empty() && PredicateOfCode(spec.m_arguments.front(), predicate))
        std::stable_partition(spec.m_values.begin(), spec.m_values.end(), predicate);
}

void MeetPrecondition(EPrecondition precondition, std::vector<int>& values) {
    switch (precondition) {
    case EPrecondition::Sorted:
        std::sort(values.begin(), values.end());
        break;
    case EPrecondition::Heap:
        std::make_heap(values.begin(), values.end());
        break;
    case EPrecondition::HeapButLast:
        if (!values.empty())
            std::make_heap(values.begin(), values.end() - 1);
        break;
    case EPrecondition::Partitioned: // needs the predicate: the example's overload
    case EPrecondition::None:
        break;
    }
}

std::string PreconditionText(EPrecondition precondition) {
    switch (precondition) {
    case EPrecondition::None:
        return {};
    case EPrecondition::Sorted:
        return "v is not sorted";
    case EPrecondition::Heap:
        return "v is not a heap";
    case EPrecondition::HeapButLast:
        return "v without its last value is not a heap";
    case EPrecondition::Partitioned:
        return "v is not partitioned by the predicate";
    }
    return {};
}
