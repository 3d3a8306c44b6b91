#pragma once

#include "scene/playback.h"

#include <QString>

class CMainFrame;
class CPlaybackBar;
class QMenu;
class QMenuBar;

/// The Playback menu: the playback bar's commands (the same actions, so their keys, state and
/// text are shared) and the speeds. Added at the end of the menu bar.
QMenu* AddPlaybackMenu(QMenuBar& menuBar, CPlaybackBar& bar);

/// What the keyboard and assistive technology need beyond the panes' own work: F10 opens the
/// menu bar, and the panes without a visible label get accessible names.
void InstallKeyboardAccess(CMainFrame& frame);

/// Makes assistive technology read the timeline through TimelineValueText. It must come before
/// the first timeline exists: Qt keeps an object's accessible interface once made.
void InstallTimelineAccessible();

/// The timeline's value as assistive technology reads it: "step 3 of 12" where the value
/// stands for step 3 complete (0: the opening picture), "step 4 of 12, operation 2 of 9" where
/// it stands for an operation of the expanded step.
QString TimelineValueText(const CTimelineMap& map, int value);
