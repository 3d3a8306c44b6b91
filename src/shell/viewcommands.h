#pragma once

#include "platform/dc.h"

#include <QObject>

class CCanvasWidget;
class QAction;
class QMenu;

/// The View menu's zoom commands: Zoom In (Ctrl++), Zoom Out (Ctrl+-) and Fit (Ctrl+0), each
/// enabled while it can change the zoom, and the Look submenu (Classic, Modern, Modern Dark;
/// Modern for a new user). Zoom and look are kept in the settings and shown again at the next
/// start.
class CViewCommands : public QObject {
    Q_OBJECT

public:
    static constexpr const char* kZoomKey = "view/zoom";
    static constexpr const char* kLookKey = "view/look";

    /// Adds the commands to the end of the menu; the canvas outlives them.
    CViewCommands(CCanvasWidget& canvas, QMenu& view);

    QAction* ZoomInAction() const { return m_zoomIn; }
    QAction* ZoomOutAction() const { return m_zoomOut; }
    QAction* FitAction() const { return m_fit; }
    /// The Look submenu's item of a look.
    QAction* LookAction(ELook look) const;

private:
    void ZoomChanged();

    CCanvasWidget& m_canvas;
    QAction* m_zoomIn = nullptr;
    QAction* m_zoomOut = nullptr;
    QAction* m_fit = nullptr;
    QAction* m_looks[3] = {};
};
