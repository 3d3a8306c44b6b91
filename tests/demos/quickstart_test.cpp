/*
 * Builds the tutorial's "Quick Start" case through the CaseBuild fixture and reads its storyboard
 * back. Summary turns the first frame of a step into one text line per object, with Hex spelling
 * colours and raster ops, so a whole step compares as one string. The tests check the stacked
 * pages of each step, the backdrop, the line layout of the last page's text, and that a case built
 * afterwards is laid on the default grid.
 */
#include "demos/casebuild.h"
#include "model/drawobject.h"
#include "model/placement.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

// "Quick Start" built from the tutorial script as the application builds it, read back from
// its storyboard.

namespace {

using namespace demotest;

// gtest makes a new fixture object for each test, so every test builds its cases from scratch.
class QuickStart : public ::testing::Test, protected CaseBuild {};

// Uppercase hex with no zero padding: 0xE6E6E6 prints as "E6E6E6", and 0xFF would print as just
// "FF".
std::string Hex(COLORREF c) {
    std::ostringstream out;
    out << std::hex << std::uppercase << c;
    return out.str();
}

/// One line per object of a page step: position and size in units, colours, and for a
/// page the length of its text.
std::string Summary(const CStepFrame& frame) {
    std::ostringstream out;
    for (const auto& object : frame.m_objects) {
        const RECT& r = object->m_rect;
        // A text object with an empty label is summarised as a card and one with a label as a
        // page; only a page adds its character count.
        if (const auto* text = dynamic_cast<const CDrawText*>(object.get())) {
            out << (text->m_label.IsEmpty() ? "card" : "page") << " (" << r.left << "," << r.top
                << " " << r.Width() << "x" << r.Height() << ") " << Hex(text->m_colour) << "/"
                << Hex(text->m_fillColour) << " framed=" << int(text->m_framed)
                << " canvasFont=" << int(text->m_canvasFont) << " margin=" << text->m_margin;
            if (!text->m_label.IsEmpty())
                out << " chars=" << text->m_label.GetLength();
        } else if (const auto* bitmap = dynamic_cast<const CDrawBitmap*>(object.get())) {
            out << "bitmap " << bitmap->m_bitmapId << " (" << r.left << "," << r.top
                << ") rop=" << Hex(bitmap->m_rasterOp);
        } else {
            // Any other kind of object still gets its own line, so it makes the comparison fail
            // instead of dropping out of the summary.
            out << "unexpected " << Describe(*object);
        }
        out << "\n";
    }
    return out.str();
}

// Each card sits 8 units right of and below the one before it (208,48, then 216,56, 224,64,
// 232,72), and the live page of one step stands where the next step's card lies.
TEST_F(QuickStart, EachStepLaysTheReadPagesAsGreyCardsUnderTheLivePageOnTheFineGrid) {
    const CUseCase& qs = Built("Quick Start");
    ASSERT_EQ(qs.m_steps.size(), 5u);

    const std::string card1 =
        "card (208,48 264x288) 646464/E6E6E6 framed=1 canvasFont=1 margin=10\n";
    const std::string card2 =
        "card (216,56 264x288) 646464/E6E6E6 framed=1 canvasFont=1 margin=10\n";
    const std::string card3 =
        "card (224,64 312x288) 646464/E6E6E6 framed=1 canvasFont=1 margin=10\n";
    const std::string card4 =
        "card (232,72 336x288) 646464/E6E6E6 framed=1 canvasFont=1 margin=10\n";
    const std::vector<std::string> expected = {
        "page (208,48 264x288) FF0000/FFFFFF framed=1 canvasFont=1 margin=10 chars=241\n"
        "bitmap 145 (232,200) rop=8800C6\n",
        card1 + "page (216,56 264x288) FF0000/FFFFFF framed=1 canvasFont=1 margin=10 chars=134\n"
                "bitmap 148 (240,208) rop=8800C6\n",
        card1 + card2 +
            "page (224,64 312x288) FF0000/FFFFFF framed=1 canvasFont=1 margin=10 chars=245\n"
            "bitmap 149 (248,176) rop=8800C6\n",
        card1 + card2 + card3 +
            "page (232,72 336x288) FF0000/FFFFFF framed=1 canvasFont=1 margin=10 chars=236\n"
            "bitmap 150 (256,192) rop=8800C6\n",
    };
    // Only the first frame of each of the first four steps is compared here; the fifth step is
    // checked on its own below.
    for (std::size_t step = 0; step < expected.size(); ++step) {
        ASSERT_FALSE(qs.m_steps[step].m_frames.empty()) << "step " << step;
        EXPECT_EQ(Summary(qs.m_steps[step].m_frames[0]), expected[step]) << "step " << step;
    }

    const CStepFrame& last = qs.m_steps[4].m_frames.at(0);
    ASSERT_EQ(last.Count(), 6);
    // All four card lines have the same length, because their coordinates and sizes all have three
    // digits, so four times the length of card1 cuts exactly after the cards.
    const std::string farewellBox = Summary(last).substr(card1.size() * 4);
    EXPECT_EQ(Summary(last).substr(0, card1.size() * 4), card1 + card2 + card3 + card4);
    // The farewell page is compared only up to its character count, and its bitmap may stand
    // anywhere after it.
    EXPECT_EQ(farewellBox.substr(0, farewellBox.find(" chars=")),
              "page (240,80 336x288) FF0000/FFFFFF framed=1 canvasFont=1 margin=10");
    EXPECT_NE(farewellBox.find("bitmap 176 (264,200) rop=8800C6"), std::string::npos);
}

TEST_F(QuickStart, TheGreenBackdropIsPlacedOnTheCaseGrid) {
    const CUseCase& qs = Built("Quick Start");
    // SRCCOPY is the Windows raster operation that copies the source bitmap unchanged.
    EXPECT_EQ(qs.m_background.m_bitmapId, 144u);
    EXPECT_EQ(qs.m_background.m_rasterOp, SRCCOPY);
    EXPECT_EQ(qs.m_background.m_colour, 0x0000FF00u);
    EXPECT_EQ(qs.m_background.m_rect.left, 24);
    EXPECT_EQ(qs.m_background.m_rect.top, 48);
}

TEST_F(QuickStart, FarewellKeepsItsLayoutOfLines) {
    const CUseCase& qs = Built("Quick Start");
    // Object 4 of the last frame is the page that follows the four cards.
    const CString text = qs.m_steps.at(4).m_frames.at(0)[4].m_label;
    std::vector<std::string> lines;
    std::istringstream in(text.str() + "|"); // the bar keeps the final empty line
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    // The 18 lines include the trailing bar.
    ASSERT_EQ(lines.size(), 18u) << text;
    EXPECT_EQ(lines[0].rfind("Thank you", 0), 0u);
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[5], "Our mailing address:");
    for (int i = 6; i < 13; ++i)
        EXPECT_EQ(lines[std::size_t(i)], "") << i;
    for (int i = 13; i < 16; ++i) {
        EXPECT_EQ(lines[std::size_t(i)].substr(0, 5), "     ") << i;
        EXPECT_NE(lines[std::size_t(i)][5], ' ') << i;
    }
    EXPECT_EQ(lines[16], "");
    // The bar on a line of its own shows that the text ends with a newline.
    EXPECT_EQ(lines[17], "|");
}

TEST_F(QuickStart, TheNextCaseBuiltIsPlacedOnTheGridOf24) {
    Built("Quick Start");
    // Checked after Quick Start is built, so building it leaves the cell size at the default.
    EXPECT_EQ(CellSize(), kDefaultCellSize);
    const CUseCase& next = Built("Container types");
    // The container's header stands on cell "B2", three cells wide.
    bool found = false;
    for (const auto& object : next.m_steps.at(0).m_frames.at(0).m_objects)
        if (object->GetKind() == CDrawObject::Rectangle && object->m_label == "c") {
            found = true;
            // From 24 to 96 across is 72 units, three cells of 24; the top-left corner is (24,48).
            EXPECT_EQ(object->m_rect, (RECT{24, 48, 96, 72}));
        }
    // Without the flag, a frame holding no such rectangle would pass.
    EXPECT_TRUE(found);
}

} // namespace
