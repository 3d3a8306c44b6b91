/*
 * Reads a user's container example, written as a family name, a colon and a list of calls. Each
 * call is checked by running it on the matching standard container, and the accepted calls become
 * both the program text and the recorded animation. ParseCalls splits and checks the text against
 * a CSimulation subclass for each family. Each family's Build function then replays the accepted
 * calls on its picture without checking them again. Program lays out the matching steps: the
 * declarations, one step per call, the printing and the closing brace. kFamilies joins, for each
 * family, its parser, builder and program maker, plus a sample text.
 */
#include "demos/containerexample.h"

#include "content/exampletext.h"
#include "demos/vocabulary.h"
#include "model/hashtable.h"
#include "model/placement.h"
#include "model/rbtree.h"
#include "scene/narration.h"
#include "scene/scenebuilder.h"
#include "visual/astream.h"
#include "visual/bucketpicture.h"
#include "visual/datavalue.h"
#include "visual/listnodes.h"
#include "visual/listoperations.h"
#include "visual/storagepicture.h"
#include "visual/treepicture.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <forward_list>
#include <functional>
#include <list>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

/// What a sequence or a hash table may hold: what the canvas shows across.
constexpr int kMaxElements = 16;
/// What a tree may hold: the layout keeps 31 nodes apart.
constexpr int kMaxTreeKeys = 31;
/// The largest capacity reserve asks for, and the most buckets a rehash may ask for.
constexpr int kMaxReserve = 16;
// Only the requested count is checked against this; what bucket count the library then picks is
// not.
constexpr int kMaxBuckets = 31;

// ---------------------------------------------------------------------------------------
// Reading the calls

/// What the first value of a call stands for; the others are always plain values.
enum class EArgument { Value, Position, Count };

/// A member an example can call: how many values one call takes, and the words that say so.
struct CMember {
    // The call's first word must equal this exactly, including case, for the member to be found.
    const char* m_name = "";
    // 0 takes no value. 1 lets every value, whether spaces or commas separate it, become a call of
    // its own. Any larger arity needs comma-separated groups of exactly that many values.
    int m_arity = 0;
    // Only a first value of kind Value is held to the example value range. Positions and counts
    // are left to the simulation, which knows the container's size at that call.
    EArgument m_first = EArgument::Value;
    // Used only in error sentences and only for members with values, so it is empty for arity 0.
    const char* m_takes = "";
};

/// The real container the calls are run on while they are read, so that every position,
/// size and bucket count is judged as the library would have it at that call.
class CSimulation {
public:
    CSimulation() = default;
    // Each parse owns one simulation, and its container state carries from one call to the next,
    // so copying it is ruled out.
    CSimulation(const CSimulation&) = delete;
    CSimulation& operator=(const CSimulation&) = delete;
    virtual ~CSimulation() = default;
    /// Runs the call, or returns why it cannot run (the end of a sentence, no full stop).
    virtual std::string Apply(const CContainerCall& call) = 0;
};

// Empty pieces are kept: "a;;b" gives "a", "" and "b", a trailing separator gives an empty last
// piece, and an empty text gives one empty piece. ParseCalls relies on this to report calls that
// are missing.
std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (;;) {
        const std::size_t at = text.find(separator);
        pieces.push_back(text.substr(0, at));
        if (at == std::string_view::npos)
            return pieces;
        text.remove_prefix(at + 1);
    }
}

// Any run of whitespace separates two words. The cast to unsigned char keeps std::isspace defined
// for bytes above 127.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    text = TrimmedText(text);
    while (!text.empty()) {
        std::size_t end = 0;
        while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end])))
            ++end;
        words.push_back(text.substr(0, end));
        text = TrimmedText(text.substr(end));
    }
    return words;
}

// Three members give "push_back, insert and erase", and a single member gives just its name.
std::string MemberList(std::span<const CMember> members) {
    std::string list;
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (i > 0)
            list += i + 1 == members.size() ? " and " : ", ";
        list += members[i].m_name;
    }
    return list;
}

// Elements(1) gives "1 element" and Elements(3, "key") gives "3 keys". The plural only appends an
// s.
std::string Elements(std::size_t n, const char* noun = "element") {
    return std::to_string(n) + " " + noun + (n == 1 ? "" : "s");
}

/// The sentence's end for a container that a call would make too large.
std::string TooMany(const char* container, std::size_t n, int most, const char* noun) {
    // TooMany("vector", 17, 16, "element") gives "the vector would hold 17 elements, and at most
    // 16 fit the canvas".
    return "the " + std::string(container) + " would hold " + Elements(n, noun) + ", and at most " +
           std::to_string(most) + " fit the canvas";
}

// highest is the last valid position. It is the size for insert, which may append, and size - 1
// for erase, which is asked only once the container is known not to be empty.
std::string PositionRange(const char* container, std::size_t size, std::size_t highest) {
    return "the position must lie between 0 and " + std::to_string(highest) + ": the " + container +
           " holds " + Elements(size) + " then";
}

/// "In call 2, erase: " and why the call cannot run, as one sentence.
std::string SentenceOn(const std::string& where, const char* member, const std::string& why) {
    // Joins the pieces into a sentence such as "In call 2, erase: the vector is empty then, so
    // there is nothing to erase."
    std::string sentence = where;
    sentence += member;
    sentence += ": ";
    sentence += why;
    sentence += '.';
    return sentence;
}

