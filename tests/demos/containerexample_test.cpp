// The learner's own container examples: what a written spec reads as and builds, the one
// sentence a mistake gets, and the generated program, compiled with g++, printing what the
// output box shows.

#include "demos/containerexample.h"

#include "casebuild.h"
#include "demos/examplebuilder.h"
#include "listingrun.h"
#include "model/drawobject.h"
#include "platform/colours.h"
#include "scene/storyboarddump.h"
#include "visual/danglingarrow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

// A spec that must parse, be written back in a fixed form, build, and end with a known output box.
struct GoodSpec {
    // The spec as typed; it may join single-value calls with commas or leave out the space after
    // the colon.
    const char* text;
    /// The spec as it is written back (the repetitions of a call joined).
    const char* written;
    /// Member calls run: one per value of a repeated call.
    std::size_t runs;
    /// The output box once the program has ended: what the calls built.
    const char* box;
};

// Lets gtest name a failing parameter by its spec text.
void PrintTo(const GoodSpec& c, std::ostream* os) {
    *os << c.text;
}

// In the second spec, "push_back 1, 2" is written back as "push_back 1 2" and counts two runs, and
// "insert 2 7, 0 6" counts two more, giving 4. Inserting 7 at position 2 of 1 2 gives 1 2 7, then
// 6 at position 0 gives 6 1 2 7. The boxes must match what the compiled program prints, so five
// push_backs show capacity 8 as libstdc++ grows it. Consecutive calls of one member are joined
// too: "find 4; find 17" is written as "find 4 17".
const GoodSpec kGoodSpecs[] = {
    {"vector: push_back 1 2 3; insert 1 9; erase 0; reserve 8; shrink_to_fit",
     "vector: push_back 1 2 3; insert 1 9; erase 0; reserve 8; shrink_to_fit", 7,
     "9 2 3 \nsize 3, capacity 3\n"},
    {"vector: push_back 1, 2; insert 2 7, 0 6", "vector: push_back 1 2; insert 2 7, 0 6", 4,
     "6 1 2 7 \nsize 4, capacity 4\n"},
    {"vector:push_back 5 6 7 8 9", "vector: push_back 5 6 7 8 9", 5,
     "5 6 7 8 9 \nsize 5, capacity 8\n"},
    {"list: push_back 1 2 3; push_front 0; insert 1 9; erase 0; remove 2; unique; reverse; sort",
     "list: push_back 1 2 3; push_front 0; insert 1 9; erase 0; remove 2; unique; reverse; sort",
     10, "1 3 9 \n"},
    {"list: push_back 4 4 2 2 4; unique; insert 3 -5; sort",
     "list: push_back 4 4 2 2 4; unique; insert 3 -5; sort", 8, "-5 2 4 4 \n"},
    {"forward_list: push_front 3 2 1; insert_after 0 9; erase_after 1",
     "forward_list: push_front 3 2 1; insert_after 0 9; erase_after 1", 5, "1 9 3 \n"},
    {"set: insert 5 3 8 1 4; erase 3; find 4", "set: insert 5 3 8 1 4; erase 3; find 4", 7,
     "4 \n1 4 5 8 \n"},
    {"set: insert 5 5 2; lower_bound 3; upper_bound 8; count 5; find 7",
     "set: insert 5 5 2; lower_bound 3; upper_bound 8; count 5; find 7", 7, "5 end 1 end \n2 5 \n"},
    {"multiset: insert 5 3 5 1 5; count 5; erase 5", "multiset: insert 5 3 5 1 5; count 5; erase 5",
     7, "3 \n1 3 \n"},
    {"map: insert 3 30, 1 10; [] 2", "map: insert 3 30, 1 10; [] 2", 3, "0 \n1:10 2:0 3:30 \n"},
    {"map: insert 3 30, 3 31; find 3; upper_bound 3",
     "map: insert 3 30, 3 31; find 3; upper_bound 3", 4, "3:30 end \n3:30 \n"},
    {"multimap: insert 3 30, 1 10, 3 31; count 3; lower_bound 2",
     "multimap: insert 3 30, 1 10, 3 31; count 3; lower_bound 2", 5, "2 3:30 \n1:10 3:30 3:31 \n"},
    {"unordered_set: insert 10 17 24; rehash 13", "unordered_set: insert 10 17 24; rehash 13", 4,
     "24 17 10 \nbuckets 13\n"},
    {"unordered_set: insert 10 17; find 17; insert 4; rehash 29",
     "unordered_set: insert 10 17; find 17; insert 4; rehash 29", 5, "17 \n10 17 4 \nbuckets 29\n"},
    {"unordered_set: insert 10 17 23 4; erase 17; find 4; find 17; bucket 23",
     "unordered_set: insert 10 17 23 4; erase 17; find 4 17; bucket 23", 8,
     "4 end 10 \n4 23 10 \nbuckets 13\n"},
};

