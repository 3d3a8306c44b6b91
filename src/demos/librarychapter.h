#pragma once

#include "content/algorithm.h"
#include "content/examplespec.h"
#include "content/lumodoc.h"
#include "content/usecase.h"
#include "platform/cstring.h"

#include <cstddef>
#include <span>

/// The title of the chapter that lists every algorithm an example can call.
inline constexpr const char* kLibraryChapterTitle = "Algorithm Library";

/// One group of the chapter, as the standard groups the algorithms, and the default
/// examples of its algorithms, written in the example language ("find(4): 1 4 2 4").
struct CLibraryGroup {
    const char* m_title = "";
    std::span<const char* const> m_examples;
};

/// The groups in the standard's order; every offered algorithm is in exactly one of them.
std::span<const CLibraryGroup> LibraryGroups();
/// How many entries the chapter has, over all its groups.
std::size_t LibraryEntryCount();
/// The case name of a chapter entry: "std::" and the algorithm's name.
CString LibraryCaseName(const CExampleSpec& spec);
/// The default example of an entry, read from the table (the table is checked by a test).
CExampleSpec LibraryExample(const char* text);
/// The case of an entry: the example's generated program, built as a user's example is.
CUseCase MakeLibraryCase(const CExampleSpec& spec);
/// Registers the case of every entry with the document.
void RegisterLibraryCases(CLumoDoc& doc);