/// Reads the text after the colon: calls separated by semicolons, each a member and its
/// values; several values (or comma-separated groups, for members taking more than one)
/// repeat the call. Every call is run on `sim` as it is read.
CParsed<CContainerSpec> ParseCalls(std::string_view text, const char* container,
                                   std::span<const CMember> members, CSimulation& sim) {
    CParsed<CContainerSpec> parsed;
    parsed.m_value.m_container = container;
    // Every failure clears the calls read so far, so an error never comes with a partial list. The
    // lambda returns a copy of parsed, error included.
    const auto fail = [&](std::string error) {
        parsed.m_error = std::move(error);
        parsed.m_value.m_calls.clear();
        return parsed;
    };
    const std::vector<std::string_view> items = SplitAt(text, ';');
    // Text without semicolons splits into one piece, so a blank text is the only way to give
    // nothing. members.front() supplies the example, so every member table must have at least one
    // entry.
    if (items.size() == 1 && TrimmedText(items.front()).empty())
        return fail("Give at least one call after the colon, for example \"" +
                    std::string(members.front().m_name) + "\".");
    // This counts semicolon pieces, empty ones included, and before any call is read. So
    // "push_back 1;" counts as two calls and is later rejected for its empty last piece.
    if (int(items.size()) > kMaxContainerCalls)
        return fail("At most " + std::to_string(kMaxContainerCalls) + " calls fit one example; " +
                    std::to_string(items.size()) + " were given.");
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string where = "In call " + std::to_string(i + 1) + ", ";
        const std::vector<std::string_view> words = Words(items[i]);
        // A blank piece is named as the trailing one when it comes last, and otherwise as a gap
        // between two semicolons.
        if (words.empty())
            return fail(i + 1 == items.size()
                            ? "Nothing follows the last semicolon."
                            : "Call " + std::to_string(i + 1) +
                                  " is missing: nothing stands between its semicolons.");
        const std::string_view name = words.front();
        const auto member = std::find_if(members.begin(), members.end(),
                                         [&](const CMember& m) { return name == m.m_name; });
        if (member == members.end())
            return fail("\"" + std::string(name) + "\" (call " + std::to_string(i + 1) +
                        ") is not a member a " + container + " example can call; it can call " +
                        MemberList(members) + ".");
        // The member is the first word of the call; its values are all that follows it.
        const std::string_view call = TrimmedText(items[i]);
        // Words trims the piece the same way TrimmedText does, so the member's first word starts
        // the trimmed call, and skipping its length leaves only the values.
        const std::string_view rest = TrimmedText(call.substr(name.size()));
        // Each run holds the values of one call. A member given several values or groups becomes
        // several runs.
        std::vector<std::vector<std::string_view>> runs;
        if (member->m_arity == 0) {
            if (!rest.empty())
                return fail(where + member->m_name + " takes no value.");
            // A member without values still makes exactly one call, from one empty run.
            runs.emplace_back();
        } else {
            if (rest.empty())
                return fail(where + member->m_name + " needs " + member->m_takes + ".");
            for (std::string_view group : SplitAt(rest, ',')) {
                const std::vector<std::string_view> numbers = Words(group);
                // An empty group, as in "push_back 1,,2" or a trailing comma in "push_back 1,", is
                // an error.
                if (numbers.empty())
                    return fail(where + "a value is missing between two commas.");
                // For arity 1, "push_back 1 2, 3" gives three runs: 1, then 2, then 3.
                if (member->m_arity == 1) {
                    for (std::string_view number : numbers)
                        runs.push_back({number});
                    continue;
                }
                // For arity 2, "insert 3 30, 1 10" gives the runs {3, 30} and {1, 10}, while
                // "insert 3 30 1" is rejected because its group holds three values.
                if (int(numbers.size()) != member->m_arity)
                    return fail(where + member->m_name + " takes " + member->m_takes +
                                " a call, and " + std::to_string(numbers.size()) +
                                (numbers.size() == 1 ? " value was" : " values were") +
                                " given; commas separate the calls it repeats.");
                runs.push_back(numbers);
            }
        }
        // Runs are checked and simulated one at a time, in order, so each later position is judged
        // against the container as the earlier runs left it.
        for (const std::vector<std::string_view>& run : runs) {
            CContainerCall call{member->m_name, {}};
            for (std::size_t k = 0; k < run.size(); ++k) {
                long long number = 0;
                if (!ReadExampleInteger(run[k], number))
                    return fail(where + "\"" + std::string(run[k]) + "\" is not a whole number.");
                // Only the first value of a member whose first value is a position or a count
                // escapes the value range. Every other value is held to
                // kMinExampleValue..kMaxExampleValue.
                const bool value = k > 0 || member->m_first == EArgument::Value;
                if (value && (number < kMinExampleValue || number > kMaxExampleValue))
                    return fail(where + "a value must lie between " +
                                std::to_string(kMinExampleValue) + " and " +
                                std::to_string(kMaxExampleValue) + "; " + std::string(run[k]) +
                                " does not.");
                // Positions and counts are judged by the container; this only keeps them ints.
                call.m_arguments.push_back(int(std::clamp(number, -1'000'000LL, 1'000'000LL)));
            }
            // The limit counts runs, not semicolon pieces: "push_back 1 2 3" is three runs. It is
            // checked before the run is added.
            if (int(parsed.m_value.m_calls.size()) == kMaxContainerRuns)
                return fail(where + "the calls would run more than " +
                            std::to_string(kMaxContainerRuns) +
                            " times in all, each value of a repeated call counted once.");
            // The simulation changes its container only when it accepts the call. Its non-empty
            // answer is the end of the error sentence.
            const std::string why = sim.Apply(call);
            if (!why.empty())
                return fail(SentenceOn(where, member->m_name, why));
            parsed.m_value.m_calls.push_back(call);
        }
    }
    return parsed;
}

int Arg(const CContainerCall& call, std::size_t i) {
    // Every call that passed ParseCalls carries exactly its member's arity of values, so the
    // builders' indices stay in range. at() throws std::out_of_range for any other call.
    return call.m_arguments.at(i);
}

bool Is(const CContainerCall& call, const char* member) {
    // The member text is compared by content with the name.
    return call.m_member == member;
}

// ---------------------------------------------------------------------------------------
// The program text

CCaseStep Lines(std::initializer_list<std::string> lines) {
    CCaseStep step;
    for (const std::string& line : lines)
        step.m_lines.emplace_back(line);
    return step;
}

// The values {1, 9} give "1, 9", and no values give an empty text.
std::string Args(const CContainerCall& call) {
    std::string text;
    for (std::size_t i = 0; i < call.m_arguments.size(); ++i)
        text += (i ? ", " : "") + std::to_string(call.m_arguments[i]);
    return text;
}

/// The includes, main's opening and the declarations (the container, an iterator for the
/// calls that return one) as the first step, a step per call, the printing and the brace.
std::vector<CCaseStep> Program(const std::vector<std::string>& opening, const CContainerSpec& spec,
                               std::string (*line)(const CContainerCall& call),
                               bool (*isQuery)(const CContainerCall& call),
                               const std::vector<std::string>& printing) {
    // The program has calls + 3 steps. The first holds the opening lines, each call gets one step,
    // one step prints the result, and the last holds "}". The builders' NextStep calls follow this
    // layout: the first step is already current, and each call, the printing and the brace move
    // one step on.
    std::vector<CCaseStep> steps;
    CCaseStep& first = steps.emplace_back();
    for (const std::string& text : opening)
        first.m_lines.emplace_back(text);
    for (const CContainerCall& call : spec.m_calls) {
        CCaseStep& step = steps.emplace_back();
        const std::string lines = line(call);
        // A call's text may span several lines, such as an assignment to it followed by a cout.
        // Each line is tabbed because it stands inside main.
        for (std::string_view text : SplitAt(lines, '\n'))
            step.m_lines.emplace_back(std::string("\t") + std::string(text));
    }
    CCaseStep& print = steps.emplace_back();
    // What the queries printed stands on a line of its own above the elements.
    if (std::any_of(spec.m_calls.begin(), spec.m_calls.end(), isQuery))
        print.m_lines.emplace_back("\tcout << endl;");
    for (const std::string& text : printing)
        print.m_lines.emplace_back(text);
    steps.push_back(Lines({"}"}));
    return steps;
}

// The query test for families whose calls print nothing, so that no extra endl is written.
bool NoQuery(const CContainerCall&) {
    return false;
}

/// A query's answer goes to the output with a space after it; the first query's answer on
/// a line the elements' printing closes.
void PrintAnswer(astream& out, const CString& answer) {
    out << answer << " ";
}

