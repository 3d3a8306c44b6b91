#pragma once

#include "scene/dataview.h"
#include "shell/canvascheckpoints.h"
#include "shell/canvaszoom.h"

#include <QAction>
#include <QImage>
#include <QRegion>
#include <QTimer>
#include <QWidget>

/// True for a key that only modifies others (Shift, Ctrl, Alt, Meta, AltGr).
bool IsModifierKey(int qtKey);

/// The demo canvas on screen: the window of a CDataView. It paints straight into the window's
/// backing store (Qt's double buffer, which keeps every paint until a later one covers it),
/// clipped to the invalidated region, and drives the canvas's tick at the playback's period
/// (100 ms at 1x).
class CCanvasWidget : public QWidget, public CCanvasWindow, private CPlaybackObserver {
    Q_OBJECT

public:
    /// The settings key of View > Highlight Comparisons; on unless turned off.
    static constexpr const char* kHighlightKey = "View/HighlightComparisons";
    /// Whether the settings ask for the comparison highlight.
    static bool HighlightInSettings();

    /// The playback is not owned and outlives the widget.
    explicit CCanvasWidget(CPlayback& playback, QWidget* parent = nullptr);
    ~CCanvasWidget() override;

    CDataView& View() { return m_view; }
    void OnInitialUpdate() { m_view.OnInitialUpdate(); }

    /// A copy of what the canvas shows, as opaque RGB32 in device pixels: at a device pixel
    /// ratio of 2 it has twice the widget's width and height. Mid-animation it is the overlays
    /// painted so far over the step before, as on screen. Null before the first paint.
    QImage Shown();
    /// View > Highlight Comparisons: checkable, kept in the settings. Owned by the canvas.
    QAction* HighlightAction() const { return m_highlightAction; }
    /// The animation timer, running from creation on at the playback's period.
    QTimer& AnimationTimer() { return m_timer; }
    /// The zoom, with the current case's extent and the canvas's size.
    const CCanvasZoom& Zoom() const { return m_zoom; }
    /// Shows the picture at another zoom or scroll position; its extent and the canvas's
    /// size stay the canvas's own.
    void SetZoom(const CCanvasZoom& zoom);
    /// The look the canvas paints in (Classic until set); exports and printing take it too.
    ELook Look() const { return m_look; }
    void SetLook(ELook look);

    /// The pictures saved inside the current step (see CCanvasCheckpoints).
    const CCanvasCheckpoints& Checkpoints() const { return m_checkpoints; }

    RECT GetClientRect() const override;
    void InvalidateRect(const RECT& rect) override;
    void Invalidate() override;
    void UpdateWindow() override;
    void ShowAboutBox() override;

public slots:
    /// One tick of the animation timer.
    void Tick() { m_view.OnTimer(); }

signals:
    /// A paint has reached the screen: the view's painted frame is what the user sees.
    void Painted();
    /// The zoom, the scroll position, the picture's extent or the canvas's size changed.
    void ZoomChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void SpeedChanged() override;
    void CaseChanged() override;
    /// The saved picture to lay under the still picture at overlay `still`, made now from
    /// the nearest earlier one (or painted whole) when it is not kept; its overlay in `at`.
    /// Null when the still picture is too near its step's start to need one.
    const QImage* CheckpointUnder(unsigned still, unsigned& at);

    /// What the canvas invalidated and is not painted yet.
    QRegion m_dirty;
    QTimer m_timer;
    QAction* m_highlightAction = nullptr;
    CCanvasZoom m_zoom;
    ELook m_look = ELook::Classic;
    CCanvasCheckpoints m_checkpoints;
    CPlayback& m_playback;
    CDataView m_view;
};
