/*
 * Checks the platform's Windows-style value types and the recording context the scene tests draw
 * into. It covers COLORREF byte order, rectangles with exclusive right and bottom edges,
 * normalization, and the context's tab stops, call log and pen selection.
 */
#include "platform/windef.h"

#include "platform/recordingdc.h"

#include <gtest/gtest.h>

TEST(Colour, IsBlueGreenRedFromTheTopByte) {
    EXPECT_EQ(RGB(255, 0, 0), 0x000000FFu);
    EXPECT_EQ(RGB(0, 0, 255), 0x00FF0000u);
    EXPECT_EQ(RGB(200, 200, 200), 0x00C8C8C8u);
    EXPECT_EQ(GetBValue(0x00FF0000), 255);
}

TEST(Rect, IntersectionIsEmptyWhenOnlyEdgesTouch) {
    const RECT a{0, 0, 10, 10};
    EXPECT_TRUE(Intersects(a, {9, 9, 20, 20}));
    EXPECT_FALSE(Intersects(a, {10, 0, 20, 10}));
    EXPECT_EQ(IntersectRect(a, {5, -5, 20, 5}), (RECT{5, 0, 10, 5}));
    // A horizontal line without height never intersects anything.
    EXPECT_FALSE(Intersects(a, {2, 5, 8, 5}));
}

TEST(Rect, NormalizesSwappedEdges) {
    EXPECT_EQ((RECT{90, 10, 10, 70}).Normalized(), (RECT{10, 10, 90, 70}));
}

TEST(RecordingDC, ExpandsTabsFromTheOriginEveryEightCharacters) {
    CRecordingDC dc;
    // Stops fall every 64 pixels from origin 0. From x = 1 the tab reaches 64 and "ab" adds 16,
    // giving 79; from 70 the next stop is 128, giving 58.
    EXPECT_EQ(dc.TabbedTextOut(1, 1, "\tab", 0).cx, 64 + 16 - 1);
    EXPECT_EQ(dc.TabbedTextOut(70, 1, "\t", 0).cx, 128 - 70);
    EXPECT_EQ(dc.Calls().size(), 2u);
}

TEST(RecordingDC, KeepsSelectionsAndRestoresThePrevious) {
    CRecordingDC dc;
    const CPen previous = dc.SelectPen({1, 0x0000FF});
    dc.Line({0, 0}, {10, 0});
    dc.SelectPen(previous);
    dc.Line({0, 0}, {10, 0});
    // SelectPen returns the pen it replaced, black 000000 at first, and the second line shows that
    // pen back in use.
    EXPECT_EQ(dc.Text(), "Line (0,0)-(10,0) pen=0000FF\nLine (0,0)-(10,0) pen=000000\n");
}
