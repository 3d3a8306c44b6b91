#pragma once

#include "content/stepevent.h"

#include <QString>

#include <optional>

class CNarrationPane;
class QMenu;

/// The settings key of the narration detail: "essentials" or "everything".
inline constexpr const char* kNarrationDetailKey = "View/NarrationDetail";

/// The name the settings keep for a detail.
const char* NarrationDetailName(ENarrationDetail detail);
/// The detail a name stands for; nothing for any other text.
std::optional<ENarrationDetail> NarrationDetailNamed(const QString& name);

/// Adds View > Narration Detail to `view`: Essentials (comparisons and predicate calls,
/// assignments and swaps, values made and destroyed, calls and their results) or Everything
/// (the iterator copies and moves too). The remembered choice, Essentials by default, is
/// applied to the pane at once, and every new one is remembered. Returns the submenu, owned by
/// `view`.
QMenu* AddNarrationDetailMenu(QMenu& view, CNarrationPane& pane);
