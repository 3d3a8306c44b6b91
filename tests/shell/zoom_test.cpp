// Zoom, Fit and the scroll bars of the canvas, through the View menu's keys.
#include "content/examplespec.h"
#include "shell/canvaspane.h"
#include "shell/stepexport.h"
#include "shellfixture.h"

#include <QScrollBar>

namespace {

TEST(CanvasZoomTest, FitShrinksOnlyAndStepsGoFromTheScaleShown) {
    CCanvasZoom zoom;
    zoom.SetExtent({0, 0, 1000, 500});
    zoom.SetViewport(QSize(2000, 2000));
    EXPECT_DOUBLE_EQ(zoom.Scale(), 1.0) << "a small picture is not enlarged";
    zoom.SetViewport(QSize(400, 400));
    EXPECT_DOUBLE_EQ(zoom.Scale(), 0.4);
    EXPECT_EQ(zoom.ScrollRange(), QSize(0, 0));
    // From Fit's 0.4, the next steps are 0.5 and 1/3, not steps counted from 1.
    ASSERT_TRUE(zoom.ZoomIn());
    EXPECT_DOUBLE_EQ(zoom.Scale(), 0.5);
    EXPECT_FALSE(zoom.IsFit());
    zoom.Fit();
    ASSERT_TRUE(zoom.ZoomOut());
    EXPECT_DOUBLE_EQ(zoom.Scale(), 1.0 / 3);
    while (zoom.ZoomIn()) {
    }
    EXPECT_DOUBLE_EQ(zoom.Scale(), 4.0);
    EXPECT_FALSE(zoom.CanZoomIn());
    EXPECT_EQ(zoom.ScrollRange(), QSize(3600, 1600));
    zoom.SetScroll(QPoint(5000, -3));
    EXPECT_EQ(zoom.Scroll(), QPoint(3600, 0));
    EXPECT_EQ(zoom.Transform(), CPictureTransform(4.0, QPointF(-3600, 0)));
}

TEST(CanvasZoomTest, KeptSettingComesBackAndNonsenseIsFit) {
    CCanvasZoom zoom;
    zoom.SetScale(2.0);
    CCanvasZoom again;
    again.FromSetting(zoom.ToSetting());
    EXPECT_FALSE(again.IsFit());
    EXPECT_DOUBLE_EQ(again.Scale(), 2.0);
    for (const char* kept : {"fit", "", "-1", "zoom", "nan"}) {
        again.FromSetting(kept);
        EXPECT_TRUE(again.IsFit()) << kept;
    }
    again.FromSetting("1000");
    EXPECT_DOUBLE_EQ(again.Scale(), 4.0) << "clamped to the largest step";
}

/// The window at 800 x 600 showing a sort of sixteen values, larger than its canvas.
class ZoomTest : public ShellTest {
protected:
    ZoomTest() {
        Frame().resize(800, 600);
        Settle();
        CExampleSpec spec;
        spec.m_values = {16, 3, 9, 1, 12, 7, 5, 14, 2, 11, 8, 15, 4, 10, 6, 13};
        Frame().ChooseExample(spec);
        ClickCanvas(Qt::LeftButton);
        FinishAnimation();
        Settle();
    }

