// The canvas and the code list on a high-density screen: the test platform's second screen
// has device pixel ratio 2, and both must fill it with pixels of their own instead of
// enlarging what they draw at ratio 1.
#include "content/lumodoc.h"
#include "listing/textlistctrl.h"
#include "platform/qt/qtdc.h"
#include "shell/canvaswidget.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

static void PrintTo(const QSize& size, std::ostream* os) {
    *os << size.width() << " x " << size.height();
}

namespace {

constexpr QSize kCanvasSize(400, 200);
/// The welcome page's title line, in logical pixels.
constexpr QRect kTitleBand(0, 0, 400, 36);

struct CShownCanvas {
    QImage shown;
    QImage screen;
};

QScreen* ScreenWithRatio(qreal ratio) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() == ratio)
            return screen;
    return nullptr;
}

/// The welcome page, as the backing store holds it and as the canvas paints it afresh.
CShownCanvas WelcomePageOn(QScreen* screen) {
    CPlayback playback;
    CCanvasWidget canvas(playback);
    canvas.AnimationTimer().stop();
    canvas.setScreen(screen);
    canvas.setGeometry(QRect(screen->geometry().topLeft() + QPoint(20, 20), kCanvasSize));
    canvas.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&canvas));
    EXPECT_EQ(canvas.devicePixelRatioF(), screen->devicePixelRatio());
    canvas.OnInitialUpdate();
    canvas.repaint();
    return {canvas.Shown(), canvas.grab().toImage()};
}

bool IsInk(QRgb pixel) {
    return qGray(pixel) <= 40;
}

bool IsHalfGrey(QRgb pixel) {
    return qGray(pixel) > 40 && qGray(pixel) < 215;
}

/// The left edge of a vertical stem of text: its first ink column and rows (inclusive).
struct CStem {
    int x;
    int top;
    int bottom;
};

/// The first stem at least `height` pixels tall in `band` whose edge is crisp: white on its
/// left along its whole height, ink on its right.
std::optional<CStem> FirstCrispStem(const QImage& image, const QRect& band, int height) {
    for (int x = band.left() + 1; x <= band.right(); ++x) {
        int run = 0;
        for (int y = band.top(); y <= band.bottom() + 1; ++y) {
            const bool edge = y <= band.bottom() && IsInk(image.pixel(x, y)) &&
                              qGray(image.pixel(x - 1, y)) >= 215;
            if (edge) {
                ++run;
                continue;
            }
            if (run >= height)
                return CStem{x, y - run, y - 1};
            run = 0;
        }
    }
    return std::nullopt;
}

/// Half-grey pixels across the stem's edge at ratio 2, in its middle rows (away from serifs)
/// and in a few columns either side of where the edge falls.
int HalfGreyAcrossEdge(const QImage& image, const CStem& stem) {
    int grey = 0;
    for (int y = 2 * stem.top + 4; y <= 2 * stem.bottom - 4; ++y) {
        bool inked = false;
        for (int x = 2 * stem.x - 3; x <= 2 * stem.x + 2; ++x) {
            grey += IsHalfGrey(image.pixel(x, y));
            inked = inked || IsInk(image.pixel(x, y));
        }
        EXPECT_TRUE(inked) << "no stem near x " << 2 * stem.x << " in row " << y;
    }
    return grey;
}

/// Pixels of `band` where the ratio-2 image differs from the ratio-1 image enlarged.
int DiffersFromEnlarged(const QImage& one, const QImage& two, const QRect& band) {
    int differing = 0;
    for (int y = 2 * band.top(); y <= 2 * band.bottom() + 1; ++y)
        for (int x = 2 * band.left(); x <= 2 * band.right() + 1; ++x)
            differing += two.pixel(x, y) != one.pixel(x / 2, y / 2);
    return differing;
}

class HighDpiCanvasTest : public testing::Test {
protected:
    void SetUp() override {
        m_standard = ScreenWithRatio(1.0);
        m_dense = ScreenWithRatio(2.0);
        if (!m_standard || !m_dense)
            GTEST_SKIP() << "the test platform has no screens at ratio 1 and 2";
    }
    QScreen* m_standard = nullptr;
    QScreen* m_dense = nullptr;
};

TEST_F(HighDpiCanvasTest, BackingStoreAndScreenHaveTwiceThePixelsAtRatioTwo) {
    const CShownCanvas one = WelcomePageOn(m_standard);
    const CShownCanvas two = WelcomePageOn(m_dense);
    EXPECT_EQ(one.shown.size(), kCanvasSize);
    EXPECT_EQ(one.screen.size(), kCanvasSize);
    EXPECT_EQ(two.shown.size(), kCanvasSize * 2);
    EXPECT_EQ(two.shown.devicePixelRatio(), 2.0);
    EXPECT_EQ(two.screen.size(), kCanvasSize * 2);
}

TEST_F(HighDpiCanvasTest, TextStemIsAsSharpAtRatioTwoAsAtRatioOne) {
    const CShownCanvas one = WelcomePageOn(m_standard);
    const CShownCanvas two = WelcomePageOn(m_dense);
    ASSERT_EQ(two.screen.size(), kCanvasSize * 2);
    const std::optional<CStem> stem = FirstCrispStem(one.screen, kTitleBand, 12);
    ASSERT_TRUE(stem) << "the title has no crisp vertical stem at ratio 1";
    EXPECT_EQ(HalfGreyAcrossEdge(two.screen, *stem), 0)
        << "the stem at x " << stem->x << ", rows " << stem->top << "-" << stem->bottom
        << " is blurred at ratio 2";
    // An enlarged ratio-1 picture would be sharp too, but coarse: the text must have been
    // drawn with the finer pixels.
    EXPECT_GT(DiffersFromEnlarged(one.screen, two.screen, kTitleBand), 200);
}

/// A selected code-list item, drawn as the list draws it, on an image of the given ratio.
QImage CodeItemAt(qreal ratio) {
    CTextListCtrl list;
    CCaseStep step("for_each( v.begin(), v.end(), print ); // prints 1 2 3");
    list.AddStep(step);
    const int height = list.MeasureItem(0);
    QImage image((QSizeF(360, height) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    CQtDC dc(image);
    list.DrawItem(dc, 0, {0, 0, 360, height}, {true, false});
    return image;
}

TEST(HighDpiCodeList, ItemIsDrawnWithTheFinerPixelsOverItsWholeRectangle) {
    const QImage one = CodeItemAt(1.0);
    const QImage two = CodeItemAt(2.0);
    ASSERT_EQ(two.size(), one.size() * 2);
    const QRgb selected = qRgb(0xFF, 0xFF, 0xB4);
    EXPECT_EQ(two.pixel(0, 0), selected);
    EXPECT_EQ(two.pixel(two.width() - 1, two.height() - 1), selected);
    EXPECT_GT(DiffersFromEnlarged(one, two, QRect(0, 0, 300, one.height())), 200);
}

} // namespace
