/*
 * Tests for the scene builder, which records a use case as steps, each made of a base frame 0
 * followed by overlay frames. Adds, changes, hides, moves and animated travels fill those
 * overlays. The free builder functions take no recording argument; they act on the recording the
 * fixture holds. The fixture reads the current step back and prints its frames one object a line,
 * so expectations compare whole frames as text. The tests check which frame each change lands in,
 * when a step with only its base gets an overlay, and how rects follow from 24-unit cells.
 */
#include "scene/scenebuilder.h"

#include "content/recording.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Initial canvas background colour, as the background test shows; hidden lines and travel cleanup
// paint in it.
constexpr COLORREF kGreen = 0x0000FF00;

// The builder fills a placement with the current background colour, so each call picks up any
// SetBackground made before it.
CPlacement At(int x, int y, int mode = 0) {
    return CPlacement(POINT{x, y}, mode, 2);
}

/// A three-step case made from a tiny script, recorded from step 0 like a builder finds it.
class SceneBuilder : public testing::Test {
protected:
    CCaseStep& Step() { return m_recording.Step(); }
    int FrameCount() { return Step().FrameCount(); }
    // Add* calls return these frame-0 indices as handles, so this reads the object a handle names.
    CDrawObject& Base(int index) { return Step().m_frames[0][index]; }
    // Hide and move append the copy that paints an object's old place here.
    const CDrawObject& LastObject() { return *Step().m_frames.back().m_objects.back(); }

    /// Frame k of the current step, one object a line.
    std::string Frame(int k) {
        std::ostringstream os;
        PrintTo(Step().m_frames[std::size_t(k)], &os);
        return os.str();
    }
    /// Every frame of the current step from the first given on.
    std::string Frames(int first = 0) {
        std::string text;
        for (int k = first; k < FrameCount(); ++k)
            text += "frame " + std::to_string(k) + "\n" + Frame(k);
        return text;
    }

    // The nullptr entry ends the script.
    static constexpr const char* kScript[] = {"BEGIN_CASE",  "NAME = Tiny", "TITLE = Tiny case",
                                              "CODE_TEXT =", "int a;",      "a = 1;",
                                              "a = 2;",      "END_CASE",    nullptr};
    CUseCase m_case{kScript, 0, 0};
    // Declared after m_case because members initialise in declaration order and the recording is
    // built from the case.
    CRecording m_recording{m_case};
};

TEST_F(SceneBuilder, AddPutsTheObjectInFrameZeroAndASeparateCopyInANewOverlay) {
    // Size 2 makes the rect 2 × 24 = 48 wide and 24 high, so (48,96) gives (48,96,96,120); the add
    // returns handle 0 and opens overlay frame 1.
    EXPECT_EQ(AddRectangle(At(48, 96), 2, "v", 0xFF), 0);
    EXPECT_EQ(FrameCount(), 2);
    EXPECT_EQ(AddCircle(At(0, 0), 1, "7", 0), 1);
    EXPECT_EQ(FrameCount(), 3);
    EXPECT_EQ(Frames(), "frame 0\n"
                        "0: rectangle visible (48,96,96,120) \"v\" colour=0000FF\n"
                        "1: circle visible (0,0,24,24) \"7\" colour=000000\n"
                        "frame 1\n"
                        "0: rectangle visible (48,96,96,120) \"v\" colour=0000FF\n"
                        "frame 2\n"
                        "0: circle visible (0,0,24,24) \"7\" colour=000000\n");
    // The overlay holds its own copy, so later changes to the base do not reach the recorded
    // overlay.
    EXPECT_NE(&Base(0), &Step().m_frames[1][0]);
}

