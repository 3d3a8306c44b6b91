/*
 * Builds the main window: the topic tree, the canvas with its playback bar and predict panel, and
 * the code list beside the narration, arranged in nested splitters that share one CPlayback
 * member. The window carries the menus and commands. It also handles the document's life: new,
 * open, save and save-as, the unsaved-examples prompt, and adding, renaming and deleting examples.
 * After each change it refreshes the tree and the title's modified mark. Opening replaces only the
 * examples, then restarts the views. Failures are written to stderr, and also shown in message
 * boxes when prompts are boxes.
 */
#include "shell/mainframe.h"

#include "demos/examplebuilder.h"
#include "platform/qt/filelayer.h"
#include "shell/aboutdlg.h"
#include "shell/accessibility.h"
#include "shell/appicon.h"
#include "shell/canvaspane.h"
#include "shell/canvaswidget.h"
#include "shell/codeview.h"
#include "shell/exampledialog.h"
#include "shell/exampledocument.h"
#include "shell/exportcommands.h"
#include "shell/filecommands.h"
#include "shell/focusframe.h"
#include "shell/keyboardaccess.h"
#include "shell/librarymenu.h"
#include "shell/lumoview.h"
#include "shell/narrationdetailmenu.h"
#include "shell/narrationpane.h"
#include "shell/playbackbar.h"
#include "shell/predictpanel.h"
#include "shell/viewcommands.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QVBoxLayout>

#include <iostream>

CMainFrame::CMainFrame(CLumoDoc& doc, QWidget* parent) : QMainWindow(parent), m_doc(doc) {
    setWindowIcon(ApplicationIcon());
    setAcceptDrops(true);
    // The accessible interfaces are installed before the panes are created, since Qt keeps an
    // interface once it has made one for an object.
    InstallAccessibleInterfaces();
    CreatePanes();
    CreateStatusBar();
    CreateCommands();
    AttachAccessibility(*this);
    m_recentFiles.Load();
    UpdateModifiedMark();
    // Keyboard access comes last: it names panes and reads the menu bar, which must exist by then.
    InstallKeyboardAccess(*this);
}

CMainFrame::~CMainFrame() {
    // The panes observe the playback, a member: they must go before it does, not with the
    // window's children after it.
    delete takeCentralWidget();
}

void CMainFrame::CreatePanes() {
    m_outer = new QSplitter(Qt::Horizontal, this);
    m_outer->setChildrenCollapsible(false);
    // The tree and the canvas share m_playback, so choosing a case in the tree drives the canvas,
    // the code and the narration.
    m_tree = new CLumoView(m_doc, m_playback, m_outer);
    m_inner = new QSplitter(Qt::Vertical, m_outer);
    m_inner->setChildrenCollapsible(false);
    // The canvas and its playback bar share the upper pane.
    auto* canvasPane = new QWidget(m_inner);
    auto* canvasLayout = new QVBoxLayout(canvasPane);
    canvasLayout->setContentsMargins(0, 0, 0, 0);
    canvasLayout->setSpacing(0);
    m_canvas = new CCanvasWidget(m_playback, canvasPane);
    // The focus frame goes round the canvas and its scroll bars. Both take the canvas in
    // before the bar is made, so that Tab goes on from the canvas to the bar's buttons.
    auto* canvasFrame = new CFocusFrame(*new CCanvasPane(*m_canvas), canvasPane);
    m_playbackBar = new CPlaybackBar(*m_canvas, canvasPane);
    canvasLayout->addWidget(canvasFrame, 1);
    canvasLayout->addWidget(m_playbackBar);
    m_predict = new CPredictPanel(m_playback, *m_canvas, canvasPane);
    canvasLayout->addWidget(m_predict);
    // The predict panel marks progress on the tree's items, so the tree must exist before this
    // call.
    m_predict->MarkProgressIn(*m_tree);
    // The predict toggle appears on the bar as well as in the View menu, as the same action.
    m_playbackBar->AddToggle(m_predict->PredictAction());
    m_lower = new QSplitter(Qt::Horizontal, m_inner);
    m_lower->setChildrenCollapsible(false);
    m_codeView = new CCodeView(m_playback, m_lower);
    m_narration = new CNarrationPane(*m_canvas, m_lower);
    m_lower->setStretchFactor(0, 1);
    m_lower->setStretchFactor(1, 1);
    // Keys pressed in the code list stop autoplay.
    m_playbackBar->StopAutoplayOnKeysIn(m_codeView);
    // The smallest panes that still show something: the start of the topic names, a corner of
    // the demo, two lines of code. The window refuses to shrink below them.
    m_tree->setMinimumWidth(80);
    m_canvas->setMinimumSize(160, 120);
    // Two 18-pixel lines of code plus the list's frame on both sides.
    m_codeView->setMinimumHeight(2 * 18 + 2 * m_codeView->frameWidth());
    // When the window grows, the canvas takes the new room: the tree and the list keep theirs.
    m_outer->setStretchFactor(0, 0);
    m_outer->setStretchFactor(1, 1);
    m_inner->setStretchFactor(0, 1);
    m_inner->setStretchFactor(1, 0);
    setCentralWidget(m_outer);
    connect(m_tree, &CLumoView::NewExampleRequested, this, &CMainFrame::OnNewExample);
    connect(m_tree, &CLumoView::RenameExampleRequested, this, &CMainFrame::OnRenameExample);
    connect(m_tree, &CLumoView::DeleteExampleRequested, this, &CMainFrame::OnDeleteExample);
}

