/*
 * Draws through CQtDC onto a white QImage and reads the pixels back as COLORREF values, to pin
 * down its conventions. Fills, outlines, ellipses and lines leave out their right and bottom
 * edges, text is painted opaque and measured like its extent, and tab stops count from an origin.
 * Bitmaps are copied or ANDed and placed in logical coordinates on a ratio-2 image, the clip box
 * comes from the painter, and font requests resolve to installed faces. InkBox finds the bounding
 * box of every changed pixel, so each test checks both what was drawn and that nothing spilled
 * outside it. Font sizes rely on the offscreen platform and the fixed DPI that the tests' shared
 * main sets.
 */
#include "platform/qt/qtdc.h"

#include "platform/qt/bitmapresources.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

// COLORREF keeps red in the low byte and blue in the third, so kRed is 0xFF and kBlue is 0xFF0000.
constexpr COLORREF kWhite = 0x00FFFFFF;
constexpr COLORREF kRed = 0x000000FF;
constexpr COLORREF kBlue = 0x00FF0000;
constexpr COLORREF kGreen = 0x0000FF00;

// Drops QRgb's alpha and reorders the channels into COLORREF, so read-back pixels compare directly
// with the constants above.
COLORREF ToColorRef(QRgb pixel) {
    return RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

/// A white image to draw on, read back pixel by pixel as COLORREF values.
class QtDCTest : public ::testing::Test {
protected:
    // RGB32 at 200 × 120 and filled white, so any pixel a test did not draw reads kWhite.
    QtDCTest() : m_image(200, 120, QImage::Format_RGB32) { m_image.fill(Qt::white); }

    COLORREF At(int x, int y) const { return ToColorRef(m_image.pixel(x, y)); }

    /// The bounding box of every pixel that is not `background` inside `area`.
    QRect InkBox(const QRect& area, COLORREF background) const {
        // Starts as a null rectangle, and uniting it with each 1 × 1 cell grows it: ink at (3,4)
        // and (5,6) gives QRect(3,4,3,3). With no ink it stays empty.
        QRect box;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (At(x, y) != background)
                    box |= QRect(x, y, 1, 1);
        return box;
    }

    QImage m_image;
};

// The RECT is left, top, right, bottom, so {10,20,30,40} fills x 10 to 29 and y 20 to 39. The last
// check reads the QImage's own red channel, so the byte order is proved without relying on
// ToColorRef.
TEST_F(QtDCTest, FillUsesTheColourAsBlueGreenRed) {
    CQtDC dc(m_image);
    dc.FillSolidRect({10, 20, 30, 40}, kRed);
    EXPECT_EQ(At(10, 20), kRed);
    EXPECT_EQ(At(29, 39), kRed);
    EXPECT_EQ(At(30, 39), kWhite);
    EXPECT_EQ(At(29, 40), kWhite);
    EXPECT_EQ(qRed(m_image.pixel(15, 25)), 255);
}

// The 1-pixel outline of {10,10,50,30} runs along x = 10 and 49 and y = 10 and 29, with the brush
// filling the inside.
TEST_F(QtDCTest, RectangleOutlineLiesInsideItsRightAndBottomEdges) {
    CQtDC dc(m_image);
    dc.SelectPen(CPen{1, kBlue});
    dc.SelectBrush(CBrush{kGreen});
    dc.Rectangle({10, 10, 50, 30});
    EXPECT_EQ(At(10, 10), kBlue);
    EXPECT_EQ(At(49, 29), kBlue);
    EXPECT_EQ(At(49, 20), kBlue);
    EXPECT_EQ(At(30, 20), kGreen);
    EXPECT_EQ(At(50, 20), kWhite);
    EXPECT_EQ(At(30, 30), kWhite);
}

// The ink box of {10,10,51,31} is 41 × 21, with the same exclusive right and bottom edges as a
// rectangle.
TEST_F(QtDCTest, EllipseIsInscribedInItsRectangle) {
    CQtDC dc(m_image);
    dc.SelectBrush(CBrush{kGreen});
    dc.Ellipse({10, 10, 51, 31});
    EXPECT_EQ(InkBox(QRect(0, 0, 100, 60), kWhite), QRect(10, 10, 41, 21));
    EXPECT_EQ(At(30, 20), kGreen);
    EXPECT_EQ(At(11, 11), kWhite); // the corner stays outside
}

// A travelling value's dot is 16 pixels wide: its label must stay inside it, and appear only
// where a look smooths text and a readable size fits.
TEST_F(QtDCTest, FittedLabelStaysInsideItsRectangleOnlyInTheNewLooks) {
    const RECT dot{20, 20, 36, 36};
    const QRect around(0, 0, 100, 60);
    {
        // Each context lives in its own block and is gone before the pixels are read. The Classic
        // look draws no label, not even a single digit.
        CQtDC dc(m_image, ELook::Classic);
        dc.FittedLabel(dot, "7");
    }
    EXPECT_TRUE(InkBox(around, kWhite).isEmpty());
    {
        CQtDC dc(m_image, ELook::Modern);
        // Eight digits do not fit 16 pixels at a readable size, so nothing is drawn rather than a
        // clipped label.
        dc.FittedLabel(dot, "12345678");
    }
    EXPECT_TRUE(InkBox(around, kWhite).isEmpty()) << "too long for a readable size";
    {
        CQtDC dc(m_image, ELook::Modern);
        dc.FittedLabel(dot, "42");
    }
    const QRect ink = InkBox(around, kWhite);
    EXPECT_FALSE(ink.isEmpty());
    EXPECT_TRUE(QRect(20, 20, 16, 16).contains(ink))
        << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
}

struct LineCase {
    POINT from;
    POINT to;
    QRect ink; ///< every pixel the line sets
};

class QtDCLineTest : public QtDCTest, public ::testing::WithParamInterface<LineCase> {};

// Each line sets its first pixel and stops one short of its end. From (90,50) to (10,50) the ink
// runs from x 11 to 90; from (10,10) to (50,50) it fills a 40 × 40 box.
TEST_P(QtDCLineTest, LineLeavesItsEndPixelUnset) {
    CQtDC dc(m_image);
    dc.SelectPen(CPen{1, kRed});
    dc.Line(GetParam().from, GetParam().to);
    EXPECT_EQ(InkBox(m_image.rect(), kWhite), GetParam().ink);
    EXPECT_EQ(At(GetParam().to.x, GetParam().to.y), kWhite);
}

INSTANTIATE_TEST_SUITE_P(Directions, QtDCLineTest,
                         ::testing::Values(LineCase{{10, 50}, {90, 50}, QRect(10, 50, 80, 1)},
                                           LineCase{{90, 50}, {10, 50}, QRect(11, 50, 80, 1)},
                                           LineCase{{20, 10}, {20, 70}, QRect(20, 10, 1, 60)},
                                           LineCase{{10, 10}, {50, 50}, QRect(10, 10, 40, 40)}));

// The background fill covers exactly the cell at (20,30) sized by GetTextExtent, as its top-left
// pixel shows. Searching that cell for pixels that are not green then finds the glyphs.
TEST_F(QtDCTest, TextOutIsOpaqueOnTheBackgroundColourAndMeasuredLikeItsExtent) {
    CQtDC dc(m_image);
    dc.SetBkColor(kGreen);
    dc.SetTextColor(kBlue);
    const SIZE extent = dc.GetTextExtent("Hello");
    dc.TextOut(20, 30, "Hello");
    // The whole text cell is green or ink, and nothing outside it was touched.
    EXPECT_EQ(InkBox(m_image.rect(), kWhite), QRect(20, 30, extent.cx, extent.cy));
    EXPECT_EQ(At(20, 30), kGreen);
    const QRect ink = InkBox(QRect(20, 30, extent.cx, extent.cy), kGreen);
    EXPECT_FALSE(ink.isEmpty());
}

TEST_F(QtDCTest, TabsStopEveryEightAverageCharacterWidthsFromTheOrigin) {
    CQtDC dc(m_image);
    dc.SelectFont(CFont{"Courier New", 100, 400});
    // A stop is 8 average character widths of the QFont behind the selected font. With an average
    // width of 8, the first stop is at 64.
    const int stop = 8 * QFontMetrics(ToQFont(dc.GetFont())).averageCharWidth();
    const SIZE letter = dc.GetTextExtent("x");
    // Drawn from x = 5 with the origin at 0, the text after the tab starts at the first stop.
    const SIZE extent = dc.TabbedTextOut(5, 10, "\tx", 0);
    // The extent is measured from x = 5. With a stop at 64 it is 64 plus the width of x, minus 5.
    EXPECT_EQ(extent.cx, stop + letter.cx - 5);
    EXPECT_EQ(extent.cy, letter.cy);
    const QRect ink = InkBox(QRect(0, 10, 200, letter.cy), kWhite);
    EXPECT_GE(ink.left(), stop);
    EXPECT_LE(ink.right(), stop + letter.cx);
    // A chunk that ends exactly on a stop moves on to the next one.
    EXPECT_EQ(dc.TabbedTextOut(stop, 60, "\t", 0).cx, stop);
}

// The box is 80 pixels wide, narrower than the sentence, so the text must wrap. Its ink must stay
// inside the box's 80 × 100 area.
TEST_F(QtDCTest, TextInARectangleWrapsAtItsWidthAndStaysInside) {
    CQtDC dc(m_image);
    dc.SetBkColor(kWhite);
    const RECT box{10, 10, 90, 110};
    dc.DrawTextInRect("one two three four five six seven", box);
    const QRect ink = InkBox(m_image.rect(), kWhite);
    EXPECT_TRUE(QRect(10, 10, 80, 100).contains(ink));
    const int lineHeight = dc.GetTextExtent("one").cy;
    EXPECT_GT(ink.height(), 2 * lineHeight); // at least three lines
    EXPECT_LT(ink.top(), 10 + lineHeight);   // from the top
    EXPECT_LT(ink.left(), 14);               // left-aligned
}

TEST_F(QtDCTest, NewlineInATextBoxStartsANewLine) {
    CQtDC dc(m_image);
    const RECT box{10, 10, 190, 110};
    dc.DrawTextInRect("a\nb", box);
    const int lineHeight = dc.GetTextExtent("a").cy;
    // The box is wide enough for both letters on one line, so ink taller than one line means the
    // newline broke it.
    EXPECT_GT(InkBox(m_image.rect(), kWhite).height(), lineHeight);
}

TEST_F(QtDCTest, BitmapIsCopiedOrAndedOntoTheTarget) {
    // The same resource is drawn twice on a uniform background: copied at (10,20) and ANDed at
    // (10,60). Each call returns the bitmap's size.
    const QImage picture = LoadBitmapResource(130);
    ASSERT_FALSE(picture.isNull());
    CQtDC dc(m_image);
    dc.FillSolidRect({0, 0, 200, 120}, 0x0000C0FF);
    EXPECT_EQ(dc.DrawBitmap({10, 20}, 130, SRCCOPY), (SIZE{picture.width(), picture.height()}));
    EXPECT_EQ(dc.DrawBitmap({10, 60}, 130, SRCAND), (SIZE{picture.width(), picture.height()}));
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const COLORREF source = ToColorRef(picture.pixel(x, y));
            ASSERT_EQ(At(10 + x, 20 + y), source) << x << "," << y;
            // SRCAND keeps a bit only where both the source and the background have it, so each
            // pixel must equal the source ANDed with the background colour.
            ASSERT_EQ(At(10 + x, 60 + y), source & 0x0000C0FF) << x << "," << y;
        }
    }
    // The pixel just right of the copy keeps the background, so nothing is drawn past the bitmap's
    // width.
    EXPECT_EQ(At(10 + picture.width(), 20), 0x0000C0FFu);
}

