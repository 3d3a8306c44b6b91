#pragma once

#include "content/casestep.h"

#include <QAbstractListModel>
#include <QWidget>

#include <vector>

class CCanvasWidget;
class QLabel;
class QListView;

/// The sentences of one step that the canvas has shown so far and the narration detail
/// tells, one row each; the display text is also the item's accessible name. It does not own
/// the step.
class CNarrationModel : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    /// Shows those of the first `shown` sentences of step (null: none) that the detail tells.
    /// The same step only adds or removes rows at the end; another step resets the model.
    void Show(const CCaseStep* step, int shown);
    const CCaseStep* Step() const { return m_step; }
    /// Another detail resets the model to the sentences it tells.
    void SetDetail(ENarrationDetail detail);
    ENarrationDetail Detail() const { return m_detail; }
    /// The sentence of a row; null outside the rows.
    const CStepEvent* Event(int row) const;
    /// The place of a row's sentence among all of its step's; -1 outside the rows.
    int EventIndex(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    /// Appends the rows of the told sentences among m_scanned .. shown - 1.
    void ScanTo(int shown);

    const CCaseStep* m_step = nullptr;
    /// How many of the step's sentences the canvas has shown.
    int m_scanned = 0;
    /// The index of each row's sentence in the step, in order.
    std::vector<int> m_rows;
    ENarrationDetail m_detail = ENarrationDetail::Essentials;
};

/// The narration pane: a read-only list of the current step's sentences above a counter
/// strip with the running counts of the library call the highlighted sentence belongs to.
/// After every paint of the canvas it shows the sentences painted so far and highlights
/// (selects and scrolls to) the newest one; assistive technology hears them from the
/// narration's live region, not from the list's focus. Rows can be selected and copied
/// (Ctrl+C) as lines of text.
class CNarrationPane : public QWidget {
    Q_OBJECT

public:
    /// The canvas is not owned and outlives the pane.
    explicit CNarrationPane(CCanvasWidget& canvas, QWidget* parent = nullptr);

    QListView* List() const { return m_list; }
    QLabel* CounterStrip() const { return m_strip; }
    CNarrationModel& Model() { return m_model; }
    /// The highlighted row, -1 when no sentence is shown.
    int HighlightedRow() const { return m_highlighted; }
    /// The selected rows' sentences, one per line, in row order.
    QString SelectedText() const;
    /// How much of the narration the list shows; the counter strip does not depend on it.
    void SetDetail(ENarrationDetail detail);

public slots:
    /// Reads the playback's step and the canvas's painted frame, and follows them.
    void Follow();

signals:
    /// A new sentence is highlighted.
    void HighlightMoved(int row);

private:
    void Highlight(int row);
    void CopySelection() const;

    CCanvasWidget& m_canvas;
    CNarrationModel m_model;
    QListView* m_list = nullptr;
    QLabel* m_strip = nullptr;
    int m_highlighted = -1;
};

/// The counter strip's text for a sentence: the call and its counts so far ("sort:
/// comparisons 12 · assignments 9 · copies 3 · swaps 2 · iterator moves 20"); empty outside
/// a call.
QString CounterStripText(const CStepEvent& event);
