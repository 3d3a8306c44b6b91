#pragma once

#include "scene/playback.h"

#include <QPointer>
#include <QStyle>
#include <QWidget>

class CCanvasWidget;
class CTimelineSlider;
class CWrapLayout;
class QAction;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QToolBar;
class QToolButton;

/// The playback controls under the canvas: First (Ctrl+Home), Previous (Ctrl+Left),
/// Play/Pause (F5), Next (Ctrl+Right), Last (Ctrl+End), the step counter, the timeline over
/// the case's positions (0: the opening picture) and the speed, which the settings keep. The
/// keys work whichever pane has the focus; on the canvas Space, Home and End do too. The
/// bar only forwards to the canvas's logic and shows the playback's state; it is greyed out
/// while no case is chosen. At a narrow width it wraps onto more rows.
class CPlaybackBar : public QWidget, private CPlaybackObserver {
    Q_OBJECT

public:
    /// The settings key of the speed, stored by its name ("1x", "instant", ...).
    static constexpr const char* kSpeedKey = "Playback/Speed";

    /// Takes the speed kept in the settings; an unknown one leaves 1x.
    explicit CPlaybackBar(CCanvasWidget& canvas, QWidget* parent = nullptr);
    ~CPlaybackBar() override;

    QAction* FirstAction() const { return m_first; }
    QAction* PreviousAction() const { return m_previous; }
    QAction* PlayAction() const { return m_play; }
    QAction* NextAction() const { return m_next; }
    QAction* LastAction() const { return m_last; }
    QAction* PreviousOperationAction() const { return m_previousOperation; }
    QAction* NextOperationAction() const { return m_nextOperation; }
    QToolBar* ToolBar() const { return m_toolBar; }
    QLabel* Counter() const { return m_counter; }
    CTimelineSlider* Timeline() const { return m_timeline; }
    QComboBox* SpeedChooser() const { return m_speed; }
    CWrapLayout* WrapLayout() const { return m_layout; }
    /// Puts a checkable action (View > Predict) on the bar as an icon-only toggle with its
    /// tooltip, beside the speed, so that the bar keeps its height; gives the action an icon
    /// when it has none. Returns the toggle's button.
    QToolButton* AddToggle(QAction* action);
    /// The toggles added, in order: Tab reaches them after the speed.
    const QList<QToolButton*>& Toggles() const { return m_toggles; }
    /// Sets the speed as the chooser does, and keeps it in the settings.
    void ChooseSpeed(ESpeed speed);

    /// A key pressed in `pane` (a modifier alone aside) stops autoplay; the pane keeps the key.
    void StopAutoplayOnKeysIn(QWidget* pane);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CaseChanged() override { Refresh(); }
    void StepChanged(int /*previousStep*/) override { Refresh(); }
    void FrameChanged() override { Refresh(); }
    void PlayingChanged() override { Refresh(); }
    void SpeedChanged() override { Refresh(); }
    void OperationChanged() override { Refresh(); }
    /// Shows the playback's state.
    void Refresh();
    QAction* AddCommand(const QString& text, const QString& icon,
                        QStyle::StandardPixmap fallbackIcon, const QKeySequence& key);
    void OnSpeedChosen(int index);
    void OnTimelineMoved(int value);

    QPointer<CCanvasWidget> m_canvas;
    /// The canvas's playback, which outlives the bar.
    CPlayback& m_playback;
    QToolBar* m_toolBar = nullptr;
    QAction* m_first = nullptr;
    QAction* m_previous = nullptr;
    QAction* m_play = nullptr;
    QAction* m_next = nullptr;
    QAction* m_last = nullptr;
    QAction* m_previousOperation = nullptr;
    QAction* m_nextOperation = nullptr;
    /// The timeline's positions; kept while the timeline is dragged, so that the handle
    /// stays under the pointer.
    CTimelineMap m_timelineMap;
    QLabel* m_counter = nullptr;
    CTimelineSlider* m_timeline = nullptr;
    QComboBox* m_speed = nullptr;
    /// The speed's label and box, and the toggles put beside them.
    QHBoxLayout* m_speedRow = nullptr;
    QList<QToolButton*> m_toggles;
    CWrapLayout* m_layout = nullptr;
    QList<QObject*> m_keyPanes;
};
