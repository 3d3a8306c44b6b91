#pragma once

#include "listing/textlistctrl.h"

#include <QAbstractItemDelegate>

/// Draws the code list's items with CTextListCtrl's measuring and drawing: an item is as
/// high as its source lines and as wide as the widest line drawn so far. The selected item
/// is the list's own selection; the focus rectangle sits on it (on the first item while
/// nothing is selected) only while the view has the focus.
class CCodeListDelegate : public QAbstractItemDelegate {
    Q_OBJECT

public:
    /// list is not owned and outlives the delegate.
    explicit CCodeListDelegate(CTextListCtrl& list, QObject* parent = nullptr)
        : QAbstractItemDelegate(parent), m_list(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    CTextListCtrl& m_list;
};
