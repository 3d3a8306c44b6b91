#pragma once

#include "content/lumodoc.h"
#include "scene/playback.h"

#include <QTreeWidget>

/// The topic tree: the root, one item per chapter and under it one item per use case. Its
/// initial update reads the script and registers every case in the document; choosing an
/// item builds the case of that name and makes it the playback's current case.
class CLumoView : public QTreeWidget {
    Q_OBJECT

public:
    static constexpr const char* kRootText = "Korvel C++ ZOD Arovavav";
    /// The last chapter: the user's examples, in the order they were made.
    static constexpr const char* kExamplesTitle = "Your Examples";

    /// Neither the document nor the playback is owned; both outlive the tree.
    CLumoView(CLumoDoc& doc, CPlayback& playback, QWidget* parent = nullptr);

    /// Rebuilds the items and the registry from the script; selects no case.
    void OnInitialUpdate();

    /// Lists the document's examples again under their chapter; selects no case.
    void ShowExamples();
    /// Makes the named example the current item, which selects its case.
    void SelectExample(const QString& name);
    /// Where an example item keeps its name (UTF-8), which may hold any character.
    static constexpr int kExampleNameRole = Qt::UserRole + 1;
    /// The example an item stands for; empty for the other items.
    static QString ExampleName(const QTreeWidgetItem* item);

signals:
    void NewExampleRequested();
    void RenameExampleRequested(const QString& name);
    void DeleteExampleRequested(const QString& name);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void OnSelectionChanged(QTreeWidgetItem* current);
    void OnContextMenu(const QPoint& pos);

private:
    void CreateImages();

    CLumoDoc& m_doc;
    CPlayback& m_playback;
    bool m_imagesReady = false;
    QIcon m_folderIcon;
    QIcon m_caseIcon;
    QTreeWidgetItem* m_examplesChapter = nullptr;
};