void CMainFrame::CreateStatusBar() {
    // The message pane shows "Ready", and a highlighted menu item's prompt in its place.
    statusBar()->addWidget(new QLabel("Ready"), 1);
    // Qt cannot read the lock keys' state on every platform; the indicators are shown as the
    // framework shows them while the locks are off.
    for (const char* indicator : {"CAP", "NUM", "SCRL"}) {
        auto* label = new QLabel(indicator);
        label->setEnabled(false);
        label->setAlignment(Qt::AlignCenter);
        // Every indicator is as wide as "SCRL" plus 8 pixels, so the three match.
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance("SCRL") + 8);
        statusBar()->addPermanentWidget(label);
    }
}

// The action is added to the window, not to a menu, so its shortcuts work anywhere in the window.
QAction* CMainFrame::AddCommand(const QString& text, const QList<QKeySequence>& keys,
                                const QString& tip) {
    auto* action = new QAction(text, this);
    action->setShortcuts(keys);
    action->setStatusTip(tip);
    addAction(action);
    return action;
}

void CMainFrame::CreateCommands() {
    QMenu* file = menuBar()->addMenu("&File");
    m_files = new CFileCommands(*this, *file);
    m_exports = new CExportCommands(*this, m_doc, *file);
    // The export commands sit between the file commands and the recent-file list with Exit.
    m_files->AddRecentAndExit();

    QMenu* edit = menuBar()->addMenu("&Edit");
    m_newExampleAction = edit->addAction("&New Example...");
    m_newExampleAction->setStatusTip("Animate an algorithm on values of your own");
    connect(m_newExampleAction, &QAction::triggered, this, &CMainFrame::OnNewExample);

    QMenu* view = menuBar()->addMenu("&View");
    m_statusBarAction = view->addAction("&Status Bar");
    m_statusBarAction->setCheckable(true);
    m_statusBarAction->setChecked(true);
    m_statusBarAction->setStatusTip("Show or hide the status bar");
    connect(m_statusBarAction, &QAction::toggled, statusBar(), &QWidget::setVisible);
    m_narrationAction = view->addAction("&Narration");
    m_narrationAction->setCheckable(true);
    m_narrationAction->setStatusTip("Show or hide the narration of the step");
    // Narration is shown unless it was hidden before; each toggle is saved at once.
    const bool narrationShown = QSettings().value(kNarrationKey, true).toBool();
    m_narrationAction->setChecked(narrationShown);
    m_narration->setVisible(narrationShown);
    connect(m_narrationAction, &QAction::toggled, this, [this](bool shown) {
        m_narration->setVisible(shown);
        QSettings().setValue(kNarrationKey, shown);
    });
    AddNarrationDetailMenu(*view, *m_narration);
    // This applies the remembered library to the document while the menu is built.
    AddLibraryMenu(*view, m_doc, m_playback);
    view->addAction(m_canvas->HighlightAction());
    view->addAction(m_predict->PredictAction());
    new CViewCommands(*m_canvas, *view);

    AddPlaybackMenu(*menuBar(), *m_playbackBar);

    QMenu* help = menuBar()->addMenu("&Help");
    QAction* about = help->addAction("&About Tutorial...");
    about->setStatusTip("Display program information, version number and copyright");
    connect(about, &QAction::triggered, this, &CMainFrame::OnAppAbout);
    help->addAction(m_predict->ResetProgressAction());

    // The edit commands exist for their keys but have nothing to act on.
    AddCommand("&Undo", {QKeySequence("Ctrl+Z"), QKeySequence("Alt+Backspace")},
               "Undo the last action")
        ->setEnabled(false);
    AddCommand("Cu&t", {QKeySequence("Ctrl+X"), QKeySequence("Shift+Del")},
               "Cut the selection and put it on the Clipboard")
        ->setEnabled(false);
    AddCommand("&Copy", {QKeySequence("Ctrl+C"), QKeySequence("Ctrl+Ins")},
               "Copy the selection and put it on the Clipboard")
        ->setEnabled(false);
    AddCommand("&Paste", {QKeySequence("Ctrl+V"), QKeySequence("Shift+Ins")},
               "Insert Clipboard contents")
        ->setEnabled(false);
    connect(AddCommand("Next Pane", {QKeySequence(Qt::Key_F6)}, "Switch to the next window pane"),
            &QAction::triggered, this, &CMainFrame::OnNextPane);
    connect(AddCommand("Previous Pane", {QKeySequence(Qt::SHIFT | Qt::Key_F6)},
                       "Switch back to the previous window pane"),
            &QAction::triggered, this, &CMainFrame::OnPrevPane);
}

