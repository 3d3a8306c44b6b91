#include "shell/codelistdelegate.h"

#include "platform/qt/qtdc.h"

#include <QPainter>
#include <QStyle>

void CCodeListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    // The view says what the item is: selected, and current while the view has the focus.
    const CItemState state{option.state.testFlag(QStyle::State_Selected),
                           option.state.testFlag(QStyle::State_HasFocus)};
    const QRect& r = option.rect;
    painter->save();
    {
        CQtDC dc(*painter);
        m_list.DrawItem(dc, index.row(), {r.left(), r.top(), r.right() + 1, r.bottom() + 1}, state);
    }
    painter->restore();
}

QSize CCodeListDelegate::sizeHint(const QStyleOptionViewItem& /*option*/,
                                  const QModelIndex& index) const {
    return {m_list.GetHorizontalExtent(), m_list.MeasureItem(index.row())};
}
