/*
 * Checks CString's trimming, byte-wise ordering, printf-style formatting, and its clamped search
 * and substring calls on fixed text.
 */
#include "platform/cstring.h"

#include <gtest/gtest.h>

TEST(CString, TrimRemovesAllSixWhiteSpaceCharacters) {
    CString s(" \t\r\n\v\fTITLE = How To\f\v\n\r\t ");
    EXPECT_EQ(s.Trim(), "TITLE = How To");
    CString blank(" \t ");
    EXPECT_TRUE(blank.Trim().IsEmpty());
}

TEST(CString, ComparesByteWiseAndCaseSensitively) {
    // 'G' is byte 71 and 'a' is 97, so capitals sort first; a prefix sorts before the longer text.
    EXPECT_LT(CString("Grapefruit"), CString("apple"));
    EXPECT_LT(CString("app"), CString("apple"));
    EXPECT_NE(CString("Sea"), CString("sea"));
    // Bytes above 127 sort after ASCII, as unsigned bytes do.
    EXPECT_LT(CString("z"), CString("\xe9"));
}

TEST(CString, FormatsLikePrintf) {
    CString s;
    s.Format("( %d, %d )", 1, 2);
    EXPECT_EQ(s, "( 1, 2 )");
    EXPECT_EQ(CString::Formatted("%d", -7), "-7");
}

TEST(CString, SubstringsClampToTheText) {
    const CString s("KEY = value = x");
    EXPECT_EQ(s.Find('='), 4);
    // Searching from 5 skips the '=' at 4 and finds the next one at 12.
    EXPECT_EQ(s.Find("=", 5), 12);
    EXPECT_EQ(s.Find("?"), -1);
    EXPECT_EQ(s.Left(3), "KEY");
    EXPECT_EQ(s.Mid(6), "value = x");
    EXPECT_EQ(s.Mid(40), "");
    EXPECT_EQ(s.Right(1), "x");
    EXPECT_EQ(s.Right(99), s);
}
