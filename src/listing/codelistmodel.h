#pragma once

#include "listing/textlistctrl.h"
#include "scene/playback.h"

/// What the widget hosting the code list hears, so that it shows the model's state. Every
/// call comes from inside one of the model's operations.
class CCodeListObserver {
public:
    virtual ~CCodeListObserver() = default;
    /// The items are about to be cleared or refilled.
    virtual void ItemsAboutToReset() {}
    /// The items were cleared or refilled; nothing is selected.
    virtual void ItemsReset() {}
    /// The current step moved to item index (-1: none); the widget shows it selected,
    /// scrolled into view.
    virtual void SelectionChanged(int /*index*/) {}
};

/// The code view without its widget: one item per step of the current case, the current step
/// selected. It follows the playback and hands it the user's choices; the steps and the wrap
/// past either end are the playback's.
class CCodeListModel : private CPlaybackObserver {
public:
    /// The playback is not owned and outlives the model.
    explicit CCodeListModel(CPlayback& playback);
    ~CCodeListModel() override;
    CCodeListModel(const CCodeListModel&) = delete;
    CCodeListModel& operator=(const CCodeListModel&) = delete;

    /// Not owned; nullptr for none.
    void SetObserver(CCodeListObserver* observer) { m_observer = observer; }

    CTextListCtrl& List() { return m_list; }
    const CTextListCtrl& List() const { return m_list; }

    /// The view's first update: the list shows the current case's steps, if any.
    void OnInitialUpdate();
    /// The user chose item index with the mouse or the keyboard: it becomes the current step,
    /// or plays again if it is the current one. Nothing for an index outside the list.
    void OnUserSelect(int index);

private:
    void CaseChanged() override;
    void StepChanged(int previousStep) override;
    void FillSteps();

    CPlayback& m_playback;
    CCodeListObserver* m_observer = nullptr;
    CTextListCtrl m_list;
};
