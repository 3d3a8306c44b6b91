#include "shell/lumoview.h"

#include "content/scriptreader.h"
#include "content/tutorialscript.h"
#include "shell/appicon.h"

#include <QHeaderView>

CLumoView::CLumoView(CLumoDoc& doc, QWidget* parent) : QTreeWidget(parent), m_doc(doc) {
    setHeaderHidden(true);
    setRootIsDecorated(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIconSize(QSize(16, 16));
    setUniformRowHeights(true);
    connect(this, &QTreeWidget::currentItemChanged, this, &CLumoView::OnSelectionChanged);
    m_doc.AddView(this);
}

CLumoView::~CLumoView() {
    m_doc.RemoveView(this);
}

void CLumoView::CreateImages() {
    // Each picture at ratio 1 and 2, so the tree stays sharp on a high-density screen.
    for (const qreal ratio : {1.0, 2.0}) {
        m_folderIcon.addPixmap(TreePicture(0, ratio));
        // A case shows its green page, and the lined yellow page while it is selected.
        m_caseIcon.addPixmap(TreePicture(1, ratio));
        m_caseIcon.addPixmap(TreePicture(2, ratio), QIcon::Selected);
    }
    m_imagesReady = true;
}

void CLumoView::OnInitialUpdate() {
    // Filling the tree moves its current item; those moves must not select cases.
    m_loading = true;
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
            if (chapter)
                chapter->setExpanded(true);
            chapterTitle = title;
            chapter = new QTreeWidgetItem(root, QStringList(QString::fromLatin1(title.c_str())));
            chapter->setIcon(0, m_folderIcon);
        },
        [&](int beginLine, int caseIndex) {
            const CUseCase useCase(TutorialScript, beginLine, caseIndex);
            m_doc.Register(useCase);
            // A case named like its chapter is opened by the chapter item itself.
            if (useCase.m_name == chapterTitle)
                return;
            auto* item = new QTreeWidgetItem(
                chapter ? chapter : root, QStringList(QString::fromLatin1(useCase.m_name.c_str())));
            item->setIcon(0, m_caseIcon);
        });
    if (chapter)
        chapter->setExpanded(true);
    root->setExpanded(true);
    m_loading = false;
    m_doc.SetModifiedFlag(false);
}

void CLumoView::OnUpdate(CView*, long) {}

void CLumoView::OnSelectionChanged(QTreeWidgetItem* current) {
    if (m_loading || !current)
        return;
    const CString name(current->text(0).toLatin1().toStdString());
    const long hint = m_doc.SelectUseCase(name);
    m_doc.UpdateAllViews(this, hint);
}
