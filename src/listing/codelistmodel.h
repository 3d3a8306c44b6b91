#pragma once

#include "content/lumodoc.h"
#include "listing/textlistctrl.h"
#include "platform/document.h"

/// What the widget hosting the code list hears, so that it shows the model's state. Every
/// call comes from inside one of the model's operations.
class CCodeListObserver {
public:
    virtual ~CCodeListObserver() = default;
    /// The items are about to be cleared or refilled.
    virtual void ItemsAboutToReset() {}
    /// The items were cleared or refilled; nothing is selected.
    virtual void ItemsReset() {}
    /// The model selected index itself (-1: none); the widget shows it, scrolled into view.
    /// Selections the widget reports through OnUserSelect are not echoed back.
    virtual void SelectionChanged(int /*index*/) {}
};

/// The code view without its widget: the list of steps and the answers to the document's
/// hints. The list's selection is the current step. The hosting view forwards its document
/// updates and the user's selections here, and broadcasts go out with that view as sender.
class CCodeListModel {
public:
    /// Neither the document nor the sender is owned; both outlive the model.
    CCodeListModel(CLumoDoc& document, CView& sender) : m_document(document), m_sender(sender) {}

    /// Not owned; nullptr for none.
    void SetObserver(CCodeListObserver* observer) { m_observer = observer; }

    CTextListCtrl& List() { return m_list; }
    const CTextListCtrl& List() const { return m_list; }

    /// The view's first update: the list starts empty.
    void OnInitialUpdate();
    /// A document broadcast: a case selected refills the list, next/previous step move the
    /// selection (wrapping past either end), any other hint empties the list.
    void OnUpdate(long hint);
    /// The user chose item index with the mouse or the keyboard (-1: nothing chosen).
    void OnUserSelect(int index);
    /// Makes the selected item the current step of the current case and announces it;
    /// nothing when no item is selected.
    void OnStepSelChange();

private:
    void ClearSteps();
    void FillSteps();
    void Select(int index);
    void NextStep();
    void PrevStep();
    void Wrap();

    CLumoDoc& m_document;
    CView& m_sender;
    CCodeListObserver* m_observer = nullptr;
    CTextListCtrl m_list;
};
