#pragma once

class CMainFrame;

/// Makes the window's own accessible interfaces (the canvas, the narration's live region)
/// known to Qt. Call before those widgets exist; calling again does nothing.
void InstallAccessibleInterfaces();

/// Gives the window what assistive technology needs beyond its widgets: the narration's live
/// region, and the canvas telling when its name and description change. The panes must exist.
void AttachAccessibility(CMainFrame& frame);