class ContainerExampleGood : public ::testing::TestWithParam<GoodSpec> {};

// Checks parsing, writing back, rebuilding from the written form, and the built case's step count
// and final box.
TEST_P(ContainerExampleGood, ReadsBuildsAndIsWrittenBackAsItself) {
    const GoodSpec& c = GetParam();
    const CParsed<CExampleSpec> parsed = ParseExample(c.text);
    // Stops here on an error, since the value of a refused spec says nothing.
    ASSERT_EQ(parsed.m_error, "");
    ASSERT_TRUE(parsed.m_value.IsContainer());
    EXPECT_EQ(parsed.m_value.m_container.m_calls.size(), c.runs);
    EXPECT_EQ(FormatExampleSpec(parsed.m_value), c.written);
    // The written form must parse back to an equal spec, so writing it loses nothing.
    EXPECT_EQ(ParseExample(FormatExampleSpec(parsed.m_value)).m_value, parsed.m_value);

    // Builds the case the way the application does for a learner's spec, under the spec's default
    // name.
    CUseCase useCase = MakeExampleCase(CString(DefaultExampleName(parsed.m_value)), parsed.m_value);
    useCase.Build();
    // The declarations, a step per call run, the printing and the closing brace.
    EXPECT_EQ(useCase.m_steps.size(), c.runs + 3);
    // The box is read once the program has ended, after the closing-brace step.
    EXPECT_EQ(lumo_test::FinalBoxText(useCase), c.box);
    // A built case must also produce a non-empty storyboard dump.
    EXPECT_FALSE(StoryboardText(useCase).empty());
}

INSTANTIATE_TEST_SUITE_P(Specs, ContainerExampleGood, ::testing::ValuesIn(kGoodSpecs));

// A spec that must be refused, with the exact sentence the parser gives.
struct BadSpec {
    const char* text;
    const char* error;
};

void PrintTo(const BadSpec& c, std::ostream* os) {
    *os << c.text;
}