void EndAnswers(const CContainerSpec& spec, astream& out, bool (*isQuery)(const CContainerCall&)) {
    // This matches the "cout << endl;" that Program writes under the same condition, so the
    // recorded output and the program text agree line for line.
    if (std::any_of(spec.m_calls.begin(), spec.m_calls.end(), isQuery))
        out << g_endl;
}

// ---------------------------------------------------------------------------------------
// vector

constexpr std::array kVectorMembers{
    CMember{"push_back", 1, EArgument::Value, "a value"},
    CMember{"insert", 2, EArgument::Position, "a position and a value"},
    CMember{"erase", 1, EArgument::Position, "a position"},
    CMember{"reserve", 1, EArgument::Count, "a capacity"},
    CMember{"shrink_to_fit", 0, EArgument::Value, ""},
};

// Runs the vector's calls on a std::vector<int>, checking positions, the element limit and the
// reserve limit.
class CVectorSimulation : public CSimulation {
public:
    std::string Apply(const CContainerCall& call) override {
        // The size before the call, used by every check below.
        const std::size_t n = m_v.size();
        if (Is(call, "push_back") || Is(call, "insert")) {
            // The position is checked before the element limit, so a bad position is the error
            // reported. With 3 elements, insert 5 gives "the position must lie between 0 and 3:
            // the vector holds 3 elements then".
            if (Is(call, "insert") && (Arg(call, 0) < 0 || std::size_t(Arg(call, 0)) > n))
                return PositionRange("vector", n, n);
            if (n == kMaxElements)
                return TooMany("vector", n + 1, kMaxElements, "element");
            if (Is(call, "insert"))
                m_v.insert(m_v.begin() + Arg(call, 0), Arg(call, 1));
            else
                m_v.push_back(Arg(call, 0));
        } else if (Is(call, "erase")) {
            if (n == 0)
                return "the vector is empty then, so there is nothing to erase";
            // Erase takes a position from 0 to n - 1. The n == 0 test above keeps n - 1 from
            // wrapping.
            if (Arg(call, 0) < 0 || std::size_t(Arg(call, 0)) >= n)
                return PositionRange("vector", n, n - 1);
            m_v.erase(m_v.begin() + Arg(call, 0));
        } else if (Is(call, "reserve")) {
            // reserve takes a capacity from 0 to 16. Asking for less than the current capacity is
            // accepted.
            if (Arg(call, 0) < 0 || Arg(call, 0) > kMaxReserve)
                return "the capacity must lie between 0 and " + std::to_string(kMaxReserve) +
                       " to fit the canvas; " + std::to_string(Arg(call, 0)) + " does not";
            m_v.reserve(std::size_t(Arg(call, 0)));
        } else {
            // shrink_to_fit is the only other member in kVectorMembers, so it takes the else
            // branch.
            m_v.shrink_to_fit();
        }
        return {};
    }

private:
    std::vector<int> m_v;
};

// Each parse gets a fresh simulation, so every example starts from an empty vector.
CParsed<CContainerSpec> ParseVector(std::string_view text) {
    CVectorSimulation sim;
    return ParseCalls(text, "vector", kVectorMembers, sim);
}

// Replays the accepted calls on the storage picture, one NextStep per call. It does not check
// them, because ParseCalls already ran them on a real vector.
void BuildVector(const CContainerSpec& spec) {
    CStoragePicture v("v", "B2", "Item", ETransfer::Relocate);
    astream out(CellPlacement("B13"));
    for (const CContainerCall& call : spec.m_calls) {
        NextStep();
        if (Is(call, "push_back"))
            v.PushBack(Arg(call, 0));
        else if (Is(call, "insert"))
            v.Insert(Arg(call, 0), Arg(call, 1));
        else if (Is(call, "erase"))
            v.Erase(Arg(call, 0));
        else if (Is(call, "reserve"))
            v.Reserve(Arg(call, 0));
        else
            v.ShrinkToFit();
    }
    // The step of VectorProgram's printing lines. The output below reproduces what those lines
    // print.
    NextStep(); // the printing
    for (int value : v.Storage().Values())
        out << value << " ";
    out << g_endl;
    out << "size " << v.Storage().Size() << ", capacity " << v.Storage().Capacity() << g_endl;
    NextStep(); // }
    // This runs after the step of the closing brace, where the program's v goes out of scope.
    v.Destroy();
}

// insert {1, 9} gives "v.insert( v.begin() + 1, 9 );", reserve 8 gives "v.reserve( 8 );" and
// shrink_to_fit gives "v.shrink_to_fit();".
std::string VectorLine(const CContainerCall& call) {
    if (Is(call, "insert"))
        return "v.insert( v.begin() + " + std::to_string(Arg(call, 0)) + ", " +
               std::to_string(Arg(call, 1)) + " );";
    if (Is(call, "erase"))
        return "v.erase( v.begin() + " + std::to_string(Arg(call, 0)) + " );";
    if (call.m_arguments.empty())
        return "v." + call.m_member + "();";
    return "v." + call.m_member + "( " + Args(call) + " );";
}

// Item's move constructor is noexcept, which lets a growing vector move its elements rather than
// copy them.
std::vector<CCaseStep> VectorProgram(const CContainerSpec& spec) {
    return Program({"#include <iostream>", "#include <vector>", "using namespace std;", "",
                    "// moved, not copied, into a new block: its move constructor is noexcept",
                    "struct Item", "{", "\tint value;", "\tItem( int v ) : value( v ) {}",
                    "\tItem( const Item& other ) = default;",
                    "\tItem( Item&& other ) noexcept = default;",
                    "\tItem& operator=( const Item& other ) = default;",
                    "\tItem& operator=( Item&& other ) noexcept = default;", "};", "", "int main()",
                    "{", "\tvector<Item> v;"},
                   spec, VectorLine, NoQuery,
                   {"\tfor ( const Item& x : v )", "\t\tcout << x.value << ' ';", "\tcout << endl;",
                    "\tcout << \"size \" << v.size() << \", capacity \" << v.capacity() << endl;"});
}

// ---------------------------------------------------------------------------------------
// list and forward_list

constexpr std::array kListMembers{
    CMember{"push_back", 1, EArgument::Value, "a value"},
    CMember{"push_front", 1, EArgument::Value, "a value"},
    CMember{"insert", 2, EArgument::Position, "a position and a value"},
    CMember{"erase", 1, EArgument::Position, "a position"},
    CMember{"remove", 1, EArgument::Value, "a value"},
    CMember{"unique", 0, EArgument::Value, ""},
    CMember{"reverse", 0, EArgument::Value, ""},
    CMember{"sort", 0, EArgument::Value, ""},
};

