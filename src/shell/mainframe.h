#pragma once

#include "content/lumodoc.h"
#include "scene/playback.h"
#include "shell/recentfilelist.h"

#include <QMainWindow>

class CCanvasWidget;
class CExportCommands;
class CFileCommands;
class CCodeView;
class CLumoView;
class CPlaybackBar;
class CPredictPanel;
class CNarrationPane;
class QAction;
class QLabel;
class QSplitter;

/// The application's name, which the window title shows after the document's.
inline constexpr const char* kAppTitle = "Korvel C++ Library Tutorial Vistrel";
/// The document files' filter in the open and save dialogs.
inline constexpr const char* kFileFilter = "Korvel Files (*.kvl)";

/// How the window tells the user of a failure: in a message box and on stderr, or only on
/// stderr where nobody could answer a box (the offscreen platform).
enum class CPrompts { Boxes, StderrOnly };

/// The main window: the topic tree on the left; on the right the demo canvas with its
/// playback bar above the code list; a status bar; the menu and the keyboard commands. It also
/// carries the document's file commands, since the documents have no content of their own.
class CMainFrame : public QMainWindow {
    Q_OBJECT

public:
    explicit CMainFrame(CLumoDoc& doc, QWidget* parent = nullptr);
    ~CMainFrame() override;

    /// Where the learner is: every pane follows it.
    CPlayback& Playback() { return m_playback; }
    CLumoView* TreeView() const { return m_tree; }
    CCanvasWidget* Canvas() const { return m_canvas; }
    CCodeView* CodeView() const { return m_codeView; }
    CPlaybackBar* PlaybackBar() const { return m_playbackBar; }
    QSplitter* OuterSplitter() const { return m_outer; }
    QSplitter* InnerSplitter() const { return m_inner; }
    QAction* StatusBarAction() const { return m_statusBarAction; }
    CNarrationPane* NarrationPane() const { return m_narration; }
    CPredictPanel* PredictPanel() const { return m_predict; }
    /// View > Narration: shows or hides the narration pane, remembered in the settings.
    QAction* NarrationAction() const { return m_narrationAction; }
    /// The settings key of the narration pane's visibility.
    static constexpr const char* kNarrationKey = "View/Narration";
    CExportCommands* ExportCommands() const { return m_exports; }
    CFileCommands* FileCommands() const { return m_files; }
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
    /// Saves the document under a name the user chooses; false when cancelled or failed.
    bool SaveDocumentAs();
    /// Asks for a document file and opens it.
    void OpenDocument();
    /// Adds an example to the document and chooses it in the tree; false (nothing changed)
    /// when a case of its name exists.
    bool AddExample(const CExample& example);
    /// Chooses the example of a spec in the tree, adding it under its default name unless an
    /// example of that name is there already.
    void ChooseExample(const CExampleSpec& spec);
    /// Asks whether to save unsaved examples; false when the user cancels or the save fails.
    bool MaybeSave();
    QAction* NewExampleAction() const { return m_newExampleAction; }
    /// Gives the panes their initial sizes for a client area (the window below its menu):
    /// the tree a fifth of the width, the canvas four sevenths of the height (its playback
    /// bar below it comes out of the code list's share).
    void SizePanes(QSize client);
    /// The window's client area: below the menu bar, the status bar included.
    QSize ClientSize() const;
    void SetPrompts(CPrompts prompts) { m_prompts = prompts; }
    /// Tells the user of a failure, as the prompts are set.
    void ReportFailure(const QString& message);
    /// Tells the user something they should know but need not act on, as the prompts are set.
    void Tell(const QString& message);

protected:
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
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
    bool SaveDocumentTo(const QString& path);
    /// The window's title names the document, and its modified mark follows the document's.
    void UpdateModifiedMark();
    QAction* AddCommand(const QString& text, const QList<QKeySequence>& keys, const QString& tip);

    CLumoDoc& m_doc;
    /// Before the panes, which observe it; they go first (see the destructor).
    CPlayback m_playback;
    QSplitter* m_outer = nullptr;
    QSplitter* m_inner = nullptr;
    /// Below the canvas: the code list beside the narration pane.
    QSplitter* m_lower = nullptr;
    CLumoView* m_tree = nullptr;
    CCanvasWidget* m_canvas = nullptr;
    CCodeView* m_codeView = nullptr;
    CPlaybackBar* m_playbackBar = nullptr;
    CPredictPanel* m_predict = nullptr;
    CNarrationPane* m_narration = nullptr;
    QAction* m_statusBarAction = nullptr;
    QAction* m_narrationAction = nullptr;
    CExportCommands* m_exports = nullptr;
    CFileCommands* m_files = nullptr;
    QAction* m_newExampleAction = nullptr;
    QString m_pathName;
    CRecentFileList m_recentFiles{4};
    bool m_panesSized = false;
    CPrompts m_prompts = CPrompts::Boxes;
};
