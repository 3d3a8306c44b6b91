#pragma once

#include "content/lumodoc.h"
#include "platform/document.h"

#include <QTreeWidget>

/// The topic tree: the root, one item per chapter and under it one item per use case. Its
/// initial update reads the script and registers every case in the document; choosing an
/// item selects the case of that name and tells the other views.
class CLumoView : public QTreeWidget, public CView {
    Q_OBJECT

public:
    static constexpr const char* kRootText = "Korvel C++ ZOD Arovavav";
    /// The last chapter: the user's examples, in the order they were made.
    static constexpr const char* kExamplesTitle = "Your Examples";

    explicit CLumoView(CLumoDoc& doc, QWidget* parent = nullptr);
    ~CLumoView() override;

    /// Rebuilds the items and the registry from the script; selects no case.
    void OnInitialUpdate();
    /// The tree only speaks; it has nothing to show for the others' hints.
    void OnUpdate(CView* sender, long hint) override;

    bool IsLoading() const { return m_loading; }

    /// Lists the document's examples again under their chapter; selects no case.
    void ShowExamples();
    /// Makes the named example the current item, which selects its case.
    void SelectExample(const QString& name);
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
    bool m_imagesReady = false;
    QIcon m_folderIcon;
    QIcon m_caseIcon;
    bool m_loading = false;
    QTreeWidgetItem* m_examplesChapter = nullptr;
};