TEST_F(SceneBuilder, AddTextAndLineAndBitmap) {
    // 3 × 2 cells from (24,48) give (24,48,96,96); the fill prints the initial green background.
    CPlacement box = At(24, 48);
    box.m_widthCells = 3;
    box.m_heightCells = 2;
    box.m_text = "out";
    box.m_textColour = 0xFF0000;
    EXPECT_EQ(AddText(box, 1, 0, 4), 0);
    // A freshly added horizontal line's rect gains one unit above and below: y 10 gives 9..11.
    EXPECT_EQ(AddLine(At(0, 10), At(30, 10), "", 0), 1);
    EXPECT_EQ(FrameCount(), 3);
    // A bitmap's rect starts empty at its point and takes the background colour; SRCAND prints as
    // its Win32 value 8800C6.
    EXPECT_EQ(AddBitmap(At(5, 6), 144, SRCAND), 2);
    EXPECT_EQ(FrameCount(), 3) << "a bitmap gets no overlay";
    EXPECT_EQ(Frame(0), "0: text visible (24,48,96,96) \"out\" colour=FF0000 fill=00FF00 "
                        "framed=1 canvasFont=0 margin=4\n"
                        "1: line visible (0,9,30,11) \"\" colour=000000 from=(0,10) to=(30,10)\n"
                        "2: bitmap visible (5,6,5,6) \"\" colour=00FF00 id=144 rop=8800C6 "
                        "path=[] index=0\n");
}

TEST_F(SceneBuilder, AddBitmapOnAStepWithoutFramesMakesOnlyTheBase) {
    EXPECT_EQ(AddBitmap(At(0, 0), 150, SRCCOPY), 0);
    EXPECT_EQ(FrameCount(), 1);
}

TEST_F(SceneBuilder, RelabelInTheSameFrameJoinsTheAddsOverlay) {
    const int circle = AddCircle(At(0, 0), 2, "7", 0);
    // kSameFrame appends the relabelled copy to the last overlay, the one the add opened;
    // kNewFrame opens another, and the base takes each label.
    SetObjectText(circle, "8", kSameFrame);
    EXPECT_EQ(FrameCount(), 2);
    SetObjectText(circle, "9", kNewFrame);
    EXPECT_EQ(FrameCount(), 3);
    EXPECT_EQ(Frames(1), "frame 1\n"
                         "0: circle visible (0,0,48,24) \"7\" colour=000000\n"
                         "1: circle visible (0,0,48,24) \"8\" colour=000000\n"
                         "frame 2\n"
                         "0: circle visible (0,0,48,24) \"9\" colour=000000\n");
    EXPECT_EQ(Base(circle).m_label, "9");
}

TEST_F(SceneBuilder, ChangesOpenAnOverlayOnlyWhenTheStepHasJustItsBase) {
    const int circle = AddCircle(At(0, 0), 2, "7", 0);
    NextStep();
    ASSERT_EQ(FrameCount(), 1);
    // SetObjectColour returns the colour it replaces: 0 at first, then the C8C8C8 just set.
    EXPECT_EQ(SetObjectColour(circle, 0xC8C8C8), 0u);
    EXPECT_EQ(FrameCount(), 2);
    EXPECT_EQ(SetObjectColour(circle, 0xFF), 0xC8C8C8u);
    // Frame 1 is open now, so the second colour, the repaint and the relabel each append one copy
    // to it instead of opening frames.
    RepaintObject(circle);
    SetObjectText(circle, "x", kSameFrame);
    EXPECT_EQ(FrameCount(), 2);
    EXPECT_EQ(Frame(1), "0: circle visible (0,0,48,24) \"7\" colour=C8C8C8\n"
                        "1: circle visible (0,0,48,24) \"7\" colour=0000FF\n"
                        "2: circle visible (0,0,48,24) \"7\" colour=0000FF\n"
                        "3: circle visible (0,0,48,24) \"x\" colour=0000FF\n");
}

TEST_F(SceneBuilder, ShowOnABareBaseAddsASecondCopyToFrameZero) {
    const int circle = AddCircle(At(0, 0), 2, "7", 0);
    HideObject(circle);
    NextStep();
    // On a step holding only its base, showing appends the visible copy to frame 0 instead of
    // opening an overlay, and the base object itself turns visible.
    ShowObject(circle);
    EXPECT_EQ(FrameCount(), 1);
    EXPECT_EQ(Frame(0), "0: circle visible (0,0,48,24) \"7\" colour=000000\n"
                        "1: circle visible (0,0,48,24) \"7\" colour=000000\n");
}

