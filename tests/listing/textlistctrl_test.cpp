/*
 * Tests the code list control. BuildRuns splits each step's lines into coloured chunks: dictionary
 * words take their class colour, a line comment is green and the rest is black, with a break chunk
 * between lines. Every source line makes an item 18 pixels taller. DrawItem writes to a recording
 * device context, whose text log is compared line by line. MeasureNewItems measures each item once
 * and can only widen the horizontal extent.
 */
#include "listing/textlistctrl.h"

#include "platform/recordingdc.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Names the colours the runs use; anything else prints "?", so an unexpected colour stands out in
// the diff.
std::string ColourName(COLORREF colour) {
    switch (colour) {
    case 0x00000000:
        return "black";
    case 0x00FF0000:
        return "blue";
    case 0x000000FF:
        return "red";
    case 0x00008200:
        return "green";
    default:
        return "?";
    }
}

/// One chunk per line as colour:"text", a line break as "--".
std::string RunsAsText(const std::vector<CTextChunk>& runs) {
    std::string out;
    for (const CTextChunk& chunk : runs) {
        if (IsLineBreak(chunk)) {
            out += "--\n";
            continue;
        }
        std::string text;
        for (char ch : chunk.m_text.str())
            text += ch == '\t' ? std::string("\\t") : std::string(1, ch);
        out += ColourName(chunk.m_colour) + ":\"" + text + "\"\n";
    }
    return out;
}

// Builds a step with one stored line per argument, in order.
CCaseStep Step(std::initializer_list<const char*> lines) {
    CCaseStep step;
    for (const char* line : lines)
        step.m_lines.emplace_back(line);
    return step;
}

struct CRunCase {
    const char* name;
    std::vector<const char*> lines;
    const char* runs;
};

void PrintTo(const CRunCase& c, std::ostream* os) {
    *os << c.name;
}

class BuildRunsTest : public testing::TestWithParam<CRunCase> {};

TEST_P(BuildRunsTest, SplitsLinesIntoColouredRuns) {
    // The dictionary is taken from a control once and shared by every case.
    static const std::vector<CTextChunk> dictionary = CTextListCtrl().GetDictionary();
    std::vector<CString> lines(GetParam().lines.begin(), GetParam().lines.end());
    EXPECT_EQ(RunsAsText(BuildRuns(lines, dictionary)), GetParam().runs);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, BuildRunsTest,
    testing::Values(
        CRunCase{"KeywordsBetweenPunctuation",
                 {"\tvector<int> v1;"},
                 "black:\"\\t\"\nred:\"vector\"\nblack:\"<\"\nblue:\"int\"\nblack:\"> v1;\"\n"},
        CRunCase{"CommentRunsFromTheFirstDoubleSlash",
                 {"\tvector< string > fruit( 2, \"apple\" );\t// start with 2 apples"},
                 "black:\"\\t\"\nred:\"vector\"\n"
                 "black:\"< string > fruit( 2, \"apple\" );\\t\"\n"
                 "green:\"// start with 2 apples\"\n"},
        CRunCase{"WordsInsideACommentStayGreen",
                 {"int a; // int b // c"},
                 "blue:\"int\"\nblack:\" a; \"\ngreen:\"// int b // c\"\n"},
        CRunCase{"WordRightBeforeTheComment", {"return//x"}, "blue:\"return\"\ngreen:\"//x\"\n"},
        CRunCase{"BlockCommentIsPlainText",
                 {"/* int */ a / b;"},
                 "black:\"/* \"\nblue:\"int\"\nblack:\" */ a / b;\"\n"},
        CRunCase{"DirectiveIsNotDrawnTwiceWithItsKeywordTail",
                 {"#if X", "#else"},
                 "blue:\"#if\"\nblack:\" X\"\n--\nblue:\"#else\"\n"},
        CRunCase{"FurtherLinesFollowALineBreak",
                 {"f( int x,", "   int y )"},
                 "black:\"f( \"\nblue:\"int\"\nblack:\" x,\"\n--\n"
                 "black:\"   \"\nblue:\"int\"\nblack:\" y )\"\n"},
        CRunCase{"EmptyLinesGiveNoRuns", {"", ""}, "--\n"},
        CRunCase{"LoneBackslashIsText",
                 {"x", "\\", "\\"},
                 "black:\"x\"\n--\nblack:\"\\\"\n--\nblack:\"\\\"\n"},
        CRunCase{
            "AdjacentHitsHaveNoGap", {"a.sort()"}, "black:\"a.\"\nred:\"sort\"\nblack:\"()\"\n"}),
    [](const testing::TestParamInfo<CRunCase>& info) { return std::string(info.param.name); });