// Runs the list's calls on a std::list<int>. Only the adding members and erase can be rejected,
// while remove, unique, reverse and sort are accepted on any list.
class CListSimulation : public CSimulation {
public:
    std::string Apply(const CContainerCall& call) override {
        const std::size_t n = m_l.size();
        // insert, push_back and push_front are the only members that add an element, so they alone
        // are held to the element limit.
        const bool adds = Is(call, "push_back") || Is(call, "push_front") || Is(call, "insert");
        if (Is(call, "insert") && (Arg(call, 0) < 0 || std::size_t(Arg(call, 0)) > n))
            return PositionRange("list", n, n);
        if (adds && n == kMaxElements)
            return TooMany("list", n + 1, kMaxElements, "element");
        if (Is(call, "erase") && n == 0)
            return "the list is empty then, so there is nothing to erase";
        // n - 1 is reached only when n > 0, because the empty case returned just above.
        if (Is(call, "erase") && (Arg(call, 0) < 0 || std::size_t(Arg(call, 0)) >= n))
            return PositionRange("list", n, n - 1);
        if (Is(call, "push_back"))
            m_l.push_back(Arg(call, 0));
        else if (Is(call, "push_front"))
            m_l.push_front(Arg(call, 0));
        else if (Is(call, "insert"))
            m_l.insert(std::next(m_l.begin(), Arg(call, 0)), Arg(call, 1));
        else if (Is(call, "erase"))
            m_l.erase(std::next(m_l.begin(), Arg(call, 0)));
        else if (Is(call, "remove"))
            m_l.remove(Arg(call, 0));
        else if (Is(call, "unique"))
            m_l.unique();
        else if (Is(call, "reverse"))
            m_l.reverse();
        else
            m_l.sort();
        return {};
    }

private:
    std::list<int> m_l;
};

// Each parse gets a fresh simulation, so every example starts from an empty list.
CParsed<CContainerSpec> ParseList(std::string_view text) {
    CListSimulation sim;
    return ParseCalls(text, "list", kListMembers, sim);
}

/// The lists' row starts here, as in the list cases; each row takes four cells.
constexpr const char* kListTopLeft = "b5";
// The cell number of the first row, the 5 in kListTopLeft.
constexpr int kListRowCells = 4;
constexpr int kListFirstRowCell = 5;

/// The output box below the rows the calls use: the list's own, the scratch list of
/// remove and unique, and the carry and buckets of sort, as many as its list's length needs.
CPlacement ListOutputPlacement(const CContainerSpec& spec) {
    // One row for the list itself, so an example with no scratch lists puts the output at b9.
    int rows = 1;
    // A running length that only pushes, inserts, erase and erase_after change. remove and unique
    // leave it as it is.
    std::size_t size = 0;
    for (const CContainerCall& call : spec.m_calls) {
        if (Is(call, "erase") || Is(call, "erase_after"))
            --size;
        else if (call.m_member.starts_with("push") || call.m_member.starts_with("insert"))
            ++size;
        if (Is(call, "remove") || Is(call, "unique"))
            rows = std::max(rows, 2);
        // A sort of a 5-element list has bit_width(5) = 3, which gives 2 + 3 = 5 rows. A sort of
        // an empty list still takes 2 rows.
        if (Is(call, "sort"))
            rows = std::max(rows, 2 + int(std::bit_width(size)));
    }
    // The box starts below the rows: 1 row puts it at b9, and 5 rows put it at b25.
    CPlacement at(CString::Formatted("b%d", kListFirstRowCell + rows * kListRowCells), 0, 2);
    at.m_widthCells = 12;
    return at;
}

// Starts at the node after the header, which is position 0, and takes index further links. The
// index was range-checked by the simulation while the example was read.
int NodeAt(const CListNodes& p, int header, int index) {
    int node = p.Next(header);
    for (int i = 0; i < index; ++i)
        node = p.Next(node);
    return node;
}

void PrintList(const CListNodes& p, int list, astream& out) {
    for (int value : p.Values(list))
        out << value << " ";
    out << g_endl;
}

// Replays the accepted calls on a doubly linked node picture, one NextStep per call. The output
// box goes below every row the calls draw, as worked out by ListOutputPlacement.
void BuildList(const CContainerSpec& spec) {
    CListNodes p(CellPosition(kListTopLeft));
    astream out(ListOutputPlacement(spec));
    const int l = MakeListOf(p, "l", 0, CListNodes::EKind::Doubly, {});
    for (const CContainerCall& call : spec.m_calls) {
        NextStep();
        if (Is(call, "push_back"))
            ListPushBack(p, l, CDataValue<int>(Arg(call, 0)));
        else if (Is(call, "push_front"))
            ListPushFront(p, l, CDataValue<int>(Arg(call, 0)));
        else if (Is(call, "insert"))
            ListInsert(p, l, NodeAt(p, l, Arg(call, 0)), CDataValue<int>(Arg(call, 1)));
        else if (Is(call, "erase"))
            ListErase(p, l, NodeAt(p, l, Arg(call, 0)));
        else if (Is(call, "remove"))
            ListRemove(p, l, Arg(call, 0), 1);
        else if (Is(call, "unique"))
            ListUnique(p, l, 1);
        else if (Is(call, "reverse"))
            ListReverse(p, l);
        else
            ListSort(p, l, 1);
    }
    NextStep(); // the printing
    PrintList(p, l, out);
    NextStep(); // }
}

// insert {1, 9} gives "l.insert( next( l.begin(), 1 ), 9 );", and sort gives "l.sort();".
std::string ListLine(const CContainerCall& call) {
    if (Is(call, "insert"))
        return "l.insert( next( l.begin(), " + std::to_string(Arg(call, 0)) + " ), " +
               std::to_string(Arg(call, 1)) + " );";
    if (Is(call, "erase"))
        return "l.erase( next( l.begin(), " + std::to_string(Arg(call, 0)) + " ) );";
    if (call.m_arguments.empty())
        return "l." + call.m_member + "();";
    return "l." + call.m_member + "( " + Args(call) + " );";
}

// <iterator> is included for the next that ListLine writes.
std::vector<CCaseStep> ListProgram(const CContainerSpec& spec) {
    return Program({"#include <iostream>", "#include <iterator>", "#include <list>",
                    "using namespace std;", "", "int main()", "{", "\tlist<int> l;"},
                   spec, ListLine, NoQuery,
                   {"\tfor ( int x : l )", "\t\tcout << x << ' ';", "\tcout << endl;"});
}

// forward_list has no push_back, insert or erase. Its positional members act on the element after
// the one at the position.
constexpr std::array kForwardMembers{
    CMember{"push_front", 1, EArgument::Value, "a value"},
    CMember{"insert_after", 2, EArgument::Position, "a position and a value"},
    CMember{"erase_after", 1, EArgument::Position, "a position"},
};

