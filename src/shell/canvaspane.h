#pragma once

#include <QWidget>

class CCanvasWidget;
class QScrollBar;

/// The canvas with the scroll bars its zoom needs: each bar shows only while the zoomed
/// picture is larger than the canvas in its direction, and moving one scrolls the canvas.
class CCanvasPane : public QWidget {
    Q_OBJECT

public:
    /// Takes the canvas in as its child.
    explicit CCanvasPane(CCanvasWidget& canvas, QWidget* parent = nullptr);

    QScrollBar* HorizontalBar() const { return m_horizontal; }
    QScrollBar* VerticalBar() const { return m_vertical; }

private:
    /// Shows the bars the zoom needs and sets their ranges from it.
    void UpdateBars();

    CCanvasWidget& m_canvas;
    QScrollBar* m_horizontal = nullptr;
    QScrollBar* m_vertical = nullptr;
};