class TextListCtrlTest : public testing::Test {
protected:
    CTextListCtrl m_list;
    CRecordingDC m_dc;
};

TEST_F(TextListCtrlTest, ItemsAreEighteenPixelsPerSourceLine) {
    m_list.AddStep(Step({"int a;"}));
    m_list.AddStep(Step({"f( 1,", "2,", "3 );"}));
    m_list.AddStep(Step({""}));
    ASSERT_EQ(m_list.GetCount(), 3);
    // Item 1 has three source lines, 3 × 18 = 54; the empty step still counts one line, 18.
    EXPECT_EQ(m_list.MeasureItem(0), 18);
    EXPECT_EQ(m_list.MeasureItem(1), 54);
    EXPECT_EQ(m_list.MeasureItem(2), 18);
    // GetText gives the first source line of the item.
    EXPECT_EQ(m_list.GetText(1), "f( 1,");
    EXPECT_EQ(m_list.GetText(2), "");
}

// A source line holding only a backslash looks like the break between two lines; it used to
// be taken for one, making its item a line too tall and leaving the backslash undrawn.
TEST_F(TextListCtrlTest, BackslashLineIsMeasuredAndDrawnAsText) {
    // A line that holds only a backslash is ordinary text, so each item measures 18 pixels per
    // line, as for any other line.
    m_list.AddStep(Step({"\\"}));
    m_list.AddStep(Step({"f(", "\\"}));
    EXPECT_EQ(m_list.MeasureItem(0), 18);
    EXPECT_EQ(m_list.MeasureItem(1), 36);
    // Lines are drawn 17 pixels apart from one pixel below the top, so the second line is at y = 1
    // + 17 = 18.
    m_list.DrawItem(m_dc, 1, {0, 0, 300, 36}, {});
    // An unselected item is filled white before its text is drawn.
    const char* expected = "FillSolidRect (0,0,300,36) FFFFFF\n"
                           "TabbedTextOut (1,1) \"f(\" text=000000 bk=FFFFFF "
                           "font=Courier New/100/400\n"
                           "TabbedTextOut (1,18) \"\\\" text=000000 bk=FFFFFF "
                           "font=Courier New/100/400\n";
    EXPECT_EQ(m_dc.Text(), expected);
}

TEST_F(TextListCtrlTest, DrawsRunsOnePixelApartOnTheSelectionColour) {
    m_list.AddStep(Step({"\tvector<int> v1;"}));
    // Selected and focused: the fill uses the selection colour B4FFFF, then a focus rectangle goes
    // round the item.
    m_list.DrawItem(m_dc, 0, {0, 18, 300, 36}, {.selected = true, .focused = true});
    // The recording context measures 8 units a character and puts tab stops every 64.
    const char* expected = "FillSolidRect (0,18,300,36) B4FFFF\n"
                           "FocusRect (0,18,300,36)\n"
                           "TabbedTextOut (1,19) \"\\t\" text=000000 bk=B4FFFF "
                           "font=Courier New/100/400\n"
                           "TabbedTextOut (65,19) \"vector\" text=0000FF bk=B4FFFF "
                           "font=Courier New/100/400\n"
                           "TabbedTextOut (114,19) \"<\" text=000000 bk=B4FFFF "
                           "font=Courier New/100/400\n"
                           "TabbedTextOut (123,19) \"int\" text=FF0000 bk=B4FFFF "
                           "font=Courier New/100/400\n"
                           "TabbedTextOut (148,19) \"> v1;\" text=000000 bk=B4FFFF "
                           "font=Courier New/100/400\n";
    EXPECT_EQ(m_dc.Text(), expected);
    // Only MeasureNewItems changes the extent; drawing leaves it alone.
    EXPECT_EQ(m_list.GetHorizontalExtent(), 0) << "drawing measures nothing";
    CRecordingDC scratch;
    m_list.MeasureNewItems(scratch);
    // The last run ends at 148 + 5 × 8 = 188, and one more pixel gives 189.
    EXPECT_EQ(m_list.GetWidestLine(), 189);
    EXPECT_EQ(m_list.GetHorizontalExtent(), 189);
}

