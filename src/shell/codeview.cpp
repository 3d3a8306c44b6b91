#include "shell/codeview.h"

#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <algorithm>

CCodeView::CCodeView(CLumoDoc& doc, QWidget* parent)
    : QListView(parent), m_doc(doc), m_model(doc, *this), m_items(m_model),
      m_delegate(m_model.List()) {
    setModel(&m_items);
    setItemDelegate(&m_delegate);
    setSelectionMode(SingleSelection);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollMode(ScrollPerPixel);
    verticalScrollBar()->setSingleStep(m_model.List().LineHeight());
    horizontalScrollBar()->setSingleStep(8);
    // Below the last item the list shows its window colour.
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::white);
    setPalette(colours);
    connect(&m_items, &CCodeListItemModel::StepSelected, this, &CCodeView::ShowStep);
    connect(&m_items, &QAbstractItemModel::modelReset, this,
            [this] { verticalScrollBar()->setValue(0); });
    m_doc.AddView(this);
}

CCodeView::~CCodeView() {
    m_doc.RemoveView(this);
    // The item model and the delegate are members, gone before the view's base class.
    m_showingModelSelection = true;
    setModel(nullptr);
}

void CCodeView::OnUpdate(CView* /*sender*/, long hint) {
    m_model.OnUpdate(hint);
}

int CCodeView::ItemAt(QPoint point) const {
    return indexAt(point).row();
}

QRect CCodeView::ItemRect(int index) const {
    return visualRect(m_items.index(index));
}

void CCodeView::ShowStep(int row) {
    const QScopedValueRollback echo(m_showingModelSelection, true);
    if (row < 0) {
        // Without a current index the next arrow key starts again at the first item.
        selectionModel()->clear();
    } else {
        const QModelIndex index = m_items.index(row);
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        scrollTo(index);
    }
    viewport()->update();
}

void CCodeView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    QListView::selectionChanged(selected, deselected);
    if (m_showingModelSelection || selected.isEmpty())
        return;
    m_model.OnUserSelect(selected.indexes().constFirst().row());
    viewport()->update();
}

QItemSelectionModel::SelectionFlags CCodeView::selectionCommand(const QModelIndex& index,
                                                                const QEvent* event) const {
    // The list always shows its step: Ctrl+click or Ctrl+Space do not deselect it.
    const QItemSelectionModel::SelectionFlags command = QListView::selectionCommand(index, event);
    return command.testFlag(QItemSelectionModel::Deselect) ? QItemSelectionModel::NoUpdate
                                                           : command;
}

QModelIndex CCodeView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
    // One column: left and right move like up and down.
    if (cursorAction == MoveLeft)
        cursorAction = MoveUp;
    if (cursorAction == MoveRight)
        cursorAction = MoveDown;
    // With nothing selected the keys start at the first item (End at the last), wherever the
    // focus put the current index.
    const int rows = m_items.rowCount();
    if (List().GetCurSel() < 0 && rows > 0 && cursorAction != MovePageDown)
        return m_items.index(cursorAction == MoveEnd ? rows - 1 : 0);
    return QListView::moveCursor(cursorAction, modifiers);
}

void CCodeView::mousePressEvent(QMouseEvent* event) {
    // Only the left button chooses a step.
    if (event->button() != Qt::LeftButton)
        return;
    const int row = ItemAt(event->position().toPoint());
    const bool again = row >= 0 && row == List().GetCurSel();
    QListView::mousePressEvent(event);
    // Choosing the selected step again replays it, though the selection stays as it was.
    if (again) {
        m_model.OnUserSelect(row);
        viewport()->update();
    }
}

void CCodeView::updateGeometries() {
    QListView::updateGeometries();
    // The sideways range is the widest line ever drawn, even once the list is emptied.
    horizontalScrollBar()->setRange(
        0, std::max(0, List().GetHorizontalExtent() - viewport()->width()));
}

void CCodeView::paintEvent(QPaintEvent* event) {
    const int extentBefore = List().GetHorizontalExtent();
    QListView::paintEvent(event);
    // Drawing measures the lines: a wider one widens every item and the sideways range.
    if (List().GetHorizontalExtent() != extentBefore)
        doItemsLayout();
}

// The focused item wears the focus rectangle only while the list has the focus.
void CCodeView::focusInEvent(QFocusEvent* event) {
    QListView::focusInEvent(event);
    viewport()->update();
}

void CCodeView::focusOutEvent(QFocusEvent* event) {
    QListView::focusOutEvent(event);
    viewport()->update();
}