// On a ratio-2 image, logical (10,20) is device pixel (20,40). The 240 × 236 picture loaded for
// ratio 2 lands one device pixel per pixel, while DrawBitmap reports its logical size, 120 × 118.
TEST(QtDCHighDpi, BitmapOnARatioTwoDeviceIsDrawnWithItsPixelsAndMeasuredLogically) {
    constexpr UINT kMouse = 145;
    const QImage picture = LoadBitmapResource(kMouse, 2.0);
    ASSERT_EQ(picture.size(), QSize(240, 236));
    QImage target(400, 300, QImage::Format_RGB32);
    target.setDevicePixelRatio(2.0);
    target.fill(Qt::white);
    {
        CQtDC dc(target);
        EXPECT_EQ(dc.DrawBitmap({10, 20}, kMouse, SRCCOPY), (SIZE{120, 118}));
    }
    // Device pixel for device pixel: no enlargement of the ratio-1 picture.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ASSERT_EQ(target.pixel(20 + x, 40 + y), picture.pixel(x, y)) << x << "," << y;
}

TEST_F(QtDCTest, MissingBitmapDrawsNothing) {
    CQtDC dc(m_image);
    // An id with no resource returns no size at all, rather than a zero size, and leaves the image
    // untouched.
    EXPECT_EQ(dc.DrawBitmap({0, 0}, 9999, SRCCOPY), std::nullopt);
    EXPECT_TRUE(InkBox(m_image.rect(), kWhite).isEmpty());
}

