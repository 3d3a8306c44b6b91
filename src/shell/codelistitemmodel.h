#pragma once

#include "listing/codelistmodel.h"

#include <QAbstractListModel>

/// The steps of the code list as a Qt list model: one row per step, its first source line as
/// the display text and the whole step as the accessible text. The rows follow the wrapped
/// CCodeListModel, whose observer this model becomes; selections the model makes itself are
/// announced through StepSelected.
class CCodeListItemModel : public QAbstractListModel, private CCodeListObserver {
    Q_OBJECT

public:
    /// steps is not owned and outlives this model.
    explicit CCodeListItemModel(CCodeListModel& steps, QObject* parent = nullptr);
    ~CCodeListItemModel() override;
    CCodeListItemModel(const CCodeListItemModel&) = delete;
    CCodeListItemModel& operator=(const CCodeListItemModel&) = delete;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

signals:
    /// The model moved the selection itself, following the playback (-1: nothing selected).
    void StepSelected(int row);

private:
    void ItemsAboutToReset() override { beginResetModel(); }
    void ItemsReset() override { endResetModel(); }
    void SelectionChanged(int index) override { emit StepSelected(index); }

    CCodeListModel& m_steps;
};
