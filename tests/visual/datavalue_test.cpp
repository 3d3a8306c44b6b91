#include "visual/datavalue.h"

#include "visual/scenecase.h"

#include <gtest/gtest.h>

namespace {

using lumo_test::SceneCase;
using lumo_test::Travels;

// Every placement in these tests uses mode 0 and the same third argument, so only the point
// changes.
CPlacement At(int x, int y) {
    return CPlacement(POINT{x, y}, 0, 2);
}

TEST(DataValueLabel, EachElementTypeHasItsOwnFormat) {
    EXPECT_EQ(CDataValue<int>(-12).Label(), "-12");
    EXPECT_EQ(CDataValue<char>('a').Label(), "a");
    EXPECT_EQ(CDataValue<CString>("Sea").Label(), "Sea");
    // A pair is shown with spaces inside the parentheses and after the comma.
    EXPECT_EQ((CDataValue<std::pair<int, int>>(1, 2).Label()), "( 1, 2 )");
    EXPECT_EQ(g_endl.Label(), "\n");
}

TEST(DataValueMark, SideSelectsWhichArrowIsRecorded) {
    struct Case {
        int side;
        int read;
        int write;
    };
    // The expected values for each side are: 0 records the read arrow only, 1 the write arrow
    // only, 2 both, and 3 neither. A value of -1 means no arrow was recorded.
    for (const Case& c : {Case{0, 7, -1}, Case{1, -1, 7}, Case{2, 7, 7}, Case{3, -1, -1}}) {
        CDataValue<int> v(1);
        v.Mark(7, c.side);
        EXPECT_EQ(v.m_readArrow, c.read) << "side " << c.side;
        EXPECT_EQ(v.m_writeArrow, c.write) << "side " << c.side;
    }
}

using DataValuePicture = SceneCase;

TEST_F(DataValuePicture, NamedValueShowsNameAndValueAndKeepsTheNameWhenAssigned) {
    CPlacement at = At(48, 48);
    at.m_text = "s";
    // Three cells make the circle 72 pixels wide, so it spans x 48 to 120; the default placement
    // gives 48 to 96.
    at.m_widthCells = 3;
    at.m_textColour = 0xFF0000;
    CDataValue<int> s(0);
    EXPECT_EQ(s.Draw(at), 0);
    // Frame 0 holds the base picture and frame 1 the overlay that draws the circle, labelled with
    // the name followed by "== value".
    EXPECT_EQ(Frames(), "frame 0\n"
                        "  circle visible (48,48,120,72) \"s == 0\" colour=FF0000\n"
                        "frame 1\n"
                        "  circle visible (48,48,120,72) \"s == 0\" colour=FF0000\n");
    // Assigning an unnamed value keeps the "s == " prefix and the red text colour, and changes
    // only the number.
    s = CDataValue<int>(10);
    EXPECT_EQ(Base(0).m_label, "s == 10");
    EXPECT_EQ(Base(0).m_colour, 0xFF0000u);
}

TEST_F(DataValuePicture, UnmarkedSourceOnlyGreysAndRelabelsTheTargetInOneFrame) {
    CDataValue<int> target(1);
    target.Draw(At(48, 48));
    NextStep(); // a step that has only its base picture
    target = CDataValue<int>(5);
    // The greyed circle, the black one and the relabelled one all come in a single frame, because
    // the source has no arrow to travel along.
    EXPECT_EQ(Frames(1), "frame 1\n"
                         "  circle visible (48,48,96,72) \"1\" colour=C8C8C8\n"
                         "  circle visible (48,48,96,72) \"1\" colour=000000\n"
                         "  circle visible (48,48,96,72) \"5\" colour=000000\n");
}

TEST_F(DataValuePicture, SelfAssignmentAndUndrawnValuesLeaveNoTrace) {
    CDataValue<int> drawn(3);
    drawn.Draw(At(48, 48));
    // The recording is taken here so the final check can show that self-assignment, assigning to
    // an undrawn value and copying a drawn one add nothing.
    const std::string before = Frames();
    // Through a second name, as self-assignment comes in real code.
    const auto& sameDrawn = drawn;
    drawn = sameDrawn;
    {
        CDataValue<int> undrawn(4);
        undrawn = CDataValue<int>(9);
        CDataValue<int> copy(drawn);
        // A copy of a drawn value has no circle, so destroying it adds no frame either.
        EXPECT_EQ(copy.m_circle, -1);
    }
    EXPECT_EQ(Frames(), before);
}

TEST_F(DataValuePicture, UndrawnTargetStillShowsTheReadTravelOfAMarkedSource) {
    CDataValue<int> source(3);
    source.Draw(At(48, 48));
    source.Mark(AddLine(At(96, 60), At(192, 60), "p", 0), kMarkRead);
    CDataValue<int> target(0);
    const int frames = FrameCount();
    // The target was never drawn, but the travel along the source's read arrow, from (96,60) to
    // its label at (192,60), is still shown.
    target = source;
    EXPECT_EQ(lumo_test::Joined(Travels(Step(), frames)), "(96,60)->(192,60)");
    EXPECT_EQ(target.m_value, 3);
}

/// An assignment between two drawn values with the arrows given; the travels it shows.
struct TravelCase {
    const char* name;
    // The read arrow always starts at (96,60), the right side of the source circle; only the label
    // end changes between cases.
    POINT readLabel;  ///< label end of the source's read arrow; x < 0 for no read arrow
    POINT writeLabel; ///< label end of the target's write arrow; x < 0 for none
    // When true, the target is drawn with the rectangle at (240,0) as its origin.
    bool targetHasOrigin;
    const char* travels;
};

class AssignmentTravel : public SceneCase, public testing::WithParamInterface<TravelCase> {};

TEST_P(AssignmentTravel, FollowsTheArrowsThatMarkedSourceAndTarget) {
    const TravelCase& c = GetParam();
    // The travel from this rectangle in the case without a write arrow starts at its left side,
    // (240,12), rather than at its centre.
    const int origin = AddRectangle(At(240, 0), 2, "o", 0); // centre (264, 12)
    CDataValue<int> source(7);
    source.Draw(At(48, 48));
    CDataValue<int> target(0);
    CPlacement targetAt = At(48, 72);
    targetAt.m_origin = c.targetHasOrigin ? origin : -1;
    target.Draw(targetAt);
    if (c.readLabel.x >= 0)
        source.Mark(AddLine(At(96, 60), CPlacement(c.readLabel, 0, 2), "r", 0), kMarkRead);
    if (c.writeLabel.x >= 0)
        target.Mark(AddLine(At(96, 84), CPlacement(c.writeLabel, 0, 2), "w", 0), kMarkWrite);

    const int frames = FrameCount();
    target = source;
    EXPECT_EQ(lumo_test::Joined(Travels(Step(), frames)), c.travels);
    EXPECT_EQ(Base(target.m_circle).m_label, "7");
    EXPECT_EQ(Base(target.m_circle).m_colour, 0u);
}

// With both labels at x 192, an extra step runs down the label column from (192,60) to (192,84).
// With the labels in different columns, that joining step is missing. With both labels at x 0 the
// joining step is missing as well, which the third case's name counts as having no read label.
// With no write arrow, the value flies from the origin straight to the target's arrow start at
// (96,84).
INSTANTIATE_TEST_SUITE_P(
    , AssignmentTravel,
    testing::Values(TravelCase{"LabelsInOneColumn",
                               {192, 60},
                               {192, 84},
                               false,
                               "(96,60)->(192,60) (192,60)->(192,84) (192,84)->(96,84)"},
                    TravelCase{"LabelsInTwoColumns",
                               {192, 60},
                               {240, 84},
                               false,
                               "(96,60)->(192,60) (240,84)->(96,84)"},
                    TravelCase{"ReadLabelAtOriginCountsAsNone",
                               {0, 0},
                               {0, 84},
                               false,
                               "(96,60)->(0,0) (0,84)->(96,84)"},
                    TravelCase{"NoWriteArrowTravelsFromTheOrigin",
                               {192, 60},
                               {-1, 0},
                               true,
                               "(96,60)->(192,60) (240,12)->(96,84)"},
                    TravelCase{"NoArrowsNoOriginNoTravel", {-1, 0}, {-1, 0}, false, ""}),
    [](const testing::TestParamInfo<TravelCase>& info) { return info.param.name; });

// The origin is two cells wide at (240,96), so the value flies from its left side at mid-height,
// (240,108), to the right side of the circle at (96,108).
TEST_F(DataValuePicture, DrawingWithAnOriginFliesTheValueIn) {
    CPlacement at = At(48, 96);
    at.m_origin = AddRectangle(At(240, 96), 2, "o", 0);
    CDataValue<int> v(5);
    v.Draw(at);
    EXPECT_EQ(v.m_origin, at.m_origin);
    EXPECT_EQ(lumo_test::Joined(Travels(Step())), "(240,108)->(96,108)");
    // The circle appears empty; its label comes with the last frame.
    EXPECT_EQ(Step().m_frames[2][0].m_label, "");
    EXPECT_EQ(Step().m_frames.back().m_objects.back()->m_label, "5");
}

template <class T> class DataValueLifecycle : public SceneCase {};

using ElementTypes = testing::Types<int, char, CString, std::pair<int, int>>;
TYPED_TEST_SUITE(DataValueLifecycle, ElementTypes);

// The lambda returns the frame count while both values are still alive. The copy is destroyed
// first with no picture, then the drawn value goes when the lambda ends.
TYPED_TEST(DataValueLifecycle, CopiesAreUndrawnAndOnlyDrawnValuesHideWhenDestroyed) {
    const int frames = [&] {
        CDataValue<TypeParam> drawn{};
        drawn.Draw(At(48, 48));
        drawn.m_origin = 3;
        const CDataValue<TypeParam> copy(drawn);
        EXPECT_EQ(copy.m_circle, -1);
        EXPECT_EQ(copy.m_origin, 3);
        // The copy keeps the origin and compares equal to the drawn value, but it has no circle of
        // its own.
        EXPECT_EQ(copy, drawn);
        return this->FrameCount();
    }();
    // The copy went without a picture, the drawn value with a frame that erases it.
    EXPECT_EQ(this->FrameCount(), frames + 1);
    EXPECT_EQ(this->Base(0).GetState(), CDrawObject::Hidden);
}

} // namespace