TEST_F(QtDCTest, ClipBoxIsThePainterClipOrTheWholeDevice) {
    {
        CQtDC dc(m_image);
        // With no clip set, the box is the whole 200 × 120 device.
        EXPECT_EQ(dc.GetClipBox(), (RECT{0, 0, 200, 120}));
    }
    QPainter painter(&m_image);
    painter.setClipRect(QRect(10, 20, 30, 40));
    // Wrapping an existing painter keeps its clip. QRect(10,20,30,40) becomes the RECT
    // {10,20,40,60}, and a fill of the whole image reaches only that area.
    CQtDC dc(painter);
    EXPECT_EQ(dc.GetClipBox(), (RECT{10, 20, 40, 60}));
    dc.FillSolidRect({0, 0, 200, 120}, kRed);
    EXPECT_EQ(At(10, 20), kRed);
    EXPECT_EQ(At(9, 20), kWhite);
}

// pixels is the expected pixel size and is checked only when non-zero. family and bold are what
// QFontInfo reports for the resolved face.
struct FontCase {
    CFont font;
    int pixels;
    const char* family;
    bool bold;
};

class QtFontTest : public ::testing::TestWithParam<FontCase> {};

TEST_P(QtFontTest, FontsMapToInstalledFacesAtNinetySixDpi) {
    // Substitutions are installed first, so the requested families resolve to installed faces.
    InstallFontSubstitutions();
    const QFont font = ToQFont(GetParam().font);
    if (GetParam().pixels) {
        EXPECT_EQ(font.pixelSize(), GetParam().pixels);
    }
    const QFontInfo info(font);
    EXPECT_EQ(info.family().toStdString(), GetParam().family);
    EXPECT_EQ(info.bold(), GetParam().bold);
}

