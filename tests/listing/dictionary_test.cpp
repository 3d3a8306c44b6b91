/*
 * Checks the keyword dictionary that colours the code list. Its 246 entries fall into three
 * consecutive classes, each with one size and colour and a shared font. No word appears twice.
 * FindWords reports only whole-word matches, each with its position in the line.
 */
#include "listing/dictionary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// COLORREF stores 0x00BBGGRR, so the high byte set here is blue and the low byte is red.
constexpr COLORREF kBlue = 0x00FF0000;
constexpr COLORREF kRed = 0x000000FF;

// One class is the block of entries from first to first + count - 1, all with the same size and
// colour.
struct CClass {
    int first;
    int count;
    int size;
    COLORREF colour;
    const char* firstWord;
    const char* lastWord;
};

TEST(Dictionary, HoldsThreeClassesInTheirOrder) {
    const std::vector<CTextChunk> dictionary = MakeDictionary();
    // The three classes add up to the total: 67 + 13 + 166 = 246.
    ASSERT_EQ(dictionary.size(), 246u);
    // In order: blue keywords at size 10, blue preprocessor directives at size 12, and red library
    // names at size 10.
    const CClass classes[] = {
        {0, 67, 10, kBlue, "asm", "xalloc"},
        {67, 13, 12, kBlue, "#define", "#pragma"},
        {80, 166, 10, kRed, "accumulate", "vector"},
    };
    for (const CClass& c : classes) {
        SCOPED_TRACE(c.firstWord);
        EXPECT_EQ(dictionary[c.first].m_text, c.firstWord);
        EXPECT_EQ(dictionary[c.first + c.count - 1].m_text, c.lastWord);
        for (int i = c.first; i < c.first + c.count; ++i) {
            const CTextChunk& entry = dictionary[i];
            EXPECT_EQ(entry.m_size, c.size) << entry.m_text;
            EXPECT_EQ(entry.m_colour, c.colour) << entry.m_text;
            EXPECT_EQ(entry.m_face, "Courier New");
            EXPECT_EQ(entry.m_weight, 400);
            EXPECT_EQ(entry.m_firstFlag, 0);
            EXPECT_EQ(entry.m_secondFlag, 0);
        }
    }
    // Spot checks inside the classes, where a slip in a long list would hide.
    EXPECT_EQ(dictionary[29].m_text, "if");
    EXPECT_EQ(dictionary[31].m_text, "int");
    EXPECT_EQ(dictionary[72].m_text, "#if");
    EXPECT_EQ(dictionary[174].m_text, "pair");
}

TEST(Dictionary, WordsAreUnique) {
    std::vector<CTextChunk> dictionary = MakeDictionary();
    std::sort(dictionary.begin(), dictionary.end());
    const auto same = [](const CTextChunk& a, const CTextChunk& b) { return a.m_text == b.m_text; };
    // With the text-only comparison, adjacent_find returns end only when no two neighbouring
    // entries share a word.
    EXPECT_EQ(std::adjacent_find(dictionary.begin(), dictionary.end(), same), dictionary.end());
}

struct CWordCase {
    const char* text;
    const char* hits; ///< "word@position", ordered by position
};

// Lets a failing parameter print as its quoted text, not as raw struct bytes.
void PrintTo(const CWordCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class FindWordsTest : public testing::TestWithParam<CWordCase> {};

std::string HitsAsText(std::vector<CWordHit> hits) {
    // Hits are compared by position alone; stable_sort keeps hits that share a position in the
    // order FindWords returned them.
    std::stable_sort(hits.begin(), hits.end(), [](const CWordHit& a, const CWordHit& b) {
        return a.m_position < b.m_position;
    });
    std::string out;
    for (const CWordHit& hit : hits)
        out += (out.empty() ? "" : " ") + hit.m_chunk.m_text.str() + "@" +
               std::to_string(hit.m_position);
    return out;
}

TEST_P(FindWordsTest, FindsWholeWordsOnly) {
    static const std::vector<CTextChunk> dictionary = MakeDictionary();
    EXPECT_EQ(HitsAsText(FindWords(GetParam().text, dictionary)), GetParam().hits);
}

// A longer identifier hides a word ("intint", "int2int", "int1"), while spaces, tabs, dots and
// angle brackets end one. A non-ASCII byte in front also hides it. Words inside a string literal
// still count ("pair@20"). "#if X" yields both "#if" at 0 and its tail "if" at 1, but "#ifdef"
// does not.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, FindWordsTest,
    testing::Values(CWordCase{"vector<int> v1;", "vector@0 int@7"},
                    CWordCase{"back_insert_iterator< vector<int> > back_it( v3 );",
                              "back_insert_iterator@0 vector@22 int@29"},
                    CWordCase{"print( int1 );", ""}, CWordCase{"copy_if( a );", ""},
                    CWordCase{"slist", "slist@0"}, CWordCase{"\tint\tx", "int@1"},
                    CWordCase{"intint int", "int@7"}, CWordCase{"int a, int b", "int@0 int@7"},
                    CWordCase{"cout << \"Result is: pair( \";", "pair@20"},
                    CWordCase{"#include <vector>", "#include@0 vector@10"},
                    CWordCase{"#if X", "#if@0 if@1"}, CWordCase{"#ifdef X", "#ifdef@0"},
                    CWordCase{"a.sort()", "sort@2"}, CWordCase{"int2int", ""},
                    CWordCase{"\xe9int", ""}, CWordCase{"", ""}));

} // namespace
