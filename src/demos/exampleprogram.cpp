/*
 * Turns an example spec and its algorithm's row (Algorithm(spec.m_algorithm)) into the C++ lines
 * of the example program, grouped into steps. Each helper walks the row's arguments by index and
 * reads the value at the same index of spec.m_arguments, so the spec must hold at least
 * m_argumentCount values or at() throws std::out_of_range. CallLines writes the call, CallStep
 * puts a result variable in front of it, and PrintStep prints that variable. The variable names p,
 * r, found, n and more must therefore match in both places. ExampleProgram puts the steps in
 * order; IteratorArguments is shared with the canvas, which asks for the spaced form.
 */
#include "demos/exampleprogram.h"

#include "content/predicate.h"

#include <string>

namespace {

/// One step from its lines: the first opens it, the others continue it.
CCaseStep Step(std::initializer_list<std::string> lines) {
    CCaseStep step;
    for (const std::string& line : lines)
        step.m_lines.push_back(CString(line));
    return step;
}

/// The named predicate of an example that takes one (is_even for one that does not).
CPredicate SpecPredicate(const CExampleSpec& spec) {
    // Every predicate argument is read in turn, so the last one decides; with none, the
    // default-constructed predicate is returned.
    const CAlgorithm& row = Algorithm(spec.m_algorithm);
    CPredicate predicate;
    for (int i = 0; i < row.m_argumentCount; ++i)
        if (row.Argument(i).m_kind == EArgumentKind::Predicate)
            PredicateOfCode(spec.m_arguments.at(std::size_t(i)), predicate);
    return predicate;
}

// Stops at the first argument of the given kind; a row with no arguments gives false.
bool Takes(const CAlgorithm& row, EArgumentKind kind) {
    for (int i = 0; i < row.m_argumentCount; ++i)
        if (row.Argument(i).m_kind == kind)
            return true;
    return false;
}

// For {3, 1, 4} this gives "3, 1, 4"; an empty list gives an empty string.
std::string ValueList(const std::vector<int>& values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i)
        text += (i ? ", " : "") + std::to_string(values[i]);
    return text;
}

/// name( iterators, values ); with the seed, if any, given to srand( ) on a line before.
std::vector<std::string> CallLines(const CExampleSpec& spec) {
    const CAlgorithm& row = Algorithm(spec.m_algorithm);
    std::vector<std::string> lines;
    std::string call = std::string(row.m_name) + "( ";
    const char* separator = "";
    // The iterators come before every other argument, and the separator is empty only before the
    // first, so "name( v.begin(), v.end()" is followed by ", 7" for a Value argument of 7.
    for (const std::string& iterator : IteratorArguments(spec, false)) {
        call += separator + iterator;
        separator = ", ";
    }
    // Position and Count arguments match no branch here because IteratorArguments has already
    // written them.
    for (int i = 0; i < row.m_argumentCount; ++i) {
        const std::string argument = std::to_string(spec.m_arguments.at(std::size_t(i)));
        // A seed becomes a separate srand line pushed before the call, which goes in last;
        // CallStep relies on lines.back() being the call.
        if (row.Argument(i).m_kind == EArgumentKind::Seed)
            lines.push_back("srand( " + argument + " );");
        else if (row.Argument(i).m_kind == EArgumentKind::Value)
            call += ", " + argument;
        else if (row.Argument(i).m_kind == EArgumentKind::Predicate)
            call += ", " + PredicateArgument(SpecPredicate(spec));
        else if (row.Argument(i).m_kind == EArgumentKind::Generator)
            call += ", " + GeneratorArgument(spec.m_arguments.at(std::size_t(i)));
    }
    lines.push_back(call + " );");
    return lines;
}

/// The call, kept in a variable of its result's type where the program prints it.
CCaseStep CallStep(const CExampleSpec& spec) {
    std::vector<std::string> lines = CallLines(spec);
    std::string& call = lines.back();
    switch (Algorithm(spec.m_algorithm).m_result) {
    case EResult::Position:
    case EResult::Found:
        call = "vector<int>::iterator p = " + call;
        break;
    case EResult::Range:
        // The declaration takes a line of its own; the call goes on, indented, below it.
        call = "\t" + call;
        // Inserted just before the call line, so the declaration of r comes first and the call
        // follows it with one more tab.
        lines.insert(lines.end() - 1, "pair< vector<int>::iterator, vector<int>::iterator > r =");
        break;
    case EResult::Bool:
        call = "bool found = " + call;
        break;
    case EResult::Count:
        call = "int n = " + call;
        break;
    case EResult::BoolThenValues:
        call = "bool more = " + call;
        break;
    case EResult::None:
        break;
    }
    CCaseStep step;
    // Every line gets one more tab for the body of main, so the indented Range call ends up with
    // two.
    for (const std::string& line : lines)
        step.m_lines.push_back(CString("\t" + line));
    return step;
}

