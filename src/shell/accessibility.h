#pragma once

#include <functional>

class CMainFrame;
class QAccessibleEvent;

/// Makes the window's own accessible interfaces (the canvas, the narration's live region)
/// known to Qt. Call before those widgets exist; calling again does nothing.
void InstallAccessibleInterfaces();

/// Gives the window what assistive technology needs beyond its widgets: the narration's live
/// region, and the canvas telling when its name and description change. The panes must exist.
void AttachAccessibility(CMainFrame& frame);

/// Hears every event the window's own accessibility sends (announcements, the canvas's name
/// and description changes) before Qt passes it on.
using CAccessibilityListener = std::function<void(QAccessibleEvent& event)>;
/// Installs a listener (an empty one removes it). Qt delivers nothing on a platform without
/// accessibility, such as the offscreen one tests run on; a test listens here instead.
void SetAccessibilityListener(CAccessibilityListener listener);
/// True while assistive technology or a listener hears: otherwise nothing need be sent.
bool AccessibilityHeard();
/// Sends an event to the listener, if any, and to assistive technology.
void SendAccessibilityEvent(QAccessibleEvent& event);
