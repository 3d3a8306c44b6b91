#pragma once

#include "content/lumodoc.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class CMainFrame;
class QAction;
class QMenu;
class QPrinter;
class QWidget;

/// What Export Animation... writes: every step of the current case, or only the current one.
enum class CAnimationScope { WholeCase, CurrentStep };

/// The dialogs the export and print commands ask through; tests replace them.
struct CExportDialogs {
    /// Asks for the file to write; empty when the user cancels.
    std::function<QString(QWidget* parent, const QString& caption, const QString& suggested,
                          const QString& filter)>
        saveFileName;
    /// Asks whether to export the whole case or the current step; none when cancelled.
    std::function<std::optional<CAnimationScope>(QWidget* parent)> animationScope;
    /// Lets the user choose and set up the printer; false when cancelled.
    std::function<bool(QWidget* parent, QPrinter& printer)> setUpPrinter;
};

/// The standard dialogs: file dialogs, a question box and the print dialog.
CExportDialogs StandardExportDialogs();

/// The File menu's export and print commands of the main window: the canvas as PNG, the
/// current case or step as GIF and the case as a PDF handout (with a progress dialog that
/// can cancel, leaving no file), and the current step's picture and code printed on one
/// page. The folder of the last export is remembered in the settings.
class CExportCommands : public QObject {
    Q_OBJECT

public:
    /// The settings key of the last export folder.
    static constexpr const char* kFolderKey = "Export/Folder";

    /// Adds the commands to `menu`, with a separator after them. The frame owns this object.
    CExportCommands(CMainFrame& frame, CLumoDoc& doc, QMenu& menu);

    void SetDialogs(CExportDialogs dialogs) { m_dialogs = std::move(dialogs); }

    QAction* ExportPictureAction() const { return m_picture; }
    QAction* ExportAnimationAction() const { return m_animation; }
    QAction* ExportHandoutAction() const { return m_handout; }
    QAction* PrintAction() const { return m_print; }
    QAction* PrintPreviewAction() const { return m_preview; }

public slots:
    void OnExportPicture();
    void OnExportAnimation();
    void OnExportHandout();
    void OnPrint();
    void OnPrintPreview();

private:
    /// Enables the commands that need a current case.
    void UpdateActions();
    /// Asks for the target; empty when cancelled. Remembers its folder.
    QString AskTarget(const QString& caption, const QString& extension, const QString& filter);
    /// Writes target through `write` with a cancellable progress dialog; reports failures.
    void ExportWithProgress(const QString& target, const QString& label,
                            const std::function<bool(QIODevice&, QString&,
                                                     const std::function<bool(int, int)>&)>& write);
    /// Lets the canvas rest while an export moves the current case's step, and shows the
    /// step whole again afterwards.
    void PauseCanvas();
    void ResumeCanvas();
    void PaintPrintPage(QPrinter& printer);

    CMainFrame& m_frame;
    CLumoDoc& m_doc;
    CExportDialogs m_dialogs;
    QAction* m_picture = nullptr;
    QAction* m_animation = nullptr;
    QAction* m_handout = nullptr;
    QAction* m_print = nullptr;
    QAction* m_preview = nullptr;
};
