/*
 * Builds the container chapter of the case tree. RegisterContainerCases records the cases with the
 * document and returns their names in groups. Each group becomes a folder of case entries, and all
 * folders sit under one chapter item, which is left expanded.
 */
#include "shell/containertree.h"

#include "demos/containerchapter.h"

#include <cstddef>

QTreeWidgetItem* AddContainerChapter(QTreeWidgetItem* root, CLumoDoc& doc, const QIcon& folderIcon,
                                     const QIcon& caseIcon) {
    const std::vector<std::vector<CString>> names = RegisterContainerCases(doc);
    if (names.empty())
        return nullptr;
    auto* chapter =
        new QTreeWidgetItem(root, QStringList(QString::fromLatin1(kContainerChapterTitle)));
    chapter->setIcon(0, folderIcon);
    // Folder i takes its title from ContainerSections()[i], so the name groups must come in the
    // same order as the sections.
    for (std::size_t i = 0; i < names.size(); ++i) {
        auto* folder = new QTreeWidgetItem(
            chapter, QStringList(QString::fromLatin1(ContainerSections()[i].m_title)));
        folder->setIcon(0, folderIcon);
        // The entry's text is its case's name, as for the script's cases.
        for (const CString& name : names[i]) {
            auto* item =
                new QTreeWidgetItem(folder, QStringList(QString::fromLatin1(name.c_str())));
            item->setIcon(0, caseIcon);
        }
    }
    chapter->setExpanded(true);
    return chapter;
}