TEST_F(SceneBuilder, HideAppendsAnOverlayThatRepaintsOverlapsAndVisibleLinesThenErases) {
    const int a = AddCircle(At(0, 0), 2, "a", 0xFF);
    AddCircle(At(24, 0), 2, "b", 0);    // overlaps a
    AddCircle(At(200, 0), 2, "far", 0); // does not
    AddLine(At(300, 0), At(300, 90), "", 0);
    ASSERT_EQ(FrameCount(), 5);
    // Frame 5 gets a's hidden copy, a repaint of b which overlaps it, the visible line although it
    // lies far away, then an eraser over a's rect in its colour; "far" is left out because it
    // overlaps nothing.
    HideObject(a);
    EXPECT_EQ(FrameCount(), 6) << "hiding always opens an overlay";
    EXPECT_EQ(Frame(5), "0: circle hidden (0,0,48,24) \"a\" colour=0000FF\n"
                        "1: circle visible (24,0,72,24) \"b\" colour=000000\n"
                        "2: line visible (300,0,300,90) \"\" colour=000000 from=(300,0) "
                        "to=(300,90)\n"
                        "3: eraser visible (0,0,48,24) \"\" colour=0000FF\n");
}

TEST_F(SceneBuilder, HiddenLineStaysBlackOnlyWithTwoVisibleTwins) {
    SetBackground(At(0, 0), 0, kGreen, SRCCOPY);
    const int line = AddLine(At(0, 50), At(90, 50), "", 0);
    AddLine(At(0, 50), At(90, 50), "", 0);
    // With one visible twin the hidden line's copy is drawn in the background green over its
    // place.
    HideObject(line);
    EXPECT_EQ(Describe(LastObject()),
              "line hidden (0,49,90,51) \"\" colour=00FF00 from=(0,50) to=(90,50)");

    AddLine(At(0, 50), At(90, 50), "", 0);
    // Now two visible twins lie on it, so the appended copy is a visible black line instead.
    HideObject(line);
    EXPECT_EQ(Describe(LastObject()),
              "line visible (0,49,90,51) \"\" colour=000000 from=(0,50) to=(90,50)");
}

TEST_F(SceneBuilder, MoveLeavesAnEraserWhereTheObjectStoodAndShowsItAtItsNewPlace) {
    const int circle = AddCircle(At(0, 0), 2, "7", 0);
    // Appended to the add's overlay: a copy at the old place, an eraser there, then the circle at
    // (96,0).
    MoveObject(circle, At(96, 0), kSameFrame);
    EXPECT_EQ(FrameCount(), 2);
    EXPECT_EQ(Frame(1), "0: circle visible (0,0,48,24) \"7\" colour=000000\n"
                        "1: circle visible (0,0,48,24) \"7\" colour=000000\n"
                        "2: eraser visible (0,0,48,24) \"\" colour=000000\n"
                        "3: circle visible (96,0,144,24) \"7\" colour=000000\n");
    MoveObject(circle, At(0, 48), kNewFrame);
    EXPECT_EQ(FrameCount(), 3);
    // kNewFrame opened frame 2, and the base rect takes the new place, 48 × 24 from (0,48).
    EXPECT_EQ(Base(circle).m_rect, (RECT{0, 48, 48, 72}));
}

TEST_F(SceneBuilder, MovingABitmapRecordsThePointInItsPath) {
    const int bitmap = AddBitmap(At(0, 0), 150, SRCCOPY);
    // A bitmap's rect stays empty on a move; the destination is appended to m_path instead.
    MoveObject(bitmap, At(40, 50), kNewFrame);
    const auto& base = static_cast<const CDrawBitmap&>(Base(bitmap));
    EXPECT_EQ(base.m_rect, (RECT{0, 0, 0, 0}));
    EXPECT_EQ(base.m_path, (std::vector<POINT>{{40, 50}}));
}

TEST_F(SceneBuilder, MoveLineShowsTheMovedCopyFirstAndErasesTheOldPlaceAfter) {
    SetBackground(At(0, 0), 0, kGreen, SRCCOPY);
    const int line = AddLine(At(0, 50), At(90, 50), "", 0);
    NextStep();
    MoveLine(line, At(0, 80), At(90, 80));
    EXPECT_EQ(FrameCount(), 2);
    // The old place is painted over in the background: no visible twin, the line itself
    // being the only visible line there.
    EXPECT_EQ(Frame(1), "0: line visible (0,80,90,80) \"\" colour=000000 from=(0,80) to=(90,80)\n"
                        "1: line visible (0,49,90,51) \"\" colour=000000 from=(0,50) to=(90,50)\n"
                        "2: line hidden (0,49,90,51) \"\" colour=00FF00 from=(0,50) to=(90,50)\n");
    // LineEnd and the base rect follow the moved line, and the moved rect gets no one-unit
    // widening, unlike a freshly added line.
    EXPECT_EQ(LineEnd(line).Point(), (POINT{90, 80}));
    EXPECT_EQ(Base(line).m_rect, (RECT{0, 80, 90, 80}));
}

