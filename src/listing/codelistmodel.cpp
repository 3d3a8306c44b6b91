#include "listing/codelistmodel.h"

void CCodeListModel::OnInitialUpdate() {
    OnUpdate(0);
    ClearSteps();
}

void CCodeListModel::OnUpdate(long hint) {
    switch (hint) {
    case HINT_CASE_SELECTED:
        FillSteps();
        return;
    case HINT_NEXT_STEP:
        NextStep();
        return;
    case HINT_PREV_STEP:
        PrevStep();
        return;
    default:
        ClearSteps();
        return;
    }
}

void CCodeListModel::OnUserSelect(int index) {
    m_list.SetCurSel(index);
    OnStepSelChange();
}

void CCodeListModel::OnStepSelChange() {
    const int selected = m_list.GetCurSel();
    if (selected == -1)
        return;
    CUseCase& useCase = m_document.GetCurrentUseCase();
    useCase.m_previousStep = useCase.m_currentStep;
    useCase.m_currentStep = selected;
    m_document.UpdateAllViews(&m_sender, HINT_STEP_CHANGED);
}

void CCodeListModel::ClearSteps() {
    if (m_observer)
        m_observer->ItemsAboutToReset();
    m_list.ClearSteps();
    if (m_observer)
        m_observer->ItemsReset();
}

void CCodeListModel::FillSteps() {
    if (m_observer)
        m_observer->ItemsAboutToReset();
    m_list.ClearSteps();
    for (const CCaseStep& step : m_document.GetCurrentUseCase().m_steps)
        m_list.AddStep(step);
    if (m_observer)
        m_observer->ItemsReset();
}

void CCodeListModel::Select(int index) {
    m_list.SetCurSel(index);
    if (m_observer)
        m_observer->SelectionChanged(m_list.GetCurSel());
}

void CCodeListModel::NextStep() {
    const int selected = m_list.GetCurSel();
    const int count = m_list.GetCount();
    if (selected == -1 || count < 2) {
        if (count == 0)
            return;
        // A one-step case has nowhere to go: it announces its only step once more.
        Select(0);
        OnStepSelChange();
        return;
    }
    if (selected + 1 < count) {
        Select(selected + 1);
        OnStepSelChange();
        return;
    }
    Wrap();
}

void CCodeListModel::PrevStep() {
    const int selected = m_list.GetCurSel();
    if (selected == -1)
        return;
    if (selected >= 1) {
        Select(selected - 1);
        OnStepSelChange();
        return;
    }
    Wrap();
}

void CCodeListModel::Wrap() {
    // The other views reset to the case's opening state; this one, as the sender, keeps its
    // items with nothing selected, so the next request starts again at item 0.
    Select(-1);
    m_document.UpdateAllViews(&m_sender, m_document.SelectUseCase(m_document.GetCurrentName()));
}
