#pragma once

#include "content/examplespec.h"
#include "content/usecase.h"
#include "platform/document.h"

#include <map>
#include <utility>
#include <vector>

constexpr long HINT_NO_CASE = 1965;
constexpr long HINT_CASE_SELECTED = 1966;

/// The single document: the registry of use cases by name and the current name.
class CLumoDoc : public CDocument {
public:
    /// Clears the registry and the current name; the builders and the library stay.
    bool OnNewDocument();
    /// The builders that SelectUseCase runs, by case name; a case without one is never built.
    void SetCaseBuilders(CaseBuilderTable builders) { m_builders = std::move(builders); }
    /// Registers a parsed case under its name; a name already there keeps its record.
    void Register(const CUseCase& useCase);

    /// Makes the named case current and builds it on its first selection; where the learner
    /// stands in it is the playback's. Returns HINT_CASE_SELECTED, or HINT_NO_CASE for an
    /// unregistered name.
    long SelectUseCase(const CString& name);
    bool HasCurrentUseCase() const;
    /// Precondition: HasCurrentUseCase().
    CUseCase& GetCurrentUseCase();
    CString GetCurrentName() const;

    /// The library every case is recorded with (Classic until chosen otherwise).
    ELibrary Library() const { return m_library; }
    /// Makes every case record with `library` from now on: the storyboards recorded with
    /// another are dropped, the current case's too, and each is recorded again on its next
    /// selection. False (nothing changed) when it is the library already.
    bool SetLibrary(ELibrary library);

    const std::map<CString, CUseCase>& Registry() const { return m_registry; }

    /// The user's examples in the order they were made; a new document has none.
    const std::vector<CExample>& Examples() const { return m_examples; }
    /// Adds an example and registers its case (named as the example). Refused (false, nothing
    /// changed) when a case of that name exists. Marks the document modified.
    bool AddExample(const CExample& example, const CUseCase& useCase);
    /// Removes the named example and its case; the current case is cleared if it was that one.
    /// Marks the document modified; an unknown name changes nothing.
    void RemoveExample(const CString& name);
    /// Gives an example and its case a new name, keeping its place and its built storyboard.
    /// Refused (false) when `from` is no example or a case named `to` exists.
    bool RenameExample(const CString& from, const CString& to);

private:
    std::vector<CExample>::iterator FindExample(const CString& name);

    std::map<CString, CUseCase> m_registry;
    CString m_currentName;
    CaseBuilderTable m_builders;
    std::vector<CExample> m_examples;
    ELibrary m_library = ELibrary::Classic;
};