// Runs forward_list calls and keeps its own count, because std::forward_list has no size().
class CForwardSimulation : public CSimulation {
public:
    std::string Apply(const CContainerCall& call) override {
        if (Is(call, "push_front")) {
            if (m_n == kMaxElements)
                return TooMany("forward_list", m_n + 1, kMaxElements, "element");
            m_f.push_front(Arg(call, 0));
        } else if (Is(call, "insert_after")) {
            // insert_after needs an element at the position, so it takes a position from 0 to n -
            // 1. With 3 elements, position 3 gives "between 0 and 2".
            if (m_n == 0)
                return "the forward_list is empty then, so there is no element to insert after";
            if (Arg(call, 0) < 0 || std::size_t(Arg(call, 0)) >= m_n)
                return PositionRange("forward_list", m_n, m_n - 1);
            // The element limit is checked only after the position, as vector does.
            if (m_n == kMaxElements)
                return TooMany("forward_list", m_n + 1, kMaxElements, "element");
            m_f.insert_after(std::next(m_f.begin(), Arg(call, 0)), Arg(call, 1));
        } else {
            if (m_n < 2)
                return "an element must follow the position, and the forward_list holds " +
                       Elements(m_n) + " then";
            // erase_after needs the element at the position and the one after it, so it takes a
            // position from 0 to n - 2. With 3 elements, position 1 erases the third element, and
            // position 2 is rejected.
            if (Arg(call, 0) < 0 || std::size_t(Arg(call, 0)) + 1 >= m_n)
                return "the position must lie between 0 and " + std::to_string(m_n - 2) +
                       ", so that an element follows it: the forward_list holds " + Elements(m_n) +
                       " then";
            m_f.erase_after(std::next(m_f.begin(), Arg(call, 0)));
            --m_n;
            // The erase path returns here, so the shared ++m_n below runs only after push_front
            // and insert_after.
            return {};
        }
        ++m_n;
        return {};
    }

private:
    std::forward_list<int> m_f;
    // The element count, kept in step with m_f by every accepted call.
    std::size_t m_n = 0;
};

CParsed<CContainerSpec> ParseForward(std::string_view text) {
    CForwardSimulation sim;
    return ParseCalls(text, "forward_list", kForwardMembers, sim);
}

// Replays the calls on a singly linked node picture. No forward_list member needs a scratch row,
// so ListOutputPlacement gives one row and puts the output at b9.
void BuildForward(const CContainerSpec& spec) {
    CListNodes p(CellPosition(kListTopLeft));
    astream out(ListOutputPlacement(spec));
    const int f = MakeListOf(p, "f", 0, CListNodes::EKind::Singly, {});
    for (const CContainerCall& call : spec.m_calls) {
        NextStep();
        if (Is(call, "push_front"))
            ForwardPushFront(p, f, CDataValue<int>(Arg(call, 0)));
        else if (Is(call, "insert_after"))
            ForwardInsertAfter(p, f, NodeAt(p, f, Arg(call, 0)), CDataValue<int>(Arg(call, 1)));
        else
            ForwardEraseAfter(p, f, NodeAt(p, f, Arg(call, 0)));
    }
    NextStep(); // the printing
    PrintList(p, f, out);
    NextStep(); // }
}

// Every call other than insert_after and erase_after is push_front with its one value: push_front
// 3 gives "f.push_front( 3 );".
std::string ForwardLine(const CContainerCall& call) {
    if (Is(call, "insert_after"))
        return "f.insert_after( next( f.begin(), " + std::to_string(Arg(call, 0)) + " ), " +
               std::to_string(Arg(call, 1)) + " );";
    if (Is(call, "erase_after"))
        return "f.erase_after( next( f.begin(), " + std::to_string(Arg(call, 0)) + " ) );";
    return "f.push_front( " + Args(call) + " );";
}

std::vector<CCaseStep> ForwardProgram(const CContainerSpec& spec) {
    return Program({"#include <forward_list>", "#include <iostream>", "#include <iterator>",
                    "using namespace std;", "", "int main()", "{", "\tforward_list<int> f;"},
                   spec, ForwardLine, NoQuery,
                   {"\tfor ( int x : f )", "\t\tcout << x << ' ';", "\tcout << endl;"});
}

// ---------------------------------------------------------------------------------------
// set, multiset, map and multimap

constexpr std::array kSetMembers{
    CMember{"insert", 1, EArgument::Value, "a key"},
    CMember{"erase", 1, EArgument::Value, "a key"},
    CMember{"find", 1, EArgument::Value, "a key"},
    CMember{"count", 1, EArgument::Value, "a key"},
    CMember{"lower_bound", 1, EArgument::Value, "a key"},
    CMember{"upper_bound", 1, EArgument::Value, "a key"},
};

// No "[]" entry, since multimap has no operator[].
constexpr std::array kMultimapMembers{
    CMember{"insert", 2, EArgument::Value, "a key and a mapped value"},
    CMember{"erase", 1, EArgument::Value, "a key"},
    CMember{"find", 1, EArgument::Value, "a key"},
    CMember{"count", 1, EArgument::Value, "a key"},
    CMember{"lower_bound", 1, EArgument::Value, "a key"},
    CMember{"upper_bound", 1, EArgument::Value, "a key"},
};

// map alone accepts "[]", which takes one key.
constexpr std::array kMapMembers{
    CMember{"insert", 2, EArgument::Value, "a key and a mapped value"},
    CMember{"[]", 1, EArgument::Value, "a key"},
    CMember{"erase", 1, EArgument::Value, "a key"},
    CMember{"find", 1, EArgument::Value, "a key"},
    CMember{"count", 1, EArgument::Value, "a key"},
    CMember{"lower_bound", 1, EArgument::Value, "a key"},
    CMember{"upper_bound", 1, EArgument::Value, "a key"},
};

/// A tree family: the real container it is read against, its name, and whether its nodes
/// hold mapped values.
template <class TContainer> class CTreeSimulation : public CSimulation {
public:
    // The name appears in error sentences. The kName arrays it comes from have static storage, so
    // the pointer stays valid.
    explicit CTreeSimulation(const char* name) : m_name(name) {}

    std::string Apply(const CContainerCall& call) override {
        if (Is(call, "insert") || Is(call, "[]")) {
            // The call is tried on a copy, so the kept container is unchanged when the insert
            // would exceed 31 keys. A set inserting a key it holds does not grow, so it is
            // accepted even when full.
            TContainer grown = m_c;
            if constexpr (requires { typename TContainer::mapped_type; }) {
                // m[k] inserts {k, 0} only when k is absent, which is what map::insert does here
                // too. An insert of a key the map already holds leaves its mapped value as it was.
                grown.insert({Arg(call, 0), Is(call, "[]") ? 0 : Arg(call, 1)});
            } else {
                grown.insert(Arg(call, 0));
            }
            if (grown.size() > kMaxTreeKeys)
                return TooMany(m_name, grown.size(), kMaxTreeKeys, "key");
            m_c = std::move(grown);
        } else if (Is(call, "erase")) {
            // Erasing by key removes every equal key in the multi containers and does nothing for
            // an absent key. find, count and the bounds change nothing, so they fall through to
            // the accepting return.
            m_c.erase(Arg(call, 0));
        }
        return {};
    }

private:
    const char* m_name;
    TContainer m_c;
};

// Instantiated once for each tree family in kFamilies. Each parse builds a fresh simulation named
// by kName.
template <class TContainer, const auto& kMembers, const char* kName>
CParsed<CContainerSpec> ParseTree(std::string_view text) {
    CTreeSimulation<TContainer> sim(kName);
    return ParseCalls(text, kName, kMembers, sim);
}