void CMainFrame::InitialUpdateViews() {
    // The tree goes first: its update registers the cases that the other views may show.
    m_tree->OnInitialUpdate();
    m_canvas->OnInitialUpdate();
    m_codeView->OnInitialUpdate();
}

bool CMainFrame::OnNewDocument() {
    if (!MaybeSave())
        return false;
    // The registry is about to be emptied: no pane may stand in one of its cases.
    m_playback.ChooseCase(nullptr);
    if (!m_doc.OnNewDocument())
        return false;
    m_pathName.clear();
    InitialUpdateViews();
    UpdateModifiedMark();
    return true;
}

bool CMainFrame::OpenDocumentFile(const QString& path) {
    if (!MaybeSave())
        return false;
    // The file is loaded and checked before anything in the document changes, so a failed open
    // leaves the current examples in place.
    CExampleDocument document = LoadExampleDocument(path);
    if (!document.Ok()) {
        ReportFailure(QString("Cannot open the document \"%1\".\n%2")
                          .arg(EscapeControls(path), document.m_error));
        return false;
    }
    // An example may not hide a built-in case: it takes a free name, and the document is
    // changed until it is saved under it.
    const QString renamed = RenameTakenExamples(document.m_examples, IsBuiltInCaseName);
    // The built-in cases stay built: only the examples are replaced, then the views restart.
    m_playback.ChooseCase(nullptr);
    // A copy is iterated, because RemoveExample changes the document's list.
    for (const CExample& example : std::vector<CExample>(m_doc.Examples()))
        m_doc.RemoveExample(CString(example.m_name));
    for (const CExample& example : document.m_examples)
        m_doc.AddExample(example, MakeExampleCase(CString(example.m_name), example.m_spec));
    m_pathName = QFileInfo(path).absoluteFilePath();
    m_recentFiles.Add(m_pathName);
    InitialUpdateViews();
    // The document counts as changed only when an example had to be renamed.
    m_doc.SetModifiedFlag(!renamed.isEmpty());
    UpdateModifiedMark();
    if (!renamed.isEmpty())
        Tell(renamed);
    return true;
}

bool CMainFrame::SaveDocument() {
    return m_pathName.isEmpty() ? SaveDocumentAs() : SaveDocumentTo(m_pathName);
}

