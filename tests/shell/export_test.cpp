// Pictures, animations, handouts and printing, from the command line and from the File menu.
#include "demos/casebuilders.h"
#include "shell/exportcommands.h"
#include "shell/handout.h"
#include "shell/stepexport.h"
#include "shellfixture.h"

#include <QBuffer>
#include <QDir>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <gif_lib.h>

#include <cstring>
#include <memory>
#include <numeric>

namespace {

/// A GIF read back with giflib, every frame drawn over the ones before as a viewer does.
struct CDecodedGif {
    // The logical screen size from the GIF header.
    QSize size;
    // Set when a frame carries the NETSCAPE2.0 loop block.
    bool loops = false;
    // Each frame's delay from its graphics control block, in hundredths of a second as GIF stores
    // it.
    std::vector<int> delays;
    /// Pixels each frame stores.
    std::vector<int> storedPixels;
    // All frames painted in order onto one image. Pixels that no frame covers keep the magenta
    // fill, so they show up in comparisons.
    QImage composed;
};

// giflib input callback: reads up to length bytes from the QBuffer given to DGifOpen as user data
// and returns how many were read.
int ReadFromBuffer(GifFileType* gif, GifByteType* data, int length) {
    return int(static_cast<QBuffer*>(gif->UserData)->read(reinterpret_cast<char*>(data), length));
}

// Takes the bytes by value because QBuffer wraps a non-const QByteArray. Returns nullopt if giflib
// cannot open or slurp the data, and the unique_ptr closes the GifFileType on every return path.
std::optional<CDecodedGif> DecodeGif(QByteArray bytes) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    int error = 0;
    std::unique_ptr<GifFileType, void (*)(GifFileType*)> gif(
        DGifOpen(&buffer, ReadFromBuffer, &error),
        [](GifFileType* g) { DGifCloseFile(g, nullptr); });
    if (!gif || DGifSlurp(gif.get()) != GIF_OK)
        return std::nullopt;
    CDecodedGif decoded;
    decoded.size = QSize(gif->SWidth, gif->SHeight);
    decoded.composed = QImage(decoded.size, QImage::Format_RGB32);
    decoded.composed.fill(Qt::magenta);
    // Each frame's pixels are written over the composed image at the frame's Left and Top offsets,
    // so a frame covering only a changed rectangle updates just that area.
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        for (int e = 0; e < image.ExtensionBlockCount; ++e) {
            const ExtensionBlock& block = image.ExtensionBlocks[e];
            // The loop extension is an 11-byte NETSCAPE2.0 application block followed by a 3-byte
            // sub-block whose first byte is 1. The loop count that follows is not checked.
            if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
                std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0 &&
                e + 1 < image.ExtensionBlockCount && image.ExtensionBlocks[e + 1].ByteCount == 3 &&
                image.ExtensionBlocks[e + 1].Bytes[0] == 1)
                decoded.loops = true;
        }
        GraphicsControlBlock control{};
        DGifSavedExtensionToGCB(gif.get(), i, &control);
        decoded.delays.push_back(control.DelayTime);
        const GifImageDesc& desc = image.ImageDesc;
        // Counts the frame's own rectangle, not the screen; the delta-frame check in the animation
        // test sums these counts.
        decoded.storedPixels.push_back(desc.Width * desc.Height);
        // A frame's local colour table takes precedence over the global one.
        const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
        for (int y = 0; y < desc.Height; ++y)
            for (int x = 0; x < desc.Width; ++x) {
                const GifColorType c = map->Colors[image.RasterBits[y * desc.Width + x]];
                decoded.composed.setPixel(desc.Left + x, desc.Top + y,
                                          qRgb(c.Red, c.Green, c.Blue));
            }
    }
    return decoded;
}

/// The pages of a PDF as poppler's pdfinfo counts them; -1 when it cannot.
int PdfPages(const QString& path) {
    // Uses QProcess's default wait of 30 seconds. If pdfinfo is missing or fails, the wait or the
    // exit code check fails and the function returns -1.
    QProcess info;
    info.start("pdfinfo", {path});
    if (!info.waitForFinished() || info.exitCode() != 0)
        return -1;
    // Looks for pdfinfo's "Pages:" line and skips the six characters of the label before reading
    // the number.
    for (const QString& line : QString::fromLocal8Bit(info.readAllStandardOutput()).split('\n'))
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    return -1;
}

