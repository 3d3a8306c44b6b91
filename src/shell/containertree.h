#pragma once

#include "content/lumodoc.h"

#include <QIcon>
#include <QTreeWidgetItem>

/// Adds the "Inside the Containers" chapter under `root`, one folder per container family,
/// and registers its cases with the document. Without any section it adds nothing and returns
/// nullptr. The chapter is expanded, its folders are not.
QTreeWidgetItem* AddContainerChapter(QTreeWidgetItem* root, CLumoDoc& doc, const QIcon& folderIcon,
                                     const QIcon& caseIcon);
