#include "shell/codeview.h"

#include "platform/qt/qtdc.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

CCodeView::CCodeView(CLumoDoc& doc, QWidget* parent)
    : QAbstractScrollArea(parent), m_doc(doc), m_model(doc, *this) {
    m_model.SetObserver(this);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    verticalScrollBar()->setSingleStep(18);
    horizontalScrollBar()->setSingleStep(8);
    m_doc.AddView(this);
}

CCodeView::~CCodeView() {
    m_doc.RemoveView(this);
}

void CCodeView::OnUpdate(CView*, long hint) {
    m_model.OnUpdate(hint);
}

void CCodeView::ItemsReset() {
    Relayout();
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

void CCodeView::SelectionChanged(int index) {
    EnsureVisible(index);
    viewport()->update();
}

void CCodeView::Relayout() {
    const CTextListCtrl& list = m_model.List();
    m_itemTops.assign(1, 0);
    for (int i = 0; i < list.GetCount(); ++i)
        m_itemTops.push_back(m_itemTops.back() + list.MeasureItem(i));
    UpdateScrollBars();
}

void CCodeView::UpdateScrollBars() {
    const QSize area = viewport()->size();
    verticalScrollBar()->setPageStep(area.height());
    verticalScrollBar()->setRange(0, std::max(0, m_itemTops.back() - area.height()));
    horizontalScrollBar()->setPageStep(area.width());
    horizontalScrollBar()->setRange(
        0, std::max(0, m_model.List().GetHorizontalExtent() - area.width()));
}

int CCodeView::ItemAt(QPoint point) const {
    const int y = point.y() + verticalScrollBar()->value();
    if (y < 0 || y >= m_itemTops.back())
        return -1;
    const auto next = std::upper_bound(m_itemTops.begin(), m_itemTops.end(), y);
    return int(next - m_itemTops.begin()) - 1;
}

QRect CCodeView::ItemRect(int index) const {
    const int left = -horizontalScrollBar()->value();
    const int width = std::max(viewport()->width(), m_model.List().GetHorizontalExtent());
    const int top = m_itemTops[std::size_t(index)] - verticalScrollBar()->value();
    return QRect(left, top, width,
                 m_itemTops[std::size_t(index) + 1] - m_itemTops[std::size_t(index)]);
}

void CCodeView::EnsureVisible(int index) {
    if (index < 0 || index >= m_model.List().GetCount())
        return;
    const QRect item = ItemRect(index);
    QScrollBar* bar = verticalScrollBar();
    if (item.top() < 0)
        bar->setValue(bar->value() + item.top());
    else if (item.bottom() >= viewport()->height())
        bar->setValue(bar->value() + item.bottom() + 1 - viewport()->height());
}

int CCodeView::VisibleItemCount() const {
    return std::max(1, viewport()->height() / 18);
}

void CCodeView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    CQtDC dc(painter);
    CTextListCtrl& list = m_model.List();
    const int extentBefore = list.GetHorizontalExtent();
    const int selected = list.GetCurSel();
    int bottom = 0;
    for (int i = 0; i < list.GetCount(); ++i) {
        const QRect item = ItemRect(i);
        bottom = item.bottom() + 1;
        if (item.bottom() < 0 || item.top() >= viewport()->height())
            continue;
        const CItemState state{i == selected, hasFocus() && i == std::max(selected, 0)};
        list.DrawItem(dc, i, {item.left(), item.top(), item.right() + 1, item.bottom() + 1}, state);
    }
    // Below the last item the list shows its window colour.
    if (bottom < viewport()->height())
        painter.fillRect(QRect(0, std::max(bottom, 0), viewport()->width(), viewport()->height()),
                         Qt::white);
    if (list.GetHorizontalExtent() != extentBefore)
        UpdateScrollBars();
}

void CCodeView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void CCodeView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const int index = ItemAt(event->position().toPoint());
    if (index < 0)
        return;
    EnsureVisible(index);
    m_model.OnUserSelect(index);
    viewport()->update();
}

void CCodeView::keyPressEvent(QKeyEvent* event) {
    const int count = m_model.List().GetCount();
    const int selected = m_model.List().GetCurSel();
    int target = -1;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        target = selected < 0 ? 0 : selected - 1;
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        target = selected < 0 ? 0 : selected + 1;
        break;
    case Qt::Key_PageUp:
        target = std::max(0, selected - VisibleItemCount());
        break;
    case Qt::Key_PageDown:
        target = selected + VisibleItemCount();
        break;
    case Qt::Key_Home:
        target = 0;
        break;
    case Qt::Key_End:
        target = count - 1;
        break;
    default:
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
    if (count == 0)
        return;
    target = std::clamp(target, 0, count - 1);
    if (target == selected)
        return;
    EnsureVisible(target);
    m_model.OnUserSelect(target);
    viewport()->update();
}

// The focused item wears the focus rectangle only while the list has the focus.
void CCodeView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void CCodeView::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}