/// The tutorial with its real demonstrations, so that pictures show real cases.
class ExportTest : public ShellTest {
protected:
    // Uses the real case builders and clears the remembered export folder so suggestions do not
    // depend on earlier runs. It replaces the file, scope and printer dialogs with lambdas that
    // answer from m_target and m_scope and record the suggested path in m_suggested.
    ExportTest() {
        // The shell fixture's small storyboard stands in for one case only; the pictures here
        // are compared with the offline renderer's, which records the real cases.
        Doc().SetCaseBuilders(DemoCaseBuilders());
        QSettings().remove(CExportCommands::kFolderKey);
        // The three dialogs, in order: save-file name, animation scope and print setup. The print
        // one sends output as a PDF to m_target and reports acceptance.
        Exports().SetDialogs({
            [this](QWidget*, const QString&, const QString& suggested, const QString&) {
                m_suggested = suggested;
                return m_target;
            },
            [this](QWidget*) { return m_scope; },
            [this](QWidget*, QPrinter& printer) {
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(m_target);
                return true;
            },
        });
    }

    CExportCommands& Exports() { return *Frame().ExportCommands(); }
    /// Chooses a case and clicks through to `step`, each step's animation played out.
    void ShowStep(const char* name, int step) {
        // Clicks step + 1 times, because the first click on a freshly chosen case shows step 0.
        Choose(name);
        for (int s = 0; s <= step; ++s) {
            ClickCanvas(Qt::LeftButton);
            PlayOut();
        }
    }
    /// Ticks through the current step's overlays, however many there are.
    void PlayOut() {
        // Ticks by hand rather than waiting for the timer, settling events after each tick, until
        // the canvas reports idle.
        while (!CanvasView().IsIdle()) {
            Canvas().Tick();
            Settle();
        }
    }
    /// Runs a File menu command as the user does: the menu opens, then the command.
    void Run(QAction* command) {
        // aboutToShow is emitted first because that is when the menu updates which commands are
        // enabled, as CaseCommandsWaitForACase shows.
        emit FileMenu()->aboutToShow();
        command->trigger();
    }
    QMenu* FileMenu() { return Frame().menuBar()->actions().first()->menu(); }
    const CUseCase& Case() { return Doc().GetCurrentUseCase(); }
    // Frames of one step of the current case; steps are indexed from 0.
    int FramesOf(int step) { return Case().m_steps[std::size_t(step)].FrameCount(); }
    bool NothingIn(const QTemporaryDir& dir) {
        // Counts hidden entries too, so a leftover temporary file whose name starts with a dot
        // still fails the check.
        return QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    QTemporaryDir m_dir;
    // Default target in the temporary folder; tests replace it before a command whenever the name
    // matters.
    QString m_target = m_dir.filePath("export.out");
    QString m_suggested;
    std::optional<CAnimationScope> m_scope = CAnimationScope::WholeCase;
};

TEST_F(ExportTest, RenderedPngIsTheWidgetsOwnPaintOfTheStep) {
    ShowStep("copy", 1);
    const QImage shown = Canvas().Shown();
    // The arguments are case, step, frame within the step, and size. Frame 0 is the step's resting
    // picture once its overlays have played.
    const QImage rendered = RenderStep(Case(), 1, 0, shown.size());
    ASSERT_EQ(rendered.size(), shown.size());
    // The green background, the first circle's outline ("She" of v) and the title's first glyph.
    for (const QPoint at : {QPoint(5, shown.height() - 5), QPoint(300, 300)}) {
        EXPECT_EQ(rendered.pixel(at), kGreen);
        EXPECT_EQ(shown.pixel(at), kGreen);
    }
    EXPECT_EQ(rendered.pixel(24, 84), kBlack);
    EXPECT_EQ(shown.pixel(24, 84), kBlack);
    const QRect glyph(25, 3, 14, 30);
    EXPECT_TRUE(HasInk(glyph));
    EXPECT_EQ(rendered.copy(glyph), shown.copy(glyph));
    EXPECT_TRUE(rendered == shown) << "the whole picture is the widget's";
}

/// A size asked for and the part of it the whole picture must fill.
struct CScaledCase {
    const char* size;
    /// The picture meets the size's left and right edges (else its top and bottom).
    bool fillsWidth;
};

class ScaledPictureTest : public ExportTest, public ::testing::WithParamInterface<CScaledCase> {};

// Runs the binary with --render on a sixteen-value sort at each size, then takes the bounding box
// of every pixel that is not green.
TEST_P(ScaledPictureTest, SizeScalesTheWholePictureCentred) {
    const QString png = m_dir.filePath("scaled.png");
    QProcess lumo;
    lumo.start(LUMO_BINARY, {"--render", "sort: 16 3 9 1 12 7 5 14 2 11 8 15 4 10 6 13", "--step",
                             "1", "--size", GetParam().size, "-o", png});
    // The separate process gets sixty seconds.
    ASSERT_TRUE(lumo.waitForFinished(60000));
    ASSERT_EQ(lumo.exitCode(), 0) << lumo.readAllStandardError().toStdString();
    const QImage picture = QImage(png).convertToFormat(QImage::Format_RGB32);
    // The size text is WIDTHxHEIGHT; its parts are parsed back to check that the output has
    // exactly that size.
    const QStringList wanted = QString(GetParam().size).split('x');
    ASSERT_EQ(picture.size(), QSize(wanted[0].toInt(), wanted[1].toInt()));
    // The ink: everything not the green field, the title's first and end()'s last pixels
    // among it, whatever the scale.
    QRect ink;
    bool endBoxShown = false;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (pixel == kGreen)
                continue;
            ink |= QRect(x, y, 1, 1);
            // A strongly red pixel, with red above 200 and green and blue below 80, is taken as
            // the red end() marker.
            endBoxShown |= qRed(pixel) > 200 && qGreen(pixel) < 80 && qBlue(pixel) < 80;
        }
    EXPECT_TRUE(endBoxShown) << "the red end( ) under the last value";
    ASSERT_FALSE(ink.isEmpty());
    // Centred: the field left over is shared alike by both sides of the other direction,
    // where the picture's own margins differ by its left indent at most.
    const int slack = std::max(picture.width(), picture.height()) / 20;
    // When the width is filled, the ink must come within slack of both side edges, and the top and
    // bottom margins must match. Otherwise the same holds with the directions swapped, allowing
    // twice the slack for left and right because the picture's own left indent makes those margins
    // differ.
    if (GetParam().fillsWidth) {
        EXPECT_LT(ink.left(), slack);
        EXPECT_GT(ink.right(), picture.width() - slack);
        EXPECT_NEAR(ink.top(), picture.height() - 1 - ink.bottom(), slack);
    } else {
        EXPECT_LT(ink.top(), slack);
        EXPECT_GT(ink.bottom(), picture.height() - slack);
        EXPECT_NEAR(ink.left(), picture.width() - 1 - ink.right(), 2 * slack);
    }
}