bool IsTreeQuery(const CContainerCall& call) {
    // Every tree member other than insert and erase prints an answer: find, count, the bounds and
    // [].
    return !Is(call, "insert") && !Is(call, "erase");
}

/// Where the output box stands: right of the widest tree the calls build.
CPlacement TreeOutputPlacement(const CContainerSpec& spec, ETreeLabels labels) {
    std::size_t most = 0;
    std::size_t keys = 0;
    // This counts the insert and [] calls, not distinct keys. Duplicate keys and erases do not
    // lower it, so the box stands right of the largest tree the calls could build.
    for (const CContainerCall& call : spec.m_calls)
        keys += Is(call, "insert") || Is(call, "[]") ? 1 : 0;
    most = keys;
    // A node labelled with both a key and a value takes two column units across.
    const int pitch = (labels == ETreeLabels::KeyAndValue ? 2 : 1) * CTreePicture::kColumnUnits;
    // With 20 inserts and kColumns no larger than 20, the box stands 22 pitches right of B2. Fewer
    // keys than kColumns leave the tree's own width in place.
    const int columns =
        std::max(int(CTreePicture::kColumns), int(std::min<std::size_t>(most, kMaxTreeKeys))) + 2;
    CPlacement at = CellPlacement("B2");
    at.m_x += columns * pitch;
    at.m_widthCells = 8;
    return at;
}

// The key mode chooses between unique and equal keys. The labels choose between a set and a map,
// and so the name "s" or "m", the same name TreeLine writes.
template <ERbKeys kKeys, ETreeLabels kLabels> void BuildTree(const CContainerSpec& spec) {
    const bool isMap = kLabels == ETreeLabels::KeyAndValue;
    const CString name = isMap ? "m" : "s";
    CRbTree model(kKeys);
    CTreePicture tree(name, CellPlacement("B2"), model, kLabels);
    astream out(TreeOutputPlacement(spec, kLabels));
    // The header node stands for end().
    const auto nodeText = [&](int node) {
        if (node == kRbHeader)
            return CString("end( )");
        return isMap ? CString::Formatted("node %d:%d", model.Node(node).m_key,
                                          model.Node(node).m_mapped)
                     : CString::Formatted("node %d", model.Node(node).m_key);
    };
    // What the program's cout prints for an iterator: "end", the key, or key:value.
    const auto answer = [&](int node) {
        if (node == kRbHeader)
            return CString("end");
        return isMap
                   ? CString::Formatted("%d:%d", model.Node(node).m_key, model.Node(node).m_mapped)
                   : CString::Formatted("%d", model.Node(node).m_key);
    };
    for (const CContainerCall& call : spec.m_calls) {
        NextStep();
        // The size before the call is handed to PlayCall with the call's result.
        const std::size_t n = model.size();
        const int key = Arg(call, 0);
        // insert {3, 30} gives "m.insert(3, 30)" and find 4 gives "s.find(4)". [] would read
        // "m.[](2)", which is why it passes text of its own.
        const CString text =
            name + "." + CString(call.m_member) + CString::Formatted("(%d", key) +
            (call.m_arguments.size() > 1 ? CString::Formatted(", %d)", Arg(call, 1))
                                         : CString(")"));
        if (Is(call, "insert")) {
            const CRbCall made = isMap ? model.Insert(key, Arg(call, 1)) : model.Insert(key);
            // With unique keys, insert returns a pair, so its result ends in "and true" or "and
            // false". With equal keys, insert returns only the iterator.
            tree.PlayCall(text, made, n,
                          "an iterator to " + nodeText(made.m_result) +
                              (kKeys == ERbKeys::Equal ? CString()
                               : made.m_inserted       ? CString(" and true")
                                                       : CString(" and false")));
        } else if (Is(call, "erase")) {
            const CRbCall made = model.Erase(key);
            tree.PlayCall(text, made, n,
                          CString::Formatted("%zu, the number of nodes erased", made.m_count));
        } else if (Is(call, "[]")) {
            const CRbCall made = model.Subscript(key);
            // m[key] either finds its node or inserts {key, 0}, and the mapped value of that node
            // is what the program prints.
            tree.PlayCall(CString::Formatted("m[%d]", key), made, n,
                          CString::Formatted("a reference to the mapped value %d",
                                             model.Node(made.m_result).m_mapped));
            PrintAnswer(out, CString::Formatted("%d", model.Node(made.m_result).m_mapped));
        } else if (Is(call, "count")) {
            const CRbCall made = model.Count(key);
            tree.PlayCall(text, made, n, CString::Formatted("%zu", made.m_count));
            PrintAnswer(out, CString::Formatted("%zu", made.m_count));
        } else {
            const CRbCall made = Is(call, "find")          ? model.Find(key)
                                 : Is(call, "lower_bound") ? model.LowerBound(key)
                                                           : model.UpperBound(key);
            tree.PlayCall(text, made, n, "an iterator to " + nodeText(made.m_result));
            PrintAnswer(out, answer(made.m_result));
        }
    }
    NextStep(); // the printing
    // This closes the line of query answers before the elements are printed, matching the endl
    // that Program adds.
    EndAnswers(spec, out, IsTreeQuery);
    Narrate("the loop walks from begin( ), the leftmost node, to end( ), the header, by ++",
            ESentence::Other);
    // The in-order walk prints the keys in ascending order, equal keys side by side.
    for (int node : model.InOrder())
        out << answer(node) << " ";
    out << g_endl;
    NextStep(); // }
}

// A find of 4 gives two lines, "it = s.find( 4 );" and a cout that prints "end" or to_string( *it
// ). Program splits them at the newline.
template <bool kIsMap> std::string TreeLine(const CContainerCall& call) {
    const std::string c = kIsMap ? "m" : "s";
    const std::string key = std::to_string(Arg(call, 0));
    if (Is(call, "insert"))
        return kIsMap ? c + ".insert( { " + Args(call) + " } );" : c + ".insert( " + key + " );";
    if (Is(call, "erase"))
        return c + ".erase( " + key + " );";
    if (Is(call, "[]"))
        return "cout << m[" + key + "] << ' ';";
    if (Is(call, "count"))
        return "cout << " + c + ".count( " + key + " ) << ' ';";
    const std::string shown =
        kIsMap ? "to_string( it->first ) + \":\" + to_string( it->second )" : "to_string( *it )";
    return "it = " + c + "." + call.m_member + "( " + key + " );\n" + "cout << ( it == " + c +
           ".end() ? \"end\" : " + shown + " ) << ' ';";
}

