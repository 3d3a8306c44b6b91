#pragma once

#include "listing/codelistmodel.h"
#include "platform/document.h"

#include <QAbstractScrollArea>

#include <vector>

/// The code list on screen: one owner-drawn item per step, drawn by CTextListCtrl, 18 pixels
/// per source line. A click or the list keys (arrows, Page Up/Down, Home, End) select an
/// item, which makes it the current step; the document's hints move the selection too.
class CCodeView : public QAbstractScrollArea, public CView, private CCodeListObserver {
    Q_OBJECT

public:
    explicit CCodeView(CLumoDoc& doc, QWidget* parent = nullptr);
    ~CCodeView() override;

    void OnInitialUpdate() { m_model.OnInitialUpdate(); }
    void OnUpdate(CView* sender, long hint) override;

    const CTextListCtrl& List() const { return m_model.List(); }
    /// The item under a point of the viewport; -1 below the last item.
    int ItemAt(QPoint point) const;
    /// The rectangle of an item in viewport coordinates.
    QRect ItemRect(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void ItemsReset() override;
    void SelectionChanged(int index) override;

    void Relayout();
    void UpdateScrollBars();
    void EnsureVisible(int index);
    int VisibleItemCount() const;

    CLumoDoc& m_doc;
    CCodeListModel m_model;
    /// The top of each item and, last, the bottom of the list, in list pixels.
    std::vector<int> m_itemTops{0};
};
