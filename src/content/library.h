#pragma once

#include <optional>
#include <string_view>

/// Which standard library the animations follow. Classic is the older library the tutorial
/// was written against (sort inserting by rotates, rotate by cycles, vectors growing by half);
/// Gnu is libstdc++ as the learner's compiler ships it, operation for operation.
enum class ELibrary { Classic, Gnu };

struct CLibraryName {
    ELibrary m_library = ELibrary::Classic;
    /// The word the command line and the settings use.
    const char* m_keyword = "";
    /// The name the menu and the narration use.
    const char* m_title = "";
};

inline constexpr CLibraryName kLibraryNames[] = {
    {ELibrary::Classic, "classic", "Classic"},
    {ELibrary::Gnu, "gnu", "GNU libstdc++"},
};

constexpr const CLibraryName& LibraryName(ELibrary library) {
    return kLibraryNames[library == ELibrary::Gnu ? 1 : 0];
}

/// The library a keyword names; nothing for any other text (case matters).
constexpr std::optional<ELibrary> LibraryOfKeyword(std::string_view keyword) {
    for (const CLibraryName& name : kLibraryNames)
        if (keyword == name.m_keyword)
            return name.m_library;
    return std::nullopt;
}
