/*
 * Adds the File menu's document commands and passes each one to the main frame's slots. The
 * constructor adds New, Open, Save and Save As at the top. AddRecentAndExit must be called once
 * afterwards, when the other menu entries are in place; it adds a separator, Exit, and the recent
 * files. The recent entries are rebuilt each time the menu opens and inserted just above that
 * separator.
 */
#include "shell/filecommands.h"

#include "shell/mainframe.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

QList<QKeySequence> StandardKeys(QKeySequence::StandardKey key) {
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    // Desktops without a platform theme have no Save As or Quit key; these are the common ones.
    if (keys.isEmpty() && key == QKeySequence::SaveAs)
        keys << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    if (keys.isEmpty() && key == QKeySequence::Quit)
        keys << QKeySequence(Qt::CTRL | Qt::Key_Q);
    return keys;
}

QString DocumentWindowTitle(const QString& pathName) {
    const QString name = pathName.isEmpty() ? QString("Untitled") : QFileInfo(pathName).fileName();
    // "[*]" marks where Qt shows the modified mark; for "/work/sort.kvl" the title is "sort.kvl[*]
    // - " followed by the application's title.
    return QString("%1[*] - %2").arg(name, kAppTitle);
}

CFileCommands::CFileCommands(CMainFrame& frame, QMenu& menu)
    : QObject(&frame), m_frame(frame), m_menu(menu) {
    const auto add = [&](const QString& text, QKeySequence::StandardKey key, const QString& tip) {
        QAction* action = menu.addAction(text);
        action->setShortcuts(StandardKeys(key));
        action->setStatusTip(tip);
        return action;
    };
    m_new = add("&New", QKeySequence::New, "Create a new document");
    m_open = add("&Open...", QKeySequence::Open, "Open an existing document");
    m_save = add("&Save", QKeySequence::Save, "Save the active document");
    m_saveAs = add("Save &As...", QKeySequence::SaveAs, "Save the active document with a new name");
    menu.addSeparator();
    connect(m_new, &QAction::triggered, &frame, &CMainFrame::OnNewDocument);
    connect(m_open, &QAction::triggered, &frame, &CMainFrame::OpenDocument);
    connect(m_save, &QAction::triggered, &frame, &CMainFrame::SaveDocument);
    connect(m_saveAs, &QAction::triggered, &frame, &CMainFrame::SaveDocumentAs);
}

void CFileCommands::AddRecentAndExit() {
    m_recentSeparator = m_menu.addSeparator();
    m_exit = m_menu.addAction("E&xit");
    m_exit->setShortcuts(StandardKeys(QKeySequence::Quit));
    m_exit->setStatusTip("Quit the application; prompts to save documents");
    // The quit role lets platforms with an application menu move Exit there.
    m_exit->setMenuRole(QAction::QuitRole);
    // Exit closes the frame rather than quitting outright, so the frame's own close handling runs
    // first.
    connect(m_exit, &QAction::triggered, &m_frame, &QWidget::close);
    connect(&m_menu, &QMenu::aboutToShow, this, &CFileCommands::UpdateRecentActions);
    UpdateRecentActions();
}

QList<QAction*> CFileCommands::RecentActions() const {
    return m_recent;
}

void CFileCommands::UpdateRecentActions() {
    // Deleting the old actions also removes them from the menu before the list is built again.
    qDeleteAll(m_recent);
    m_recent.clear();
    const QStringList& files = m_frame.RecentFiles().Files();
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files[i];
        // The number is the entry's mnemonic; a name with "&" would take it otherwise.
        QString name = QFileInfo(path).fileName();
        // For example, the third file "a&b.kvl" becomes "&3 a&&b.kvl" and shows as "3 a&b.kvl"
        // with 3 underlined.
        name.replace('&', "&&");
        auto* action = new QAction(QString("&%1 %2").arg(i + 1).arg(name), &m_menu);
        action->setStatusTip(path);
        connect(action, &QAction::triggered, &m_frame,
                [this, path] { m_frame.OpenDocumentFile(path); });
        // Each entry goes just before the separator, so the entries keep the list's order.
        m_menu.insertAction(m_recentSeparator, action);
        m_recent.append(action);
    }
}
