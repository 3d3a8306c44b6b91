#pragma once

#include "listing/codelistmodel.h"
#include "shell/accessiblelistview.h"
#include "shell/codelistdelegate.h"
#include "shell/codelistitemmodel.h"

/// The code list on screen: a list view of one owner-drawn item per step, measured and drawn
/// by CTextListCtrl, 18 pixels per source line. A click or the list keys (arrows, Page Up/Down,
/// Home, End) select an item, which makes it the current step; the playback's step moves the
/// selection too. It scrolls sideways as far as the widest line of any case shown so far.
class CCodeView : public CQuietListView {
    Q_OBJECT

public:
    /// The playback is not owned and outlives the view.
    explicit CCodeView(CPlayback& playback, QWidget* parent = nullptr);
    ~CCodeView() override;
    CCodeView(const CCodeView&) = delete;
    CCodeView& operator=(const CCodeView&) = delete;

    void OnInitialUpdate() { m_model.OnInitialUpdate(); }

    const CTextListCtrl& List() const { return m_model.List(); }
    /// The item under a point of the viewport; -1 below the last item.
    int ItemAt(QPoint point) const;
    /// The rectangle of an item in viewport coordinates.
    QRect ItemRect(int index) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;
    void updateGeometries() override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void ShowStep(int row);
    /// Measures the items just added, with the fonts as the view paints them.
    void MeasureNewItems();

    CPlayback& m_playback;
    CCodeListModel m_model;
    CCodeListItemModel m_items;
    CCodeListDelegate m_delegate;
};
