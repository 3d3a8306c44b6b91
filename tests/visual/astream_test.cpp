/*
 * Tests the output box that astream draws: constructing one from a placement puts up a framed text
 * box holding a heading and a cursor, streamed values and text are appended before the cursor,
 * g_endl starts a new line, and leaving scope hides the box again. Each test works against the
 * scene that SceneCase records, reading frames, base objects and the travels drawn between them.
 */
#include "visual/astream.h"

#include "visual/scenecase.h"

#include <gtest/gtest.h>

namespace {

using lumo_test::Joined;
using lumo_test::Travels;

using OutputBox = lumo_test::SceneCase;

TEST_F(OutputBox, DefaultPlacementBecomesASevenCellBlueBoxWithHeadingAndCursor) {
    CPlacement at("s3", 0, 2);
    astream out(at);
    // The width is read back from the caller's own placement object after the stream has been
    // constructed.
    EXPECT_EQ(at.m_widthCells, 7);
    // The rectangle is 168 by 120 pixels, which is seven cells of 24 by five rows of 24.
    EXPECT_EQ(Frames(), "frame 0\n"
                        "  text visible (432,72,600,192) \"> Program Output:\\n_\" colour=FFFFFF "
                        "fill=FF0000 framed=1 canvasFont=1 margin=3\n"
                        "frame 1\n"
                        "  text visible (432,72,600,192) \"> Program Output:\\n_\" colour=FFFFFF "
                        "fill=FF0000 framed=1 canvasFont=1 margin=3\n");
}

TEST_F(OutputBox, OnlyInstrumentedValuesTravelAndEndOfLineBreaksTheLine) {
    CDataValue<int> s(1);
    s.Draw(CPlacement(POINT{48, 48}, 0, 2));
    s.Mark(AddLine(CPlacement(POINT{96, 60}, 0, 2), CPlacement(POINT{192, 60}, 0, 2), "", 0),
           kMarkRead);
    CPlacement at("s3", 0, 2);
    // The box is given the source value's circle as its origin.
    at.m_origin = s.m_circle;
    astream out(at);
    const int frames = FrameCount();
    out << "s == " << s << g_endl;
    EXPECT_EQ(out.BoxText(), "> Program Output:\ns == 1\n_");
    EXPECT_EQ(Base(out.m_box).m_label, out.BoxText());
    // Along the read arrow, then from the source into the box's corner.
    EXPECT_EQ(Joined(Travels(Step(), frames)), "(96,60)->(192,60) (96,60)->(420,84)");

    // The second line streams an unmarked temporary and a plain int. Only one flight into the
    // box's corner is expected, and nothing travels along the read arrow.
    const int later = FrameCount();
    out << CDataValue<int>(2) << 3 << g_endl;
    EXPECT_EQ(Joined(Travels(Step(), later)), "(96,60)->(420,84)");
}

TEST_F(OutputBox, KeepsFiveCompletedLines) {
    astream out(CPlacement("s3", 0, 2));
    // Seven completed lines are written but only the last five are kept, so 1 and 2 scroll out.
    for (int i = 1; i <= 7; ++i)
        out << i << g_endl;
    EXPECT_EQ(out.BoxText(), "> Program Output:\n3\n4\n5\n6\n7\n_");
    // Text with no g_endl stays on the open line before the cursor and does not push out a
    // completed line.
    out << "8";
    EXPECT_EQ(out.BoxText(), "> Program Output:\n3\n4\n5\n6\n7\n8_");
}

TEST_F(OutputBox, DestructionErasesTheBoxInANewFrame) {
    int box = -1;
    int frames = 0;
    {
        astream out(CPlacement("s3", 0, 2));
        box = out.m_box;
        frames = FrameCount();
    }
    // Destruction adds exactly one frame, and the box's base object ends up hidden.
    EXPECT_EQ(FrameCount(), frames + 1);
    EXPECT_EQ(Base(box).GetState(), CDrawObject::Hidden);
}

} // namespace
