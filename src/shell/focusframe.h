#pragma once

#include <QWidget>

/// Holds one widget with a thin margin around it, and paints a frame in the highlight colour
/// there while the widget (or a widget inside it) has the keyboard focus: a pane that draws
/// its own pictures, like the canvas, shows where the keys go without painting it itself.
class CFocusFrame : public QWidget {
    Q_OBJECT

public:
    /// The frame's width in pixels, on each side of the content.
    static constexpr int kWidth = 2;

    /// Takes `content` as its only child.
    explicit CFocusFrame(QWidget& content, QWidget* parent = nullptr);

    QWidget& Content() const { return m_content; }
    /// True while the frame is painted: the content has the focus.
    bool Shown() const { return m_shown; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void FocusMoved();

    QWidget& m_content;
    bool m_shown = false;
};