// Only the tall 320x800 fills the width; the other three sizes are limited by their height.
INSTANTIATE_TEST_SUITE_P(Sizes, ScaledPictureTest,
                         ::testing::Values(CScaledCase{"640x400", false},
                                           CScaledCase{"320x800", true},
                                           CScaledCase{"2400x1000", false},
                                           CScaledCase{"3000x600", false}));

// Writes the handout PDF for a case that has a step of more than 80 sentences and converts it to
// text with pdftotext. Every sentence of every step must appear, no "more sentences" notice may
// appear, and the page count must exceed the step count.
TEST_F(ExportTest, HandoutWrapsEverySentenceOntoFurtherPages) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    Choose("sort, binary_search");
    QFile file(m_dir.filePath("long.pdf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QString error;
    ASSERT_TRUE(WriteHandout(Doc(), QSize(640, 400), file, {}, error)) << error.toStdString();
    file.close();
    QProcess text;
    text.start("pdftotext", {file.fileName(), "-"});
    ASSERT_TRUE(text.waitForFinished(60000));
    // simplified() collapses line breaks and runs of spaces, so sentences wrapped across lines
    // still match as substrings.
    const QString written = QString::fromUtf8(text.readAllStandardOutput()).simplified();
    std::size_t longest = 0;
    for (const CCaseStep& step : Case().m_steps) {
        longest = std::max(longest, step.m_events.size());
        for (const CStepEvent& event : step.m_events)
            EXPECT_TRUE(written.contains(QString::fromLatin1(event.m_text.c_str()).simplified()))
                << event.m_text.c_str();
    }
    EXPECT_FALSE(written.contains("more sentences"));
    ASSERT_GT(longest, 80u) << "a step too long for one page";
    // More pages than steps proves that at least one step ran onto a further page.
    EXPECT_GT(PdfPages(file.fileName()), int(Case().m_steps.size()));
}

// Finds the first step after step 0 with at least four frames, advances to it, ticks to its middle
// frame, and checks that RenderStep at that frame equals what the canvas painted.
TEST_F(ExportTest, RenderedOverlayIsWhatTheWidgetShowsAfterIt) {
    ShowStep("copy", 0);
    int step = 1;
    while (step < int(Case().m_steps.size()) && FramesOf(step) < 4)
        ++step;
    ASSERT_LT(step, int(Case().m_steps.size())) << Case().m_name << " has a step of 4 frames";
    for (int s = 1; s < step; ++s) {
        ClickCanvas(Qt::LeftButton);
        PlayOut();
    }
    ClickCanvas(Qt::LeftButton);
    // For a step of 4 frames this is frame 2.
    const int frame = FramesOf(step) / 2;
    // Stops once the canvas has painted the wanted frame, and after at most frame ticks.
    for (int tick = 0; tick < frame && CanvasView().PaintedFrame() < unsigned(frame); ++tick) {
        Canvas().Tick();
        Settle();
    }
    ASSERT_EQ(CanvasView().PaintedFrame(), unsigned(frame))
        << "step " << step << " of " << FramesOf(step) << " frames, idle " << CanvasView().IsIdle();
    const QImage rendered = RenderStep(Case(), step, frame, Canvas().size());
    EXPECT_TRUE(rendered == Canvas().Shown()) << "step " << step << " frame " << frame;
    EXPECT_EQ(Playback().Step(), step) << "the case stays at its step";
    PlayOut();
    // After the overlays play out, frame 0 of the same step is what the canvas shows.
    EXPECT_TRUE(Canvas().Shown() == RenderStep(Case(), step, 0, Canvas().size()));
}

// Exports the whole copy case as a GIF at three speeds and checks the loop flag, the per-frame
// delays, the final composed picture, and that later frames store only part of the picture.
TEST_F(ExportTest, AnimationHasOneFramePerOverlayAndEndsOnTheLastPicture) {
    ShowStep("copy", 0);
    const int last = int(Case().m_steps.size()) - 1;
    struct {
        ESpeed speed;
        int tick;
    } const speeds[] = {{ESpeed::Normal, 10}, {ESpeed::Quarter, 40}, {ESpeed::Instant, 0}};
    const QSize size(640, 360);
    for (const auto& [speed, tick] : speeds) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QString error;
        ASSERT_TRUE(ExportAnimation(Case(), 0, last, speed, size, buffer, {}, error))
            << error.toStdString();
        const std::optional<CDecodedGif> gif = DecodeGif(bytes);
        ASSERT_TRUE(gif);
        EXPECT_EQ(gif->size, size);
        EXPECT_TRUE(gif->loops);
        std::vector<int> expected;
        // Each step adds FramesOf - 1 frames at the speed's tick, plus one frame holding the
        // pause. A 4-frame step at Normal adds 10, 10, 10, pause. A step of 0 frames counts as 1,
        // so it adds only the pause.
        for (int step = 0; step <= last; ++step) {
            if (speed != ESpeed::Instant)
                expected.insert(expected.end(), std::max(1, FramesOf(step)) - 1, tick);
            expected.push_back(TimingOf(speed).pause);
        }
        EXPECT_EQ(gif->delays, expected) << "one frame per overlay, the pause on each step's last";
        // Played to its end, the GIF shows the last step's picture: exact where the colours
        // fit a table, within the quantiser's five-bit step where a frame had to reduce them.
        const QImage final = RenderStep(Case(), last, 0, size);
        int exact = 0;
        int worst = 0;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const QRgb a = final.pixel(x, y);
                const QRgb b = gif->composed.pixel(x, y);
                exact += a == b;
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)),
                                  std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
            }
        }
        EXPECT_LE(worst, 8);
        // At least 99% of the pixels must match exactly, and no channel may differ by more than 8.
        EXPECT_GT(exact, size.width() * size.height() * 99 / 100);
        // The bottom-left corner is background and must come out exactly green.
        EXPECT_EQ(gif->composed.pixel(5, size.height() - 5), kGreen);
        // Frames after the first keep only what changed.
        const long stored =
            std::accumulate(gif->storedPixels.begin() + 1, gif->storedPixels.end(), 0L);
        // Frames after the first must store, on average, less than a quarter of a full frame each.
        EXPECT_LT(stored, long(gif->storedPixels.size() - 1) * size.width() * size.height() / 4);
    }
}

