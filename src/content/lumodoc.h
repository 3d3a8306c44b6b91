#pragma once

#include <map>
#include <utility>

#include "content/usecase.h"
#include "platform/document.h"

constexpr long HINT_NO_CASE = 1965;
constexpr long HINT_CASE_SELECTED = 1966;
constexpr long HINT_STEP_CHANGED = 1967;
constexpr long HINT_NEXT_STEP = 1968;
constexpr long HINT_PREV_STEP = 1969;

/// The single document: the registry of use cases by name and the current name.
class CLumoDoc : public CDocument {
public:
    /// Clears the registry and the current name; the builders stay.
    bool OnNewDocument();
    /// The builders that SelectUseCase runs, by case name; a case without one is never built.
    void SetCaseBuilders(CaseBuilderTable builders) { m_builders = std::move(builders); }
    /// Registers a parsed case under its name; a name already there keeps its record.
    void Register(const CUseCase& useCase);

    /// Makes the named case current, builds it on its first selection and puts it at its
    /// opening state. Returns HINT_CASE_SELECTED, or HINT_NO_CASE for an unregistered name.
    long SelectUseCase(const CString& name);
    bool HasCurrentUseCase() const;
    /// Precondition: HasCurrentUseCase().
    CUseCase& GetCurrentUseCase();
    CString GetCurrentName() const;

    const std::map<CString, CUseCase>& Registry() const { return m_registry; }

private:
    std::map<CString, CUseCase> m_registry;
    CString m_currentName;
    CaseBuilderTable m_builders;
};