TEST_F(SceneBuilder, MoveLineKeepsTheOldPlaceBlackWithOneVisibleTwin) {
    const int line = AddLine(At(0, 50), At(90, 50), "", 0);
    AddLine(At(0, 50), At(90, 50), "", 0);
    // One visible twin is enough to keep the old place black on a move, where hiding needed two.
    MoveLine(line, At(0, 80), At(90, 80));
    EXPECT_EQ(Describe(LastObject()),
              "line visible (0,49,90,51) \"\" colour=000000 from=(0,50) to=(90,50)");
}

/// An operation that changes object 0 (a circle) or 1 (a blue line) of frame 0.
struct ChangeCase {
    const char* name;
    // A plain function pointer, so each case's lambda must capture nothing.
    void (*change)();
};

// gtest prints a parameter with this when it reports a failing case.
void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << c.name;
}

class SceneBuilderChange : public SceneBuilder, public testing::WithParamInterface<ChangeCase> {
protected:
    /// Every frame of every step as far as it was recorded when `lengths` (the object counts
    /// of the current step's frames) was taken; the current step's frame 0, which the change
    /// may alter, left out.
    std::string Recorded(const std::vector<int>& lengths) {
        std::ostringstream os;
        for (std::size_t s = 0; s < m_case.m_steps.size(); ++s) {
            const auto& frames = m_case.m_steps[s].m_frames;
            const bool current = int(s) == m_recording.StepIndex();
            // For the current step the snapshot bounds both frame and object counts, so copies the
            // change appends later are not compared, and frame 0 is skipped because the change may
            // alter it.
            for (std::size_t k = current ? 1 : 0; k < (current ? lengths.size() : frames.size());
                 ++k) {
                os << "step " << s << " frame " << k << '\n';
                const int length = current ? lengths[k] : frames[k].Count();
                for (int i = 0; i < length; ++i)
                    os << i << ": " << Describe(frames[k][i]) << '\n';
            }
        }
        return os.str();
    }
    // Object count of each frame of the current step, taken before the change.
    std::vector<int> Lengths() {
        std::vector<int> lengths;
        for (const CStepFrame& frame : Step().m_frames)
            lengths.push_back(frame.Count());
        return lengths;
    }
};

// Frames share the objects that did not change between them; a change made afterwards must
// reach frame 0 of the current step only.
TEST_P(SceneBuilderChange, LeavesEveryEarlierFrameAsItWasRecorded) {
    AddCircle(At(0, 0), 2, "a", 0);
    AddLine(At(0, 48), At(96, 48), "", 0xFF0000);
    // The repaints put both objects into overlays of step 0 and then step 1, and the duplicate
    // adds a clone of the base, so earlier frames hold objects the change will touch.
    RepaintObject(0);
    RepaintObject(1);
    NextStep();
    RepaintObject(0);
    RepaintObject(1);
    DuplicateFirstFrame();
    const std::vector<int> lengths = Lengths();
    const std::string before = Recorded(lengths);
    const std::string baseBefore = Frame(0);
    GetParam().change();
    EXPECT_EQ(Recorded(lengths), before);
    EXPECT_NE(Frame(0), baseBefore) << "the change itself is seen in frame 0";
}

INSTANTIATE_TEST_SUITE_P(
    EveryChange, SceneBuilderChange,
    testing::Values(ChangeCase{"Show", [] { ShowObject(1); }},
                    ChangeCase{"Hide", [] { HideObject(0); }},
                    ChangeCase{"HideLine", [] { HideObject(1); }},
                    ChangeCase{"Text", [] { SetObjectText(0, "b", kSameFrame); }},
                    ChangeCase{"Colour", [] { SetObjectColour(0, 0xFF); }},
                    ChangeCase{"Move", [] { MoveObject(0, At(200, 0), kNewFrame); }},
                    ChangeCase{"MoveLine", [] { MoveLine(1, At(0, 72), At(96, 72)); }}),
    [](const testing::TestParamInfo<ChangeCase>& info) { return info.param.name; });

