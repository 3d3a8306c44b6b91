#pragma once

#include <QLayout>
#include <QList>

/// Lays its items out left to right and starts a new row where the next item would not fit,
/// so that a narrow window shows every control on more rows instead of hiding some. An item
/// never gets less than its size hint's width (unless a row alone is narrower); what a row
/// has left goes to its items that expand horizontally. The rows' height follows the width.
class CWrapLayout : public QLayout {
    Q_OBJECT

public:
    explicit CWrapLayout(QWidget* parent = nullptr);
    ~CWrapLayout() override;
    CWrapLayout(const CWrapLayout&) = delete;
    CWrapLayout& operator=(const CWrapLayout&) = delete;

    /// The rows the items take at a width (margins included); 1 for an empty layout.
    int RowCount(int width) const;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    /// Places the items in `rect` (only measures when `place` is false); returns the rows'
    /// height and, through rows, how many rows there are.
    int DoLayout(const QRect& rect, bool place, int* rows = nullptr) const;

    QList<QLayoutItem*> m_items;
};
