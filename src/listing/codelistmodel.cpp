/*
 * Keeps a CTextListCtrl in step with a CPlayback, registered as the playback's observer for the
 * model's whole lifetime. A case change refills the items, a step change moves the selection, and
 * both are reported to the optional CCodeListObserver.
 */
#include "listing/codelistmodel.h"

CCodeListModel::CCodeListModel(CPlayback& playback) : m_playback(playback) {
    m_playback.AddObserver(this);
}

CCodeListModel::~CCodeListModel() {
    m_playback.RemoveObserver(this);
}

void CCodeListModel::OnInitialUpdate() {
    FillSteps();
}

void CCodeListModel::OnUserSelect(int index) {
    m_playback.ChooseStep(index);
}

void CCodeListModel::CaseChanged() {
    FillSteps();
}

void CCodeListModel::StepChanged(int) {
    // SetCurSel turns an out-of-range step into -1, so the observer gets the selection as read
    // back from the list.
    m_list.SetCurSel(m_playback.Step());
    if (m_observer)
        m_observer->SelectionChanged(m_list.GetCurSel());
}

void CCodeListModel::FillSteps() {
    if (m_observer)
        m_observer->ItemsAboutToReset();
    m_list.ClearSteps();
    if (const CUseCase* useCase = m_playback.Case())
        for (const CCaseStep& step : useCase->m_steps)
            m_list.AddStep(step);
    if (m_observer)
        m_observer->ItemsReset();
}
