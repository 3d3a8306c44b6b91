/*
 * Builds each case of the container chapter through the CaseBuild helpers and checks the pictures
 * it draws after chosen steps. Small helpers turn a frame into comparable strings. A column is the
 * visible circles whose left edge equals a named header rectangle's, sorted top to bottom and
 * joined as "a b c". An arrow becomes an element index by counting kCell rows below that header.
 * Parameterised suites check every case's step count and final erasure, column contents and
 * quotation lengths. Single tests then follow each case: printed sums, seeded shuffles and draws,
 * text box visibility, storage refills and iterator positions.
 */
#include "animate/randomsource.h"
#include "demos/casebuild.h"
#include "model/drawobject.h"
#include "model/placement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// The six cases of the container chapter, built from the tutorial script as the application
// builds them, read back from their storyboards: frame 0 of a step is its complete picture.

namespace {

using namespace demotest;

// Grid cell size in pixels: ElementIndexOf divides by it, and 8 * kCell = 192 is the x that the
// list box column and the vector iterator arrows share.
constexpr int kCell = 24;

// Derives protected from CaseBuild so every test and parameterised fixture below calls Built,
// BaseOf, Visible and CellSize directly.
class Containers : public ::testing::Test, protected CaseBuild {};

// Orders by top edge only; the stable sort keeps objects with equal tops in the order the frame
// lists them, so results stay repeatable.
void TopToBottom(std::vector<const CDrawObject*>& objects) {
    std::stable_sort(
        objects.begin(), objects.end(),
        [](const CDrawObject* a, const CDrawObject* b) { return a->m_rect.top < b->m_rect.top; });
}

// An empty vector gives "", which is what an expected empty column such as "v1" after its last pop
// compares against.
std::string Labels(const std::vector<const CDrawObject*>& objects) {
    std::string text;
    for (const CDrawObject* object : objects)
        text += (text.empty() ? "" : " ") + object->m_label.str();
    return text;
}

// Returns the first visible rectangle whose label matches exactly, or nullptr; any labelled
// rectangle counts, so "end( )" is found the same way as a container header.
const CDrawObject* Header(const CStepFrame& frame, const char* name) {
    for (const CDrawObject* r : Visible(frame, CDrawObject::Rectangle))
        if (r->m_label == name)
            return r;
    return nullptr;
}

/// The visible circles under the named header, top to bottom, as "a b c".
std::string Column(const CStepFrame& frame, const char* name) {
    // A missing header yields a readable marker instead of failing, so an expectation can assert
    // that a header is gone, as with "*pv" at step 4.
    const CDrawObject* header = Header(frame, name);
    if (!header)
        return "(no header " + std::string(name) + ")";
    auto circles = Visible(frame, CDrawObject::Circle);
    // Column membership is exact equality of left edges, not containment: a circle shifted by a
    // single pixel drops out of the column.
    std::erase_if(circles,
                  [&](const CDrawObject* c) { return c->m_rect.left != header->m_rect.left; });
    TopToBottom(circles);
    return Labels(circles);
}

/// The visible rectangles of one grid column (label boxes beside a container), top to bottom.
std::string BoxesInColumn(const CStepFrame& frame, int left) {
    // Any rectangle whose left edge equals `left` is kept, labelled or not, so headers and label
    // boxes placed there are listed together.
    auto boxes = Visible(frame, CDrawObject::Rectangle);
    std::erase_if(boxes, [&](const CDrawObject* r) { return r->m_rect.left != left; });
    TopToBottom(boxes);
    return Labels(boxes);
}

/// Element index that a visible arrow points at in the named column (its element end's row).
int ElementIndexOf(const CDrawLine& arrow, const CDrawObject& header) {
    // Row 0 under the header's top is the header itself, hence the minus one; with the header top
    // at 48, a start y of 216 gives (216 - 48) / 24 - 1 = 6. The division truncates, so any point
    // in a row maps to that row.
    return (arrow.m_start.y - header.m_rect.top) / kCell - 1;
}

// The static_cast relies on every object of kind Line being a CDrawLine.
std::vector<const CDrawLine*> VisibleArrows(const CStepFrame& frame) {
    std::vector<const CDrawLine*> arrows;
    for (const CDrawObject* line : Visible(frame, CDrawObject::Line))
        arrows.push_back(static_cast<const CDrawLine*>(line));
    return arrows;
}

/// The element indices of the iterator arrows that a step repaints at its end: the last
/// `count` objects of its last frame, which must be visible lines. (Frame 0 cannot tell: a
/// hidden temporary arrow on the same place is painted after a named iterator's arrow, and
/// the build's pruning keeps only that later copy.)
std::string RepaintedArrows(const CUseCase& useCase, int step, const char* container, int count) {
    // The header is read from the step's base frame, but the arrows from its last frame, where
    // they are painted last.
    const CDrawObject* header = Header(BaseOf(useCase, step), container);
    if (!header)
        return "(no header)";
    const CStepFrame& last = LastFrameOf(useCase, step);
    // Fewer objects than requested gives a marker string that the comparison shows rather than an
    // out-of-range read.
    if (last.Count() < count)
        return "(too few objects)";
    std::string rows;
    // Walks the final `count` objects in paint order, so the indices come out in that order, for
    // example "6 8" for two arrows.
    for (int i = last.Count() - count; i < last.Count(); ++i) {
        if (last[i].GetKind() != CDrawObject::Line || last[i].GetState() != CDrawObject::Visible)
            return "(not a visible arrow: " + Describe(last[i]) + ")";
        rows += (rows.empty() ? "" : " ") +
                std::to_string(ElementIndexOf(static_cast<const CDrawLine&>(last[i]), *header));
    }
    return rows;
}

/// The visible text boxes whose text starts with `prefix`.
std::vector<std::string> TextsStartingWith(const CStepFrame& frame, const std::string& prefix) {
    std::vector<std::string> texts;
    for (const CDrawObject* box : Visible(frame, CDrawObject::Text))
        if (box->m_label.str().rfind(prefix, 0) == 0)
            texts.push_back(box->m_label.str());
    return texts;
}

// ---- Every case: its steps, and everything gone at the end -------------------------------

struct CaseShape {
    // The case name given to Built.
    const char* name;
    // Expected number of steps; asserted before any step is indexed.
    std::size_t steps;
    // Indices of the steps whose frame list must be empty; every other step must have frames.
    std::set<int> stepsWithoutFrames;
    /// The header of the vector a reference parameter names, which stays; nullptr for none.
    const char* reference = nullptr;
};

// Lets gtest print the case name in failure messages instead of raw bytes.
void PrintTo(const CaseShape& c, std::ostream* os) {
    *os << c.name;
}

class EveryCase : public Containers, public ::testing::WithParamInterface<CaseShape> {};

TEST_P(EveryCase, ReachesItsLastStepWhereTheExampleObjectsVanish) {
    const CaseShape& shape = GetParam();
    const CUseCase& useCase = Built(shape.name);
    EXPECT_EQ(CellSize(), kDefaultCellSize);
    // Asserted, not expected, because the loop and the last-step checks index m_steps by this
    // count.
    ASSERT_EQ(useCase.m_steps.size(), shape.steps);
    for (int step = 0; step < int(shape.steps); ++step)
        EXPECT_EQ(useCase.m_steps[std::size_t(step)].m_frames.empty(),
                  shape.stepsWithoutFrames.contains(step))
            << "step " << step;

    const int last = int(shape.steps) - 1;
    const CStepFrame& before = BaseOf(useCase, last - 1);
    const CStepFrame& after = BaseOf(useCase, last);
    // The caller's vector, the column under its header, is no object of the function: it
    // stays whole.
    const CDrawObject* header = nullptr;
    // Only searched when a reference header is given; if several rectangles carry that label, the
    // last one listed wins.
    for (const CDrawObject* box : Visible(before, CDrawObject::Rectangle))
        if (shape.reference && box->m_label == shape.reference)
            header = box;
    // Counts visible objects inside (callers true) or outside the header's column. Without a
    // header nothing is inside, so the inside counts are both 0.
    const auto visibleCount = [&](const CStepFrame& frame, bool callers) {
        return std::count_if(frame.m_objects.begin(), frame.m_objects.end(), [&](const auto& o) {
            const bool inColumn = header && o->m_rect.left == header->m_rect.left;
            return o->GetState() == CDrawObject::Visible && inColumn == callers;
        });
    };
    EXPECT_EQ(header != nullptr, shape.reference != nullptr);
    // Before the last step something outside the caller's column is visible, and after it nothing
    // is.
    EXPECT_GT(visibleCount(before, false), 0);
    EXPECT_EQ(visibleCount(after, false), 0) << ::testing::PrintToString(after);
    // The caller's column keeps exactly as many visible objects as before.
    EXPECT_EQ(visibleCount(after, true), visibleCount(before, true));
    // Each object is erased in a frame of its own.
    EXPECT_GT(useCase.m_steps.back().FrameCount(), visibleCount(before, false));
}

// Only the first two cases have a reference parameter, "c"; "List operations" alone has a
// frameless step, step 0.
INSTANTIATE_TEST_SUITE_P(Chapter, EveryCase,
                         ::testing::Values(CaseShape{"Container types", 6, {}, "c"},
                                           CaseShape{"Container iterators", 5, {}, "c"},
                                           CaseShape{"Element access", 7, {}},
                                           CaseShape{"Vector constructors", 13, {}},
                                           CaseShape{"Stack operations", 9, {}},
                                           CaseShape{"List operations", 28, {0}}));

// ---- Container contents after a step ------------------------------------------------------

struct ColumnAt {
    const char* name;
    // Step whose base frame is read.
    int step;
    // Header label of the column.
    const char* container;
    // Expected space-joined circle labels, or the "(no header ...)" marker.
    const char* labels;
};

void PrintTo(const ColumnAt& c, std::ostream* os) {
    *os << c.name << " step " << c.step << " " << c.container;
}

class ColumnAfterStep : public Containers, public ::testing::WithParamInterface<ColumnAt> {};

TEST_P(ColumnAfterStep, ShowsTheExampleValues) {
    const ColumnAt& c = GetParam();
    const CUseCase& useCase = Built(c.name);
    // Compares against the step's base frame, the complete picture rather than an overlay.
    EXPECT_EQ(Column(BaseOf(useCase, c.step), c.container), c.labels);
}

// The same step may be checked on two columns: at step 26 fruit2 has changed while fruit still
// holds the original nine fruits.
INSTANTIATE_TEST_SUITE_P(
    Chapter, ColumnAfterStep,
    ::testing::Values(
        ColumnAt{"Container types", 0, "c", "1 2 3 4 5 6 7"},
        ColumnAt{"Element access", 1, "v", "0 0 0 0 0"},
        ColumnAt{"Element access", 2, "v", "10 11 12 13 14"},
        ColumnAt{"Element access", 3, "v", "1 11 12 13 14"},
        ColumnAt{"Element access", 4, "v", "1 11 12 13 1"},
        ColumnAt{"Element access", 5, "v", "1 555 12 13 1"},
        ColumnAt{"Vector constructors", 1, "v1", ""},
        ColumnAt{"Vector constructors", 2, "v2", "0 0 0 0 0"},
        ColumnAt{"Vector constructors", 3, "*pv", "0 0 0 0 0"},
        ColumnAt{"Vector constructors", 4, "*pv", "(no header *pv)"},
        ColumnAt{"Vector constructors", 7, "v1", "77 77 77 77"},
        ColumnAt{"Vector constructors", 8, "v2", "77 77 77 77"},
        ColumnAt{"Vector constructors", 9, "v2", "77 77"},
        ColumnAt{"Vector constructors", 10, "v2", "77 77 0"},
        ColumnAt{"Vector constructors", 11, "v2", "77 77 0 18 18"},
        ColumnAt{"Stack operations", 2, "v1", "a"}, ColumnAt{"Stack operations", 4, "v1", "a b c"},
        ColumnAt{"Stack operations", 5, "v1", "a b c d e f"},
        ColumnAt{"Stack operations", 6, "v1", "a b c d e"},
        ColumnAt{"Stack operations", 7, "v1", ""},
        ColumnAt{"List operations", 1, "fruit", "apple apple"},
        ColumnAt{"List operations", 8, "fruit",
                 "apple apple pear watermelon lemon orange Grapefruit peach lime"},
        ColumnAt{"List operations", 9, "fruit2",
                 "apple apple pear watermelon lemon orange Grapefruit peach lime"},
        ColumnAt{"List operations", 10, "fruit2",
                 "Grapefruit apple apple lemon lime orange peach pear watermelon"},
        ColumnAt{"List operations", 16, "fruit2",
                 "Grapefruit apple apple lemon lime orange watermelon"},
        ColumnAt{"List operations", 19, "fruit2", "Grapefruit apple apple lemon lime orange"},
        ColumnAt{"List operations", 21, "fruit2", "apple apple lemon lime orange"},
        ColumnAt{"List operations", 24, "fruit2", "apple cherry apple lemon lime orange"},
        ColumnAt{"List operations", 26, "fruit2", "apple cherry apple lemon cranberry lime orange"},
        ColumnAt{"List operations", 26, "fruit",
                 "apple apple pear watermelon lemon orange Grapefruit peach lime"}));

// ---- The quotations ------------------------------------------------------------------------

struct Quotation {
    const char* name;
    // Words that follow the opening quote mark; the test adds the quote mark itself.
    const char* firstWords;
    // Length of the whole text, both quote marks included.
    std::size_t length;
};

void PrintTo(const Quotation& q, std::ostream* os) {
    *os << q.firstWords;
}

class QuotationOf : public Containers, public ::testing::WithParamInterface<Quotation> {};

TEST_P(QuotationOf, IsShownWithItsFirstWordsAndLength) {
    const Quotation& q = GetParam();
    const CUseCase& useCase = Built(q.name);
    // A set, because the same quotation is repeated in many frames and steps; only distinct texts
    // count.
    std::set<std::string> found;
    for (const CCaseStep& step : useCase.m_steps)
        for (const CStepFrame& frame : step.m_frames)
            for (const std::string& text :
                 TextsStartingWith(frame, std::string("\"") + q.firstWords))
                found.insert(text);
    // Exactly one distinct text may begin so; two would mean the quotation changed while shown.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.begin()->size(), q.length) << *found.begin();
    EXPECT_EQ(found.begin()->back(), '"');
}

INSTANTIATE_TEST_SUITE_P(
    Chapter, QuotationOf,
    ::testing::Values(Quotation{"Container types", "...member typenames allow", 122},
                      Quotation{"Container types", "As for pointers,", 98},
                      Quotation{"Container iterators", "Without reverse iterators,", 76},
                      Quotation{"Element access", "One important aspect", 143},
                      Quotation{"Vector constructors", "Naturally, vector provides", 93},
                      Quotation{"Vector constructors", "A vector provides fast", 285},
                      Quotation{"Vector constructors", "The size of", 182},
                      Quotation{"Stack operations", "The functions push_back( )", 118}));

// ---- Container types ----------------------------------------------------------------------

constexpr const char* kOutputHeading = "> Program Output:\n";

TEST_F(Containers, ContainerTypesPrintsEveryPartialSumAndKeepsTheLastFiveLines) {
    const CUseCase& useCase = Built("Container types");
    std::vector<std::string> printed;
    std::string shown;
    const std::vector<CStepFrame>& frames = useCase.m_steps.at(3).m_frames;
    // Frame 0 is the step's complete picture; the overlays after it show the printing.
    for (auto frame = frames.begin() + 1; frame != frames.end(); ++frame)
        for (const std::string& text : TextsStartingWith(*frame, kOutputHeading)) {
            // Overlays repeat the output text unchanged; only a change can add a line.
            if (text == shown)
                continue;
            shown = text;
            // A line is complete once the cursor stands alone on the line below it.
            if (text.size() >= 2 && text.substr(text.size() - 2) == "\n_") {
                const std::string body = text.substr(0, text.size() - 2);
                printed.push_back(body.substr(body.rfind('\n') + 1));
            }
        }
    // Partial sums of 1 to 7: 1, 3, 6, 10, 15, 21, 28, each printed once.
    EXPECT_EQ(printed, (std::vector<std::string>{"s == 1", "s == 3", "s == 6", "s == 10", "s == 15",
                                                 "s == 21", "s == 28"}));

    // The base frame keeps the heading, only the last five sums and the cursor.
    EXPECT_EQ(TextsStartingWith(BaseOf(useCase, 3), kOutputHeading),
              (std::vector<std::string>{
                  "> Program Output:\ns == 6\ns == 10\ns == 15\ns == 21\ns == 28\n_"}));
    // Of the circles labelled "s == ", only the final sum may stay visible.
    std::vector<std::string> sums;
    for (const CDrawObject* circle : Visible(BaseOf(useCase, 3), CDrawObject::Circle))
        if (circle->m_label.str().rfind("s == ", 0) == 0)
            sums.push_back(circle->m_label.str());
    EXPECT_EQ(sums, (std::vector<std::string>{"s == 28"}));
}

TEST_F(Containers, ContainerTypesShowsTheSecondQuotationInAFrameOfItsOwn) {
    const CUseCase& useCase = Built("Container types");
    const CCaseStep& loop = useCase.m_steps.at(3);
    // Asserted first so that the frame read next exists.
    ASSERT_GE(loop.FrameCount(), 2);
    const CStepFrame& first = loop.m_frames[1];
    // Frame 1 holds a single object, the quotation, which must be its first object.
    ASSERT_EQ(first.Count(), 1);
    EXPECT_EQ(first[0].m_label.str().rfind("\"As for pointers,", 0), 0u);
}

TEST_F(Containers, ContainerTypesEndsTheLoopWithPBesideTheEndBox) {
    const CUseCase& useCase = Built("Container types");
    // Column c holds 7 elements, indices 0 to 6, so index 7 is the row just past them, where the
    // end box stands.
    EXPECT_EQ(RepaintedArrows(useCase, 3, "c", 1), "7");
}

// ---- Container iterators ------------------------------------------------------------------

TEST_F(Containers, ContainerIteratorsStopsOnTheThreeWhateverTheShuffle) {
    std::set<std::string> orders;
    // Each of the 24 seeds builds the case afresh, so each gets its own shuffle of the six values.
    for (unsigned seed = 1; seed <= 24; ++seed) {
        const CUseCase& useCase = Built("Container iterators", seed);
        const CStepFrame& frame = BaseOf(useCase, 2);
        const std::string order = Column(frame, "c");
        orders.insert(order);
        std::istringstream in(order);
        const std::vector<std::string> values{std::istream_iterator<std::string>(in), {}};
        // Six values must be shown whatever the order.
        ASSERT_EQ(values.size(), 6u) << order;
        // If the helper returns a marker string instead of a number, stoi throws and the test
        // fails with an error.
        const int index = std::stoi(RepaintedArrows(useCase, 2, "c", 1));
        ASSERT_GE(index, 0) << order;
        ASSERT_LT(index, 6) << order;
        // The arrow's row must hold the 3 in this seed's order.
        EXPECT_EQ(values[std::size_t(index)], "3") << "seed " << seed << ": " << order;
        // The following step must keep the same order.
        EXPECT_EQ(Column(BaseOf(useCase, 3), "c"), order);
    }
    // The seed decides the order.
    EXPECT_GT(orders.size(), 5u);
}

TEST_F(Containers, ContainerIteratorsShowsTheSoughtValue) {
    const CUseCase& useCase = Built("Container iterators");
    const auto circles = Visible(BaseOf(useCase, 0), CDrawObject::Circle);
    const auto v = std::find_if(circles.begin(), circles.end(),
                                [](const CDrawObject* c) { return c->m_label == "v == 3"; });
    ASSERT_NE(v, circles.end());
    // In cells of 24: left 10, top 2, right 13, bottom 3, a box three cells wide and one high.
    EXPECT_EQ((*v)->m_rect, (RECT{240, 48, 312, 72}));
}

// ---- Vector constructors ------------------------------------------------------------------

TEST_F(Containers, VectorConstructorsHidesTheTextBoxAndShowsItAgainWithTheCaptions) {
    const CUseCase& useCase = Built("Vector constructors");
    std::ostringstream boxes;
    for (int step = 0; step < int(useCase.m_steps.size()); ++step) {
        // Only the first visible text box is reported, cut to 24 characters; steps without one
        // show "(hidden)".
        const auto texts = Visible(BaseOf(useCase, step), CDrawObject::Text);
        boxes << step << ": "
              << (texts.empty() ? std::string("(hidden)") : texts[0]->m_label.str().substr(0, 24))
              << "\n";
    }
    EXPECT_EQ(boxes.str(), "0: \"Naturally, vector provi\n"
                           "1: \"Naturally, vector provi\n"
                           "2: \"A vector provides fast \n"
                           "3: (hidden)\n"
                           "4: (hidden)\n"
                           "5: (hidden)\n"
                           "6: Notice how size of v1 ad\n"
                           "7: \"The size of a vector ca\n"
                           "8: \"The size of a vector ca\n"
                           "9: resize( n ) function ens\n"
                           "10: If resize( n ) must leng\n"
                           "11: resize( n, x ) function \n"
                           "12: (hidden)\n");
}

TEST_F(Containers, VectorConstructorsFillsV3AndThenV1WithOneDrawnNumber) {
    for (unsigned seed : {1u, 7u, 12345u}) {
        // A source seeded as the case is, so its first draw modulo 100 is the value the test
        // expects the case to use.
        CRandomSource source;
        source.Seed(seed);
        const std::string r = std::to_string(source.Next() % 100);
        const CUseCase& useCase = Built("Vector constructors", seed);
        std::string three = r;
        three.append(" ").append(r).append(" ").append(r);
        // Step 5 fills v3 with three copies of that number.
        EXPECT_EQ(Column(BaseOf(useCase, 5), "v3"), three) << "seed " << seed;
        // Step 6 gives v1 the same three values.
        EXPECT_EQ(Column(BaseOf(useCase, 6), "v1"), three) << "seed " << seed;
    }
}

TEST_F(Containers, VectorConstructorsAssignsV2FromArrowsToTheDefaultPlacement) {
    const CUseCase& useCase = Built("Vector constructors");
    // The argument iterators are gone after the step; during it both ran to x 192.
    EXPECT_TRUE(VisibleArrows(BaseOf(useCase, 8)).empty());
    std::set<int> labelEnds;
    // Gathers the end x of every visible arrow in every frame of step 8; the set must be exactly
    // {192}, so at least one arrow shows and each ends at x 192.
    for (const CStepFrame& frame : useCase.m_steps.at(8).m_frames)
        for (const CDrawLine* arrow : VisibleArrows(frame))
            labelEnds.insert(arrow->m_end.x);
    EXPECT_EQ(labelEnds, (std::set<int>{192}));
}

// ---- Stack operations ---------------------------------------------------------------------

TEST_F(Containers, StackOperationsRefillsTheColumnWhenTheStorageIsFull) {
    const CUseCase& useCase = Built("Stack operations");
    // Counts circles of any state, hidden ones included, so the difference between two steps is
    // the number of circles that step drew.
    const auto circles = [&](int step) {
        const CStepFrame& frame = BaseOf(useCase, step);
        return std::count_if(frame.m_objects.begin(), frame.m_objects.end(),
                             [](const auto& o) { return o->GetKind() == CDrawObject::Circle; });
    };
    // Circles drawn in each step: one per append, plus the whole column again on a refill
    // (before the 2nd, 3rd, 4th and 5th appends; the 6th finds room).
    std::ostringstream drawn;
    for (int step = 2; step <= 7; ++step)
        drawn << step << ":" << circles(step) - circles(step - 1) << " ";
    // Step 5 appends d, e and f: a refill of 3 plus d, a refill of 4 plus e, then f, giving 3 + 1
    // + 4 + 1 + 1 = 10.
    EXPECT_EQ(drawn.str(), "2:1 3:2 4:3 5:10 6:0 7:0 ");
}

TEST_F(Containers, StackOperationsEndsWithTheEndBoxUnderTheHeader) {
    const CUseCase& useCase = Built("Stack operations");
    const CStepFrame& frame = BaseOf(useCase, 7);
    const CDrawObject* header = Header(frame, "v1");
    const CDrawObject* endBox = Header(frame, "end( )");
    ASSERT_NE(header, nullptr);
    ASSERT_NE(endBox, nullptr);
    // The end box starts where the header ends and shares its left edge, so it takes the row of
    // element 0 of the emptied v1.
    EXPECT_EQ(endBox->m_rect.top, header->m_rect.bottom);
    EXPECT_EQ(endBox->m_rect.left, header->m_rect.left);
}

// ---- List operations ----------------------------------------------------------------------

TEST_F(Containers, ListOperationsReusesTheFindBoxesAsLabelsOfP1AndP2) {
    const CUseCase& useCase = Built("List operations");
    // Rectangles whose left edge is x 192 are read in each listed step.
    constexpr int boxColumn = 8 * kCell; // cell column "I"
    std::ostringstream boxes;
    for (int step : {10, 11, 12, 13, 14, 15, 17, 18, 26, 27})
        boxes << step << ": " << BoxesInColumn(BaseOf(useCase, step), boxColumn) << "\n";
    // The find argument boxes of steps 12 and 14 become the p1 and p2 labels in the steps after
    // them, and the column is empty again at step 27.
    EXPECT_EQ(boxes.str(), "10: sort begin( ) end( )\n"
                           "11: \n"
                           "12: find begin( ) end( ) \"peach\"\n"
                           "13: p1\n"
                           "14: p1 find begin( ) end( ) \"watermelon\"\n"
                           "15: p1 p2\n"
                           "17: p1 find begin( ) end( ) \"watermelon\"\n"
                           "18: p1 p2\n"
                           "26: p1 p2\n"
                           "27: \n");
}

TEST_F(Containers, ListOperationsMovesP1AndP2AsTheExampleSays) {
    const CUseCase& useCase = Built("List operations");
    std::ostringstream rows;
    rows << "12: " << RepaintedArrows(useCase, 12, "fruit2", 1) << "\n"
         << "14: " << RepaintedArrows(useCase, 14, "fruit2", 1) << "\n";
    // From step 15 on, two iterator arrows are repainted at each step's end; steps 12 and 14 have
    // only one.
    for (int step : {15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26})
        rows << step << ": " << RepaintedArrows(useCase, step, "fruit2", 2) << "\n";
    // An erase leaves the iterators at their old positions until they are reassigned.
    EXPECT_EQ(rows.str(), "12: 6\n"
                          "14: 8\n"
                          "15: 6 8\n"
                          "16: 6 8\n"
                          "17: 6 6\n"
                          "18: 6 6\n"
                          "19: 6 6\n"
                          "20: 0 6\n"
                          "21: 0 6\n"
                          "22: 0 6\n"
                          "23: 1 6\n"
                          "24: 1 6\n"
                          "25: 1 4\n"
                          "26: 1 4\n");
}

} // namespace
