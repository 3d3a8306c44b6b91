// Standing on the operations inside a library call, by mouse and keyboard, and the picture the
// canvas keeps through every repaint while a step plays.
#include "animate/sortanim.h"
#include "demos/casebuilders.h"
#include "platform/qt/qtdc.h"
#include "shell/narrationpane.h"
#include "shell/steprenderer.h"
#include "shell/timelineslider.h"
#include "shellfixture.h"
#include "visual/datavector.h"

#include <QLabel>
#include <QListView>
#include <QToolBar>

namespace {

/// The number of pixels where two pictures of the same size differ; -1 for other sizes.
int DifferingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return -1;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int column = 0; column < x.width(); ++column)
            differing += x.pixel(column, row) != y.pixel(column, row) ? 1 : 0;
    return differing;
}

/// One step that sorts 24 values: a call of a few thousand overlays, long enough for the
/// canvas to save pictures inside it.
void BuildLongSort(CRecording&) {
    CPlacement label("i2", 0, 2);
    label.m_text = "end( )";
    const int endLabel = PushPlacement(label);
    label.m_text = "begin( )";
    const int beginLabel = PushPlacement(label);
    CPlacement name("B2", 0, 2);
    name.m_text = "v";
    name.m_widthCells = 3;
    PushPlacement(name);
    const int values[] = {17, 3, 22, 9,  1, 14, 6,  20, 11, 2,  19, 8,
                          24, 5, 13, 16, 4, 23, 10, 7,  21, 12, 18, 15};
    CDataVector<int> v(std::vector<CDataValue<int>>(std::begin(values), std::end(values)));
    const CDataIterator<int> last = v.end(endLabel);
    const CDataIterator<int> first = v.begin(beginLabel);
    anim_sort(first, last);
}

class OperationStepTest : public ShellTest {
protected:
    OperationStepTest() { Doc().SetCaseBuilders(DemoCaseBuilders()); }

    CPlaybackBar& Bar() { return *Frame().PlaybackBar(); }
    CNarrationPane& Narration() { return *Frame().NarrationPane(); }
    const CUseCase& Case() { return Doc().GetCurrentUseCase(); }

    void ChooseCase(const char* name) {
        Frame().TreeView()->setCurrentItem(Item(name));
        Settle();
        ASSERT_TRUE(Doc().HasCurrentUseCase());
    }
    void Press(QWidget* target, int key, Qt::KeyboardModifiers modifiers = {}) {
        Frame().activateWindow();
        target->setFocus();
        QTest::keyClick(target, Qt::Key(key), modifiers);
        Settle();
    }
    void ClickButton(QAction* action) {
        QWidget* button = Bar().ToolBar()->widgetForAction(action);
        ASSERT_NE(button, nullptr) << action->text().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        Settle();
    }
    /// The picture of the current case at `step` as the window paints it, after `frame`'s
    /// overlay (0: complete), with or without the highlight.
    QImage Expected(int step, unsigned frame) {
        CStepRenderer renderer(Case(), Canvas().size());
        if (frame == 0) {
            renderer.ShowFinal(step);
            return renderer.Image();
        }
        renderer.StartStep(step);
        while (renderer.PaintedFrame() < frame && !renderer.IsIdle())
            renderer.Tick();
        return renderer.Image();
    }
    /// The canvas's picture of where the learner stands, painted by the view in one full
    /// paint, without any saved picture.
    QImage PaintedWhole() {
        QImage whole(Canvas().size(), QImage::Format_ARGB32_Premultiplied);
        {
            QPainter painter(&whole);
            painter.setClipRect(Canvas().rect());
            painter.setTransform(Canvas().Zoom().Transform().Matrix());
            CQtDC dc(painter, Canvas().Look());
            CanvasView().OnDraw(dc);
        }
        return whole;
    }
    /// Turns View > Highlight Comparisons on or off as the user does.
    void SetHighlight(bool on) {
        if (Canvas().HighlightAction()->isChecked() != on)
            Canvas().HighlightAction()->trigger();
        Settle();
    }
};

struct CRepaintCase {
    const char* name;
    ESpeed speed;
    int ticks;
};

class RepaintDuringAnimationTest : public OperationStepTest,
                                   public ::testing::WithParamInterface<CRepaintCase> {};

