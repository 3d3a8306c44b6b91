#pragma once

#include "scene/playback.h"

#include <QSlider>

/// The timeline of the playback bar: a horizontal slider over the positions of a case, whose
/// left click lands on the position it points at (and drags on from there). While a step
/// plays, a thin line along its foot shows how far the step's overlays have come.
class CTimelineSlider : public QSlider {
    Q_OBJECT

public:
    explicit CTimelineSlider(QWidget* parent = nullptr);

    /// Overlay `frame` of `frames` is being shown; frame 0 (a complete step) hides the line.
    void SetStepProgress(unsigned frame, unsigned frames);
    unsigned ProgressFrame() const { return m_frame; }
    unsigned ProgressFrames() const { return m_frames; }
    /// The part of the widget the progress line fills while the step is at `frame` of
    /// `frames`; empty when no step plays.
    QRect ProgressRect() const;

    /// What the slider's positions stand for, so that its value can be read as a step (and
    /// an operation) rather than a bare number.
    void SetMap(const CTimelineMap& map) { m_map = map; }
    const CTimelineMap& Map() const { return m_map; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    unsigned m_frame = 0;
    unsigned m_frames = 0;
    CTimelineMap m_map;
};
