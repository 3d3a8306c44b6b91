#pragma once

#include "scene/dataview.h"
#include "shell/picturetransform.h"

#include <QImage>
#include <QRegion>

/// The canvas without a widget: a CDataView over a playback of its own that paints a case
/// into an image through the Qt device context, region by region as the canvas widget paints
/// its buffer, so that pictures and animations come out as the window shows them. It reads
/// the case and never moves where the window's learner stands.
class CStepRenderer : public CCanvasWindow {
public:
    /// The case is not owned and outlives the renderer; fit places its pictures in the size.
    CStepRenderer(const CUseCase& useCase, QSize size, CPictureOptions options = {});
    CStepRenderer(const CStepRenderer&) = delete;
    CStepRenderer& operator=(const CStepRenderer&) = delete;

    /// The picture as painted so far.
    const QImage& Image() const { return m_image; }
    /// Paints step s complete (-1: the opening picture), as a full repaint at rest does.
    void ShowFinal(int step);
    /// Goes into step s from step s - 1 as a click does: paints the previous step's picture
    /// with the first overlay of s on a cleared canvas.
    void StartStep(int step);
    /// One tick of the animation timer: paints the next overlay, or the whole step once the
    /// overlays are over.
    void Tick() { m_view.OnTimer(); }
    bool IsIdle() const { return m_view.IsIdle(); }
    /// The overlay whose paint is done (0 after ShowFinal).
    unsigned PaintedFrame() const { return m_view.PaintedFrame(); }
    /// The bounding rectangle of everything painted since the last call; empty for nothing.
    QRect TakePaintedArea();
    const CPictureTransform& Transform() const { return m_transform; }

    RECT GetClientRect() const override;
    void InvalidateRect(const RECT& rect) override;
    void Invalidate() override;
    void UpdateWindow() override;
    /// Nothing to show: the renderer takes no clicks.
    void ShowAboutBox() override {}

private:
    CPlayback m_playback;
    QImage m_image;
    CPictureTransform m_transform;
    ELook m_look = ELook::Classic;
    QRegion m_dirty;
    QRect m_painted;
    CDataView m_view;
};

/// The canvas's size in the main window at 1280 x 800: the default size of exported pictures.
/// Needs a QApplication.
QSize DefaultPictureSize();
