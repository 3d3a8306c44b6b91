#pragma once

#include "scene/playback.h"

#include <QAccessibleWidget>
#include <QObject>

class CCanvasWidget;

/// What the canvas is called for assistive technology: the case's title, or the welcome
/// page's heading before a case is chosen.
QString CanvasAccessibleName(const CPlayback& playback);
/// The canvas's picture in words: the current step's complete picture (as `lumo --describe`
/// prints it), the opening picture's sentence, or the welcome page's text. Standing on an
/// operation, its sentence comes first: "Operation 3 of 40 in sort: is v[1] (3) less than
/// v[0] (5)? yes."
QString CanvasAccessibleDescription(const CPlayback& playback);

/// The canvas as assistive technology sees it: a canvas named after the case, described by
/// its picture in words. Made by the accessibility factory for every CCanvasWidget.
class CCanvasAccessible : public QAccessibleWidget {
public:
    explicit CCanvasAccessible(CCanvasWidget* canvas);
    QString text(QAccessible::Text t) const override;

private:
    CCanvasWidget* Canvas() const;
};

/// Tells assistive technology when the canvas's name or description changes: on every case,
/// step and operation the playback moves to. A child of the canvas, so it hears the playback no
/// longer than the canvas does.
class CCanvasDescriptionNotifier : public QObject, private CPlaybackObserver {
public:
    explicit CCanvasDescriptionNotifier(CCanvasWidget& canvas);
    ~CCanvasDescriptionNotifier() override;
    CCanvasDescriptionNotifier(const CCanvasDescriptionNotifier&) = delete;
    CCanvasDescriptionNotifier& operator=(const CCanvasDescriptionNotifier&) = delete;

private:
    void CaseChanged() override;
    void StepChanged(int previousStep) override;
    void OperationChanged() override;

    CCanvasWidget& m_canvas;
    CPlayback& m_playback;
};
