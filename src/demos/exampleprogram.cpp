#include "demos/exampleprogram.h"

#include <string>

namespace {

using EA = EExampleAlgorithm;

/// One step from its lines: the first opens it, the others continue it.
CCaseStep Step(std::initializer_list<std::string> lines) {
    CCaseStep step;
    for (const std::string& line : lines)
        step.m_lines.push_back(CString(line));
    return step;
}

std::string Range() {
    return "v.begin(), v.end()";
}

std::string ValueList(const std::vector<int>& values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i)
        text += (i ? ", " : "") + std::to_string(values[i]);
    return text;
}

std::string Arguments(const CExampleSpec& spec) {
    std::string text;
    for (int argument : spec.m_arguments)
        text += ", " + std::to_string(argument);
    return text;
}

CCaseStep CallStep(const CExampleSpec& spec) {
    const std::string name = AlgorithmInfo(spec.m_algorithm).m_name;
    const std::string call = name + "( " + Range() + Arguments(spec) + " );";
    switch (spec.m_algorithm) {
    case EA::LowerBound:
    case EA::UpperBound:
    case EA::Find:
    case EA::AdjacentFind:
        return Step({"\tvector<int>::iterator p = " + call});
    case EA::EqualRange:
        return Step({"\tpair< vector<int>::iterator, vector<int>::iterator > r =", "\t\t" + call});
    case EA::BinarySearch:
        return Step({"\tbool found = " + call});
    case EA::Count:
        return Step({"\tint n = " + call});
    case EA::NextPermutation:
        return Step({"\tbool more = " + call});
    case EA::Rotate:
        return Step({"\trotate( v.begin(), v.begin() + " + std::to_string(spec.m_arguments[0]) +
                     ", v.end() );"});
    case EA::RandomShuffle:
        return Step({"\tsrand( " + std::to_string(spec.m_arguments[0]) + " );",
                     "\trandom_shuffle( " + Range() + " );"});
    case EA::Copy:
    case EA::ReverseCopy:
        return Step({"\t" + name + "( " + Range() + ", v2.begin() );"});
    default:
        return Step({"\t" + call});
    }
}

CCaseStep PrintStep(EExampleAlgorithm algorithm) {
    switch (algorithm) {
    case EA::LowerBound:
    case EA::UpperBound:
        return Step({"\tcout << \"position \" << p - v.begin();"});
    case EA::Find:
    case EA::AdjacentFind:
        return Step({"\tif ( p == v.end() )", "\t\tcout << \"not found\";", "\telse",
                     "\t\tcout << \"found at position \" << p - v.begin();"});
    case EA::EqualRange:
        return Step({"\tcout << \"from \" << r.first - v.begin()",
                     "\t     << \" to \" << r.second - v.begin();"});
    case EA::BinarySearch:
        return Step({"\tcout << boolalpha << found;"});
    case EA::Count:
        return Step({"\tcout << n;"});
    case EA::NextPermutation:
        return Step({"\tcout << boolalpha << more << endl;", "\tfor ( int x : v )",
                     "\t\tcout << x << ' ';"});
    case EA::Copy:
    case EA::ReverseCopy:
        return Step({"\tfor ( int x : v2 )", "\t\tcout << x << ' ';"});
    default:
        return Step({"\tfor ( int x : v )", "\t\tcout << x << ' ';"});
    }
}

std::string PreconditionTest(EPrecondition precondition) {
    switch (precondition) {
    case EPrecondition::Sorted:
        return "!is_sorted( v.begin(), v.end() )";
    case EPrecondition::Heap:
        return "!is_heap( v.begin(), v.end() )";
    case EPrecondition::HeapButLast:
        return "!is_heap( v.begin(), v.end() - 1 )";
    case EPrecondition::None:
        break;
    }
    return {};
}

} // namespace

bool WritesToSecondVector(EExampleAlgorithm algorithm) {
    return algorithm == EA::Copy || algorithm == EA::ReverseCopy;
}

CString PreconditionMessage(EPrecondition precondition) {
    return CString("Precondition not met: " + PreconditionText(precondition));
}

std::vector<CCaseStep> ExampleProgram(const CExampleSpec& spec) {
    std::vector<CCaseStep> steps;
    steps.push_back(
        Step({"int main()", "{", "\tvector<int> v = { " + ValueList(spec.m_values) + " };"}));
    if (WritesToSecondVector(spec.m_algorithm))
        steps.push_back(Step({"\tvector<int> v2( v.size() );"}));
    const EPrecondition precondition = AlgorithmInfo(spec.m_algorithm).m_precondition;
    if (precondition != EPrecondition::None)
        steps.push_back(
            Step({"\tif ( " + PreconditionTest(precondition) + " )",
                  "\t\tcout << \"" + PreconditionMessage(precondition).str() + "\" << endl;"}));
    steps.push_back(CallStep(spec));
    steps.push_back(PrintStep(spec.m_algorithm));
    steps.push_back(Step({"}"}));
    return steps;
}
