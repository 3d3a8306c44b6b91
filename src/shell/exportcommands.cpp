/*
 * Builds the File menu's export and print commands for the main frame and its document, asking the
 * user only through the replaceable m_dialogs. Each export first gets a target from AskTarget,
 * which suggests a file named after the current case in the last-used folder. The picture is
 * written directly through WriteOutputFile. The animation and the handout go through
 * ExportWithProgress, which stops the canvas animation around the write and drives a cancellable
 * progress dialog. Print and Print Preview both draw through PaintPrintPage, so the two pages
 * match.
 */
#include "shell/exportcommands.h"

#include "shell/canvaswidget.h"
#include "shell/handout.h"
#include "shell/mainframe.h"
#include "shell/stepexport.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

namespace {

/// A file name made of the case's name: letters, digits and single underscores.
QString FileStem(const CString& name) {
    // Static, so the pattern is compiled once; each run of other characters becomes a single
    // underscore, e.g. "Bubble sort (3)" gives "Bubble_sort_3_" before the trailing underscore is
    // chopped.
    static const QRegularExpression others("[^A-Za-z0-9]+");
    // Bytes outside ASCII decode to Latin-1 letters that the pattern does not allow, so they
    // become underscores too.
    QString stem = QString::fromLatin1(name.c_str()).replace(others, "_");
    while (stem.endsWith('_'))
        stem.chop(1);
    // A name of symbols only, e.g. "!!", becomes "_", is chopped to empty and falls back to
    // "lumo".
    return stem.isEmpty() ? QString("lumo") : stem;
}

/// The user's pictures folder where there is one, else the home folder.
QString DefaultFolder() {
    // The reported location may not exist on disk, so it is checked before being offered.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

// Closing the box or pressing Cancel leaves neither added button clicked, so the result is empty
// and the caller abandons the export; Enter picks Whole Case, the default.
std::optional<CAnimationScope> AskAnimationScope(QWidget* parent) {
    QMessageBox box(QMessageBox::Question, kAppTitle,
                    "Export the animation of the whole case, or of the current step only?",
                    QMessageBox::Cancel, parent);
    QPushButton* whole = box.addButton("Whole Case", QMessageBox::AcceptRole);
    QPushButton* current = box.addButton("Current Step", QMessageBox::AcceptRole);
    box.setDefaultButton(whole);
    box.exec();
    if (box.clickedButton() == whole)
        return CAnimationScope::WholeCase;
    if (box.clickedButton() == current)
        return CAnimationScope::CurrentStep;
    return std::nullopt;
}

} // namespace

CExportDialogs StandardExportDialogs() {
    // Brace order must follow CExportDialogs' members: file name, animation scope, printer setup.
    return {
        [](QWidget* parent, const QString& caption, const QString& suggested,
           const QString& filter) {
            return QFileDialog::getSaveFileName(parent, caption, suggested, filter);
        },
        AskAnimationScope,
        [](QWidget* parent, QPrinter& printer) {
            QPrintDialog dialog(&printer, parent);
            // Only an accepted dialog counts; the printer keeps whatever the user set in it.
            return dialog.exec() == QDialog::Accepted;
        },
    };
}

CExportCommands::CExportCommands(CMainFrame& frame, CLumoDoc& doc, QMenu& menu)
    : QObject(&frame), m_frame(frame), m_doc(doc), m_dialogs(StandardExportDialogs()) {
    // Each command's triggered signal goes to its slot on this object; the returned action is kept
    // so UpdateActions and the accessors can reach it.
    const auto add = [&](const QString& text, const QString& tip, void (CExportCommands::*slot)()) {
        QAction* action = menu.addAction(text);
        action->setStatusTip(tip);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    m_picture = add("Export &Picture...", "Save the canvas as shown as a PNG picture",
                    &CExportCommands::OnExportPicture);
    m_animation = add("Export &Animation...", "Save the animation of the case or step as a GIF",
                      &CExportCommands::OnExportAnimation);
    m_handout = add("Export &Handout...", "Save a PDF handout: every step's picture and code",
                    &CExportCommands::OnExportHandout);
    menu.addSeparator();
    m_print =
        add("&Print...", "Print the current step's picture and code", &CExportCommands::OnPrint);
    m_print->setShortcut(QKeySequence::Print);
    m_preview = add("Print Pre&view...", "Show the printed page of the current step",
                    &CExportCommands::OnPrintPreview);
    menu.addSeparator();
    // Enabled states are refreshed each time the menu opens, and once now so they are right before
    // the first opening.
    connect(&menu, &QMenu::aboutToShow, this, &CExportCommands::UpdateActions);
    UpdateActions();
}

// Picture, print and preview stay enabled: each of them also works with no current case.
void CExportCommands::UpdateActions() {
    const bool hasCase = m_doc.HasCurrentUseCase();
    m_animation->setEnabled(hasCase);
    m_handout->setEnabled(hasCase);
}

QString CExportCommands::AskTarget(const QString& caption, const QString& extension,
                                   const QString& filter) {
    QSettings settings;
    // The remembered folder wins; the default is used only until a first export succeeds in
    // choosing a file.
    const QString folder = settings.value(kFolderKey, DefaultFolder()).toString();
    QString stem = "lumo";
    if (m_doc.HasCurrentUseCase())
        stem = FileStem(m_doc.GetCurrentUseCase().m_name);
    QString path =
        m_dialogs.saveFileName(&m_frame, caption, folder + '/' + stem + '.' + extension, filter);
    // An empty path means the dialog was cancelled; nothing is remembered then.
    if (path.isEmpty())
        return {};
    // Only a name without any suffix gets the extension: "steps" becomes "steps.gif", while
    // "steps.v1" is kept as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += '.' + extension;
    settings.setValue(kFolderKey, QFileInfo(path).absolutePath());
    return path;
}

void CExportCommands::OnExportPicture() {
    const QString path = AskTarget("Export Picture", "png", "PNG Pictures (*.png)");
    if (path.isEmpty())
        return;
    // The image is taken after the file dialog closes, so it is the canvas as it looks at that
    // moment.
    const QImage picture = m_frame.Canvas()->Shown();
    QString error;
    const bool written = WriteOutputFile(
        path, [&](QIODevice& device, QString& why) { return WritePng(picture, device, why); },
        error);
    if (!written)
        m_frame.ReportFailure(QString("Cannot export the picture.\n%1").arg(error));
}

void CExportCommands::ExportWithProgress(
    const QString& target, const QString& label,
    const std::function<bool(QIODevice&, QString&, const std::function<bool(int, int)>&)>& write) {
    // The range 0..1 is a placeholder; report sets the real total on every call.
    QProgressDialog progress(label, "Cancel", 0, 1, &m_frame);
    progress.setWindowModality(Qt::WindowModal);
    // With no minimum duration the dialog shows at once; window-modal, it blocks the frame but not
    // other windows.
    progress.setMinimumDuration(0);
    const auto report = [&](int done, int total) {
        progress.setMaximum(total);
        progress.setValue(done);
        // The writer is told to stop by a false result once Cancel has been pressed.
        return !progress.wasCanceled();
    };
    // The canvas is paused for the whole write and resumed whether it succeeded or failed.
    PauseCanvas();
    QString error;
    const bool written = WriteOutputFile(
        target, [&](QIODevice& device, QString& why) { return write(device, why, report); }, error);
    ResumeCanvas();
    // The dialog is closed before any failure message, so the message is not hidden behind it.
    progress.reset();
    // A false result with an empty reason is passed over without a message.
    if (!written && !error.isEmpty())
        m_frame.ReportFailure(QString("Cannot export \"%1\".\n%2").arg(target, error));
}

void CExportCommands::PauseCanvas() {
    CCanvasWidget& canvas = *m_frame.Canvas();
    // The timer is stopped first so no tick advances the view while it is set to rest.
    canvas.AnimationTimer().stop();
    canvas.View().Rest();
}

void CExportCommands::ResumeCanvas() {
    CCanvasWidget& canvas = *m_frame.Canvas();
    // The view is rested before the timer restarts, so animation resumes from a settled picture.
    canvas.View().Rest();
    canvas.AnimationTimer().start();
}

void CExportCommands::OnExportAnimation() {
    if (!m_doc.HasCurrentUseCase())
        return;
    const CUseCase& useCase = m_doc.GetCurrentUseCase();
    int from = 0;
    // Whole case by default: with 5 steps, from 0 to 4.
    int to = int(useCase.m_steps.size()) - 1;
    const int current = m_frame.Playback().Step();
    // A negative step means none is selected; the question is skipped and the whole case is
    // exported.
    if (current >= 0) {
        const std::optional<CAnimationScope> scope = m_dialogs.animationScope(&m_frame);
        if (!scope)
            return;
        if (*scope == CAnimationScope::CurrentStep)
            from = to = current;
    }
    // A case with no steps gives 0..-1 and stops here, before any file is asked for.
    if (to < from)
        return;
    const QString path = AskTarget("Export Animation", "gif", "GIF Animations (*.gif)");
    if (path.isEmpty())
        return;
    // Frames take the canvas's current size, scaled to fit, in the canvas's look.
    const QSize size = m_frame.Canvas()->size();
    ExportWithProgress(path, "Exporting the animation...",
                       [&](QIODevice& device, QString& error, const auto& progress) {
                           return ExportAnimation(useCase, from, to, ESpeed::Normal, size, device,
                                                  progress, error,
                                                  {EPictureFit::Scaled, m_frame.Canvas()->Look()});
                       });
}

void CExportCommands::OnExportHandout() {
    if (!m_doc.HasCurrentUseCase())
        return;
    const QString path = AskTarget("Export Handout", "pdf", "PDF Documents (*.pdf)");
    if (path.isEmpty())
        return;
    // The handout's pictures are sized from the canvas as it is now.
    const QSize size = m_frame.Canvas()->size();
    ExportWithProgress(path, "Exporting the handout...",
                       [&](QIODevice& device, QString& error, const auto& progress) {
                           return WriteHandout(m_doc, size, device, progress, error,
                                               m_frame.Canvas()->Look());
                       });
}

void CExportCommands::PaintPrintPage(QPrinter& printer) {
    QPainter painter(&printer);
    // With no current case the page shows the canvas as it is, under the application's title, with
    // no code; the page box size is ignored.
    if (!m_doc.HasCurrentUseCase()) {
        PaintStepPage(
            painter, printer, kAppTitle, [this](QSize) { return m_frame.Canvas()->Shown(); },
            nullptr);
        return;
    }
    // The whole picture of the step, fitted to the page, whatever part the canvas shows.
    const CUseCase& useCase = m_doc.GetCurrentUseCase();
    const int step = m_frame.Playback().Step();
    // The heading, the fitted picture and the code all come from the playback's current step.
    PaintStepPage(
        painter, printer, StepHeading(useCase, step),
        [&](QSize box) { return RenderStepToFit(useCase, step, box, m_frame.Canvas()->Look()); },
        m_frame.Playback().CurrentStep());
}

void CExportCommands::OnPrint() {
    // The printer is created fresh for each command, so settings from the dialog last only for
    // this print.
    QPrinter printer(QPrinter::HighResolution);
    if (!m_dialogs.setUpPrinter(&m_frame, printer))
        return;
    PaintPrintPage(printer);
}

void CExportCommands::OnPrintPreview() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, &m_frame);
    // The preview asks for its pages again whenever it needs them, such as after a page setup
    // change, and each time they are painted afresh.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* shown) { PaintPrintPage(*shown); });
    preview.exec();
}
