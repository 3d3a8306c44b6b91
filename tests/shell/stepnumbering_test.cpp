// One step numbering: the window's counter, its timeline, handouts and printing, and the
// command line's --step, --from and --to all count as the learner reads the window.
#include "demos/casebuilders.h"
#include "shell/commandline.h"
#include "shell/handout.h"
#include "shell/keyboardaccess.h"
#include "shell/stepexport.h"
#include "shell/stepnumber.h"
#include "shell/timelineslider.h"
#include "shellfixture.h"

#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>

namespace {

class StepNumberingTest : public ShellTest {
protected:
    StepNumberingTest() { Doc().SetCaseBuilders(DemoCaseBuilders()); }

    QString Counter() { return Frame().PlaybackBar()->Counter()->text(); }
    /// Runs lumo with `arguments` at the canvas's size and reads the picture it wrote.
    QImage Run(QStringList arguments) {
        const QString path = m_dir.filePath(QString("out%1").arg(++m_runs));
        const QSize size = Canvas().size();
        arguments << "--size" << QString("%1x%2").arg(size.width()).arg(size.height()) << "-o"
                  << path;
        QProcess lumo;
        lumo.start(LUMO_BINARY, arguments);
        EXPECT_TRUE(lumo.waitForFinished(60000));
        EXPECT_EQ(lumo.exitCode(), 0) << lumo.readAllStandardError().toStdString();
        return QImage(path).convertToFormat(QImage::Format_RGB32);
    }

    /// The step of index `step` as a picture command at the canvas's size paints it.
    QImage Rendered(int step) {
        return RenderStep(Doc().GetCurrentUseCase(), step, 0, Canvas().size(),
                          {EPictureFit::Scaled, ELook::Classic});
    }

    QTemporaryDir m_dir;
    int m_runs = 0;
};

TEST_F(StepNumberingTest, WindowHandoutAndCommandLineNameTheSameStepByTheSameNumber) {
    Choose("copy");
    ASSERT_EQ(Counter(), "Step 0 of 5");
    EXPECT_TRUE(Run({"--render", "copy", "--step", "0"}) == Rendered(Playback().Step()))
        << "step 0 is the opening picture in both";

    // The learner goes to the third step with the keys, wherever the focus is.
    Frame().activateWindow();
    Frame().TreeView()->setFocus();
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(Frame().TreeView(), Qt::Key_Right, Qt::ControlModifier);
        for (int tick = 0; tick < 1000 && !CanvasView().IsIdle(); ++tick) {
            Canvas().Tick();
            Settle();
        }
        ASSERT_TRUE(CanvasView().IsIdle());
    }
    ASSERT_EQ(Counter(), "Step 3 of 5");
    const CTimelineSlider& timeline = *Frame().PlaybackBar()->Timeline();
    EXPECT_EQ(timeline.value(), timeline.Map().ValueOf(Playback().Step()));
    EXPECT_EQ(TimelineValueText(timeline.Map(), timeline.value()), "step 3 of 5");
    EXPECT_TRUE(
        StepHeading(Doc().GetCurrentUseCase(), Playback().Step()).endsWith(" \u2014 Step 3 of 5"))
        << "the heading of the handout's page and of the printed step";

    const QImage shown = Rendered(Playback().Step());
    const QImage rendered = Run({"--render", "copy", "--step", "3"});
    EXPECT_TRUE(rendered == shown);
    // A one-step animation at instant speed holds that step's complete picture, in the GIF's
    // palette: the pixels differ by the palette's rounding at most.
    const QImage gif = Run({"--export", "copy", "--from", "3", "--to", "3", "--speed", "instant"});
    ASSERT_EQ(gif.size(), shown.size());
    int worst = 0;
    for (int y = 0; y < gif.height(); ++y)
        for (int x = 0; x < gif.width(); ++x) {
            const QColor a = gif.pixelColor(x, y);
            const QColor b = shown.pixelColor(x, y);
            worst = std::max({worst, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                              std::abs(a.blue() - b.blue())});
        }
    EXPECT_LE(worst, 24);
}

TEST(StepNumber, IndicesAndNumbersMeetAtTheOpeningPicture) {
    EXPECT_EQ(StepNumber(-1), 0);
    EXPECT_EQ(StepIndex(0), -1);
    EXPECT_EQ(StepIndex(StepNumber(4)), 4);
    EXPECT_EQ(StepOfText(-1, 18), "Step 0 of 18");
    EXPECT_EQ(StepOfText(5, 18), "Step 6 of 18");
}

TEST(StepNumber, CommandLineTakesTheWindowsNumbers) {
    const CCommandLine render =
        ParseCommandLine({"lumo", "--render", "copy", "--step", "0", "-o", "a.png"});
    EXPECT_EQ(render.m_step, -1) << "the opening picture";
    const CCommandLine animation =
        ParseCommandLine({"lumo", "--export", "copy", "--from", "1", "--to", "5", "-o", "a.gif"});
    EXPECT_EQ(animation.m_from, 0);
    EXPECT_EQ(animation.m_to, 4);
    EXPECT_EQ(ParseCommandLine({"lumo", "--export", "copy", "-o", "a.gif"}).m_from, 0)
        << "by default from the first step, as before";
}

} // namespace
