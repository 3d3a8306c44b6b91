#include "content/lumodoc.h"

bool CLumoDoc::OnNewDocument() {
    m_registry.clear();
    m_currentName.Empty();
    return true;
}

void CLumoDoc::Register(const CUseCase& useCase) {
    m_registry.try_emplace(useCase.m_name, useCase);
}

long CLumoDoc::SelectUseCase(const CString& name) {
    m_currentName = name;
    if (!HasCurrentUseCase())
        return HINT_NO_CASE;
    CWaitCursor wait(*this);
    CUseCase& useCase = GetCurrentUseCase();
    const auto builder = m_builders.find(name);
    useCase.Build(builder == m_builders.end() ? nullptr : builder->second);
    useCase.m_currentStep = -1;
    useCase.m_previousStep = -1;
    return HINT_CASE_SELECTED;
}

bool CLumoDoc::HasCurrentUseCase() const {
    return !m_currentName.IsEmpty() && m_registry.contains(m_currentName);
}

CUseCase& CLumoDoc::GetCurrentUseCase() {
    return m_registry.at(m_currentName);
}

CString CLumoDoc::GetCurrentName() const {
    if (m_currentName.IsEmpty() || m_registry.contains(m_currentName))
        return m_currentName;
    return {};
}
