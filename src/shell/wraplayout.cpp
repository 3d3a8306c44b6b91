/*
 * Implements a wrapping flow layout that places the visible items left to right and breaks to a
 * new row when the next item would not fit. DoLayout is the single routine behind both measuring
 * and placing: heightForWidth and RowCount call it with place false, and setGeometry calls it with
 * place true. Items that report isEmpty are skipped in every size calculation. After placing,
 * setGeometry pins the parent widget's minimum height to the measured height. The layout owns its
 * items: takeAt gives an item back to the caller, and the destructor deletes the items that
 * remain.
 */
#include "shell/wraplayout.h"

#include <QWidget>

#include <algorithm>

namespace {

/// Between rows: tighter than between items, since every row costs a small window height.
constexpr int kRowGap = 2;

// An item with horizontal expansion may be shrunk to its minimum width for minimumSize and
// receives a share of a row's spare width in DoLayout.
bool ExpandsSideways(const QLayoutItem* item) {
    return item->expandingDirections().testFlag(Qt::Horizontal);
}

} // namespace

CWrapLayout::CWrapLayout(QWidget* parent) : QLayout(parent) {}

CWrapLayout::~CWrapLayout() {
    qDeleteAll(m_items);
}

void CWrapLayout::addItem(QLayoutItem* item) {
    m_items.append(item);
}

int CWrapLayout::count() const {
    return int(m_items.size());
}

QLayoutItem* CWrapLayout::itemAt(int index) const {
    // QList::value returns nullptr for an index out of range, which is what QLayout expects from
    // itemAt when iterating past the end.
    return m_items.value(index);
}

QLayoutItem* CWrapLayout::takeAt(int index) {
    // An index out of range returns nullptr and removes nothing; otherwise the item leaves the
    // list and the caller owns it.
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

Qt::Orientations CWrapLayout::expandingDirections() const {
    return Qt::Horizontal;
}

int CWrapLayout::heightForWidth(int width) const {
    return DoLayout(QRect(0, 0, width, 0), false);
}

int CWrapLayout::RowCount(int width) const {
    int rows = 1;
    DoLayout(QRect(0, 0, width, 0), false, &rows);
    return rows;
}

QSize CWrapLayout::minimumSize() const {
    // The widest item alone on its row; an expanding one may shrink to its minimum.
    QSize size;
    for (const QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        // An item that does not expand is never placed narrower than its hinted width, unless that
        // width is clamped to the area, so the hint serves as its minimum.
        const int width =
            ExpandsSideways(item) ? item->minimumSize().width() : item->sizeHint().width();
        size = size.expandedTo(QSize(width, item->minimumSize().height()));
    }
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize CWrapLayout::sizeHint() const {
    // Everything on one row.
    int width = 0;
    int height = 0;
    int shown = 0;
    for (const QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        width += item->sizeHint().width();
        height = std::max(height, item->sizeHint().height());
        ++shown;
    }
    // The gaps lie only between shown items: with three shown items and a spacing of 6, the gaps
    // add 12.
    width += std::max(shown - 1, 0) * spacing();
    const QMargins margins = contentsMargins();
    return {width + margins.left() + margins.right(), height + margins.top() + margins.bottom()};
}

void CWrapLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    DoLayout(rect, true);
    // A layout above that is short of room would squeeze the rows into each other: the
    // widget asks for the height its rows need at this width.
    if (QWidget* widget = parentWidget()) {
        const int needed = heightForWidth(rect.width());
        // The minimum is set only when it changes. A changed minimum asks for another layout pass,
        // so writing it every time could make each pass request another one.
        if (widget->minimumHeight() != needed)
            widget->setMinimumHeight(needed);
    }
}

int CWrapLayout::DoLayout(const QRect& rect, bool place, int* rows) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int gap = spacing();
    QList<QLayoutItem*> shown;
    for (QLayoutItem* item : m_items)
        if (!item->isEmpty())
            shown.append(item);

    int y = area.y();
    int rowCount = 0;
    // Each pass of this loop builds one row, from shown[first] up to but not including shown[end].
    for (qsizetype first = 0; first < shown.size();) {
        // As many items as fit at their hinted widths, one at least.
        qsizetype end = first;
        int used = 0;
        int height = 0;
        while (end < shown.size()) {
            // A width wider than the area is clamped to the area, so a single overlong item still
            // fits on its own row.
            const int width = std::min(shown[end]->sizeHint().width(), area.width());
            const int needed = used + (end > first ? gap : 0) + width;
            // The first item of a row is always taken. For example, with an area width of 100 and
            // a gap of 4, items hinted 60 and 50 give 60 + 4 + 50 = 114, so the 50 starts the next
            // row.
            if (end > first && needed > area.width())
                break;
            used = needed;
            height = std::max(height, shown[end]->sizeHint().height());
            ++end;
        }
        ++rowCount;
        if (place) {
            const auto expanding =
                std::count_if(shown.begin() + first, shown.begin() + end,
                              [](const QLayoutItem* i) { return ExpandsSideways(i); });
            // The spare width is what the row leaves unused; it is zero when a lone item was
            // clamped to the area.
            int extra = std::max(area.width() - used, 0);
            int x = area.x();
            for (qsizetype i = first; i < end; ++i) {
                QLayoutItem* item = shown[i];
                int width = std::min(item->sizeHint().width(), area.width());
                if (ExpandsSideways(item) && expanding > 0) {
                    // Integer division: with 10 spare pixels and 3 expanding items, each item gets
                    // 3 more pixels.
                    const int share = extra / int(expanding);
                    width += share;
                }
                // An item that does not expand vertically keeps its hinted height, capped at the
                // row height, and is centred vertically in the row.
                const int itemHeight = item->expandingDirections().testFlag(Qt::Vertical)
                                           ? height
                                           : std::min(item->sizeHint().height(), height);
                item->setGeometry(QRect(x, y + (height - itemHeight) / 2, width, itemHeight));
                x += width + gap;
            }
        }
        // kRowGap is added after every row, including the last; the returned height subtracts that
        // trailing gap again.
        y += height + kRowGap;
        first = end;
    }
    if (rows)
        *rows = std::max(rowCount, 1);
    const QMargins margins = contentsMargins();
    // Example: two rows of heights 20 and 24 end with y = top + 20 + 2 + 24 + 2, so the content
    // height is 46. With no shown items the content height is 0, and only the margins remain.
    const int content = rowCount > 0 ? y - kRowGap - area.y() : 0;
    return content + margins.top() + margins.bottom();
}
