/*
 * Maps each narration detail to the name the settings keep for it, and builds the View submenu of
 * checkable actions that switch the pane's detail. The submenu reads the remembered name once,
 * applies it to the pane before its actions exist, and each action later writes its entry's name
 * back.
 */
#include "shell/narrationdetailmenu.h"

#include "shell/narrationpane.h"

#include <QActionGroup>
#include <QMenu>
#include <QSettings>

namespace {

struct CDetailEntry {
    ENarrationDetail detail;
    const char* name;
    const char* text;
    const char* tip;
};

constexpr CDetailEntry kDetails[] = {
    {ENarrationDetail::Essentials, "essentials", "&Essentials",
     "Tell comparisons, predicate calls, assignments, swaps, values made and destroyed, and "
     "library calls with their results"},
    {ENarrationDetail::Everything, "everything", "E&verything",
     "Tell every operation, the iterator copies and moves too"},
};

} // namespace

const char* NarrationDetailName(ENarrationDetail detail) {
    for (const CDetailEntry& entry : kDetails)
        if (entry.detail == detail)
            return entry.name;
    // A detail with no entry falls back to the first entry's name.
    return kDetails[0].name;
}

std::optional<ENarrationDetail> NarrationDetailNamed(const QString& name) {
    for (const CDetailEntry& entry : kDetails)
        if (name == entry.name)
            return entry.detail;
    return std::nullopt;
}

QMenu* AddNarrationDetailMenu(QMenu& view, CNarrationPane& pane) {
    QMenu* menu = view.addMenu("Narration &Detail");
    menu->setStatusTip("Choose how much of every step the narration tells");
    // A missing key, or a name no entry matches, gives Essentials.
    const ENarrationDetail remembered =
        NarrationDetailNamed(QSettings().value(kNarrationDetailKey).toString())
            .value_or(ENarrationDetail::Essentials);
    pane.SetDetail(remembered);
    // A group is exclusive by default, so checking one action unchecks the other.
    auto* group = new QActionGroup(menu);
    for (const CDetailEntry& entry : kDetails) {
        QAction* action = menu->addAction(entry.text);
        action->setCheckable(true);
        action->setChecked(entry.detail == remembered);
        action->setStatusTip(entry.tip);
        group->addAction(action);
        // The lambda holds its own copy of the entry, whose strings point into the static table.
        // The connection has the pane as its context, so it ends when the pane is destroyed.
        QObject::connect(action, &QAction::triggered, &pane, [&pane, entry] {
            pane.SetDetail(entry.detail);
            QSettings().setValue(kNarrationDetailKey, entry.name);
        });
    }
    return menu;
}