TEST_F(SceneBuilder, RepaintOverlapsOnABareBaseVisitsEachObjectOnce) {
    const int a = AddCircle(At(0, 0), 2, "a", 0);
    AddCircle(At(24, 0), 2, "b", 0);
    NextStep();
    // a and b overlap; with only the base present each is repainted once into frame 0: 2 + 2 = 4
    // objects.
    RepaintOverlaps(Base(a));
    EXPECT_EQ(Step().m_frames[0].Count(), 4);
}

TEST_F(SceneBuilder, NextStepCarriesOnlyFrameZeroAndSkipStepNothing) {
    AddCircle(At(0, 0), 2, "a", 0);
    AddCircle(At(48, 0), 2, "b", 0);
    const std::string base = Frame(0);
    NextStep();
    EXPECT_EQ(m_recording.StepIndex(), 1);
    EXPECT_EQ(FrameCount(), 1);
    EXPECT_EQ(Frame(0), base);
    SetObjectText(0, "c", kSameFrame);
    std::ostringstream previous;
    PrintTo(m_case.m_steps[0].m_frames[0], &previous);
    // The streamed text only shows on failure; the check is that the previous step's frame 0 stays
    // as it was.
    EXPECT_EQ(previous.str(), base) << "a change in the new step shows in the previous one";
    // SkipStep moves on without carrying frame 0, so step 2 starts with no frame.
    SkipStep();
    EXPECT_EQ(m_recording.StepIndex(), 2);
    EXPECT_EQ(FrameCount(), 0);
}

TEST_F(SceneBuilder, NextStepAfterAStepWithoutFramesHasNoFrame) {
    // Step 0 has no frame, so there is no base to carry.
    NextStep();
    EXPECT_EQ(FrameCount(), 0);
}

TEST_F(SceneBuilder, DuplicateFirstFrameAppendsClonesOfTheBase) {
    AddCircle(At(0, 0), 2, "a", 0);
    // The add gave frames 0 and 1; the duplicate appends frame 2 equal to the base.
    DuplicateFirstFrame();
    EXPECT_EQ(FrameCount(), 3);
    EXPECT_EQ(Frame(2), Frame(0));
}

TEST_F(SceneBuilder, PlacementHandles) {
    EXPECT_EQ(ResolvePlacement(-1, At(0, 0)), DefaultPlacement());
    EXPECT_EQ(DefaultPlacement().Point(), (POINT{192, 144}));
    const CPlacement a = At(1, 1);
    const CPlacement b = At(2, 2);
    // Pushes return handles counting down from -2.
    EXPECT_EQ(PushPlacement(a), -2);
    EXPECT_EQ(PushPlacement(b), -3);
    EXPECT_EQ(ResolvePlacement(-3, At(0, 0)), b);
    EXPECT_EQ(ResolvePlacement(-2, At(0, 0)), a);
    // Resolving -3 and -2 left the stack untouched, so -1 now pops b, then a, then falls back to
    // the default at (192,144).
    EXPECT_EQ(ResolvePlacement(-1, At(0, 0)), b);
    EXPECT_EQ(ResolvePlacement(-1, At(0, 0)), a);
    EXPECT_EQ(ResolvePlacement(-1, At(0, 0)), DefaultPlacement());
    EXPECT_TRUE(m_recording.Placements().empty());
}

TEST_F(SceneBuilder, ObjectHandleResolvesToTheSideFacingTheHint) {
    AddCircle(At(0, 0), 1, "", 0);
    const int box = AddRectangle(At(48, 96), 5, "", 0);
    // Non-negative handles are object indices: the box, 5 cells from (48,96), spans
    // (48,96,168,120), so a hint far to the right picks the right side's midpoint (168,108).
    const CPlacement side = ResolvePlacement(box, At(400, 0));
    EXPECT_EQ(side.Point(), (POINT{168, 108}));
    EXPECT_EQ(side.m_mode, 1);
    EXPECT_EQ(side.m_side, 2);
    // A hint at the origin picks the left side's midpoint (48,108); the centre is (108,108).
    EXPECT_EQ(ObjectSideFacing(box, At(0, 0)).Point(), (POINT{48, 108}));
    EXPECT_EQ(ObjectCentre(box).Point(), (POINT{108, 108}));
    EXPECT_EQ(ObjectTopLeft(box).Point(), (POINT{48, 96}));
}

