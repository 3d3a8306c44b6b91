/*
 * Lets the user choose which standard library's behaviour the animations follow and keeps that
 * choice in QSettings. ChooseLibrary switches the document's library and records the current case
 * again on the same step. AddLibraryMenu applies the remembered library at once and builds one
 * exclusive action per entry of kLibraryNames, each of which switches the library and saves its
 * keyword.
 */
#include "shell/librarymenu.h"

#include "content/lumodoc.h"
#include "scene/playback.h"

#include <QActionGroup>
#include <QMenu>
#include <QSettings>

#include <iterator>

namespace {

/// What the menu says of each library, in the order of kLibraryNames.
constexpr const char* kTips[] = {
    "Animate the algorithms as the tutorial's own library performs them",
    "Animate sort, reverse, rotate, the permutations, random_shuffle, push_heap and vector "
    "growth as GNU libstdc++ performs them, operation for operation",
};
// The tips are indexed alongside the names, so the two arrays must stay the same length.
static_assert(std::size(kTips) == std::size(kLibraryNames), "one tip per library");

} // namespace

// Converts through toStdString; any text that is not a known keyword yields nothing.
std::optional<ELibrary> LibraryNamed(const QString& name) {
    return LibraryOfKeyword(name.toStdString());
}

void ChooseLibrary(CLumoDoc& doc, CPlayback& playback, ELibrary library) {
    if (library == doc.Library())
        return;
    // The step is read before the case is dropped and is restored once the case is chosen again.
    const int step = playback.Step();
    // Both the playback and the document must have a case; otherwise only the library changes.
    const bool hadCase = playback.Case() != nullptr && doc.HasCurrentUseCase();
    // No pane may keep a frame of a storyboard about to be dropped.
    playback.ChooseCase(nullptr);
    doc.SetLibrary(library);
    if (!hadCase)
        return;
    // Selecting the current name again has the document rebuild the case under the new library.
    doc.SelectUseCase(doc.GetCurrentName());
    playback.ChooseCase(&doc.GetCurrentUseCase());
    playback.GoToStep(step);
}

QMenu* AddLibraryMenu(QMenu& view, CLumoDoc& doc, CPlayback& playback) {
    QMenu* menu = view.addMenu("Li&brary");
    menu->setStatusTip("Choose the standard library whose operations the animations show");
    // A missing or unknown setting falls back to Classic.
    const ELibrary remembered =
        LibraryNamed(QSettings().value(kLibraryKey).toString()).value_or(ELibrary::Classic);
    ChooseLibrary(doc, playback, remembered);
    auto* group = new QActionGroup(menu);
    for (std::size_t i = 0; i < std::size(kLibraryNames); ++i) {
        const CLibraryName& name = kLibraryNames[i];
        QAction* action = menu->addAction(QString("&") + name.m_title);
        action->setCheckable(true);
        action->setChecked(name.m_library == remembered);
        action->setStatusTip(kTips[i]);
        group->addAction(action);
        // The entry is captured by value; the document and playback are captured by reference and
        // must outlive the menu.
        QObject::connect(action, &QAction::triggered, menu, [&doc, &playback, name] {
            ChooseLibrary(doc, playback, name.m_library);
            QSettings().setValue(kLibraryKey, name.m_keyword);
        });
    }
    return menu;
}
