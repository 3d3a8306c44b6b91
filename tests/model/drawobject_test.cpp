/*
 * Tests the drawable objects a storyboard frame holds: the base marker or eraser, circle,
 * rectangle, line, text box and bitmap. It covers their geometry, how they paint into a recording
 * device context, and copying with CloneDrawObject and ShareOrClone. It also checks equality and
 * Describe's one-line form. Tests whose results depend on the case being recorded run in
 * DrawObjectOnCase, which keeps a recording of a one-line case alive for the whole test.
 */
#include "model/drawobject.h"

#include "content/recording.h"
#include "model/stepframe.h"
#include "platform/recordingdc.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// In 0x00BBGGRR order this is pure green, the background the fixture's case records on.
constexpr COLORREF kGreen = 0x0000FF00;

// Mode defaults to 0, and every placement built here passes 2 as its last argument.
CPlacement At(int x, int y, int mode = 0) {
    return CPlacement(POINT{x, y}, mode, 2);
}

// The context is taken by value, so a caller's context is not changed and the result is its log
// plus this one draw.
std::string Drawn(const CDrawObject& object, CRecordingDC dc = CRecordingDC()) {
    object.Draw(dc);
    return dc.Text();
}

/// Objects made and changed while a case on a green background, like every built-in case,
/// is recorded.
class DrawObjectOnCase : public testing::Test {
protected:
    // m_case is declared before m_recording, so the case exists when the recording is built from
    // it.
    static constexpr const char* kScript[] = {"BEGIN_CASE", nullptr};
    CUseCase m_case{kScript, 0, 0};
    CRecording m_recording{m_case};
};

TEST(DrawLine, HorizontalRectangleIsWidenedOnlyAtConstruction) {
    // A horizontal line's rectangle gets one pixel above and below at construction (49 to 51),
    // while SetEnds keeps the exact 50 to 50. A vertical line upward is only normalised, to top 10
    // and bottom 90.
    CDrawLine line(At(10, 50), At(90, 50), "", 0);
    EXPECT_EQ(line.m_rect, (RECT{10, 49, 90, 51}));
    line.SetEnds(At(10, 50), At(90, 50));
    EXPECT_EQ(line.m_rect, (RECT{10, 50, 90, 50}));
    EXPECT_EQ(CDrawLine(At(50, 90), At(50, 10), "", 0).m_rect, (RECT{50, 10, 50, 90}));
}

// The rectangle is normalised to (10,10,90,70), but the top-left stays the start point and
// compares equal to At(90, 10) with mode 0. The centre is ((10 + 90) / 2, (10 + 70) / 2) = (50,
// 40).
TEST(DrawLine, TopLeftIsTheStartPointNotTheRectangleCorner) {
    CPlacement start = At(90, 10, 1);
    start.m_text = "not kept";
    const CDrawLine line(start, At(10, 70), "", 0);
    EXPECT_EQ(line.m_rect, (RECT{10, 10, 90, 70}));
    EXPECT_EQ(line.GetTopLeft(), At(90, 10));
    EXPECT_EQ(line.GetCentre().Point(), (POINT{50, 40}));
}

// The box's centre x is (48 + 168) / 2 = 108 and its middle y is (10 + 35) / 2 = 22. A point at x
// = 108 gets the left edge, x = 109 the right.
TEST(DrawObject, SideFacingTakesTheLeftEdgeOnATie) {
    const CDrawRectangle box(RECT{48, 10, 168, 35}, "", 0);
    EXPECT_EQ(box.GetSideFacing(At(400, 0)).Point(), (POINT{168, 22}));
    EXPECT_EQ(box.GetSideFacing(At(108, 0)).Point(), (POINT{48, 22}));
    EXPECT_EQ(box.GetSideFacing(At(109, 0)).Point(), (POINT{168, 22}));
    const CPlacement side = box.GetSideFacing(At(0, 0));
    EXPECT_EQ(side.m_mode, 0);
    EXPECT_EQ(side.m_side, 2);
}

// MoveTo puts the top-left corner on the point and keeps the 48 by 24 size.
TEST(DrawObject, MoveToKeepsTheSize) {
    CDrawCircle circle(RECT{0, 0, 48, 24}, "7", 0);
    circle.MoveTo(At(100, 200));
    EXPECT_EQ(circle.m_rect, (RECT{100, 200, 148, 224}));
}

