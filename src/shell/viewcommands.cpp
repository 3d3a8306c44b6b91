/*
 * Adds zoom and look commands to a View menu and wires them to one canvas widget. Each zoom action
 * copies the canvas's zoom, changes the copy and hands it back through SetZoom. The canvas's
 * ZoomChanged signal runs ZoomChanged here, which refreshes the actions' enabled and checked
 * states and stores the zoom in QSettings. The look items form one exclusive group. The chosen
 * look comes from the settings at construction and is written back whenever it changes. The
 * constructor applies the kept look and zoom before it returns, then calls ZoomChanged itself so
 * the actions match the restored zoom from the start.
 */
#include "shell/viewcommands.h"

#include "platform/look.h"
#include "shell/canvaswidget.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QSettings>

#include <optional>
#include <utility>

CViewCommands::CViewCommands(CCanvasWidget& canvas, QMenu& view)
    : QObject(&view), m_canvas(canvas) {
    view.addSeparator();
    m_zoomIn = view.addAction("Zoom &In");
    // Ctrl+= is the same key as Ctrl++ without Shift on most keyboards.
    m_zoomIn->setShortcuts({QKeySequence::ZoomIn, QKeySequence("Ctrl+=")});
    m_zoomIn->setStatusTip("Show the picture larger");
    m_zoomOut = view.addAction("Zoom &Out");
    m_zoomOut->setShortcuts({QKeySequence::ZoomOut, QKeySequence("Ctrl+-")});
    m_zoomOut->setStatusTip("Show the picture smaller");
    m_fit = view.addAction("&Fit");
    m_fit->setShortcut(QKeySequence("Ctrl+0"));
    m_fit->setCheckable(true);
    m_fit->setStatusTip("Show the whole picture, shrunk where it is larger than the canvas");
    // Every zoom change is read, modify, write: for example Zoom In copies the canvas's current
    // zoom, calls ZoomIn on the copy and passes the result to SetZoom. The canvas never exposes
    // its zoom for change in place.
    const auto change = [this](auto how) {
        CCanvasZoom zoom = m_canvas.Zoom();
        how(zoom);
        m_canvas.SetZoom(zoom);
    };
    connect(m_zoomIn, &QAction::triggered, this,
            [change] { change([](CCanvasZoom& zoom) { zoom.ZoomIn(); }); });
    connect(m_zoomOut, &QAction::triggered, this,
            [change] { change([](CCanvasZoom& zoom) { zoom.ZoomOut(); }); });
    connect(m_fit, &QAction::triggered, this,
            [change] { change([](CCanvasZoom& zoom) { zoom.Fit(); }); });
    // Zoom changes made anywhere, not only through these actions, reach ZoomChanged, so the
    // enabled and checked states and the stored setting follow every change.
    connect(&m_canvas, &CCanvasWidget::ZoomChanged, this, &CViewCommands::ZoomChanged);

    QMenu* looks = view.addMenu("&Look");
    auto* group = new QActionGroup(looks);
    const std::optional<ELook> kept =
        LookFromName(QSettings().value(kLookKey).toString().toStdString());
    // When no look is stored, or the stored name gives no look, Modern is checked and applied.
    const ELook chosen = kept.value_or(ELook::Modern);
    const std::pair<ELook, const char*> items[] = {
        {ELook::Classic, "&Classic"}, {ELook::Modern, "&Modern"}, {ELook::Dark, "Modern &Dark"}};
    for (const auto& item : items) {
        // A named copy: a lambda may not capture a structured binding in every compiler.
        const ELook look = item.first;
        QAction* action = looks->addAction(item.second);
        action->setCheckable(true);
        action->setChecked(look == chosen);
        action->setActionGroup(group);
        // m_looks has three slots and is indexed by the look's int value, so each ELook used here
        // must convert to 0, 1 or 2.
        m_looks[int(look)] = action;
        connect(action, &QAction::triggered, this, [this, look] {
            m_canvas.SetLook(look);
            // The look is stored by its name, which LookFromName reads back at the next
            // construction.
            QSettings().setValue(kLookKey, LookName(look));
        });
    }
    // The look is applied even when the user has made no choice, so the canvas always starts with
    // the checked one.
    m_canvas.SetLook(chosen);
    // A missing zoom key reads as "fit", so a new user starts with the whole picture shown.
    change(
        [](CCanvasZoom& zoom) { zoom.FromSetting(QSettings().value(kZoomKey, "fit").toString()); });
    ZoomChanged();
}

QAction* CViewCommands::LookAction(ELook look) const {
    return m_looks[int(look)];
}

void CViewCommands::ZoomChanged() {
    const CCanvasZoom& zoom = m_canvas.Zoom();
    m_zoomIn->setEnabled(zoom.CanZoomIn());
    m_zoomOut->setEnabled(zoom.CanZoomOut());
    m_fit->setChecked(zoom.IsFit());
    const QString kept = zoom.ToSetting();
    // The setting is written only when its text changed, which avoids a settings write on each
    // repeated notification of the same zoom.
    if (QSettings().value(kZoomKey, "fit").toString() != kept)
        QSettings().setValue(kZoomKey, kept);
}