template <bool kIsMap>
std::vector<CCaseStep> TreeProgram(const CContainerSpec& spec, const std::string& type) {
    const std::string c = kIsMap ? "m" : "s";
    // The header is the type before '<': "multiset<int>" gives multiset, so the include is <set>.
    // "map<int, int>" gives map.
    const std::string header = type.substr(0, type.find('<'));
    const std::string include = header == "multiset"   ? "set"
                                : header == "multimap" ? "map"
                                                       : header;
    std::vector<CCaseStep> steps = Program(
        {"#include <iostream>", "#include <" + include + ">", "#include <string>",
         "using namespace std;", "", "int main()", "{", "\t" + type + " " + c + ";"},
        spec, TreeLine<kIsMap>, IsTreeQuery,
        kIsMap ? std::vector<std::string>{"\tfor ( auto& [k, v] : m )",
                                          "\t\tcout << k << ':' << v << ' ';", "\tcout << endl;"}
               : std::vector<std::string>{"\tfor ( int x : s )", "\t\tcout << x << ' ';",
                                          "\tcout << endl;"});
    const bool iterates =
        std::any_of(spec.m_calls.begin(), spec.m_calls.end(), [](const auto& call) {
            return Is(call, "find") || Is(call, "lower_bound") || Is(call, "upper_bound");
        });
    // The iterator is declared only when some call assigns it. It goes after the container's
    // declaration because Program has already filled the first step.
    if (iterates)
        steps.front().m_lines.emplace_back("\t" + type + "::iterator it;");
    return steps;
}

// A template argument of type const char* must name an object with static storage, not a string
// literal, so each family's name is its own array.
constexpr char kSetName[] = "set";
constexpr char kMultisetName[] = "multiset";
constexpr char kMapName[] = "map";
constexpr char kMultimapName[] = "multimap";

std::vector<CCaseStep> SetProgram(const CContainerSpec& spec) {
    return TreeProgram<false>(spec, "set<int>");
}
std::vector<CCaseStep> MultisetProgram(const CContainerSpec& spec) {
    return TreeProgram<false>(spec, "multiset<int>");
}
std::vector<CCaseStep> MapProgram(const CContainerSpec& spec) {
    return TreeProgram<true>(spec, "map<int, int>");
}
std::vector<CCaseStep> MultimapProgram(const CContainerSpec& spec) {
    return TreeProgram<true>(spec, "multimap<int, int>");
}

// ---------------------------------------------------------------------------------------
// unordered_set

constexpr std::array kUnorderedMembers{
    CMember{"insert", 1, EArgument::Value, "a key"},
    CMember{"erase", 1, EArgument::Value, "a key"},
    CMember{"find", 1, EArgument::Value, "a key"},
    CMember{"bucket", 1, EArgument::Value, "a key"},
    CMember{"rehash", 1, EArgument::Count, "a bucket count"},
};

// Runs the unordered_set calls on a std::unordered_set<int>. insert, rehash and bucket can be
// rejected, while erase and find are accepted for any key.
class CUnorderedSimulation : public CSimulation {
public:
    std::string Apply(const CContainerCall& call) override {
        if (Is(call, "insert")) {
            // A full set still accepts a key it holds, because that insert adds nothing.
            if (m_s.size() == kMaxElements && !m_s.contains(Arg(call, 0)))
                return TooMany("unordered_set", m_s.size() + 1, kMaxElements, "element");
            m_s.insert(Arg(call, 0));
        } else if (Is(call, "erase")) {
            m_s.erase(Arg(call, 0));
        } else if (Is(call, "rehash")) {
            // rehash takes a bucket count from 0 to 31.
            if (Arg(call, 0) < 0 || Arg(call, 0) > kMaxBuckets)
                return "the bucket count must lie between 0 and " + std::to_string(kMaxBuckets) +
                       " to fit the canvas; " + std::to_string(Arg(call, 0)) + " does not";
            m_s.rehash(std::size_t(Arg(call, 0)));
        } else if (Is(call, "bucket") && Arg(call, 0) < 0) {
            // std::hash<int> is the identity, and a negative key's bucket is taken of the
            // key made unsigned: a number no picture can show.
            return "bucket takes a key from 0 to " + std::to_string(kMaxExampleValue);
        }
        return {};
    }

private:
    std::unordered_set<int> m_s;
};

// Each parse gets a fresh simulation, so every example starts from an empty set.
CParsed<CContainerSpec> ParseUnordered(std::string_view text) {
    CUnorderedSimulation sim;
    return ParseCalls(text, "unordered_set", kUnorderedMembers, sim);
}

// find and bucket print an answer, while insert, erase and rehash print nothing.
bool IsUnorderedQuery(const CContainerCall& call) {
    return Is(call, "find") || Is(call, "bucket");
}

/// A call the bucket picture has no play of: told as one library call, the picture brought
/// to the table at once.
void TellCall(const CString& call, int comparisons, const CString& what, const CString& guarantee,
              const std::function<void()>& change = {}) {
    // OpenCall reports whether this call is the outermost open one. Only the outermost call
    // narrates its closing guarantee.
    const bool outermost = OpenCall(call);
    Narrate(call, ESentence::Call);
    // Each comparison is counted separately, so the count matches the number passed in.
    for (int i = 0; i < comparisons; ++i)
        CountOperation(EOperation::Comparison);
    Narrate(what, ESentence::Other);
    // The change runs after the narration of what happens and before the closing guarantee, so the
    // picture updates inside the call.
    if (change)
        change();
    if (outermost)
        Narrate(call + ": " + guarantee, ESentence::Call, EEventKind::CallEnd);
    // CloseCall pairs with the OpenCall above, whatever OpenCall returned.
    CloseCall();
}

// Replays the calls on a hash table model drawn by the bucket picture. insert, rehash and find
// have plays of their own, while erase and bucket are told through TellCall.
void BuildUnordered(const CContainerSpec& spec) {
    CHashTable table;
    CBucketPicture s("s", CellPlacement("B2"), table);
    astream out(CellPlacement("B9"));
    for (const CContainerCall& call : spec.m_calls) {
        NextStep();
        const int key = Arg(call, 0);
        if (Is(call, "insert")) {
            // A copy of the table before the insert, handed to PlayInsert together with the live
            // table.
            const CHashTable before = table;
            s.PlayInsert(key, before, table);
        } else if (Is(call, "rehash")) {
            s.PlayRehash(std::size_t(key), table);
        } else if (Is(call, "erase")) {
            int compared = 0;
            // The first search only counts comparisons and the second decides whether the key is
            // held. Both run before the erase, which TellCall's change performs.
            table.Find(key, &compared);
            const bool erased = table.Find(key) != kNoNode;
            TellCall(CString::Formatted("s.erase(%d)", key), compared,
                     CString::Formatted("bucket %zu: ", table.Bucket(key)) +
                         CountedNoun(compared, "key compared", "keys compared") +
                         (erased ? "; its node unlinked and destroyed" : "; no node holds it"),
                     CountedNoun(compared, "comparison", "comparisons") +
                         " (guarantee: constant on average)",
                     [&] {
                         // The erase and the redraw happen inside the call's narration, between
                         // its description and its guarantee.
                         table.Erase(key);
                         s.Show(table);
                     });
        } else if (Is(call, "find")) {
            // it = s.find( key ): drawn on the node found, so that a rehash shows it dangle.
            const int node = s.PlayFind(key, table);
            if (node == kNoNode)
                s.HideIterator("it");
            else
                s.SetIterator("it", table, node);
            // A node of the set holds only its key, so a found key prints itself.
            PrintAnswer(out, node == kNoNode ? CString("end") : CString::Formatted("%d", key));
        } else {
            // With 13 buckets, key 17 gives the narration "17 % 13 = 4", and 4 is printed. No keys
            // are compared.
            TellCall(CString::Formatted("s.bucket(%d)", key), 0,
                     CString::Formatted("%d %% %zu = %zu: std::hash<int> is the identity", key,
                                        table.BucketCount(), table.Bucket(key)),
                     "constant");
            PrintAnswer(out, CString::Formatted("%zu", table.Bucket(key)));
        }
    }
    NextStep(); // the printing
    EndAnswers(spec, out, IsUnorderedQuery);
    Narrate("the loop walks the one list from begin( )", ESentence::Other);
    for (int key : table.Keys())
        out << key << " ";
    out << g_endl;
    // This matches the program's bucket_count line, which goes after the elements.
    out << "buckets " << int(table.BucketCount()) << g_endl;
    NextStep(); // }
}

