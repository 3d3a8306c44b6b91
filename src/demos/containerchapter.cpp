/*
 * Lists the folders of the container chapter and registers each folder's cases with the document.
 * Each section holds a function that makes its cases on demand, and that function is called only
 * when RegisterContainerCases walks the sections.
 */
#include "demos/containerchapter.h"

#include "demos/adaptorcases.h"
#include "demos/dequecases.h"
#include "demos/listcases.h"
#include "demos/treecases.h"
#include "demos/vectorcases.h"

#include <array>

namespace {

// Each family adds its row here; a family whose cases are not written yet has no row.
constexpr std::array kSections{
    CContainerSection{"vector", VectorCases},
    CContainerSection{"list and forward_list", ListCases},
    CContainerSection{"deque", DequeCases},
    CContainerSection{"stack and queue", AdaptorCases},
    CContainerSection{"set and map", TreeCases},
};

} // namespace

// The span views a namespace-scope constexpr array, so it stays valid for the whole run.
std::span<const CContainerSection> ContainerSections() {
    return kSections;
}

std::vector<std::vector<CString>> RegisterContainerCases(CLumoDoc& doc) {
    std::vector<std::vector<CString>> names;
    for (const CContainerSection& section : ContainerSections()) {
        // Every section gets an entry, even one whose function returns no cases, so entry i always
        // belongs to section i of ContainerSections.
        std::vector<CString>& sectionNames = names.emplace_back();
        for (const CUseCase& useCase : section.m_cases()) {
            sectionNames.push_back(useCase.m_name);
            // Cases are registered in the order the tree lists them.
            doc.Register(useCase);
        }
    }
    return names;
}