bool CMainFrame::SaveDocumentAs() {
    // With no path yet, the dialog suggests "Korvel.kvl".
    const QString suggested = m_pathName.isEmpty() ? QString("Korvel.kvl") : m_pathName;
    QString path = QFileDialog::getSaveFileName(this, "Save As", suggested, kFileFilter);
    if (path.isEmpty())
        return false;
    // A name typed without a suffix gets ".kvl".
    if (QFileInfo(path).suffix().isEmpty())
        path += ".kvl";
    return SaveDocumentTo(path);
}

bool CMainFrame::SaveDocumentTo(const QString& path) {
    const QString error = SaveExampleDocument(path, m_doc.Examples());
    if (!error.isEmpty()) {
        ReportFailure(
            QString("Cannot save the document \"%1\".\n%2").arg(EscapeControls(path), error));
        return false;
    }
    // The path is stored absolute, so the title and the recent-file list name the file the same
    // way whatever the working directory.
    m_pathName = QFileInfo(path).absoluteFilePath();
    m_recentFiles.Add(m_pathName);
    m_doc.SetModifiedFlag(false);
    UpdateModifiedMark();
    return true;
}

void CMainFrame::ReportFailure(const QString& message) {
    std::cerr << "lumo: " << message.toLocal8Bit().toStdString() << '\n';
    if (m_prompts == CPrompts::Boxes)
        QMessageBox::warning(this, kAppTitle, message);
}

void CMainFrame::Tell(const QString& message) {
    std::cerr << "lumo: " << message.toLocal8Bit().toStdString() << '\n';
    if (m_prompts == CPrompts::Boxes)
        QMessageBox::information(this, kAppTitle, message);
}

void CMainFrame::UpdateModifiedMark() {
    setWindowTitle(DocumentWindowTitle(m_pathName));
    setWindowModified(m_doc.IsModified());
}

bool CMainFrame::MaybeSave() {
    // Without examples there is nothing to save, so the prompt is skipped even when the document
    // is marked modified.
    if (!m_doc.IsModified() || m_doc.Examples().empty())
        return true;
    const auto answer = QMessageBox::warning(
        this, kAppTitle, "The document has unsaved examples. Do you want to save them?",
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Cancel)
        return false;
    // Save can still fail or be cancelled in the Save As dialog; that returns false and keeps the
    // window open.
    return answer == QMessageBox::Discard || SaveDocument();
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    if (MaybeSave())
        event->accept();
    else
        event->ignore();
}

bool CMainFrame::AddExample(const CExample& example) {
    const CString name(example.m_name);
    // AddExample on the document fails when the name is taken; nothing in the tree changes then.
    if (!m_doc.AddExample(example, MakeExampleCase(name, example.m_spec)))
        return false;
    m_tree->ShowExamples();
    UpdateModifiedMark();
    m_tree->SelectExample(QString::fromStdString(example.m_name));
    return true;
}

void CMainFrame::ChooseExample(const CExampleSpec& spec) {
    const CExample example{DefaultExampleName(spec), spec};
    // When the default name is taken, the example item of that name, if one exists, is selected
    // instead.
    if (!AddExample(example))
        m_tree->SelectExample(QString::fromStdString(example.m_name));
}

void CMainFrame::OnNewExample() {
    CExampleDialog dialog(
        [this](const QString& name) {
            // A name counts as taken if it is registered or is the name of a built-in case.
            return m_doc.Registry().contains(CString(name.toStdString())) ||
                   IsBuiltInCaseName(name.toStdString());
        },
        this);
    if (dialog.exec() == QDialog::Accepted)
        AddExample(dialog.Example());
}

void CMainFrame::OnRenameExample(const QString& name) {
    bool ok = false;
    const QString renamed =
        QInputDialog::getText(this, "Rename Example", "New name:", QLineEdit::Normal, name, &ok)
            .trimmed();
    // A cancelled dialog, an empty name or the same name does nothing.
    if (!ok || renamed.isEmpty() || renamed == name)
        return;
    // The length is counted in QString units.
    if (renamed.size() > kLongestExampleName) {
        QMessageBox::warning(this, kAppTitle,
                             QString("A name has at most %1 characters.").arg(kLongestExampleName));
        return;
    }
    if (!m_doc.RenameExample(CString(name.toStdString()), CString(renamed.toStdString()))) {
        QMessageBox::warning(this, kAppTitle,
                             QString("A case named \"%1\" exists already.").arg(renamed));
        return;
    }
    m_tree->ShowExamples();
    UpdateModifiedMark();
    m_tree->SelectExample(renamed);
}