// Calls are counted from 1, and a repeated call keeps its number: in "push_back 1; erase 0 0" the
// second erase empties nothing more and is still reported as call 2. In the 64-run case, each
// 32-value insert counts 32 runs, so the first two calls reach 64 and the find in call 3 is the
// one that goes over, even though the set only ever holds the key 1.
const BadSpec kBadSpecs[] = {
    {"vector:", "Give at least one call after the colon, for example \"push_back\"."},
    {"vector: push 1", "\"push\" (call 1) is not a member a vector example can call; it can "
                       "call push_back, insert, erase, reserve and shrink_to_fit."},
    {"vector: push_back", "In call 1, push_back needs a value."},
    {"vector: push_back 1; shrink_to_fit 2", "In call 2, shrink_to_fit takes no value."},
    {"vector: push_back 1 x", "In call 1, \"x\" is not a whole number."},
    {"vector: push_back 1000", "In call 1, a value must lie between -999 and 999; 1000 does not."},
    {"vector: push_back 1; ; erase 0", "Call 2 is missing: nothing stands between its semicolons."},
    {"vector: push_back 1;", "Nothing follows the last semicolon."},
    {"vector: push_back 1,, 2", "In call 1, a value is missing between two commas."},
    {"vector: insert 0 1 2", "In call 1, insert takes a position and a value a call, and 3 values "
                             "were given; commas separate the calls it repeats."},
    {"vector: push_back 1 2; insert 3 9", "In call 2, insert: the position must lie between 0 "
                                          "and 2: the vector holds 2 elements then."},
    {"vector: erase 0",
     "In call 1, erase: the vector is empty then, so there is nothing to erase."},
    {"vector: push_back 1; erase 0 0",
     "In call 2, erase: the vector is empty then, so there is nothing to erase."},
    {"vector: reserve 17",
     "In call 1, reserve: the capacity must lie between 0 and 16 to fit the canvas; 17 does not."},
    {"vector: push_back 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17",
     "In call 1, push_back: the vector would hold 17 elements, and at most 16 fit the canvas."},
    {"vector: shrink_to_fit; shrink_to_fit; shrink_to_fit; shrink_to_fit; shrink_to_fit; "
     "shrink_to_fit; shrink_to_fit; shrink_to_fit; shrink_to_fit; shrink_to_fit; shrink_to_fit; "
     "shrink_to_fit; shrink_to_fit; shrink_to_fit; shrink_to_fit; shrink_to_fit; shrink_to_fit",
     "At most 16 calls fit one example; 17 were given."},
    {"list: erase 0", "In call 1, erase: the list is empty then, so there is nothing to erase."},
    {"list: push_back 1; splice 0", "\"splice\" (call 2) is not a member a list example can "
                                    "call; it can call push_back, push_front, insert, erase, "
                                    "remove, unique, reverse and sort."},
    {"forward_list: insert_after 0 9", "In call 1, insert_after: the forward_list is empty then, "
                                       "so there is no element to insert after."},
    {"forward_list: push_front 1 2; erase_after 1",
     "In call 2, erase_after: the position must lie between 0 and 0, so that an element "
     "follows it: the forward_list holds 2 elements then."},
    {"set: insert 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 "
     "29 30 31 32",
     "In call 1, insert: the set would hold 32 keys, and at most 31 fit the canvas."},
    {"set: insert 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1; "
     "insert 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1; find 1",
     "In call 3, the calls would run more than 64 times in all, each value of a repeated call "
     "counted once."},
    {"multimap: [] 2", "\"[]\" (call 1) is not a member a multimap example can call; it can "
                       "call insert, erase, find, count, lower_bound and upper_bound."},
    {"map: insert 3", "In call 1, insert takes a key and a mapped value a call, and 1 value was "
                      "given; commas separate the calls it repeats."},
    {"unordered_set: rehash 32", "In call 1, rehash: the bucket count must lie between 0 and 31 "
                                 "to fit the canvas; 32 does not."},
    {"unordered_set: bucket -1", "In call 1, bucket: bucket takes a key from 0 to 999."},
    {"deck: push_back 1", "\"deck\" is not an algorithm that can be animated."},
};

class ContainerExampleBad : public ::testing::TestWithParam<BadSpec> {};