// rehash 13 gives "s.rehash( 13 );", and bucket 17 gives "cout << s.bucket( 17 ) << ' ';".
std::string UnorderedLine(const CContainerCall& call) {
    const std::string key = std::to_string(Arg(call, 0));
    if (Is(call, "find"))
        return "it = s.find( " + key +
               " );\ncout << ( it == s.end() ? \"end\" : to_string( *it ) ) "
               "<< ' ';";
    if (Is(call, "bucket"))
        return "cout << s.bucket( " + key + " ) << ' ';";
    return "s." + call.m_member + "( " + key + " );";
}

std::vector<CCaseStep> UnorderedProgram(const CContainerSpec& spec) {
    std::vector<CCaseStep> steps =
        Program({"#include <iostream>", "#include <string>", "#include <unordered_set>",
                 "using namespace std;", "", "int main()", "{", "\tunordered_set<int> s;"},
                spec, UnorderedLine, IsUnorderedQuery,
                {"\tfor ( int x : s )", "\t\tcout << x << ' ';", "\tcout << endl;",
                 "\tcout << \"buckets \" << s.bucket_count() << endl;"});
    // The iterator is declared only when a find assigns it, after the set's declaration in the
    // first step.
    if (std::any_of(spec.m_calls.begin(), spec.m_calls.end(),
                    [](const CContainerCall& call) { return Is(call, "find"); }))
        steps.front().m_lines.emplace_back("\tunordered_set<int>::iterator it;");
    return steps;
}

// ---------------------------------------------------------------------------------------
// The families

// A family adds its row here; deque and the adaptors come as rows of their own.
constexpr std::array kFamilies{
    CContainerFamily{"vector", ParseVector, BuildVector, VectorProgram,
                     "push_back 1 2 3; insert 1 9; erase 0; reserve 8; shrink_to_fit"},
    CContainerFamily{"list", ParseList, BuildList, ListProgram,
                     "push_back 1 2 3; push_front 0; insert 1 9; erase 0; remove 2; sort"},
    CContainerFamily{"forward_list", ParseForward, BuildForward, ForwardProgram,
                     "push_front 3 2 1; insert_after 0 9; erase_after 1"},
    CContainerFamily{"set", ParseTree<std::set<int>, kSetMembers, kSetName>,
                     BuildTree<ERbKeys::Unique, ETreeLabels::Key>, SetProgram,
                     "insert 5 3 8 1 4; erase 3; find 4"},
    CContainerFamily{"multiset", ParseTree<std::multiset<int>, kSetMembers, kMultisetName>,
                     BuildTree<ERbKeys::Equal, ETreeLabels::Key>, MultisetProgram,
                     "insert 5 3 5 1 5; count 5; erase 5"},
    CContainerFamily{"map", ParseTree<std::map<int, int>, kMapMembers, kMapName>,
                     BuildTree<ERbKeys::Unique, ETreeLabels::KeyAndValue>, MapProgram,
                     "insert 3 30, 1 10; [] 2"},
    CContainerFamily{"multimap",
                     ParseTree<std::multimap<int, int>, kMultimapMembers, kMultimapName>,
                     BuildTree<ERbKeys::Equal, ETreeLabels::KeyAndValue>, MultimapProgram,
                     "insert 3 30, 1 10, 3 31; count 3; find 3"},
    CContainerFamily{"unordered_set", ParseUnordered, BuildUnordered, UnorderedProgram,
                     "insert 10 17 24; rehash 13; find 17"},
};

} // namespace

std::span<const CContainerFamily> ContainerFamilies() {
    // The span views the constexpr array, in the order of its rows.
    return kFamilies;
}

const CContainerFamily* FindContainerFamily(std::string_view name) {
    // The name must match exactly, including case, so callers trim it first. An unknown name gives
    // nullptr.
    const auto found =
        std::find_if(kFamilies.begin(), kFamilies.end(),
                     [&](const CContainerFamily& row) { return name == row.m_name; });
    return found == kFamilies.end() ? nullptr : &*found;
}

CParsed<CExampleSpec> ParseContainerExample(std::string_view container, std::string_view calls) {
    CParsed<CExampleSpec> parsed;
    // An unknown family stops the parse with an error and an empty spec.
    const CContainerFamily* family = FindContainerFamily(TrimmedText(container));
    if (!family) {
        parsed.m_error = "\"" + std::string(TrimmedText(container)) +
                         "\" is not a container an example can fill.";
        return parsed;
    }
    // The family's parser returns either its calls or an error with no calls. Both are copied into
    // the example spec.
    const CParsed<CContainerSpec> read = family->m_parse(calls);
    parsed.m_error = read.m_error;
    parsed.m_value.m_container = read.m_value;
    return parsed;
}

CParsed<CExampleSpec> ParseExample(std::string_view text) {
    const std::size_t colon = text.find(':');
    // The container route is taken only when the text before the first colon names a family.
    // "vector: push_back 1" goes there, while any other text, colon or not, goes whole to
    // ParseExampleSpec.
    if (colon != std::string_view::npos && FindContainerFamily(TrimmedText(text.substr(0, colon))))
        return ParseContainerExample(text.substr(0, colon), text.substr(colon + 1));
    return ParseExampleSpec(text);
}

CUseCase MakeContainerExampleCase(const CString& name, const CExampleSpec& spec) {
    const CContainerFamily* family = FindContainerFamily(spec.m_container.m_container);
    // Only a spec whose family is unknown throws. A spec that came from ParseContainerExample
    // names a known family.
    if (!family)
        throw std::invalid_argument(spec.m_container.m_container + " is no container family");
    const CContainerSpec calls = spec.m_container;
    const CString title("Your example: " + FormatExampleSpec(spec));
    // The program text is made now, and the build is deferred until the case is recorded. The
    // lambda owns its copy of the calls, and family points into the static table, so both stay
    // valid. The CRecording argument is not used.
    return CUseCase(name, title, family->m_program(calls),
                    [calls, family](CRecording&) { family->m_build(calls); });
}
