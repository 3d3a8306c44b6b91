#pragma once

#include <QListView>

/// A list that follows the playback (the narration, the code lines) by moving its current row.
/// Qt's list view tells assistive technology of every such move as a focus change, even while
/// the learner is elsewhere, which pulls the screen reader away from where the learner is and
/// cuts off what it was saying. This one tells a move only while it has the keyboard focus.
class CQuietListView : public QListView {
public:
    using QListView::QListView;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
};
