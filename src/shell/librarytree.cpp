/*
 * Builds the Algorithm Library chapter of the topic tree from LibraryGroups, registering the cases
 * first. Each entry's text is its case's name, so selecting the entry finds the case by that name.
 */
#include "shell/librarytree.h"

#include "demos/librarychapter.h"

QTreeWidgetItem* AddLibraryChapter(QTreeWidgetItem* root, CLumoDoc& doc, const QIcon& folderIcon,
                                   const QIcon& caseIcon) {
    // The cases are registered before the items are made.
    RegisterLibraryCases(doc);
    auto* chapter =
        new QTreeWidgetItem(root, QStringList(QString::fromLatin1(kLibraryChapterTitle)));
    chapter->setIcon(0, folderIcon);
    for (const CLibraryGroup& group : LibraryGroups()) {
        auto* folder =
            new QTreeWidgetItem(chapter, QStringList(QString::fromLatin1(group.m_title)));
        folder->setIcon(0, folderIcon);
        for (const char* text : group.m_examples) {
            // The entry's text is its case's name, as for the script's cases.
            const CString name = LibraryCaseName(LibraryExample(text));
            auto* item =
                new QTreeWidgetItem(folder, QStringList(QString::fromLatin1(name.c_str())));
            item->setIcon(0, caseIcon);
        }
    }
    chapter->setExpanded(true);
    return chapter;
}
