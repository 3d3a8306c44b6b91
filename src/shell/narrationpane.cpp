/*
 * Keeps a list model of the current step's told sentences in step with the canvas. After every
 * paint, the pane works out how many sentences are shown and hands that count to the model, which
 * appends or trims rows at the end rather than resetting. The pane then highlights the last row.
 * The model's rows hold ascending event indices, so a row maps back to its sentence, and a clicked
 * row sends the playback to that operation.
 */
#include "shell/narrationpane.h"

#include "shell/accessiblelistview.h"
#include "shell/canvaswidget.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListView>
#include <QVBoxLayout>

#include <algorithm>

void CNarrationModel::Show(const CCaseStep* step, int shown) {
    // With no step there are no events to index, so the count is forced to zero.
    if (!step)
        shown = 0;
    // A different step invalidates every stored index, so the model resets and scans from the
    // first sentence.
    if (step != m_step) {
        beginResetModel();
        m_step = step;
        m_scanned = 0;
        m_rows.clear();
        ScanTo(shown);
        endResetModel();
        return;
    }
    // Growing: only sentences m_scanned .. shown - 1 are tested, and the told ones are inserted as
    // one batch after the existing rows. For example, with rows {0,2}, m_scanned 3, shown 6 and
    // sentences 3 and 5 told, rows 2..3 are inserted, giving {0,2,3,5}.
    if (shown > m_scanned) {
        const int before = int(m_rows.size());
        std::vector<int> added;
        for (int i = m_scanned; i < shown; ++i)
            if (IsToldAt(m_step->m_events[std::size_t(i)].m_sentence, m_detail))
                added.push_back(i);
        // m_scanned advances even when nothing is told, so those sentences are not tested again.
        m_scanned = shown;
        if (added.empty())
            return;
        beginInsertRows(QModelIndex(), before, before + int(added.size()) - 1);
        m_rows.insert(m_rows.end(), added.begin(), added.end());
        endInsertRows();
    } else if (shown < m_scanned) {
        m_scanned = shown;
        // Shrinking: m_rows is ascending, so lower_bound finds the first row whose sentence is no
        // longer shown, and it goes along with every later row. For example, rows {0,2,3,5} with
        // shown 3 lose rows 2..3, leaving {0,2}.
        const auto first = std::lower_bound(m_rows.begin(), m_rows.end(), shown);
        if (first == m_rows.end())
            return;
        const int from = int(first - m_rows.begin());
        beginRemoveRows(QModelIndex(), from, int(m_rows.size()) - 1);
        m_rows.erase(first, m_rows.end());
        endRemoveRows();
    }
}

void CNarrationModel::ScanTo(int shown) {
    for (; m_scanned < shown; ++m_scanned)
        if (IsToldAt(m_step->m_events[std::size_t(m_scanned)].m_sentence, m_detail))
            m_rows.push_back(m_scanned);
}

void CNarrationModel::SetDetail(ENarrationDetail detail) {
    if (detail == m_detail)
        return;
    beginResetModel();
    m_detail = detail;
    // The shown count survives the reset and is rescanned, because which sentences are told
    // depends on the detail.
    const int shown = m_scanned;
    m_scanned = 0;
    m_rows.clear();
    if (m_step)
        ScanTo(shown);
    endResetModel();
}

const CStepEvent* CNarrationModel::Event(int row) const {
    const int index = EventIndex(row);
    return index < 0 ? nullptr : &m_step->m_events[std::size_t(index)];
}

int CNarrationModel::EventIndex(int row) const {
    if (!m_step || row < 0 || row >= int(m_rows.size()))
        return -1;
    return m_rows[std::size_t(row)];
}

int CNarrationModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant CNarrationModel::data(const QModelIndex& index, int role) const {
    const CStepEvent* event = index.isValid() ? Event(index.row()) : nullptr;
    if (!event)
        return {};
    // The same text serves as display text, accessible text and tooltip, and its bytes are read as
    // Latin-1.
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole || role == Qt::ToolTipRole)
        return QString::fromLatin1(event->m_text.c_str());
    return {};
}

