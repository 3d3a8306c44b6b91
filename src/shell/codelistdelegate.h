#pragma once

#include "listing/textlistctrl.h"

#include <QAbstractItemDelegate>

/// Draws the code list's items with CTextListCtrl's measuring and drawing: an item is as
/// high as its source lines and as wide as the widest line measured so far. It draws the
/// state the view gives it: the selection colour on a selected item, the focus rectangle on
/// the current one while the view has the focus.
class CCodeListDelegate : public QAbstractItemDelegate {
    Q_OBJECT

public:
    /// list is not owned and outlives the delegate.
    explicit CCodeListDelegate(const CTextListCtrl& list, QObject* parent = nullptr)
        : QAbstractItemDelegate(parent), m_list(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const CTextListCtrl& m_list;
};