TEST_F(SceneBuilder, LineTopLeftIsItsStartPoint) {
    const int line = AddLine(At(90, 10, 1), At(10, 70, 1), "", 0);
    // For a line the start point counts as top-left even though (10,70) lies further left.
    EXPECT_EQ(ObjectTopLeft(line), At(90, 10));
    EXPECT_EQ(LineEnd(line), At(10, 70));
}

TEST_F(SceneBuilder, SetBackgroundMakesItsColourTheCanvasBackground) {
    EXPECT_EQ(BackgroundColour(), kGreen);
    CPlacement at = At(24, 24);
    at.m_widthCells = 10;
    at.m_heightCells = 4;
    // 10 × 4 cells from (24,24): 24 + 240 = 264 and 24 + 96 = 120.
    SetBackground(at, 176, 0xFF0000, SRCAND);
    EXPECT_EQ(BackgroundColour(), 0xFF0000u);
    EXPECT_EQ(Describe(m_case.m_background),
              "bitmap visible (24,24,264,120) \"\" colour=FF0000 id=176 rop=8800C6 path=[] "
              "index=0");
    EXPECT_EQ(At(0, 0).m_fillColour, 0xFF0000u) << "new placements are filled with it";
}

/// A step holding, in frame 0 only, a circle around (12, 108) and a visible vertical line
/// far away: k0 is 1.
class Travel : public SceneBuilder {
protected:
    // Builds step 0 and moves to step 1, so each test animates on a step holding only its base and
    // dots begin at frame 1.
    void SetUp() override {
        SceneBuilder::SetUp();
        AddCircle(At(0, 96), 2, "v", 0);
        AddLine(At(300, 0), At(300, 90), "", 0);
        NextStep();
    }
};

TEST_F(Travel, DotIClearsTrailPlusOneFramesLaterThenTheCleanupRepaintsBothEnds) {
    // Trail 3 puts each dot's marker 4 frames after the dot. 144 units at 33 apart give centres
    // 12, 45, 78, 111 and 144, then the final 156, each a 16-unit dot. The cleanup joins the final
    // marker's frame 10, paints the path in background green and repaints the circle and the
    // vertical line.
    AnimateTravel(At(12, 108), At(156, 108), 3);
    EXPECT_EQ(Frames(1),
              "frame 1\n"
              "0: circle visible (4,100,20,116) \"\" colour=000000\n"
              "frame 2\n"
              "0: circle visible (37,100,53,116) \"\" colour=000000\n"
              "frame 3\n"
              "0: circle visible (70,100,86,116) \"\" colour=000000\n"
              "frame 4\n"
              "0: circle visible (103,100,119,116) \"\" colour=000000\n"
              "frame 5\n"
              "0: circle visible (136,100,152,116) \"\" colour=000000\n"
              "1: marker visible (4,100,20,116) \"\" colour=000000\n"
              "frame 6\n"
              "0: circle visible (148,100,164,116) \"\" colour=000000\n"
              "1: marker visible (37,100,53,116) \"\" colour=000000\n"
              "frame 7\n"
              "0: marker visible (70,100,86,116) \"\" colour=000000\n"
              "frame 8\n"
              "0: marker visible (103,100,119,116) \"\" colour=000000\n"
              "frame 9\n"
              "0: marker visible (136,100,152,116) \"\" colour=000000\n"
              "frame 10\n"
              "0: line visible (12,107,156,109) \"\" colour=00FF00 from=(12,108) to=(156,108)\n"
              "1: marker visible (148,100,164,116) \"\" colour=000000\n"
              "2: line visible (300,0,300,90) \"\" colour=000000 from=(300,0) to=(300,90)\n"
              "3: circle visible (0,96,48,120) \"v\" colour=000000\n"
              "4: line visible (300,0,300,90) \"\" colour=000000 from=(300,0) to=(300,90)\n");
}

