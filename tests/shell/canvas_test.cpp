// Pixels the canvas shows in the window's backing store: what each paint touched.
#include "shellfixture.h"

#include <QPainter>
#include <QSplitter>

namespace {

class CanvasPixelTest : public ShellTest {
protected:
    /// Step 0 of the test case, with its first overlay painted.
    void StartFirstStep() {
        Choose("Container types");
        ClickCanvas(Qt::LeftButton);
        ASSERT_EQ(CanvasView().PaintedFrame(), 1u);
    }
    /// Every pixel that a paint since Scribble() has touched lies inside `area`.
    bool TouchedOnlyInside(const QRect& area) {
        const QImage image = Canvas().Shown();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != kMagenta && !area.contains(x, y))
                    return false;
        return true;
    }
    /// Covers the canvas's pixels in the backing store, where its paints land.
    void Scribble() {
        QPainter painter(&Store());
        painter.fillRect(QRect(Canvas().mapTo(&Frame(), QPoint(0, 0)), Canvas().size()),
                         QColor::fromRgb(kMagenta));
    }
    bool Untouched() { return TouchedOnlyInside(QRect()); }
    bool FullyPainted() {
        const QImage image = Canvas().Shown();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == kMagenta)
                    return false;
        return true;
    }
};

TEST_F(CanvasPixelTest, OverlayRepaintsOnlyTheRectanglesOfItsObjects) {
    StartFirstStep();
    EXPECT_TRUE(ShowsBox(kBoxA));
    Scribble();
    Canvas().Tick();
    Settle();
    EXPECT_TRUE(TouchedOnlyInside(kBoxB));
    EXPECT_TRUE(ShowsBox(kBoxB));
    EXPECT_EQ(Pixel(kBoxB.left() + 4, kBoxB.top() + 4), kWhite);

    Scribble();
    Canvas().Tick(); // past the last overlay the base picture is painted whole
    Settle();
    EXPECT_TRUE(FullyPainted());
    EXPECT_TRUE(ShowsBox(kBoxA));
    EXPECT_TRUE(ShowsBox(kBoxB));
    EXPECT_TRUE(CanvasView().IsIdle());
}

TEST_F(CanvasPixelTest, FullRepaintShowsTheWholeBasePicture) {
    StartFirstStep();
    ASSERT_TRUE(FinishAnimation());
    Scribble();
    Canvas().repaint();
    EXPECT_TRUE(FullyPainted());
    EXPECT_TRUE(ShowsBox(kBoxA));
    EXPECT_TRUE(ShowsBox(kBoxB));
    EXPECT_EQ(Pixel(5, 300), kGreen);
}

TEST_F(CanvasPixelTest, ResizeDuringAnAnimationLetsItPlayOnAndShowsThePictureSoFar) {
    StartFirstStep();
    ASSERT_FALSE(CanvasView().IsIdle());
    EXPECT_FALSE(ShowsBox(kBoxB)); // only overlay 1 so far
    QSplitter* inner = Frame().InnerSplitter();
    const QList<int> sizes = inner->sizes();
    inner->setSizes({sizes[0] - 40, sizes[1] + 40});
    Settle();
    EXPECT_FALSE(CanvasView().IsIdle());
    EXPECT_TRUE(ShowsBox(kBoxA));
    EXPECT_FALSE(ShowsBox(kBoxB));
    Canvas().Tick();
    Settle();
    EXPECT_TRUE(ShowsBox(kBoxB));
}

TEST_F(ShellTest, PanesTakeAFifthOfTheWidthAndFourSeventhsOfTheHeight) {
    ASSERT_EQ(Frame().ClientSize(), QSize(1024, 768));
    EXPECT_EQ(Frame().TreeView()->width(), 1024 / 5);
    EXPECT_EQ(Canvas().height(), 4 * 768 / 7);
}

} // namespace
