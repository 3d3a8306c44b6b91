#pragma once

#include "content/lumodoc.h"
#include "shell/mainframe.h"

#include <QStringList>

#include <memory>

/// The application: sets up the settings, the document and the main window, and handles
/// the command line. Create it after the QApplication.
class CLumoApp {
public:
    /// The settings organisation: the recent-file list is kept below it.
    static constexpr const char* kSettingsKey = "Local AppWizard-Generated Applications";

    CLumoApp();
    ~CLumoApp();
    CLumoApp(const CLumoApp&) = delete;
    CLumoApp& operator=(const CLumoApp&) = delete;

    /// Creates the document and the main window and processes the command line (the first
    /// argument after the program, if any, is a document to open). False when that fails:
    /// the application then ends. `show` puts the window on screen at the screen's size.
    bool InitInstance(const QStringList& arguments, bool show = true);
    /// How the main window tells the user of a failure; set before InitInstance.
    void SetPrompts(CPrompts prompts) { m_prompts = prompts; }

    CLumoDoc& Document() { return *m_doc; }
    CMainFrame& MainFrame() { return *m_frame; }

private:
    std::unique_ptr<CLumoDoc> m_doc;
    std::unique_ptr<CMainFrame> m_frame;
    CPrompts m_prompts = CPrompts::Boxes;
};