// Export through the File menu writes the canvas image exactly, suggests the case name with .png,
// and remembers the folder for the next suggestion.
TEST_F(ExportTest, ExportPictureSavesTheCanvasAsShown) {
    ShowStep("copy", 2);
    m_target = m_dir.filePath("canvas.png");
    Run(Exports().ExportPictureAction());
    EXPECT_EQ(QImage(m_target).convertToFormat(QImage::Format_RGB32), Canvas().Shown());
    EXPECT_EQ(QFileInfo(m_suggested).fileName(), "copy.png");
    // The next export starts in the folder of this one.
    EXPECT_EQ(QSettings().value(CExportCommands::kFolderKey).toString(), m_dir.path());
    Run(Exports().ExportPictureAction());
    EXPECT_EQ(m_suggested, m_dir.filePath("copy.png"));
}

TEST_F(ExportTest, ExportAnimationOfTheCurrentStepOnly) {
    ShowStep("sort, binary_search", 2);
    m_scope = CAnimationScope::CurrentStep;
    // The name has no extension, so the command is expected to add .gif.
    m_target = m_dir.filePath("step");
    Run(Exports().ExportAnimationAction());
    QFile file(m_target + ".gif");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::optional<CDecodedGif> gif = DecodeGif(file.readAll());
    ASSERT_TRUE(gif);
    EXPECT_EQ(gif->size, Canvas().size());
    // Exporting only the current step gives max(1, frames) frames and leaves playback at step 2,
    // idle, with the animation timer still running.
    EXPECT_EQ(int(gif->delays.size()), std::max(1, FramesOf(2)));
    EXPECT_EQ(Playback().Step(), 2);
    EXPECT_TRUE(CanvasView().IsIdle());
    EXPECT_TRUE(Canvas().AnimationTimer().isActive());
}