TEST_F(Travel, ShortTravelAppendsTheFirstMarkerFrameRightAfterTheFinalDot) {
    // Two dots: frames 1, 2 and the final dot in 3; the marker's frame k0 + 4 does not exist
    // yet, so it is appended as frame 4.
    AnimateTravel(At(12, 108), At(60, 108), 3);
    // Markers wanted at frames 5, 6 and 7 are appended as 4, 5 and 6, so there are seven frames.
    EXPECT_EQ(FrameCount(), 7);
    EXPECT_EQ(Frame(4), "0: marker visible (4,100,20,116) \"\" colour=000000\n");
}

TEST_F(Travel, BetweenEqualPointsOnlyTheFinalDotAndTheCleanup) {
    // With no distance only the final dot is drawn; its marker and the cleanup share the appended
    // frame 2.
    AnimateTravel(At(12, 108), At(12, 108), 3);
    EXPECT_EQ(Frames(1), "frame 1\n"
                         "0: circle visible (4,100,20,116) \"\" colour=000000\n"
                         "frame 2\n"
                         "0: line visible (12,107,12,109) \"\" colour=00FF00 from=(12,108) "
                         "to=(12,108)\n"
                         "1: marker visible (4,100,20,116) \"\" colour=000000\n"
                         "2: circle visible (0,96,48,120) \"v\" colour=000000\n"
                         "3: line visible (300,0,300,90) \"\" colour=000000 from=(300,0) "
                         "to=(300,90)\n");
}

// The value's label rides on its dots for the looks that can show it, and nowhere else: the
// storyboard stays what it was, and a later travel of another value gets dots of its own.
TEST_F(Travel, DotsOfALabelledTravelStandForTheValueAndDumpAsBefore) {
    AnimateTravel(At(12, 108), At(156, 108), 3);
    const std::string unlabelled = Frames(1);
    // Held by shared_ptr so the unlabelled dot outlives the next step for the comparison below.
    const std::shared_ptr<CDrawObject> plainDot = Step().m_frames[1].m_objects[0];
    NextStep();
    AnimateTravel(At(12, 108), At(156, 108), 3, "7");
    // The label does not appear in the dump, so the labelled run prints exactly like the
    // unlabelled one.
    EXPECT_EQ(Frames(1), unlabelled);
    const CStepFrame& first = Step().m_frames[1];
    EXPECT_EQ(first[0].m_identity, CObjectIdentity::Travel("7"));
    EXPECT_NE(first.m_objects[0], plainDot) << "a labelled dot is not the unlabelled one";
    EXPECT_TRUE(plainDot->m_identity.IsNone());
}

struct TravelCase {
    POINT from;
    POINT to;
    std::vector<POINT> dots; ///< centres, the final dot included
};

class TravelCourse : public Travel, public testing::WithParamInterface<TravelCase> {};

TEST_P(TravelCourse, DotsFollowTheStraightLine) {
    const TravelCase& c = GetParam();
    AnimateTravel(At(c.from.x, c.from.y), At(c.to.x, c.to.y), 3);
    std::vector<POINT> dots;
    // Collects centres from frame 1 up to the first frame led by a non-circle, the first marker
    // frame, so only dots are read.
    for (int k = 1;
         k < FrameCount() && Step().m_frames[std::size_t(k)][0].GetKind() == CDrawObject::Circle;
         ++k)
        dots.push_back(Step().m_frames[std::size_t(k)][0].GetCentre().Point());
    EXPECT_EQ(dots, c.dots);
}

// Horizontal and vertical courses space dots 33 apart, such as 96, 63 and 30 going up, with the
// final dot on the end point.
INSTANTIATE_TEST_SUITE_P(
    Courses, TravelCourse,
    testing::Values(
        // 96 units: n = 2.83, three dots 33 units apart and the final one.
        TravelCase{{0, 0}, {96, 0}, {{0, 0}, {33, 0}, {66, 0}, {96, 0}}},
        TravelCase{{0, 96}, {0, 0}, {{0, 96}, {0, 63}, {0, 30}, {0, 0}}},
        // y = 0.3 x: the correction lifts the third dot from 18 to 19.
        TravelCase{{0, 0}, {100, 30}, {{0, 0}, {32, 9}, {64, 19}, {96, 28}, {100, 30}}},
        TravelCase{{100, 30}, {0, 0}, {{100, 30}, {68, 21}, {36, 11}, {4, 2}, {0, 0}}}));

} // namespace
