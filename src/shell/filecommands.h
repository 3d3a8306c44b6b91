#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>

class CMainFrame;
class QAction;
class QMenu;

/// The platform's keys of a standard command; where the platform has none for Save As or
/// Quit, the keys most desktops use (Ctrl+Shift+S, Ctrl+Q).
QList<QKeySequence> StandardKeys(QKeySequence::StandardKey key);

/// The window title for a document file (empty: a new, unnamed document): its file name, the
/// modified mark's place "[*]" and the application's name.
QString DocumentWindowTitle(const QString& pathName);

/// The File menu's document commands of the main window: New, Open..., Save and Save As...
/// with the platform's standard keys at the top; the recent documents (up to four) and Exit
/// at the bottom. The frame does the work; this object only offers it.
class CFileCommands : public QObject {
    Q_OBJECT

public:
    /// Adds New, Open..., Save, Save As... and a separator to `menu`. The frame owns this
    /// object.
    CFileCommands(CMainFrame& frame, QMenu& menu);
    /// Adds the recent documents' place and Exit below what the menu holds so far.
    void AddRecentAndExit();

    QAction* NewAction() const { return m_new; }
    QAction* OpenAction() const { return m_open; }
    QAction* SaveAction() const { return m_save; }
    QAction* SaveAsAction() const { return m_saveAs; }
    QAction* ExitAction() const { return m_exit; }
    /// The recent documents' entries, newest first: "&1 name.kvl" with the path as status tip.
    QList<QAction*> RecentActions() const;

private:
    /// Lists the recent documents again; called whenever the menu opens.
    void UpdateRecentActions();

    CMainFrame& m_frame;
    QMenu& m_menu;
    QAction* m_new = nullptr;
    QAction* m_open = nullptr;
    QAction* m_save = nullptr;
    QAction* m_saveAs = nullptr;
    QAction* m_exit = nullptr;
    /// Marks where the recent documents go; the menu collapses it with the one above while
    /// there are none.
    QAction* m_recentSeparator = nullptr;
    QList<QAction*> m_recent;
};
