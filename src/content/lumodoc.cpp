/*
 * Keeps the document's use cases by name, the learner's examples alongside them, the selected name
 * and the library the animations follow. SelectUseCase builds the chosen case with its builder, if
 * any, and the current library, and SetLibrary makes every registered case drop its storyboard so
 * that the change shows at the next build. An example lives both in m_examples and in the registry
 * under one name, and AddExample, RenameExample and RemoveExample change both together.
 */
#include "content/lumodoc.h"

#include <algorithm>

bool CLumoDoc::OnNewDocument() {
    // Builders and the library stay as they are.
    m_registry.clear();
    m_examples.clear();
    m_currentName.Empty();
    return true;
}

void CLumoDoc::Register(const CUseCase& useCase) {
    // try_emplace leaves an existing entry alone, so the first case registered under a name is
    // kept.
    m_registry.try_emplace(useCase.m_name, useCase);
}

long CLumoDoc::SelectUseCase(const CString& name) {
    // The name is kept even when unregistered; GetCurrentName then reports it as empty.
    m_currentName = name;
    if (!HasCurrentUseCase())
        return HINT_NO_CASE;
    CWaitCursor wait(*this);
    CUseCase& useCase = GetCurrentUseCase();
    const auto builder = m_builders.find(name);
    // A case without a builder is built with nullptr.
    useCase.Build(builder == m_builders.end() ? nullptr : builder->second, m_library);
    return HINT_CASE_SELECTED;
}

bool CLumoDoc::SetLibrary(ELibrary library) {
    if (library == m_library)
        return false;
    m_library = library;
    for (auto& [name, useCase] : m_registry)
        useCase.ForgetStoryboard();
    return true;
}

bool CLumoDoc::HasCurrentUseCase() const {
    return !m_currentName.IsEmpty() && m_registry.contains(m_currentName);
}

CUseCase& CLumoDoc::GetCurrentUseCase() {
    // Call only after HasCurrentUseCase is true.
    return m_registry.at(m_currentName);
}

CString CLumoDoc::GetCurrentName() const {
    if (m_currentName.IsEmpty() || m_registry.contains(m_currentName))
        return m_currentName;
    return {};
}

bool CLumoDoc::AddExample(const CExample& example, const CUseCase& useCase) {
    const CString name(example.m_name);
    // Any registered name is refused, a built-in case's included.
    if (m_registry.contains(name))
        return false;
    m_registry.try_emplace(name, useCase);
    m_examples.push_back(example);
    SetModifiedFlag();
    return true;
}

std::vector<CExample>::iterator CLumoDoc::FindExample(const CString& name) {
    return std::find_if(m_examples.begin(), m_examples.end(),
                        [&](const CExample& e) { return e.m_name == name.str(); });
}

bool CLumoDoc::RenameExample(const CString& from, const CString& to) {
    const auto found = FindExample(from);
    // Only examples can be renamed, and renaming to the same name fails because `to` is then
    // registered.
    if (found == m_examples.end() || m_registry.contains(to))
        return false;
    // extract moves the case out of the registry so that it can be rekeyed and reinserted with its
    // state intact.
    auto node = m_registry.extract(from);
    node.key() = to;
    node.mapped().m_name = to;
    m_registry.insert(std::move(node));
    found->m_name = to.str();
    if (m_currentName == from)
        m_currentName = to;
    SetModifiedFlag();
    return true;
}

void CLumoDoc::RemoveExample(const CString& name) {
    const auto found = FindExample(name);
    if (found == m_examples.end())
        return;
    m_examples.erase(found);
    // Clears the selection so that it never names a removed example.
    if (m_currentName == name)
        m_currentName.Empty();
    m_registry.erase(name);
    SetModifiedFlag();
}