TEST_F(TextListCtrlTest, FurtherLinesStartAtTheLeftBelowThePreviousLine) {
    m_list.AddStep(Step({"abcdef", "ab", "", "abc"}));
    // Lines sit at y = 1, 18, 35 and 52; the empty third line draws nothing but still moves the
    // next line down.
    m_list.DrawItem(m_dc, 0, {0, 0, 300, 72}, {});
    const char* expected = "FillSolidRect (0,0,300,72) FFFFFF\n"
                           "TabbedTextOut (1,1) \"abcdef\" text=000000 bk=FFFFFF "
                           "font=Courier New/100/400\n"
                           "TabbedTextOut (1,18) \"ab\" text=000000 bk=FFFFFF "
                           "font=Courier New/100/400\n"
                           "TabbedTextOut (1,52) \"abc\" text=000000 bk=FFFFFF "
                           "font=Courier New/100/400\n";
    EXPECT_EQ(m_dc.Text(), expected);
    CRecordingDC scratch;
    m_list.MeasureNewItems(scratch);
    // The widest line is "abcdef": 1 + 6 × 8 + 1 = 50.
    EXPECT_EQ(m_list.GetWidestLine(), 50);
}

TEST_F(TextListCtrlTest, EmptyStepAndEmptyListDrawOnlyTheBackground) {
    m_list.AddStep(Step({""}));
    m_list.DrawItem(m_dc, 0, {0, 0, 300, 18}, {});
    // Index -1 names no item, so even with focus only the background is filled, with no focus
    // rectangle.
    m_list.DrawItem(m_dc, -1, {0, 0, 300, 18}, {.selected = false, .focused = true});
    EXPECT_EQ(m_dc.Text(),
              "FillSolidRect (0,0,300,18) FFFFFF\nFillSolidRect (0,0,300,18) FFFFFF\n");
    // Drawing leaves the context's background colour at kSystemWindowColour.
    EXPECT_EQ(m_dc.GetBkColor(), kSystemWindowColour);
}

TEST_F(TextListCtrlTest, TabStopsStayWithTheItemWhenScrolledSideways) {
    m_list.AddStep(Step({"\tint a;"}));
    // The item starts at -30, so the tab stop is at -30 + 64 = 34 and "int" starts one pixel
    // later, at 35.
    m_list.DrawItem(m_dc, 0, {-30, 0, 270, 18}, {});
    EXPECT_NE(m_dc.Text().find("TabbedTextOut (35,1) \"int\""), std::string::npos) << m_dc.Text();
}

TEST_F(TextListCtrlTest, HorizontalExtentOnlyGrows) {
    m_list.AddStep(Step({"a rather wide line of code;"}));
    m_list.MeasureNewItems(m_dc);
    const int longExtent = m_list.GetHorizontalExtent();
    // The line is 27 characters, 8 units each, with one pixel on either side.
    EXPECT_EQ(longExtent, 1 + 27 * 8 + 1);

    m_list.SetCurSel(0);
    // ClearSteps removes the items, the selection and the widest line, but the extent stays, as
    // the last check shows.
    m_list.ClearSteps();
    EXPECT_EQ(m_list.GetCount(), 0);
    EXPECT_EQ(m_list.GetCurSel(), -1);
    EXPECT_EQ(m_list.GetWidestLine(), 0);

    m_list.AddStep(Step({"x;"}));
    m_list.AddStep(Step({"y;"}));
    m_list.MeasureNewItems(m_dc);
    m_dc.Clear();
    // Both items were measured by the call before, so this one draws nothing into the context.
    m_list.MeasureNewItems(m_dc);
    EXPECT_EQ(m_dc.Text(), "") << "an item is measured once";
    // The widest line now comes from "x;" alone: 1 + 2 × 8 + 1 = 18.
    EXPECT_EQ(m_list.GetWidestLine(), 1 + 2 * 8 + 1);
    EXPECT_EQ(m_list.GetHorizontalExtent(), longExtent);
}

TEST_F(TextListCtrlTest, SelectionOutsideTheListIsNoSelection) {
    m_list.AddStep(Step({"a"}));
    m_list.SetCurSel(0);
    EXPECT_EQ(m_list.GetCurSel(), 0);
    // An index past the last item gives no selection rather than keeping the old one.
    m_list.SetCurSel(1);
    EXPECT_EQ(m_list.GetCurSel(), -1);
}

} // namespace
