#pragma once

#include "content/lumodoc.h"
#include "content/usecase.h"

#include <span>
#include <vector>

/// The title of the chapter that draws the standard containers as the library keeps them.
inline constexpr const char* kContainerChapterTitle = "Inside the Containers";

/// One folder of the chapter: a family of containers and the cases that open its insides.
/// The cases are made on demand, so that a section costs nothing until the tree is filled.
struct CContainerSection {
    const char* m_title = "";
    std::vector<CUseCase> (*m_cases)() = nullptr;
};

/// The sections in the order the chapter shows them.
std::span<const CContainerSection> ContainerSections();
/// Registers the case of every section with the document and returns, per section, the
/// names of its cases in their order (what the tree shows).
std::vector<std::vector<CString>> RegisterContainerCases(CLumoDoc& doc);
