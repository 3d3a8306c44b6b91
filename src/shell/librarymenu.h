#pragma once

#include "content/library.h"

#include <QString>

#include <optional>

class CLumoDoc;
class CPlayback;
class QMenu;

/// The settings key of the library the animations follow: "classic" or "gnu".
inline constexpr const char* kLibraryKey = "View/Library";

/// The library a remembered name stands for; nothing for any other text.
std::optional<ELibrary> LibraryNamed(const QString& name);

/// Makes `doc` record with `library` and records the playback's current case again, the
/// learner kept on the step they stood on (complete). Nothing when it is the library already.
void ChooseLibrary(CLumoDoc& doc, CPlayback& playback, ELibrary library);

/// Adds View > Library to `view`: Classic (the tutorial's own library, the default) or GNU
/// libstdc++ (the algorithms and vector growth as the learner's compiler has them). The
/// remembered choice is given to the document at once, and a new one is remembered and
/// re-records the current case. Returns the submenu, owned by `view`.
QMenu* AddLibraryMenu(QMenu& view, CLumoDoc& doc, CPlayback& playback);
