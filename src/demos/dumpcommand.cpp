#include "demos/dumpcommand.h"

#include "content/scriptreader.h"
#include "content/tutorialscript.h"
#include "demos/casebuilders.h"
#include "demos/containerchapter.h"
#include "demos/librarychapter.h"
#include "scene/storyboarddump.h"

#include <algorithm>
#include <exception>

void LoadTutorial(CLumoDoc& doc) {
    doc.OnNewDocument();
    doc.SetCaseBuilders(DemoCaseBuilders());
    RegisterScript(doc, TutorialScript);
    RegisterLibraryCases(doc);
    RegisterContainerCases(doc);
}

std::vector<CString> CaseNamesInScriptOrder(const CLumoDoc& doc) {
    std::vector<const CUseCase*> cases;
    // Examples and the library chapter's entries are no cases of the script.
    for (const auto& [name, useCase] : doc.Registry())
        if (useCase.m_caseIndex >= 0)
            cases.push_back(&useCase);
    std::sort(cases.begin(), cases.end(),
              [](const CUseCase* a, const CUseCase* b) { return a->m_caseIndex < b->m_caseIndex; });
    std::vector<CString> names;
    names.reserve(cases.size());
    for (const CUseCase* useCase : cases)
        names.push_back(useCase->m_name);
    return names;
}

void ListCases(const CLumoDoc& doc, std::ostream& out) {
    // The walk gives the chapters and each case's index; the registry, the names.
    const std::vector<CString> names = CaseNamesInScriptOrder(doc);
    WalkScript(
        TutorialScript, [&](const CString& title) { out << title << '\n'; },
        [&](int, int caseIndex) {
            if (caseIndex >= 0 && std::size_t(caseIndex) < names.size())
                out << "  " << names[std::size_t(caseIndex)] << '\n';
        });
    out << kLibraryChapterTitle << '\n';
    for (const CLibraryGroup& group : LibraryGroups())
        for (const char* text : group.m_examples)
            out << "  " << LibraryCaseName(LibraryExample(text)) << '\n';
    out << kContainerChapterTitle << '\n';
    for (const CContainerSection& section : ContainerSections())
        for (const CUseCase& useCase : section.m_cases())
            out << "  " << useCase.m_name << '\n';
}

namespace {

/// Builds each named case and writes it with `write`, the cases separated by an empty line;
/// 1 with the reason on err when a build throws.
template <class Write>
int WriteCases(CLumoDoc& doc, const std::vector<CString>& names, std::ostream& out,
               std::ostream& err, Write write) {
    try {
        bool first = true;
        for (const CString& name : names) {
            if (!first)
                out << '\n';
            first = false;
            doc.SelectUseCase(name);
            write(doc.GetCurrentUseCase());
        }
        return 0;
    } catch (const std::exception& error) {
        // The storyboard stays as far as it was built; say where the build stopped.
        err << "lumo: building \"" << doc.GetCurrentName() << "\" failed: " << error.what() << '\n';
        return 1;
    }
}

} // namespace

int DumpStoryboards(CLumoDoc& doc, const std::vector<CString>& names, std::ostream& out,
                    std::ostream& err, EDumpNarration narration) {
    return WriteCases(doc, names, out, err,
                      [&](const CUseCase& useCase) { DumpStoryboard(useCase, out, narration); });
}

int DumpNarrations(CLumoDoc& doc, const std::vector<CString>& names, std::ostream& out,
                   std::ostream& err) {
    return WriteCases(doc, names, out, err,
                      [&](const CUseCase& useCase) { DumpNarration(useCase, out); });
}
