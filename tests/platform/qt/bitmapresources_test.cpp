/*
 * Checks LoadBitmapResource for each listed id: its size, the RGB32 format, and that the picture
 * is not mostly white. It also checks scaling at device pixel ratios 2 and 1.5, the null image for
 * an unknown id or a zero ratio, and colours at fixed pixels of several pictures.
 * RenderApplicationIcon is checked for its size, its transparent corners and a yellow pixel at
 * each size tested.
 */
#include "platform/qt/bitmapresources.h"

#include <QColor>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// An id with the width and height of its image at ratio 1; the ratio test scales these.
struct CBitmapCase {
    UINT id;
    int width;
    int height;
};

// Shows the parameter as its id in gtest's output.
void PrintTo(const CBitmapCase& c, std::ostream* os) {
    *os << "bitmap " << c.id;
}

class BitmapResourceTest : public testing::TestWithParam<CBitmapCase> {};

TEST_P(BitmapResourceTest, LoadsAtItsPixelSizeAndIsNotBlank) {
    const QImage image = LoadBitmapResource(GetParam().id);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), GetParam().width);
    EXPECT_EQ(image.height(), GetParam().height);
    EXPECT_EQ(image.format(), QImage::Format_RGB32);

    int coloured = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            coloured += image.pixel(x, y) != qRgb(255, 255, 255);
    }
    // More than a tenth of the pixels must differ from pure white: for 48 by 16, which is 768
    // pixels, that means more than 76.
    EXPECT_GT(coloured, image.width() * image.height() / 10) << "the picture is mostly white";
}

TEST_P(BitmapResourceTest, HighDensityRenderingHasTheRatiosPixelsAndTheSameLogicalSize) {
    for (const qreal ratio : {2.0, 1.5}) {
        const QImage image = LoadBitmapResource(GetParam().id, ratio);
        ASSERT_FALSE(image.isNull()) << ratio;
        EXPECT_EQ(image.devicePixelRatio(), ratio);
        // Rounded up, so that no device pixel of the picture's area is left out.
        EXPECT_EQ(image.width(), int(std::ceil(GetParam().width * ratio))) << ratio;
        EXPECT_EQ(image.height(), int(std::ceil(GetParam().height * ratio))) << ratio;
        // Device pixels divided by the ratio and rounded give back the size at ratio 1: 557 / 1.5
        // is about 371.3, which rounds to 371.
        EXPECT_EQ(image.deviceIndependentSize().toSize(),
                  QSize(GetParam().width, GetParam().height))
            << ratio;
    }
    EXPECT_EQ(LoadBitmapResource(GetParam().id).devicePixelRatio(), 1.0);
}

INSTANTIATE_TEST_SUITE_P(Resources, BitmapResourceTest,
                         testing::Values(CBitmapCase{130, 48, 16}, CBitmapCase{144, 371, 187},
                                         CBitmapCase{145, 120, 118}, CBitmapCase{148, 120, 118},
                                         CBitmapCase{149, 205, 157}, CBitmapCase{150, 220, 141},
                                         CBitmapCase{176, 150, 100}));

TEST(BitmapResource, UnknownIdOrRatioGivesANullImage) {
    EXPECT_TRUE(LoadBitmapResource(0).isNull());
    EXPECT_TRUE(LoadBitmapResource(131).isNull());
    EXPECT_TRUE(LoadBitmapResource(130, 0.0).isNull());
}

bool IsGreenish(QRgb pixel) {
    // Uses thresholds on each channel rather than one exact colour, so any shade within them
    // passes.
    return qGreen(pixel) > 150 && qRed(pixel) < 120 && qBlue(pixel) < 120;
}

bool IsYellowish(QRgb pixel) {
    return qRed(pixel) > 200 && qGreen(pixel) > 180 && qBlue(pixel) < 140;
}

TEST(BitmapResource, TreePicturesShowTheirColoursInTheirCells) {
    const QImage strip = LoadBitmapResource(130);
    ASSERT_FALSE(strip.isNull());
    EXPECT_TRUE(IsYellowish(strip.pixel(5, 10))) << "chapter: a stack of yellow pages";
    // The strip's cells are 16 pixels wide, so 16 + 7 and 32 + 7 point inside the second and third
    // cells.
    EXPECT_TRUE(IsGreenish(strip.pixel(16 + 7, 10))) << "case: a green page";
    EXPECT_TRUE(IsYellowish(strip.pixel(32 + 7, 13))) << "selected case: a yellow page";
    EXPECT_EQ(QColor(strip.pixel(32 + 2, 8)), QColor(0, 0, 200)) << "its blue frame";
    // The tree draws the strip without a mask: the white around the pictures is kept.
    EXPECT_EQ(strip.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(strip.pixel(16, 0), qRgb(255, 255, 255));
    EXPECT_EQ(strip.pixel(47, 15), qRgb(255, 255, 255));
}

TEST(BitmapResource, QuickStartBackdropIsCanvasGreenAndPagePicturesAreWhiteAround) {
    const QImage backdrop = LoadBitmapResource(144);
    EXPECT_EQ(backdrop.pixel(0, 0), qRgb(0, 255, 0));
    EXPECT_EQ(backdrop.pixel(370, 186), qRgb(0, 255, 0));
    // The page pictures are ANDed onto white pages: their corners must stay white.
    for (UINT id : {145u, 148u, 149u, 150u, 176u}) {
        const QImage picture = LoadBitmapResource(id);
        EXPECT_EQ(picture.pixel(0, picture.height() - 1), qRgb(255, 255, 255)) << id;
    }
}

TEST(BitmapResource, MousePicturesLightOppositeButtons) {
    const QImage left = LoadBitmapResource(145);
    const QImage right = LoadBitmapResource(148);
    const QPoint leftButton(48, 45);
    const QPoint rightButton(72, 45);
    EXPECT_TRUE(IsYellowish(left.pixel(leftButton)));
    EXPECT_FALSE(IsYellowish(left.pixel(rightButton)));
    EXPECT_TRUE(IsYellowish(right.pixel(rightButton)));
    EXPECT_FALSE(IsYellowish(right.pixel(leftButton)));
}

TEST(ApplicationIcon, RendersAtEverySizeAsARoundedTileWithTransparentCorners) {
    for (const int pixels : {16, 32, 48, 256}) {
        const QImage icon = RenderApplicationIcon(pixels);
        ASSERT_EQ(icon.size(), QSize(pixels, pixels));
        EXPECT_TRUE(icon.hasAlphaChannel());
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << pixels;
        EXPECT_EQ(qAlpha(icon.pixel(pixels - 1, pixels - 1)), 0) << pixels;
        // The current value, yellow, sits in the middle of the column left of the centre.
        EXPECT_TRUE(IsYellowish(icon.pixel(pixels * 50 / 128, pixels / 2))) << pixels;
    }
    // A size of zero gives a null image.
    EXPECT_TRUE(RenderApplicationIcon(0).isNull());
}

} // namespace
