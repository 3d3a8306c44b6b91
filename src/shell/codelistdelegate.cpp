#include "shell/codelistdelegate.h"

#include "platform/qt/qtdc.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>

void CCodeListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    const int row = index.row();
    const int selected = m_list.GetCurSel();
    const bool viewHasFocus = option.widget != nullptr && option.widget->hasFocus();
    const CItemState state{row == selected, viewHasFocus && row == std::max(selected, 0)};
    const QRect& r = option.rect;
    painter->save();
    {
        CQtDC dc(*painter);
        m_list.DrawItem(dc, row, {r.left(), r.top(), r.right() + 1, r.bottom() + 1}, state);
    }
    painter->restore();
}

QSize CCodeListDelegate::sizeHint(const QStyleOptionViewItem& /*option*/,
                                  const QModelIndex& index) const {
    return {m_list.GetHorizontalExtent(), m_list.MeasureItem(index.row())};
}