TEST_F(ExportTest, ExportHandoutHasOnePagePerStep) {
    Choose("copy");
    m_target = m_dir.filePath("copy.pdf");
    Run(Exports().ExportHandoutAction());
    // One PDF page per step of the copy case.
    EXPECT_EQ(PdfPages(m_target), int(Case().m_steps.size()));
}

TEST_F(ExportTest, CancelledExportLeavesNoFile) {
    Choose("sort, binary_search");
    m_target = m_dir.filePath("cancelled.pdf");
    bool cancelled = false;
    // The single-shot timer runs once the export's event loop turns. It finds the progress dialog
    // and cancels it, after which nothing may remain in the folder, hidden files included.
    QTimer::singleShot(0, [&] {
        if (auto* progress = Frame().findChild<QProgressDialog*>()) {
            progress->cancel();
            cancelled = true;
        }
    });
    Run(Exports().ExportHandoutAction());
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(NothingIn(m_dir));
}

// Before any case is chosen, animation and handout exports are disabled while picture export is
// enabled. Choosing a case enables both once the menu is about to show again.
TEST_F(ExportTest, CaseCommandsWaitForACase) {
    QMenu* file = FileMenu();
    emit file->aboutToShow();
    EXPECT_FALSE(Exports().ExportAnimationAction()->isEnabled());
    EXPECT_FALSE(Exports().ExportHandoutAction()->isEnabled());
    EXPECT_TRUE(Exports().ExportPictureAction()->isEnabled());
    Choose("copy");
    emit file->aboutToShow();
    EXPECT_TRUE(Exports().ExportAnimationAction()->isEnabled());
    EXPECT_TRUE(Exports().ExportHandoutAction()->isEnabled());
}

TEST_F(ExportTest, CtrlPPrintsTheCurrentStepOnOnePage) {
    ShowStep("copy", 1);
    m_target = m_dir.filePath("printed.pdf");
    // Ctrl+P goes through the replaced print dialog, which writes a PDF to m_target; one page
    // means only the current step was printed.
    QTest::keyClick(&Frame(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(PdfPages(m_target), 1);
}

TEST_F(ExportTest, PrintPreviewShowsThePage) {
    ShowStep("copy", 1);
    bool previewed = false;
    // The timer fires inside the preview dialog's modal loop, and rejecting the dialog lets Run
    // return.
    QTimer::singleShot(0, [&] {
        if (auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) {
            previewed = true;
            preview->reject();
        }
    });
    Run(Exports().PrintPreviewAction());
    EXPECT_TRUE(previewed);
}

} // namespace