TEST_P(RepaintDuringAnimationTest, ClickThatStopsAutoplayKeepsTheWholePictureOfTheFrame) {
    ChooseCase("copy");
    Playback().SetSpeed(GetParam().speed);
    Playback().GoToStep(1);
    Settle();
    ClickButton(Bar().PlayAction());
    ASSERT_TRUE(Playback().IsPlaying());
    ASSERT_EQ(Playback().Step(), 2);
    for (int tick = 0; tick < GetParam().ticks; ++tick) {
        Canvas().Tick();
        Settle();
    }
    const unsigned frame = Playback().Frame();
    ASSERT_GT(frame, 2u) << "the step is still playing";
    ClickCanvas(Qt::LeftButton);
    EXPECT_FALSE(Playback().IsPlaying());
    ASSERT_EQ(Playback().Frame(), frame);
    // What the window system asks for after the click: a repaint of everything.
    Canvas().repaint();
    Settle();
    EXPECT_EQ(DifferingPixels(Canvas().Shown(), Expected(2, frame)), 0);
    // A resize repaints too, and the step plays on from the same frame.
    Canvas().resize(Canvas().width() - 40, Canvas().height());
    Settle();
    EXPECT_EQ(Playback().Frame(), frame);
    EXPECT_EQ(DifferingPixels(Canvas().Shown(), Expected(2, frame)), 0);
}

INSTANTIATE_TEST_SUITE_P(Speeds, RepaintDuringAnimationTest,
                         ::testing::Values(CRepaintCase{"Normal", ESpeed::Normal, 25},
                                           CRepaintCase{"Quarter", ESpeed::Quarter, 12}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OperationStepTest, EveryKeyActsAtOnceAndGoingBackShowsTheCompleteStep) {
    Doc().SetCaseBuilders(TestBuilders());
    ChooseCase("Container types");
    for (int press = 0; press < 6; ++press)
        Press(&Canvas(), Qt::Key_Right);
    ASSERT_EQ(Playback().Step(), 5);
    ASSERT_FALSE(CanvasView().IsIdle()) << "step 5 is still playing";
    for (int press = 0; press < 3; ++press)
        Press(&Canvas(), Qt::Key_Left);
    EXPECT_EQ(Playback().Step(), 2);
    EXPECT_TRUE(CanvasView().IsIdle());
    EXPECT_EQ(DifferingPixels(Canvas().Shown(), Expected(2, 0)), 0);
}

TEST_F(OperationStepTest, ShiftArrowsStandOnEachOperationWithItsPictureSentenceAndCounts) {
    ChooseCase("find");
    SetHighlight(false);
    // Every sentence told, so that each operation has its row.
    Narration().SetDetail(ENarrationDetail::Everything);
    // Step 8 calls find.
    Playback().GoToStep(7);
    Settle();
    // Into the next step, then along its operations one by one.
    Press(&Canvas(), Qt::Key_Right, Qt::ShiftModifier);
    const int step = Playback().Step();
    ASSERT_EQ(step, 8);
    const CCaseStep& shown = Case().m_steps[std::size_t(step)];
    ASSERT_GT(shown.m_events.size(), 3u);
    for (int operation = 0; operation < 4; ++operation) {
        ASSERT_EQ(Playback().Operation(), operation);
        EXPECT_EQ(Narration().HighlightedRow(), operation);
        EXPECT_EQ(Narration().CounterStrip()->text(),
                  CounterStripText(shown.m_events[std::size_t(operation)]));
        EXPECT_EQ(
            DifferingPixels(Canvas().Shown(), Expected(step, Playback().OperationFrame(operation))),
            0)
            << "operation " << operation;
        Press(&Canvas(), Qt::Key_Right, Qt::ShiftModifier);
    }
    Press(&Canvas(), Qt::Key_Left, Qt::ShiftModifier);
    Press(&Canvas(), Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(Playback().Operation(), 2);
    EXPECT_EQ(Playback().Step(), step);
    // The buttons do the same, and a sentence clicked is the operation stood on.
    ClickButton(Bar().NextOperationAction());
    EXPECT_EQ(Playback().Operation(), 3);
    QListView* list = Narration().List();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(1, 0)).center());
    Settle();
    EXPECT_EQ(Playback().Operation(), 1);
    EXPECT_EQ(Narration().HighlightedRow(), 1);
    // Step-level keys go on as before: the next step, complete after its overlays.
    Press(&Canvas(), Qt::Key_Right);
    EXPECT_EQ(Playback().Step(), step + 1);
    EXPECT_EQ(Playback().Operation(), -1);
}

struct CLookCase {
    const char* name;
    ELook look;
};

class CheckpointPictureTest : public OperationStepTest,
                              public ::testing::WithParamInterface<CLookCase> {};

