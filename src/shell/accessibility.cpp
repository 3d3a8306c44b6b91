/*
 * Connects the window's own accessible interfaces to Qt and routes the events they send. A
 * factory, installed once, hands out custom interfaces for the canvas, the live region and its
 * notices. Every event goes first to an optional process-wide listener, then to Qt.
 */
#include "shell/accessibility.h"

#include "shell/accessiblecanvas.h"
#include "shell/accessiblenarration.h"
#include "shell/canvaswidget.h"
#include "shell/mainframe.h"
#include "shell/narrationpane.h"

#include <QAccessible>

#include <utility>

namespace {

CAccessibilityListener& Listener() {
    // Held as a function-local static, so it is built on first use.
    static CAccessibilityListener listener;
    return listener;
}

QAccessibleInterface* OwnInterface(const QString& /*className*/, QObject* object) {
    if (auto* canvas = qobject_cast<CCanvasWidget*>(object))
        return new CCanvasAccessible(canvas);
    if (auto* region = qobject_cast<CNarrationLiveRegion*>(object))
        return new CNarrationLiveRegionAccessible(region);
    // A notice is told apart by its parent and its object name; for any other object the factory
    // returns null and Qt's default interface is used.
    if (qobject_cast<CNarrationLiveRegion*>(object->parent()) &&
        object->objectName() == QLatin1String(kNarrationNoticeName))
        return new CNarrationNoticeAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

void InstallAccessibleInterfaces() {
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(OwnInterface);
        return true;
    }();
}

void AttachAccessibility(CMainFrame& frame) {
    InstallAccessibleInterfaces();
    // The region belongs to the window, not the narration pane, so that it keeps announcing
    // while the pane is hidden.
    new CNarrationLiveRegion(frame.NarrationPane()->Model(), frame.Playback(), &frame);
    new CCanvasDescriptionNotifier(*frame.Canvas());
}

void SetAccessibilityListener(CAccessibilityListener listener) {
    Listener() = std::move(listener);
}

bool AccessibilityHeard() {
    return QAccessible::isActive() || Listener();
}

void SendAccessibilityEvent(QAccessibleEvent& event) {
    if (Listener())
        Listener()(event);
    QAccessible::updateAccessibility(&event);
}
