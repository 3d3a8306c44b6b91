#include "shell/accessiblelistview.h"

void CQuietListView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    if (hasFocus()) {
        QListView::currentChanged(current, previous);
        return;
    }
    // The list view's own step only adds the focus event; the item view's repaints the rows.
    QAbstractItemView::currentChanged(current, previous); // NOLINT(bugprone-parent-virtual-call)
}