// Far into a long call the canvas starts from a picture it saved and paints only the overlays
// since: what it shows must be the picture one full paint of the same place gives, pixel for
// pixel, going forward, back, past saved pictures and far back again, with the comparison
// highlight on, and after the zoom changes. The last operation hides the vector's name box
// with an erasing overlay, which paints in the case's colours only if they are set.
TEST_P(CheckpointPictureTest, GoingToAnyOperationOfALongCallShowsTheFullPicture) {
    Doc().SetCaseBuilders({{"Container types", BuildLongSort}});
    ChooseCase("Container types");
    Canvas().SetLook(GetParam().look);
    SetHighlight(true);
    Playback().GoToStep(0);
    Settle();
    const int operations = Playback().OperationCount();
    ASSERT_GT(Case().m_steps[0].FrameCount(), int(4 * CCanvasCheckpoints::kSpan));
    const int visits[] = {operations * 3 / 4, operations * 3 / 4 - 3, operations / 2,
                          operations - 1,     operations / 4 + 1,     2};
    ASSERT_GT(Playback().OperationFrame(operations - 1), 3 * CCanvasCheckpoints::kSpan);
    for (const int operation : visits) {
        Playback().GoToOperation(operation);
        Settle();
        EXPECT_EQ(DifferingPixels(Canvas().Shown(), PaintedWhole()), 0)
            << "operation " << operation << " at overlay " << Playback().OperationFrame(operation);
    }
    EXPECT_GT(Canvas().Checkpoints().Count(), 1u) << "pictures were saved inside the call";
    EXPECT_LE(Canvas().Checkpoints().Count(), CCanvasCheckpoints::kMaxPictures);
    // Another zoom forgets the saved pictures: the new ones are at the new scale, and the
    // picture is still the one the view paints whole.
    CCanvasZoom zoom = Canvas().Zoom();
    ASSERT_TRUE(zoom.ZoomIn());
    Canvas().SetZoom(zoom);
    Playback().GoToOperation(operations - 2);
    Settle();
    EXPECT_EQ(Canvas().Checkpoints().Count(), 1u);
    EXPECT_EQ(DifferingPixels(Canvas().Shown(), PaintedWhole()), 0);
}

INSTANTIATE_TEST_SUITE_P(Looks, CheckpointPictureTest,
                         ::testing::Values(CLookCase{"Classic", ELook::Classic}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OperationStepTest, TheTimelineLandsOnTheOperationsOfTheCurrentStep) {
    ChooseCase("find");
    Playback().GoToStep(8);
    Settle();
    CTimelineSlider& timeline = *Bar().Timeline();
    const int operations = Playback().OperationCount();
    ASSERT_GT(operations, 2);
    EXPECT_EQ(timeline.maximum(), Playback().StepCount() + operations);
    EXPECT_EQ(timeline.value(), 9 + operations) << "step 8 complete, after its operations";
    Press(&timeline, Qt::Key_Left);
    EXPECT_EQ(Playback().Operation(), operations - 1);
    Press(&timeline, Qt::Key_Left);
    EXPECT_EQ(Playback().Operation(), operations - 2);
    EXPECT_EQ(timeline.value(), 9 + operations - 2);
}

TEST_F(OperationStepTest, ComparisonsAreMarkedWithTheirQuestionOnlyWhileHighlighted) {
    ChooseCase("find");
    Playback().GoToStep(8);
    Settle();
    const CCaseStep& shown = Case().m_steps[8];
    int asked = -1;
    for (std::size_t i = 0; i < shown.m_events.size() && asked < 0; ++i)
        if (const CQuestion* question = shown.m_events[i].m_question.get();
            question && !question->m_left.IsEmpty())
            asked = int(i);
    ASSERT_GE(asked, 0) << "find compares drawn elements";
    const CQuestion& question = *shown.m_events[std::size_t(asked)].m_question.get();
    EXPECT_NE(question.m_text.str().find("? "), std::string::npos) << question.m_text;
    SetHighlight(true);
    Playback().GoToOperation(asked);
    Settle();
    ASSERT_EQ(CanvasView().ShownQuestion(), &question);
    // The orange frame lies just outside the operand's circle.
    const QPoint mark(question.m_left.left - 4, (question.m_left.top + question.m_left.bottom) / 2);
    EXPECT_EQ(Pixel(mark.x(), mark.y()), 0xFFFF8C00u);
    const QImage marked = Canvas().Shown();
    SetHighlight(false);
    EXPECT_EQ(CanvasView().ShownQuestion(), nullptr);
    EXPECT_NE(Pixel(mark.x(), mark.y()), 0xFFFF8C00u);
    EXPECT_EQ(DifferingPixels(Canvas().Shown(), Expected(8, Playback().OperationFrame(asked))), 0);
    EXPECT_GT(DifferingPixels(marked, Canvas().Shown()), 0);
    EXPECT_FALSE(CCanvasWidget::HighlightInSettings()) << "the choice is remembered";
    SetHighlight(true);
}

} // namespace