// Shapes use a black pen and a white brush, and the label is drawn in the object's colour. It is
// centred across the width: (48 - 2 × 8) / 2 = 16.
TEST_F(DrawObjectOnCase, CircleAndRectanglePaintWithTheCanvasPenAndACentredLabel) {
    CDrawCircle circle(RECT{0, 0, 48, 24}, "42", 0x0000FF);
    EXPECT_EQ(Drawn(circle), "Ellipse (0,0,48,24) pen=000000 brush=FFFFFF\n"
                             "TextOut (16,4) \"42\" text=0000FF bk=FFFFFF font=default\n");
    CDrawRectangle box(RECT{0, 0, 48, 24}, "", 0);
    EXPECT_EQ(Drawn(box), "Rectangle (0,0,48,24) pen=000000 brush=FFFFFF\n");
}

// Hidden circles, boxes and text paint nothing. A hidden line is still drawn, in the case's green
// background, so it paints over where it stood.
TEST_F(DrawObjectOnCase, HiddenObjectsPaintNothingButAHiddenLinePaintsInTheBackground) {
    CDrawCircle circle(RECT{0, 0, 48, 24}, "42", 0);
    CDrawRectangle box(RECT{0, 0, 48, 24}, "42", 0);
    CDrawText text(RECT{0, 0, 48, 120}, "hi", 0, 0xFFFFFF, 1, 0, 4);
    CDrawLine line(At(0, 0), At(30, 40), "label", 0);
    for (CDrawObject* object : std::initializer_list<CDrawObject*>{&circle, &box, &text, &line})
        object->SetState(CDrawObject::Hidden);
    EXPECT_EQ(Drawn(circle) + Drawn(box) + Drawn(text), "");
    // Hiding the line rewrites its own colour to the case's background, which is why this test
    // runs inside a recording.
    EXPECT_EQ(line.m_colour, kGreen);
    EXPECT_EQ(Drawn(line), "Line (0,0)-(30,40) pen=00FF00\n");
    line.SetState(CDrawObject::Visible);
    // Shown again, the line paints with a black pen.
    EXPECT_EQ(Drawn(line), "Line (0,0)-(30,40) pen=000000\n");
}

TEST_F(DrawObjectOnCase, BaseObjectErasesOnlyAsAVisibleEraser) {
    // A base object paints nothing unless it is set to erase its background.
    CDrawObject marker(RECT{1, 2, 3, 4}, "", 0);
    EXPECT_EQ(Drawn(marker), "");
    CDrawObject eraser(marker);
    eraser.m_eraseBackground = CDrawObject::EraseBackground;
    // The fill takes the canvas colour of the context, not a colour stored on the object.
    EXPECT_EQ(Drawn(eraser), "FillSolidRect (1,2,3,4) FFFFFF\n") << "a DC starts on white";
    CRecordingDC canvas;
    canvas.SetCanvasColour(0x123456);
    EXPECT_EQ(Drawn(eraser, canvas), "FillSolidRect (1,2,3,4) 123456\n")
        << "the painted canvas decides, not the case being recorded";
    eraser.SetState(CDrawObject::Hidden);
    EXPECT_EQ(Drawn(eraser, canvas), "");
}

TEST_F(DrawObjectOnCase, TextBoxFramedWithItsOwnPenAndFontAndRestoresThem) {
    // The arguments are the rectangle, text, colour, fill, framed, canvas font and margin, in the
    // order Describe prints them later. A margin of 4 shrinks the text rectangle to (4,4,92,44).
    CDrawText text(RECT{0, 0, 96, 48}, "a\nb", 0x0000FF, 0xFFFF00, 1, 0, 4);
    CRecordingDC dc;
    text.Draw(dc);
    // This extra Rectangle shows the default black pen and white brush are back in place after
    // Draw.
    dc.Rectangle(RECT{});
    EXPECT_EQ(dc.Text(), "Rectangle (0,0,96,48) pen=0000FF brush=FFFF00\n"
                         "DrawText (4,4,92,44) \"a\\nb\" text=0000FF bk=FFFF00 "
                         "font=Times New Roman/120/100\n"
                         "Rectangle (0,0,0,0) pen=000000 brush=FFFFFF\n");
    EXPECT_EQ(dc.GetFont(), CFont());
}