CCaseStep PrintStep(const CAlgorithm& row) {
    // Built first because both BoolThenValues and the None fall-through print the written vector.
    const std::string written = WritesSecondVector(row.m_output) ? "v2" : "v";
    CCaseStep values = Step({"\tfor ( int x : " + written + " )", "\t\tcout << x << ' ';"});
    switch (row.m_result) {
    case EResult::Position:
        return Step({"\tcout << \"position \" << p - v.begin();"});
    case EResult::Found:
        return Step({"\tif ( p == v.end() )", "\t\tcout << \"not found\";", "\telse",
                     "\t\tcout << \"found at position \" << p - v.begin();"});
    case EResult::Range:
        return Step({"\tcout << \"from \" << r.first - v.begin()",
                     "\t     << \" to \" << r.second - v.begin();"});
    case EResult::Bool:
        return Step({"\tcout << boolalpha << found;"});
    case EResult::Count:
        return Step({"\tcout << n;"});
    case EResult::BoolThenValues: {
        CCaseStep step = Step({"\tcout << boolalpha << more << endl;"});
        step.m_lines.insert(step.m_lines.end(), values.m_lines.begin(), values.m_lines.end());
        return step;
    }
    case EResult::None:
        break;
    }
    // Reached only for None: a call with no result shows its effect through the values of v or v2.
    return values;
}

// The test is negated so that the if fires when the precondition fails; None gives an empty
// string, which ExampleProgram never uses.
std::string PreconditionTest(const CExampleSpec& spec) {
    switch (Algorithm(spec.m_algorithm).m_precondition) {
    case EPrecondition::Partitioned:
        return "!is_partitioned( v.begin(), v.end(), " + PredicateArgument(SpecPredicate(spec)) +
               " )";
    case EPrecondition::Sorted:
        return "!is_sorted( v.begin(), v.end() )";
    case EPrecondition::Heap:
        return "!is_heap( v.begin(), v.end() )";
    case EPrecondition::HeapButLast:
        // Checks every element but the last, the one the call is about to add to the heap.
        return "!is_heap( v.begin(), v.end() - 1 )";
    case EPrecondition::None:
        break;
    }
    return {};
}

} // namespace

std::vector<std::string> IteratorArguments(const CExampleSpec& spec, bool spaced) {
    const CAlgorithm& row = Algorithm(spec.m_algorithm);
    const std::string call = spaced ? "( )" : "()";
    std::vector<std::string> iterators{"v.begin" + call};
    // Each Position argument becomes an offset from begin, kept in argument order between begin
    // and end; 2 gives "v.begin() + 2".
    for (int i = 0; i < row.m_argumentCount; ++i)
        if (row.Argument(i).m_kind == EArgumentKind::Position)
            iterators.push_back("v.begin" + call + " + " +
                                std::to_string(spec.m_arguments.at(std::size_t(i))));
    // A count stands where the range's end would.
    std::string end = "v.end" + call;
    // A Count replaces the end iterator; if there are several, the last one wins.
    for (int i = 0; i < row.m_argumentCount; ++i)
        if (row.Argument(i).m_kind == EArgumentKind::Count)
            end = std::to_string(spec.m_arguments.at(std::size_t(i)));
    iterators.push_back(end);
    // The destination iterator comes last; for a backward write it is v2's end.
    if (row.m_output == EOutput::SecondVector)
        iterators.push_back("v2.begin" + call);
    else if (row.m_output == EOutput::SecondVectorBackward)
        iterators.push_back("v2.end" + call);
    return iterators;
}

CString PreconditionMessage(EPrecondition precondition) {
    return CString("Precondition not met: " + PreconditionText(precondition));
}

std::vector<CCaseStep> ExampleProgram(const CExampleSpec& spec) {
    const CAlgorithm& row = Algorithm(spec.m_algorithm);
    std::vector<CCaseStep> steps;
    CCaseStep declarations;
    // The predicate and generator definitions sit in the first step, above int main(), so they are
    // declared before the call uses them.
    if (Takes(row, EArgumentKind::Predicate))
        for (const std::string& line : PredicateDefinition(SpecPredicate(spec)))
            declarations.m_lines.push_back(CString(line));
    if (Takes(row, EArgumentKind::Generator))
        for (const std::string& line : GeneratorDefinition())
            declarations.m_lines.push_back(CString(line));
    for (const std::string& line : {std::string("int main()"), std::string("{"),
                                    "\tvector<int> v = { " + ValueList(spec.m_values) + " };"})
        declarations.m_lines.push_back(CString(line));
    steps.push_back(declarations);
    if (WritesSecondVector(row.m_output))
        steps.push_back(Step({"\tvector<int> v2( v.size() );"}));
    // The check only prints its message; the call step still follows, so a broken precondition
    // runs anyway, as the library would run it.
    if (row.m_precondition != EPrecondition::None)
        steps.push_back(Step(
            {"\tif ( " + PreconditionTest(spec) + " )",
             "\t\tcout << \"" + PreconditionMessage(row.m_precondition).str() + "\" << endl;"}));
    steps.push_back(CallStep(spec));
    steps.push_back(PrintStep(row));
    steps.push_back(Step({"}"}));
    return steps;
}
