#pragma once

#include "content/lumodoc.h"
#include "shell/recentfilelist.h"

#include <QMainWindow>

class CCanvasWidget;
class CCodeView;
class CLumoView;
class QAction;
class QLabel;
class QSplitter;

/// The application title: the whole window title, never followed by a document name.
inline constexpr const char* kAppTitle = "Korvel C++ Library Tutorial Vistrel";
/// The document files' filter in the open and save dialogs.
inline constexpr const char* kFileFilter = "Korvel Files (*.kvl)";

/// The main window: the topic tree on the left; on the right the demo canvas above the code
/// list; a status bar; the menu and the keyboard commands. It also carries the document's
/// file commands, since the documents have no content of their own.
class CMainFrame : public QMainWindow {
    Q_OBJECT

public:
    explicit CMainFrame(CLumoDoc& doc, QWidget* parent = nullptr);
    ~CMainFrame() override;

    CLumoView* TreeView() const { return m_tree; }
    CCanvasWidget* Canvas() const { return m_canvas; }
    CCodeView* CodeView() const { return m_codeView; }
    QSplitter* OuterSplitter() const { return m_outer; }
    QSplitter* InnerSplitter() const { return m_inner; }
    QAction* StatusBarAction() const { return m_statusBarAction; }
    const CRecentFileList& RecentFiles() const { return m_recentFiles; }
    /// The open document's file; empty for a new one.
    const QString& PathName() const { return m_pathName; }

    /// A new document: the registry is cleared and every view starts afresh.
    bool OnNewDocument();
    /// Opens a document file: it must be readable, and is not read further. On failure the
    /// user is told why and the document stays as it was.
    bool OpenDocumentFile(const QString& path);
    /// Saves the document's examples (none: an empty file), asking for a name the first time.
    /// On failure the user is told why and the file on disk is as it was.
    bool SaveDocument();
    /// Adds an example to the document and chooses it in the tree; false (nothing changed)
    /// when a case of its name exists.
    bool AddExample(const CExample& example);
    /// Asks whether to save unsaved examples; false when the user cancels or the save fails.
    bool MaybeSave();
    QAction* NewExampleAction() const { return m_newExampleAction; }
    /// Gives the panes their initial sizes for a client area (the window below its menu):
    /// the tree a fifth of the width, the canvas four sevenths of the height.
    void SizePanes(QSize client);
    /// The window's client area: below the menu bar, the status bar included.
    QSize ClientSize() const;

protected:
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    void OnFileOpen();
    void OnAppAbout();
    void OnNextPane();
    void OnPrevPane();
    void OnNewExample();
    void OnRenameExample(const QString& name);
    void OnDeleteExample(const QString& name);

private:
    void CreatePanes();
    void CreateStatusBar();
    void CreateCommands();
    void InitialUpdateViews();
    void SwitchPane(int delta);
    /// The window's modified mark follows the document's.
    void UpdateModifiedMark();
    QAction* AddCommand(const QString& text, const QList<QKeySequence>& keys, const QString& tip);

    CLumoDoc& m_doc;
    QSplitter* m_outer = nullptr;
    QSplitter* m_inner = nullptr;
    CLumoView* m_tree = nullptr;
    CCanvasWidget* m_canvas = nullptr;
    CCodeView* m_codeView = nullptr;
    QAction* m_statusBarAction = nullptr;
    QAction* m_newExampleAction = nullptr;
    QString m_pathName;
    CRecentFileList m_recentFiles{4};
    bool m_panesSized = false;
};