TEST_F(DrawObjectOnCase, UnframedTextBoxFillsAndMayUseTheCanvasFont) {
    // Unframed, the box is filled instead of outlined. With margin 0 the text covers the whole
    // rectangle, and the canvas-font flag draws it in the default font.
    CDrawText text(RECT{0, 0, 96, 48}, "x", 0, 0xFFFF00, 0, 1, 0);
    EXPECT_EQ(Drawn(text), "FillSolidRect (0,0,96,48) FFFF00\n"
                           "DrawText (0,0,96,48) \"x\" text=000000 bk=FFFF00 font=default\n");
}

TEST(DrawBitmap, PaintingReportsThePictureRectAndLeavesTheObjectAlone) {
    // SRCAND is the raster operation 8800C6. The empty rectangle only gives the corner where the
    // bitmap is drawn.
    const CDrawBitmap bitmap(RECT{10, 20, 10, 20}, 144, SRCAND, kGreen);
    CRecordingDC dc;
    dc.AddBitmap(144, {300, 200});
    // DrawAt returns the picture's size, 300 by 200, laid at the given point.
    EXPECT_EQ(bitmap.DrawAt(dc, {10, 20}), (RECT{10, 20, 310, 220}));
    bitmap.Draw(dc);
    EXPECT_EQ(dc.Text(), "Bitmap 144 at (10,20) rop=8800C6\n"
                         "Bitmap 144 at (10,20) rop=8800C6\n");
    EXPECT_EQ(bitmap.m_rect, (RECT{10, 20, 10, 20})) << "a paint changes nothing";

    // Id 999 was never added to the context, so nothing paints and DrawAt returns an empty
    // rectangle at the point.
    const CDrawBitmap missing(RECT{10, 20, 10, 20}, 999, SRCCOPY, kGreen);
    EXPECT_EQ(Drawn(missing), "");
    EXPECT_EQ(missing.DrawAt(dc, {30, 40}), (RECT{30, 40, 30, 40}));
}

TEST(DrawBitmap, MoveRecordsAPathThatDrawingFollows) {
    // On a bitmap, MoveTo only appends the point to m_path; the rectangle stays where it is.
    CDrawBitmap bitmap(RECT{0, 0, 10, 10}, 5, SRCCOPY, 0);
    bitmap.MoveTo(At(100, 0));
    bitmap.MoveTo(At(200, 0));
    EXPECT_EQ(bitmap.m_rect, (RECT{0, 0, 10, 10})) << "moving only records the point";
    ASSERT_EQ(bitmap.m_path.size(), 2u);

    CRecordingDC dc;
    dc.AddBitmap(5, {10, 10});
    // Index 1 picks the second path point, (200,0). Index 7 is past the two-point path, so drawing
    // falls back to the rectangle's corner, (0,0). SRCCOPY prints as CC0020.
    bitmap.m_pathIndex = 1;
    bitmap.Draw(dc);
    bitmap.m_pathIndex = 7;
    bitmap.Draw(dc);
    EXPECT_EQ(dc.Text(), "Bitmap 5 at (200,0) rop=CC0020\n"
                         "Bitmap 5 at (0,0) rop=CC0020\n")
        << "the current point of the path, or the rectangle's corner past its end";
}

TEST(DrawBitmap, CopiesStartWithoutAPath) {
    CDrawBitmap bitmap(RECT{0, 0, 10, 10}, 150, SRCAND, kGreen);
    bitmap.MoveTo(At(100, 0));
    bitmap.m_pathIndex = 1;
    // A clone drops the path and resets the index to 0, even though the source had one point and
    // index 1.
    const auto clone = CloneDrawObject(bitmap);
    ASSERT_EQ(clone->GetKind(), CDrawObject::Bitmap);
    const auto& copy = static_cast<const CDrawBitmap&>(*clone);
    EXPECT_TRUE(copy.m_path.empty());
    EXPECT_EQ(copy.m_pathIndex, 0);
    EXPECT_EQ(Describe(copy), "bitmap visible (0,0,10,10) \"\" colour=00FF00 id=150 "
                              "rop=8800C6 path=[] index=0");

    CDrawBitmap assigned(RECT{}, 0, SRCCOPY, 0);
    assigned.MoveTo(At(5, 5));
    // Assignment also drops the path, but unlike cloning it copies the index.
    assigned = bitmap;
    EXPECT_TRUE(assigned.m_path.empty());
    EXPECT_EQ(assigned.m_pathIndex, 1) << "assignment keeps the index";
    EXPECT_EQ(assigned.m_bitmapId, 150u);
}

