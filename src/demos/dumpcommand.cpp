#include "demos/dumpcommand.h"

#include <algorithm>
#include <exception>
#include <iostream>
#include <string_view>
#include <vector>

#include "content/lumodoc.h"
#include "content/scriptreader.h"
#include "content/tutorialscript.h"
#include "content/examplespec.h"
#include "demos/casebuilders.h"
#include "demos/examplebuilder.h"
#include "scene/storyboarddump.h"

namespace {

constexpr int kUsageError = 2;
constexpr int kBuildError = 1;
constexpr const char* kUsage =
    "usage: lumo --dump \"CASE NAME\" | --dump \"ALGORITHM(ARGUMENTS): VALUES\" | --dump-all\n";

/// The registered names in script order, which is the order of the case indices.
std::vector<CString> NamesInScriptOrder(const CLumoDoc& doc) {
    std::vector<const CUseCase*> cases;
    for (const auto& [name, useCase] : doc.Registry())
        cases.push_back(&useCase);
    std::sort(cases.begin(), cases.end(),
              [](const CUseCase* a, const CUseCase* b) { return a->m_caseIndex < b->m_caseIndex; });
    std::vector<CString> names;
    for (const CUseCase* useCase : cases)
        names.push_back(useCase->m_name);
    return names;
}

void BuildAndDump(CLumoDoc& doc, const CString& name, std::ostream& out) {
    doc.SelectUseCase(name);
    DumpStoryboard(doc.GetCurrentUseCase(), out);
}

} // namespace

int RunStoryboardDump(int argc, char** argv, std::ostream& out) {
    if (argc < 2)
        return -1;
    const std::string_view request = argv[1];
    const bool one = request == "--dump";
    const bool all = request == "--dump-all";
    if (!one && !all)
        return -1;
    if ((one && argc != 3) || (all && argc != 2)) {
        std::cerr << kUsage;
        return kUsageError;
    }

    CLumoDoc doc;
    doc.OnNewDocument();
    InstallCaseBuilders();
    RegisterScript(doc, TutorialScript);
    try {
        if (one) {
            const CString name(argv[2]);
            if (IsExampleSpecText(argv[2])) {
                const CParsed<CExampleSpec> example = ParseExampleSpec(argv[2]);
                if (!example.Ok()) {
                    std::cerr << "lumo: " << example.m_error << '\n';
                    return kUsageError;
                }
                doc.Register(MakeExampleCase(name, example.m_value));
            }
            if (!doc.Registry().contains(name)) {
                std::cerr << "lumo: no use case is named \"" << name << "\"\n";
                return kUsageError;
            }
            BuildAndDump(doc, name, out);
            return 0;
        }
        bool first = true;
        for (const CString& name : NamesInScriptOrder(doc)) {
            if (!first)
                out << '\n';
            first = false;
            BuildAndDump(doc, name, out);
        }
        return 0;
    } catch (const std::exception& error) {
        // The storyboard stays as far as it was built; say where the build stopped.
        std::cerr << "lumo: building \"" << doc.GetCurrentName() << "\" failed: " << error.what()
                  << '\n';
        return kBuildError;
    }
}
