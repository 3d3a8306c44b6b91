/*
 * Builds and runs the topic tree. OnInitialUpdate rebuilds every item by walking the tutorial
 * script and registering each of its cases. It then adds the examples, library and container
 * chapters. A change of current item looks up the case by name (an example item by its stored
 * role, any other item by its text) and hands the case, or null, to the playback. ShowExamples
 * rebuilds only the examples chapter after edits. The context menu and the Delete key only emit
 * requests, for the main window to act on.
 */
#include "shell/lumoview.h"

#include "content/scriptreader.h"
#include "content/tutorialscript.h"
#include "shell/appicon.h"
#include "shell/containertree.h"
#include "shell/librarytree.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>

CLumoView::CLumoView(CLumoDoc& doc, CPlayback& playback, QWidget* parent)
    : QTreeWidget(parent), m_doc(doc), m_playback(playback) {
    setHeaderHidden(true);
    setRootIsDecorated(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIconSize(QSize(16, 16));
    setUniformRowHeights(true);
    connect(this, &QTreeWidget::currentItemChanged, this, &CLumoView::OnSelectionChanged);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &CLumoView::OnContextMenu);
}

void CLumoView::CreateImages() {
    // Each picture at ratio 1 and 2, so the tree stays sharp on a high-density screen.
    for (const qreal ratio : {1.0, 2.0}) {
        m_folderIcon.addPixmap(TreePicture(0, ratio));
        // A case shows its green page, and the lined yellow page while it is selected.
        m_caseIcon.addPixmap(TreePicture(1, ratio));
        m_caseIcon.addPixmap(TreePicture(2, ratio), QIcon::Selected);
    }
    // The flag keeps a repeated initial update from adding the pixmaps a second time.
    m_imagesReady = true;
}

void CLumoView::OnInitialUpdate() {
    // Clearing leaves no current item, and adding items sets none: only the user's choices
    // move it.
    if (!m_imagesReady)
        CreateImages();
    clear();
    auto* root = new QTreeWidgetItem(this, QStringList(kRootText));
    root->setIcon(0, m_folderIcon);

    CString chapterTitle;
    QTreeWidgetItem* chapter = nullptr;
    WalkScript(
        TutorialScript,
        [&](const CString& title) {
            // Each chapter is expanded when the next one starts; the last is expanded after the
            // walk.
            if (chapter)
                chapter->setExpanded(true);
            chapterTitle = title;
            chapter = new QTreeWidgetItem(root, QStringList(QString::fromLatin1(title.c_str())));
            chapter->setIcon(0, m_folderIcon);
        },
        [&](int beginLine, int caseIndex) {
            const CUseCase useCase(TutorialScript, beginLine, caseIndex);
            // Every case is registered, including those that get no item of their own.
            m_doc.Register(useCase);
            // A case named like its chapter is opened by the chapter item itself.
            if (useCase.m_name == chapterTitle)
                return;
            // A case met before any chapter hangs under the root.
            auto* item = new QTreeWidgetItem(
                chapter ? chapter : root, QStringList(QString::fromLatin1(useCase.m_name.c_str())));
            item->setIcon(0, m_caseIcon);
        });
    if (chapter)
        chapter->setExpanded(true);
    // clear() deleted the previous examples chapter, so the pointer is replaced on each rebuild.
    m_examplesChapter = new QTreeWidgetItem(root, QStringList(kExamplesTitle));
    m_examplesChapter->setIcon(0, m_folderIcon);
    AddLibraryChapter(root, m_doc, m_folderIcon, m_caseIcon);
    AddContainerChapter(root, m_doc, m_folderIcon, m_caseIcon);
    root->setExpanded(true);
    ShowExamples();
    // Registering the cases and listing the examples leave the document marked unmodified.
    m_doc.SetModifiedFlag(false);
}

void CLumoView::OnSelectionChanged(QTreeWidgetItem* current) {
    if (!current)
        return;
    const QString example = ExampleName(current);
    // Ordinary items are read back as Latin-1, matching how their text was set; example names come
    // from the role as UTF-8.
    const CString name(example.isEmpty() ? current->text(0).toLatin1().toStdString()
                                         : example.toStdString());
    const bool found = m_doc.SelectUseCase(name) == HINT_CASE_SELECTED;
    // A name with no case, such as the root's or a folder's, passes null and clears the playback's
    // case.
    m_playback.ChooseCase(found ? &m_doc.GetCurrentUseCase() : nullptr);
}

QString CLumoView::ExampleName(const QTreeWidgetItem* item) {
    return item ? item->data(0, kExampleNameRole).toString() : QString();
}

void CLumoView::ShowExamples() {
    if (!m_examplesChapter)
        return;
    // Removing the current item would move the current item onto a neighbour, as if the user
    // had chosen it: the current item leaves the examples first.
    if (currentItem() && currentItem()->parent() == m_examplesChapter)
        setCurrentItem(nullptr);
    // takeChildren detaches the items and qDeleteAll frees them.
    qDeleteAll(m_examplesChapter->takeChildren());
    for (const CExample& example : m_doc.Examples()) {
        const QString name = QString::fromStdString(example.m_name);
        auto* item = new QTreeWidgetItem(m_examplesChapter, QStringList(name));
        item->setData(0, kExampleNameRole, name);
        item->setIcon(0, m_caseIcon);
    }
    m_examplesChapter->setExpanded(true);
}

void CLumoView::SelectExample(const QString& name) {
    // A name not found leaves the current item unchanged.
    for (int i = 0; m_examplesChapter && i < m_examplesChapter->childCount(); ++i) {
        if (ExampleName(m_examplesChapter->child(i)) == name) {
            setCurrentItem(m_examplesChapter->child(i));
            return;
        }
    }
}

void CLumoView::OnContextMenu(const QPoint& pos) {
    const QTreeWidgetItem* item = itemAt(pos);
    const QString example = ExampleName(item);
    // The menu appears only on the examples chapter or on an example item.
    if (item != m_examplesChapter && example.isEmpty())
        return;
    QMenu menu(this);
    connect(menu.addAction("&New Example..."), &QAction::triggered, this,
            &CLumoView::NewExampleRequested);
    if (!example.isEmpty()) {
        connect(menu.addAction("&Rename Example..."), &QAction::triggered, this,
                [this, example] { emit RenameExampleRequested(example); });
        connect(menu.addAction("&Delete Example"), &QAction::triggered, this,
                [this, example] { emit DeleteExampleRequested(example); });
    }
    menu.exec(viewport()->mapToGlobal(pos));
}

void CLumoView::keyPressEvent(QKeyEvent* event) {
    const QString example = ExampleName(currentItem());
    // Delete acts only on example items; every other key goes to the tree for navigation.
    if (event->key() == Qt::Key_Delete && !example.isEmpty()) {
        emit DeleteExampleRequested(example);
        return;
    }
    QTreeWidget::keyPressEvent(event);
}