TEST(CloneDrawObject, CopiesEveryKindExactly) {
    CDrawObject eraser(RECT{1, 2, 3, 4}, "", 0);
    eraser.m_eraseBackground = CDrawObject::EraseBackground;
    CDrawCircle circle(RECT{0, 0, 48, 24}, "7", 0xFF);
    circle.SetState(CDrawObject::Hidden);
    CDrawLine line(At(0, 5), At(40, 5, 1), "", 0x123456);
    CDrawText text(RECT{0, 0, 96, 48}, "t", 0xFF, 0xFF00, 1, 0, 3);
    for (const CDrawObject* object :
         std::initializer_list<const CDrawObject*>{&eraser, &circle, &line, &text}) {
        // Every kind here clones to an equal object with the same Describe line, including the
        // hidden state and the eraser flag.
        const auto clone = CloneDrawObject(*object);
        ASSERT_NE(clone, nullptr);
        EXPECT_EQ(*clone, *object) << Describe(*object);
        EXPECT_EQ(Describe(*clone), Describe(*object));
    }
}

// ShareOrClone hands back the same pointer for the kinds whose clone is equal to them. The text
// box remakes its pen and brush, and the bitmap loses its path, so those two come back as new
// clones.
TEST(ShareOrClone, SharesOnlyTheKindsWhoseCopyIsExact) {
    struct Case {
        std::shared_ptr<CDrawObject> object;
        bool shared;
    };
    auto bitmap = std::make_shared<CDrawBitmap>(RECT{0, 0, 10, 10}, 150, SRCAND, kGreen);
    bitmap->MoveTo(At(100, 0));
    const Case cases[] = {
        {std::make_shared<CDrawObject>(RECT{1, 2, 3, 4}, "", 0), true},
        {std::make_shared<CDrawCircle>(RECT{0, 0, 48, 24}, "7", 0xFF), true},
        {std::make_shared<CDrawRectangle>(RECT{0, 0, 48, 24}, "7", 0xFF), true},
        {std::make_shared<CDrawLine>(At(0, 5), At(40, 5, 1), "", 0x123456), true},
        {std::make_shared<CDrawText>(RECT{0, 0, 96, 48}, "t", 0xFF, 0xFF00, 1, 0, 3), false},
        {bitmap, false},
    };
    for (const Case& c : cases) {
        const std::shared_ptr<CDrawObject> copy = ShareOrClone(c.object);
        EXPECT_EQ(copy == c.object, c.shared) << Describe(*c.object);
        EXPECT_EQ(Describe(*copy), Describe(*CloneDrawObject(*c.object)))
            << "a share stands for exactly what a clone would be";
    }
}

// The clone builds its pen from the current m_colour and its brush from the fill, so a colour
// changed after construction shows up in the copy's pen. The font is always Times New Roman at 120
// and 100.
TEST(CloneDrawObject, TextBoxCopyMakesItsPenAndBrushFromTheCurrentColours) {
    CDrawText text(RECT{0, 0, 96, 48}, "t", 0xFF, 0xFF00, 1, 0, 3);
    text.m_colour = 0xC8C8C8;
    const auto clone = CloneDrawObject(text);
    const auto& copy = static_cast<const CDrawText&>(*clone);
    EXPECT_EQ(copy.m_pen, (CPen{1, 0xC8C8C8}));
    EXPECT_EQ(copy.m_brush, (CBrush{0xFF00}));
    EXPECT_EQ(copy.m_font, (CFont{"Times New Roman", 120, 100}));
}

// Kind 6 matches none of the kinds CloneDrawObject handles, so it returns null.
TEST(CloneDrawObject, UnknownKindGivesNull) {
    struct Foreign : CDrawCircle {
        using CDrawCircle::CDrawCircle;
        Kind GetKind() const override { return Kind(6); }
    };
    EXPECT_EQ(CloneDrawObject(Foreign(RECT{}, "", 0)), nullptr);
}

/// `object` and a copy of it that `change` altered, as two owned objects.
template <class T, class Change>
std::pair<std::unique_ptr<CDrawObject>, std::unique_ptr<CDrawObject>> WithChange(const T& object,
                                                                                 Change change) {
    // Both results are owned as CDrawObject pointers, so the comparisons below go through the base
    // class's equality.
    auto changed = std::make_unique<T>(object);
    change(*changed);
    return {std::make_unique<T>(object), std::move(changed)};
}

