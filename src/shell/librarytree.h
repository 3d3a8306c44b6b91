#pragma once

#include "content/lumodoc.h"

#include <QIcon>
#include <QTreeWidgetItem>

/// Adds the "Algorithm Library" chapter under `root`: one folder per group of the standard,
/// one entry per algorithm, each opening its default example; registers their cases with
/// the document. The chapter is expanded, its groups are not.
QTreeWidgetItem* AddLibraryChapter(QTreeWidgetItem* root, CLumoDoc& doc, const QIcon& folderIcon,
                                   const QIcon& caseIcon);