// The pixel sizes fit the size field read as tenths of a point at 96 DPI: 220 is 22 pt, and 22 ×
// 96 / 72 ≈ 29.3 rounds to 29, while 110 gives 14.7 and rounds to 15. Weight 700 is bold; 0, 100
// and 400 are not.
INSTANTIATE_TEST_SUITE_P(
    Faces, QtFontTest,
    ::testing::Values(FontCase{{"Times New Roman", 220, 700}, 29, "Liberation Serif", true},
                      FontCase{{"Times New Roman", 110, 0}, 15, "Liberation Serif", false},
                      FontCase{{"Courier New", 100, 400}, 13, "Liberation Mono", false},
                      FontCase{{"Times New Roman", 120, 100}, 16, "Liberation Serif", false},
                      FontCase{{}, 14, "Liberation Sans", false}));

TEST(QtFontTest, DefaultFontLinesAreSixteenPixelsApart) {
    EXPECT_EQ(QFontMetrics(ToQFont({})).lineSpacing(), 16);
}

TEST(QtFontTest, NoNoticeWhenEveryLiberationFaceIsInstalled) {
    // When every substitute face is installed, the notice is an empty string.
    EXPECT_EQ(FontFallbackNotice(), "");
}

// The font database is read once per process: a machine with Liberation Mono alone is
// simulated in a fresh copy of this program, whose font configuration knows only that file.
TEST(QtFontDeathTest, EachMissingFaceIsNamedOnceWithTheFamilyDrawnInstead) {
    const QString mono = "/usr/share/fonts/truetype/liberation2/LiberationMono-Regular.ttf";
    if (!QFile::exists(mono))
        GTEST_SKIP() << mono.toStdString() << " is not installed";
    // The threadsafe style runs the statement in a freshly started copy of the test program, so
    // that copy reads its fonts anew under the environment set below.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir("fonts"));
    // The private font folder holds a link to the mono face and nothing else.
    ASSERT_TRUE(QFile::link(mono, dir.filePath("fonts/LiberationMono-Regular.ttf")));
    QFile config(dir.filePath("fonts.conf"));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    // A minimal fontconfig file that names only that folder, with its cache also kept inside the
    // temporary folder.
    config.write(QString("<?xml version=\"1.0\"?>\n<fontconfig><dir>%1</dir>"
                         "<cachedir>%2</cachedir></fontconfig>\n")
                     .arg(dir.filePath("fonts"), dir.filePath("cache"))
                     .toUtf8());
    config.close();
    // Set in this process's environment, so the child started for the death test inherits it.
    qputenv("FONTCONFIG_FILE", config.fileName().toUtf8());
    // The exit code counts the lines, so a third line (or a repeated one) fails too.
    EXPECT_EXIT(
        {
            const std::string notice = FontFallbackNotice();
            std::cerr << notice << std::flush;
            std::_Exit(int(std::count(notice.begin(), notice.end(), '\n')));
        },
        testing::ExitedWithCode(2),
        "lumo: the font \"Liberation Sans\" is not installed; using \"Liberation Mono\" "
        "instead.*\nlumo: the font \"Liberation Serif\" is not installed; using \"Liberation "
        "Mono\" instead");
    // Unsetting it restores the environment for the tests that run after this one in the same
    // process.
    qunsetenv("FONTCONFIG_FILE");
}

} // namespace