    void Press(const QKeySequence& keys) {
        QTest::keySequence(&Canvas(), keys);
        Settle();
    }
    CCanvasPane& Pane() { return *Frame().findChild<CCanvasPane*>(); }
    const CUseCase& Case() { return Doc().GetCurrentUseCase(); }
    /// Where the picture's own rectangle r lands on the canvas.
    QRect OnCanvas(const RECT& r) { return Canvas().Zoom().Transform().ToDevice(r); }
};

TEST_F(ZoomTest, FitShowsEveryValueAndEndAtEightHundredBySixHundred) {
    ASSERT_TRUE(Canvas().Zoom().IsFit());
    ASSERT_LT(Canvas().Zoom().Scale(), 1.0) << "the picture is larger than the canvas";
    EXPECT_TRUE(
        Canvas().rect().contains(OnCanvas(Canvas().Zoom().Extent()).adjusted(1, 1, -1, -1)));
    EXPECT_FALSE(Pane().HorizontalBar()->isVisible());
    EXPECT_FALSE(Pane().VerticalBar()->isVisible());
    // The last value and end( ): every element of v and its end box are on the canvas.
    const QImage shown = Canvas().Shown();
    int boxes = 0;
    for (const auto& object : Case().m_steps[0].m_frames[0].m_objects) {
        const CObjectIdentity::ERole role = object->m_identity.Role();
        if (role != CObjectIdentity::ERole::Element && role != CObjectIdentity::ERole::EndBox)
            continue;
        ++boxes;
        const QRect box = OnCanvas(object->m_rect);
        EXPECT_TRUE(Canvas().rect().contains(box)) << Describe(*object);
        EXPECT_NE(shown.pixel(box.center()), kGreen) << Describe(*object);
    }
    EXPECT_EQ(boxes, 17);
    // The fitted paint is the exporter's at the same size: the whole picture, nothing cut.
    EXPECT_TRUE(shown == RenderStep(Case(), 0, 0, Canvas().size()));
}

TEST_F(ZoomTest, ZoomedPastTheCanvasScrollsAndFitComesBack) {
    while (Canvas().Zoom().Scale() <= 1.0 && Canvas().Zoom().CanZoomIn())
        Press(QKeySequence("Ctrl++"));
    EXPECT_FALSE(Canvas().Zoom().IsFit());
    EXPECT_DOUBLE_EQ(Canvas().Zoom().Scale(), 1.25);
    EXPECT_TRUE(Pane().VerticalBar()->isVisible());
    EXPECT_TRUE(Pane().HorizontalBar()->isVisible());
    // The vertical bar's end shows end( ) at the canvas's bottom.
    QScrollBar& bar = *Pane().VerticalBar();
    bar.setValue(bar.maximum());
    Settle();
    EXPECT_EQ(Canvas().Zoom().Scroll().y(), bar.maximum());
    const QPointF end =
        Canvas().Zoom().Transform().Matrix().map(QPointF(0, Canvas().Zoom().Extent().bottom));
    EXPECT_NEAR(end.y(), Canvas().height(), 1.0) << "the picture's end at the canvas's end";
    Press(QKeySequence("Ctrl+-"));
    Press(QKeySequence("Ctrl+0"));
    EXPECT_TRUE(Canvas().Zoom().IsFit());
    EXPECT_FALSE(Pane().VerticalBar()->isVisible());
}

TEST_F(ZoomTest, ZoomedPictureIsPaintedAsVectorsNotAScaledImage) {
    Press(QKeySequence("Ctrl+0"));
    while (Canvas().Zoom().Scale() < 2.0)
        Press(QKeySequence("Ctrl++"));
    ASSERT_DOUBLE_EQ(Canvas().Zoom().Scale(), 2.0);
    // The title's glyphs at twice the size: an image scaled up would repeat every pixel in
    // two-by-two blocks; text set at the zoom's size has edges on odd pixels too.
    const QImage shown = Canvas().Shown();
    const QRect title = OnCanvas({25, 3, 400, 30}).intersected(shown.rect());
    int oddEdges = 0;
    for (int y = title.top(); y < title.bottom(); y += 2)
        for (int x = title.left(); x < title.right(); x += 2)
            oddEdges += shown.pixel(x, y) != shown.pixel(x + 1, y) ||
                        shown.pixel(x, y) != shown.pixel(x, y + 1);
    EXPECT_GT(oddEdges, 20);
}

TEST_F(ZoomTest, ZoomIsRememberedForTheNextStart) {
    Press(QKeySequence("Ctrl++"));
    const double scale = Canvas().Zoom().Scale();
    CMainFrame again(Doc());
    EXPECT_FALSE(again.Canvas()->Zoom().IsFit());
    EXPECT_DOUBLE_EQ(again.Canvas()->Zoom().Scale(), scale);
}

} // namespace
