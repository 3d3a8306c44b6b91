#include "shell/lumoapp.h"

#include "demos/casebuilders.h"
#include "platform/qt/qtdc.h"
#include "platform/version.h"
#include "shell/mainframe.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include <iostream>

namespace {

void ShowWaitCursor(bool busy) {
    if (busy)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

} // namespace

CLumoApp::CLumoApp() {
    QCoreApplication::setOrganizationName(kSettingsKey);
    // The settings live under the application title, as they always have: renaming it would
    // lose every user's recent files.
    QCoreApplication::setApplicationName(kAppTitle);
    QCoreApplication::setApplicationVersion(kLumoVersion);
    // Lets the desktop match the windows with the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(kLumoAppId);
    InstallFontSubstitutions();
    std::cerr << FontFallbackNotice();
}

CLumoApp::~CLumoApp() {
    // The views leave the document as they go, so the window goes first.
    m_frame.reset();
    m_doc.reset();
}

bool CLumoApp::InitInstance(const QStringList& arguments, bool show) {
    m_doc = std::make_unique<CLumoDoc>();
    m_doc->SetCaseBuilders(DemoCaseBuilders());
    m_doc->SetWaitCursorHook(ShowWaitCursor);
    m_frame = std::make_unique<CMainFrame>(*m_doc);
    m_frame->SetPrompts(m_prompts);
    const QStringList files = arguments.mid(1);
    const bool ready =
        files.isEmpty() ? m_frame->OnNewDocument() : m_frame->OpenDocumentFile(files.first());
    if (!ready)
        return false;
    if (!show)
        return true;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        m_frame->resize(screen->size());
    m_frame->show();
    return true;
}