// Compares the whole sentence, so any change of wording must be made here too.
TEST_P(ContainerExampleBad, IsRefusedWithOneSentence) {
    const CParsed<CExampleSpec> parsed = ParseExample(GetParam().text);
    EXPECT_EQ(parsed.m_error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(Specs, ContainerExampleBad, ::testing::ValuesIn(kBadSpecs));

// Each family's sample must parse under its own name, and FindContainerFamily must return that
// very entry of the table, not a copy.
TEST(ContainerExample, EveryFamilyOffersASampleThatIsAValidExample) {
    for (const CContainerFamily& family : ContainerFamilies()) {
        SCOPED_TRACE(family.m_name);
        EXPECT_EQ(ParseContainerExample(family.m_name, family.m_sample).m_error, "");
        EXPECT_EQ(FindContainerFamily(family.m_name), &family);
    }
}

/// Whether the step's complete picture shows a broken arrow's "invalid".
bool ShowsDangling(const CUseCase& useCase, int step) {
    // Only the step's complete picture, frame 0, is read, and only its visible text boxes are
    // checked.
    for (const CDrawObject* text :
         demotest::Visible(demotest::BaseOf(useCase, step), CDrawObject::Text))
        if (text->m_label.str() == kInvalidLabel)
            return true;
    return false;
}

// Steps run as declarations, then one step per call run. In the first case, steps 1 to 5 are
// insert 10, insert 17, find 17, insert 4 and rehash 29, so the iterator first dangles at step 5.
// In the third case, erase 10 at step 4 leaves it valid and erase 17 at step 5 does not. In the
// second case, find 3 on the empty set at step 1 does not dangle; inserting 1 to 13 fills steps 2
// to 14, find 3 is step 15 and insert 14 is step 16.
TEST(ContainerExample, TheIteratorFindKeepsDanglesOnARehashOrTheEraseOfItsNode) {
    struct {
        const char* text;
        int firstDangling; ///< the first step whose picture shows it dangling
    } const cases[] = {
        {"unordered_set: insert 10 17; find 17; insert 4; rehash 29", 5},
        // The 14th key passes max_load_factor times 13 buckets: the insert rehashes.
        {"unordered_set: find 3; insert 1 2 3 4 5 6 7 8 9 10 11 12 13; find 3; insert 14", 16},
        {"unordered_set: insert 10 17; find 17; erase 10; erase 17", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const CParsed<CExampleSpec> parsed = ParseExample(c.text);
        ASSERT_TRUE(parsed.Ok()) << parsed.m_error;
        CUseCase useCase = MakeExampleCase("mine", parsed.m_value);
        useCase.Build();
        // The last step is not checked.
        for (int step = 0; step < int(useCase.m_steps.size()) - 1; ++step)
            EXPECT_EQ(ShowsDangling(useCase, step), step >= c.firstDangling) << "step " << step;
    }
}

/// A real tree's keys left to right with their colours, read from libstdc++'s nodes: "1R 4B".
template <class Tree> std::string RealColours(const Tree& tree) {
    // Reads the red-black colour from libstdc++'s node fields, so this helper builds only against
    // that library. In-order iteration gives the keys left to right.
    std::string text;
    for (auto it = tree.begin(); it != tree.end(); ++it)
        text += (text.empty() ? "" : " ") + std::to_string(*it) +
                (it._M_node->_M_color == std::_S_red ? "R" : "B");
    return text;
}

/// The circles of the last picture that shows any, left to right: label and R or B.
std::string DrawnColours(const CUseCase& useCase) {
    // Each step that shows circles replaces the text, so the result comes from the last such step.
    // Sorting by left edge gives the drawn tree's order. Any other colour reads "?", so a wrong
    // colour fails the comparison instead of passing unseen.
    std::string text;
    for (int step = 0; step < int(useCase.m_steps.size()); ++step) {
        std::vector<const CDrawObject*> circles =
            demotest::Visible(demotest::BaseOf(useCase, step), CDrawObject::Circle);
        if (circles.empty())
            continue;
        std::sort(circles.begin(), circles.end(), [](const CDrawObject* a, const CDrawObject* b) {
            return a->m_rect.left < b->m_rect.left;
        });
        text.clear();
        for (const CDrawObject* c : circles)
            text += (text.empty() ? "" : " ") + c->m_label.str() +
                    (c->m_colour == kRed     ? "R"
                     : c->m_colour == kBlack ? "B"
                                             : "?");
    }
    return text;
}

// An erase whose successor takes the erased node's place takes its colour too: the picture
// must end as the library's tree, colour for colour.
TEST(ContainerExample, TreesEndAsTheLibrarysTreeColourForColour) {
    // Runs the specs' operations on real containers. The multiset gets 3 a second time, as in
    // "insert 5 3 8 1 4 3", and erase(5) on it removes every 5, here one.
    std::set<int> set;
    std::multiset<int> multiset;
    for (int key : {5, 3, 8, 1, 4}) {
        set.insert(key);
        multiset.insert(key);
    }
    multiset.insert(3);
    set.erase(3);
    multiset.erase(5);
    const struct {
        const char* text;
        std::string real;
    } cases[] = {
        {"set: insert 5 3 8 1 4; erase 3", RealColours(set)},
        {"multiset: insert 5 3 8 1 4 3; erase 5", RealColours(multiset)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const CParsed<CExampleSpec> parsed = ParseExample(c.text);
        ASSERT_TRUE(parsed.Ok()) << parsed.m_error;
        CUseCase useCase = MakeExampleCase("mine", parsed.m_value);
        useCase.Build();
        // The drawing must match the library key for key and colour for colour.
        EXPECT_EQ(DrawnColours(useCase), c.real);
    }
}

TEST(ContainerExample, EveryListingCompilesWithGxxAndPrintsWhatItsOutputBoxShows) {
#if defined(__SANITIZE_ADDRESS__)
    // Under AddressSanitizer the test is skipped before anything is compiled.
    GTEST_SKIP() << "the programs are compiled by g++ alone; the dev build checks them";
#endif
    // std::system returns non-zero when the version check fails, which is taken to mean g++ is not
    // there.
    if (std::system("g++ --version >/dev/null 2>&1") != 0)
        FAIL() << "g++ is missing; the project's set-up (scripts/install-deps.sh) installs it";
    // Every good spec and every family's sample, the latter written as "name: sample", is
    // compiled.
    std::vector<std::string> texts;
    for (const GoodSpec& c : kGoodSpecs)
        texts.emplace_back(c.text);
    for (const CContainerFamily& family : ContainerFamilies())
        texts.push_back(std::string(family.m_name) + ": " + family.m_sample);
    const lumo_test::ScratchDir scratch("lumo-container-examples");
    ASSERT_FALSE(scratch.Path().empty());
    // The built cases are kept so that each program's output can be compared with its box after
    // all programs have run.
    std::vector<CUseCase> cases;
    std::vector<std::string> files;
    for (const std::string& text : texts) {
        const CParsed<CExampleSpec> parsed = ParseExample(text);
        ASSERT_TRUE(parsed.Ok()) << text;
        CUseCase& useCase = cases.emplace_back(MakeExampleCase(CString(text), parsed.m_value));
        useCase.Build();
        // Files are named by index, so files[i], cases[i] and texts[i] describe the same example.
        const std::string& file = files.emplace_back("example" + std::to_string(files.size()));
        std::ofstream source(scratch.Path() / (file + ".cpp"));
        // The program source is every step's lines in step order, from the declarations to the
        // closing brace.
        for (const CCaseStep& step : useCase.m_steps)
            for (const CString& line : step.m_lines)
                source << line << '\n';
    }
    // All files are compiled and run in one call; its status is checked last, so the per-example
    // messages come first.
    const int status = lumo_test::CompileAndRun(scratch.Path(), files);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(texts[i]);
        const std::string file = (scratch.Path() / files[i]).string();
        // Each program must write nothing to its error file and print exactly the text its output
        // box ends with.
        EXPECT_EQ(lumo_test::ReadFile(file + ".err"), "");
        EXPECT_EQ(lumo_test::ReadFile(file + ".out"), lumo_test::FinalBoxText(cases[i]));
    }
    EXPECT_EQ(status, 0);
}

} // namespace
