#include "shell/codeview.h"

#include "platform/qt/qtdc.h"

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

CCodeView::CCodeView(CPlayback& playback, QWidget* parent)
    : CQuietListView(parent), m_playback(playback), m_model(playback), m_items(m_model),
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
    connect(&m_items, &QAbstractItemModel::modelReset, this, [this] {
        MeasureNewItems();
        ShowStep(-1);
        verticalScrollBar()->setValue(0);
    });
}

CCodeView::~CCodeView() {
    // The item model and the delegate are members, gone before the view's base class.
    setModel(nullptr);
}

int CCodeView::ItemAt(QPoint point) const {
    return indexAt(point).row();
}

QRect CCodeView::ItemRect(int index) const {
    return visualRect(m_items.index(index));
}

void CCodeView::MeasureNewItems() {
    // A scratch picture at the view's resolution gives the fonts the sizes they paint at.
    QImage scratch(1, 1, QImage::Format_RGB32);
    constexpr double kInchesPerMetre = 1 / 0.0254;
    scratch.setDotsPerMeterX(qRound(logicalDpiX() * kInchesPerMetre));
    scratch.setDotsPerMeterY(qRound(logicalDpiY() * kInchesPerMetre));
    QPainter painter(&scratch);
    CQtDC dc(painter);
    m_model.List().MeasureNewItems(dc);
}

void CCodeView::ShowStep(int row) {
    if (row < 0) {
        // Without a selection the focus, and the next arrow key, start again at the first
        // item.
        selectionModel()->clearSelection();
        selectionModel()->setCurrentIndex(m_items.index(0), QItemSelectionModel::NoUpdate);
    } else {
        const QModelIndex index = m_items.index(row);
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        scrollTo(index);
    }
    viewport()->update();
}

void CCodeView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    QListView::selectionChanged(selected, deselected);
    if (selected.isEmpty())
        return;
    // The playback's own moves arrive here too, as the step they already made current.
    const int row = selected.indexes().constFirst().row();
    if (row != m_playback.Step())
        m_model.OnUserSelect(row);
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
    return QListView::moveCursor(cursorAction, modifiers);
}

void CCodeView::keyPressEvent(QKeyEvent* event) {
    // With nothing selected the keys start at the first item (End at the last), where the
    // focus rectangle already stands, so the view itself would see no move.
    const int rows = m_items.rowCount();
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (List().GetCurSel() < 0 && rows > 0 && plain) {
        switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_PageUp:
            m_model.OnUserSelect(0);
            event->accept();
            return;
        case Qt::Key_End:
            m_model.OnUserSelect(rows - 1);
            event->accept();
            return;
        default:
            break;
        }
    }
    QListView::keyPressEvent(event);
}

void CCodeView::mousePressEvent(QMouseEvent* event) {
    // Only the left button chooses a step.
    if (event->button() != Qt::LeftButton)
        return;
    const int row = ItemAt(event->position().toPoint());
    const bool again = row >= 0 && row == List().GetCurSel();
    QListView::mousePressEvent(event);
    // Choosing the selected step again replays it, though the selection stays as it was.
    if (again)
        m_model.OnUserSelect(row);
}

void CCodeView::updateGeometries() {
    QListView::updateGeometries();
    // The sideways range is the widest line ever drawn, even once the list is emptied.
    horizontalScrollBar()->setRange(
        0, std::max(0, List().GetHorizontalExtent() - viewport()->width()));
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