void CMainFrame::OnDeleteExample(const QString& name) {
    const auto answer = QMessageBox::question(
        this, kAppTitle, QString("Delete the example \"%1\"? This cannot be undone.").arg(name));
    if (answer != QMessageBox::Yes)
        return;
    // When the current case is deleted, the playback lets go of it first.
    if (m_doc.GetCurrentName() == CString(name.toStdString()))
        m_playback.ChooseCase(nullptr);
    m_doc.RemoveExample(CString(name.toStdString()));
    m_tree->ShowExamples();
    UpdateModifiedMark();
}

void CMainFrame::OpenDocument() {
    const QString path = QFileDialog::getOpenFileName(this, "Open", QString(), kFileFilter);
    if (!path.isEmpty())
        OpenDocumentFile(path);
}

void CMainFrame::OnAppAbout() {
    CAboutDlg about(this);
    about.exec();
}

QSize CMainFrame::ClientSize() const {
    // Only the menu bar's height is taken off; the status bar is taken off in SizePanes.
    const int menuHeight = menuBar()->isVisible() ? menuBar()->height() : 0;
    return QSize(width(), height() - menuHeight);
}

void CMainFrame::SizePanes(QSize client) {
    const int w = client.width();
    const int h = client.height();
    // The client height counts the status bar, which the code list gives up.
    const int statusHeight = statusBar()->isVisible() ? statusBar()->sizeHint().height() : 0;
    // The tree takes a fifth of the width: at w = 1000 with a 5-pixel handle it gets 200 and the
    // rest gets 795.
    m_outer->setSizes({w / 5, w - w / 5 - m_outer->handleWidth()});
    // The canvas's share is its own: its focus frame and the bar come on top.
    const int bar = m_playbackBar->sizeHint().height() + 2 * CFocusFrame::kWidth;
    // The canvas's share is four sevenths of the height plus the bar: at h = 700 that is 400 +
    // bar, and the code list gets what is left after the status bar and the handle.
    m_inner->setSizes(
        {4 * h / 7 + bar, h - statusHeight - 4 * h / 7 - bar - m_inner->handleWidth()});
    // The code list keeps three fifths of the room below the canvas, the narration the rest.
    const int lower = w - w / 5 - m_outer->handleWidth();
    // With 795 pixels below the canvas, the code list gets 477 and the narration gets 795 - 477 -
    // 5 = 313.
    m_lower->setSizes({3 * lower / 5, lower - 3 * lower / 5 - m_lower->handleWidth()});
}

void CMainFrame::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The panes are sized only on the first show, so sizes the user sets later are kept.
    if (m_panesSized)
        return;
    m_panesSized = true;
    SizePanes(ClientSize());
}

void CMainFrame::OnNextPane() {
    SwitchPane(+1);
}

void CMainFrame::OnPrevPane() {
    SwitchPane(-1);
}

void CMainFrame::SwitchPane(int delta) {
    QWidget* const panes[] = {m_tree, m_canvas, m_codeView};
    constexpr int count = 3;
    int current = 0;
    // The pane holding the focus, directly or in a child, becomes current; when none does, the
    // tree counts as current.
    for (int i = 0; i < count; ++i)
        if (panes[i]->hasFocus() || panes[i]->isAncestorOf(focusWidget()))
            current = i;
    // Adding count keeps the index non-negative: from the tree, delta -1 gives (0 - 1 + 3) % 3 =
    // 2, the code list.
    panes[(current + delta + count) % count]->setFocus(Qt::ShortcutFocusReason);
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
    // Only the first local file among the dropped URLs is opened; a drop with no local file is not
    // accepted.
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile()) {
            event->acceptProposedAction();
            OpenDocumentFile(url.toLocalFile());
            return;
        }
    }
}
