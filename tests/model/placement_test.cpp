/*
 * Checks that `CellPosition` turns cell names into pixel points and that `CPlacement` tracks and
 * moves a point on the grid. A name is column letters read as base 26 with A as 0 and case
 * ignored, followed by a row read like atoi; each is multiplied by the cell size. Names out of
 * range or without a column letter throw `CInvalidArgException` and leave an existing placement
 * unchanged. A live `CRecording` sets the grid size and the background fill; both are read when a
 * placement is built, and `DefaultPlacement` must ignore them.
 */
#include "model/placement.h"

#include "content/recording.h"
#include "model/drawobject.h"
#include "platform/exceptions.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

/// A case on the green background of every built-in case.
constexpr const char* kScript[] = {"BEGIN_CASE", nullptr};

struct CellCase {
    const char* name;
    POINT expected;
};

class CellName : public testing::TestWithParam<CellCase> {};

TEST_P(CellName, GivesTheGridPosition) {
    EXPECT_EQ(CellPosition(GetParam().name), GetParam().expected) << GetParam().name;
}

// With the default cell of 24, "bd25" has column 1·26+3 = 29, so it gives x = 696 and y = 25·24 =
// 600.
INSTANTIATE_TEST_SUITE_P(
    Names, CellName,
    testing::Values(CellCase{"A0", {0, 0}}, CellCase{"b2", {24, 48}}, CellCase{"B2", {24, 48}},
                    CellCase{"I6", {192, 144}}, CellCase{"ba6", {26 * 24, 144}},
                    CellCase{"BA6", {26 * 24, 144}}, CellCase{"bZ1", {51 * 24, 24}},
                    CellCase{"CA1", {52 * 24, 24}}, CellCase{"bd25", {29 * 24, 600}},
                    // "AA" is column 0, like "A".
                    CellCase{"AA3", {0, 72}}, CellCase{"A3", {0, 72}},
                    // The row is read like atoi: leading digits only, none gives row 0.
                    CellCase{"C", {48, 0}}, CellCase{"D12x", {72, 288}}));

// Row 1365 gives 1365·24 = 32760 and is accepted, as are leading zeros and "-0"; row 1366 is
// rejected in the next suite.
INSTANTIATE_TEST_SUITE_P(RowsAtTheEdgeOfTheDrawingRange, CellName,
                         testing::Values(CellCase{"a1365", {0, 1365 * 24}},
                                         CellCase{"zz-1365", {675 * 24, -1365 * 24}},
                                         CellCase{"b0001365", {24, 1365 * 24}},
                                         CellCase{"c-0", {48, 0}}));

class CellNameOutOfRange : public testing::TestWithParam<const char*> {};

// A row that would overflow an int once multiplied by the cell size used to wrap around
// silently; such names, and names without a column letter, are rejected like an empty one.
TEST_P(CellNameOutOfRange, IsAnInvalidArgument) {
    EXPECT_THROW(CellPosition(GetParam()), CInvalidArgException) << GetParam();
    // A rejected SetCell must leave the point at (5, 6).
    CPlacement p(POINT{5, 6}, 0, 2);
    EXPECT_THROW(p.SetCell(GetParam()), CInvalidArgException) << GetParam();
    EXPECT_EQ(p.Point(), (POINT{5, 6}));
}

// Rejected names include rows past ±1365, rows that overflow an int, names with no column letter,
// a leading space and a non-ASCII byte.
INSTANTIATE_TEST_SUITE_P(Names, CellNameOutOfRange,
                         testing::Values("b89478486", "a1366", "ZZ-1366", "b99999999999999999999",
                                         "A2147483648", "1", "-3", " b2",
                                         "\x80"
                                         "1"));

TEST(CellName, EmptyNameIsAnInvalidArgument) {
    EXPECT_THROW(CellPosition(""), CInvalidArgException);
    EXPECT_THROW(CPlacement("", 0, 2), CInvalidArgException);
    CPlacement p(POINT{5, 6}, 0, 2);
    EXPECT_THROW(p.SetCell(""), CInvalidArgException);
    EXPECT_EQ(p.Point(), (POINT{5, 6}));
}

TEST(CellName, ReadsTheGridOfTheRecordingWhenConverted) {
    CUseCase useCase(kScript, 0, 0);
    std::optional<CPlacement> fine;
    {
        CRecording recording(useCase);
        EXPECT_EQ(CellSize(), kDefaultCellSize);
        // During the recording a cell is 8 pixels, so "b2" is built at (8, 16) and NextRow moves
        // it to (8, 24).
        recording.SetCellSize(8);
        fine.emplace("b2", 0, 2);
        fine->NextRow();
        EXPECT_EQ(CellPosition("c1"), (POINT{16, 8}));
    }
    // A placement keeps its point after the recording that set its grid ends.
    EXPECT_EQ(fine->Point(), (POINT{8, 24}));
    EXPECT_EQ(CellSize(), kDefaultCellSize) << "the grid ends with its recording";
    EXPECT_EQ(CPlacement("b2", 0, 2).Point(), (POINT{24, 48}));
    // The two-argument form uses the size it is given, whatever the current grid.
    EXPECT_EQ(CellPosition("b2", 8), (POINT{8, 16}));
}

// The fill colour is captured from the recording's case background when the placement is built,
// and it stays after the recording ends.
TEST(Placement, FillColourIsTheBackgroundAtConstruction) {
    CUseCase useCase(kScript, 0, 0);
    std::optional<CPlacement> made;
    {
        const CRecording recording(useCase);
        made.emplace("A1", 0, 2);
    }
    EXPECT_EQ(made->m_fillColour, 0x0000FF00u);
    EXPECT_EQ(CPlacement("A1", 0, 2).m_fillColour, kSystemWindowColour) << "outside a build";
}

TEST(Placement, MovedCopiesLeaveTheOriginal) {
    // "c3" at 24 pixels is (48, 72); Below(2) and Above(1) return moved copies at y 120 and 48.
    CPlacement p("c3", 1, 3);
    EXPECT_EQ(p.Below(2).Point(), (POINT{48, 120}));
    EXPECT_EQ(p.Above(1).Point(), (POINT{48, 48}));
    EXPECT_EQ(p.Point(), (POINT{48, 72}));
    // The net move is +1 +2 −1 = 2 rows, so y becomes 72 + 48; mode and side are unchanged.
    p.NextRow();
    p.RowsDown(2);
    p.PrevRow();
    EXPECT_EQ(p.m_y, 72 + 2 * 24);
    EXPECT_EQ(p.m_mode, 1);
    EXPECT_EQ(p.m_side, 3);
}

TEST(Placement, DefaultIsCellI6OnTheStartGridWhateverTheStateWhenFirstAsked) {
    // Whether or not an earlier test made it, it must not depend on the grid or the case of
    // the moment.
    CUseCase useCase(kScript, 0, 0);
    std::optional<CPlacement> p;
    {
        CRecording recording(useCase);
        recording.SetCellSize(8);
        // Asked while an 8-pixel grid is active, yet the test requires I6 on the 24-pixel grid, at
        // (192, 144), with the system window colour.
        p = DefaultPlacement();
    }
    CPlacement expected(POINT{192, 144}, 0, 2);
    expected.m_fillColour = kSystemWindowColour;
    EXPECT_EQ(*p, expected);
}

} // namespace