QString CounterStripText(const CStepEvent& event) {
    if (event.m_call.IsEmpty())
        return {};
    const std::pair<EOperation, const char*> counters[] = {
        {EOperation::Comparison, "comparisons"},
        {EOperation::Assignment, "assignments"},
        {EOperation::Copy, "copies"},
        {EOperation::Swap, "swaps"},
        {EOperation::IteratorMove, "iterator moves"}};
    QStringList parts;
    // The counts are looked up by operation in the event's m_counts, in the table's fixed order.
    for (const auto& [op, name] : counters)
        parts << QString("%1 %2").arg(name).arg(event.m_counts[op]);
    return QString("%1: %2").arg(QString::fromLatin1(event.m_call.c_str()),
                                 parts.join(QString(" \u00B7 ")));
}

CNarrationPane::CNarrationPane(CCanvasWidget& canvas, QWidget* parent)
    : QWidget(parent), m_canvas(canvas) {
    // Operation stepping starts at the model's detail before any sentence is shown.
    m_canvas.View().Playback().SetNarrationDetail(m_model.Detail());
    m_strip = new QLabel(this);
    m_strip->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_strip->setAccessibleName("Operation counts");
    // The counts wrap inside the pane rather than widen it.
    m_strip->setWordWrap(true);
    m_strip->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_list = new CQuietListView(this);
    m_list->setModel(&m_model);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setWordWrap(true);
    m_list->setUniformItemSizes(false);
    m_list->setAccessibleName("Narration");
    auto* copy = new QAction("&Copy", m_list);
    copy->setShortcuts(QKeySequence::Copy);
    // Ctrl+C acts only while the list has focus.
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, this, &CNarrationPane::CopySelection);
    m_list->addAction(copy);
    m_list->setContextMenuPolicy(Qt::ActionsContextMenu);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    // The counts go under the sentences, so that the list's top lines up with the code list's.
    layout->addWidget(m_list, 1);
    layout->addWidget(m_strip);
    connect(&m_canvas, &CCanvasWidget::Painted, this, &CNarrationPane::Follow);
    // A sentence clicked is the operation to stand on.
    connect(m_list, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        m_canvas.View().Playback().GoToOperation(m_model.EventIndex(index.row()));
    });
}

void CNarrationPane::Follow() {
    const CDataView& view = m_canvas.View();
    const CPlayback& playback = view.Playback();
    const CCaseStep* step = playback.CurrentStep();
    const int frame = view.IsIdle() ? -1 : int(view.PaintedFrame());
    int shown = step ? step->SentencesShown(frame) : 0;
    // Standing on an operation, its sentence is the newest one.
    if (step && playback.Operation() >= 0)
        shown = playback.Operation() + 1;
    // Highlight skips a row equal to m_highlighted, so a new step forgets the old row to make its
    // newest row highlight.
    if (step != m_model.Step())
        m_highlighted = -1;
    m_model.Show(step, shown);
    // The counts are those of the latest sentence shown, whether the detail tells it or not.
    m_strip->setText(shown > 0 ? CounterStripText(step->m_events[std::size_t(shown - 1)])
                               : QString());
    // The name says what the strip is; the description reads its numbers.
    m_strip->setAccessibleDescription(m_strip->text().replace(QString(" \u00B7 "), ", "));
    // With no told sentence this passes -1, which clears the remembered row without selecting
    // anything.
    Highlight(m_model.rowCount() - 1);
}

void CNarrationPane::SetDetail(ENarrationDetail detail) {
    // Stepping by operation stands on the sentences the pane tells.
    m_canvas.View().Playback().SetNarrationDetail(detail);
    // The playback is told even when the detail is unchanged; only the model work is skipped.
    if (detail == m_model.Detail())
        return;
    m_model.SetDetail(detail);
    // After the reset, row numbers name other sentences, so the old highlight is forgotten and
    // Follow selects the newest row again.
    m_highlighted = -1;
    Follow();
}

void CNarrationPane::Highlight(int row) {
    // Unchanged, the highlight leaves alone what the user has selected meanwhile.
    if (row == m_highlighted)
        return;
    m_highlighted = row;
    if (row < 0)
        return;
    const QModelIndex index = m_model.index(row);
    // ClearAndSelect replaces whatever the user had selected with the newest row alone.
    m_list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    m_list->scrollTo(index);
    emit HighlightMoved(row);
}

QString CNarrationPane::SelectedText() const {
    QModelIndexList rows = m_list->selectionModel()->selectedRows();
    // The rows are sorted because the selection model's order need not be row order.
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QStringList lines;
    for (const QModelIndex& index : rows)
        lines << index.data().toString();
    return lines.join('\n');
}

void CNarrationPane::CopySelection() const {
    QApplication::clipboard()->setText(SelectedText());
}