// A circle and a rectangle with equal fields must still differ by kind. Each changed copy must
// differ from its original by the one field its lambda alters.
TEST(DrawObjectEquality, SeesTheKindAndEachKindsOwnFields) {
    const CDrawLine line(At(0, 0), At(40, 40), "", 0);
    const CDrawText text(RECT{0, 0, 96, 48}, "t", 0xFF, 0xFF00, 1, 0, 3);
    const CDrawBitmap bitmap(RECT{0, 0, 10, 10}, 150, SRCAND, 0);
    std::pair<std::unique_ptr<CDrawObject>, std::unique_ptr<CDrawObject>> pairs[] = {
        {std::make_unique<CDrawCircle>(RECT{0, 0, 48, 24}, "7", 0),
         std::make_unique<CDrawRectangle>(RECT{0, 0, 48, 24}, "7", 0)},
        WithChange(CDrawObject(RECT{1, 2, 3, 4}, "", 0),
                   [](CDrawObject& o) { o.m_eraseBackground = CDrawObject::EraseBackground; }),
        WithChange(CDrawCircle(RECT{0, 0, 48, 24}, "7", 0),
                   [](CDrawObject& o) { o.m_state = CDrawObject::Hidden; }),
        // The rectangle stays: only the ends tell the lines apart.
        WithChange(line, [](CDrawLine& l) { std::swap(l.m_start.y, l.m_end.y); }),
        WithChange(text, [](CDrawText& t) { t.m_margin = 4; }),
        WithChange(text,
                   [](CDrawText& t) {
                       // Only the pen changes, not m_colour, so this pair shows the pen itself is
                       // compared.
                       t.m_pen = CPen{1, 0xFFFFFF};
                   }),
        WithChange(bitmap,
                   [](CDrawBitmap& b) {
                       // One extra path point, with the rectangle and index unchanged, must be
                       // enough to make the bitmaps unequal.
                       b.m_path.push_back(POINT{5, 5});
                   }),
        WithChange(bitmap, [](CDrawBitmap& b) { b.m_rasterOp = SRCCOPY; }),
    };
    for (const auto& [a, b] : pairs) {
        // Each object must also equal itself, so an inequality above comes from the change and not
        // from a comparison that always fails.
        EXPECT_EQ(*a, *a);
        EXPECT_FALSE(*a == *b) << Describe(*a) << "\n" << Describe(*b);
    }
}

TEST(Describe, PrintsOneLinePerKind) {
    CDrawObject marker(RECT{1, 2, 3, 4}, "", 0);
    CDrawLine line(At(10, 50), At(90, 50), "", 0);
    // Outside a recording, hiding sets the line's colour to FFFFFF, as the Describe line shows.
    line.SetState(CDrawObject::Hidden);
    CDrawText text(RECT{0, 0, 96, 48}, "say \"hi\"\n", 0xFF, 0xFFFFFF, 1, 0, 4);
    CStepFrame frame;
    frame.Add(std::make_unique<CDrawObject>(marker));
    frame.Add(std::make_unique<CDrawLine>(line));
    frame.Add(std::make_unique<CDrawText>(text));
    std::ostringstream os;
    // Each object is printed as its index, a colon and its Describe line. Quotes and the newline
    // in the text come out escaped.
    PrintTo(frame, &os);
    EXPECT_EQ(os.str(), "0: marker visible (1,2,3,4) \"\" colour=000000\n"
                        "1: line hidden (10,49,90,51) \"\" colour=FFFFFF from=(10,50) to=(90,50)\n"
                        "2: text visible (0,0,96,48) \"say \\\"hi\\\"\\n\" colour=0000FF "
                        "fill=FFFFFF framed=1 canvasFont=0 margin=4\n");
    // A frame cloned from this one compares equal to it, object by object.
    EXPECT_EQ(CStepFrame::ClonedFrom(frame), frame);
}

TEST(Describe, TestMessagesShowEveryKindAsItsLine) {
    // Checks that googletest's printer uses the same text as Describe for every kind, so failure
    // messages show the object's one-line form.
    const auto shown = [](const auto& object) {
        EXPECT_EQ(testing::PrintToString(object), Describe(object));
    };
    shown(CDrawObject(RECT{1, 2, 3, 4}, "", 0));
    shown(CDrawCircle(RECT{0, 0, 48, 24}, "7", 0));
    shown(CDrawLine(At(10, 50), At(90, 50), "", 0));
    shown(CDrawText(RECT{0, 0, 96, 48}, "t", 0xFF, 0xFF00, 1, 0, 3));
    shown(CDrawBitmap(RECT{0, 0, 10, 10}, 150, SRCAND, 0));
}

} // namespace
