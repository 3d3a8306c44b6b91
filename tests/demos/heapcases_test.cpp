// The "priority_queue" section of the container chapter, held against the real library:
// after every step, the array the picture draws and the tree under it hold what a real
// std::priority_queue<int> keeps in its vector, and the comparisons each call tells are the
// ones the real one makes through a counting comparator. A heap of 16 draws no two shapes
// over each other. The heap algorithms' examples draw v a second time as a tree, which shows
// what the column shows after every step. Each listing compiles with g++ and prints what its output
// box shows.

#include "demos/heapcases.h"

#include "content/examplespec.h"
#include "demos/examplebuilder.h"
#include "listingrun.h"
#include "model/drawobject.h"
#include "model/placement.h"
#include "scene/scenebuilder.h"
#include "visual/heappicture.h"
#include "visual/heaptreeview.h"

#include <queue>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

// Counts the oracle's comparisons. CheckSteps resets it to zero before each step's calls, so after
// them it holds only that step's count.
int g_compared = 0;

// Orders like std::less, so the oracle is a max-heap as std::priority_queue<int> is by default. It
// counts every call it receives, which can then be held against the comparisons the step's
// sentences tell.
struct CountingLess {
    bool operator()(int a, int b) const {
        ++g_compared;
        return a < b;
    }
};

// The adaptor's container is protected; the oracle reads it as a derived class may.
struct RealQueue : std::priority_queue<int, std::vector<int>, CountingLess> {
    // Returns the protected container c in heap order. For example, pushing 3, 1, 4 leaves 4 1 3,
    // because 4 sifts up past its parent 3 at index 0.
    const std::vector<int>& Array() const { return c; }
};

// Reads frame 0 only, the step's complete picture. A step with no frames yields an empty list, so
// its array and tree read as empty.
std::vector<const CDrawObject*> Visible(const CCaseStep& step, CDrawObject::Kind kind) {
    std::vector<const CDrawObject*> found;
    if (step.m_frames.empty())
        return found;
    for (const auto& object : step.m_frames.front().m_objects)
        if (object->GetState() == CDrawObject::Visible && object->GetKind() == kind)
            found.push_back(object.get());
    return found;
}

// The pixel anchor, cell B2 at the default cell size, that CHeapLayout's array row and node
// offsets are measured from. The sixteen-element test places its picture at the same cell.
const POINT kOrigin = CellPosition("B2", kDefaultCellSize);

/// The values the array row draws, slot by slot ("." for an empty slot).
std::vector<std::string> DrawnArray(const CCaseStep& step) {
    // Keyed by slot index, so reading the map yields slots left to right whatever order the
    // objects were drawn in.
    std::map<int, std::string> bySlot;
    const int slotWidth = CHeapLayout::kSlotCells * kDefaultCellSize;
    const int arrayTop = kOrigin.y + CHeapLayout::kArrayRow * kDefaultCellSize;
    // Empty slot rectangles on the array row mark their slot "." first. Element circles then
    // overwrite their slot with their label, so only slots without a circle keep the dot.
    for (const CDrawObject* slot : Visible(step, CDrawObject::Rectangle))
        if (slot->m_rect.top == arrayTop)
            bySlot[(slot->m_rect.left - kOrigin.x) / slotWidth] = ".";
    for (const CDrawObject* circle : Visible(step, CDrawObject::Circle))
        if (circle->m_identity.Role() == CObjectIdentity::ERole::Element) {
            // An element circle anywhere but on the array row fails here.
            EXPECT_EQ(circle->m_rect.top, arrayTop);
            bySlot[(circle->m_rect.left - kOrigin.x) / slotWidth] = circle->m_label.str();
        }
    std::vector<std::string> values;
    // Slots must run 0, 1, 2 without a hole. If slots 0, 1 and 3 are drawn, the third entry has
    // slot 3 against a size of 2 and reports a gap.
    for (const auto& [slot, value] : bySlot) {
        EXPECT_EQ(slot, int(values.size())) << "a gap in the array";
        values.push_back(value);
    }
    return values;
}

/// The values the tree draws, node by node, each read at the place node i has in the tree.
std::vector<std::string> DrawnTree(const CCaseStep& step) {
    std::map<std::pair<int, int>, std::string> byPlace;
    // Tree circles carry no identity. Array circles have the Element role, so the two rows never
    // mix.
    for (const CDrawObject* circle : Visible(step, CDrawObject::Circle))
        if (circle->m_identity.IsNone())
            byPlace[{circle->m_rect.left, circle->m_rect.top}] = circle->m_label.str();
    std::vector<std::string> values;
    // Looks up node 0, 1, 2 and so on at each node's place. The first index with no circle there
    // ends the tree, so a heap of n reads nodes 0 to n-1. Each found circle is erased, so whatever
    // stays in the map afterwards was drawn off every node's place.
    for (int i = 0;; ++i) {
        const POINT node = CHeapLayout::Node(i);
        const auto found = byPlace.find({kOrigin.x + node.x, kOrigin.y + node.y});
        if (found == byPlace.end())
            break;
        values.push_back(found->second);
        byPlace.erase(found);
    }
    EXPECT_TRUE(byPlace.empty()) << "a tree circle away from every node's place";
    return values;
}

std::vector<std::string> Texts(const std::vector<int>& values) {
    std::vector<std::string> texts;
    texts.reserve(values.size());
    for (int value : values)
        texts.push_back(std::to_string(value));
    return texts;
}

/// The comparisons the step's closing sentences of push and pop tell, added up; each within
/// its bound, the whole number that closes "(guarantee: at most ... = B)".
int ToldComparisons(const CCaseStep& step) {
    // Counts only CallEnd sentences containing this marker. Sentences of other events, or without
    // a guarantee, add nothing.
    static const std::string kGuarantee = " (guarantee: at most ";
    int total = 0;
    for (const CStepEvent& event : step.m_events) {
        const std::string text = event.m_text.str();
        const std::size_t guarantee = text.find(kGuarantee);
        if (event.m_kind != EEventKind::CallEnd || guarantee == std::string::npos)
            continue;
        // The told count follows the last ": " before the marker. The bound follows the last "= "
        // in the text, which must come after the marker. " comparison" must appear between the
        // count and the marker, or the sentence is skipped.
        const std::size_t count = text.rfind(": ", guarantee);
        const std::size_t bound = text.rfind("= ");
        if (count == std::string::npos || bound == std::string::npos || bound < guarantee ||
            text.find(" comparison", count) > guarantee)
            continue;
        // std::stoi stops at the first non-digit. For "...: 2 comparisons (guarantee: at most ...
        // = 3)" this gives told 2 and bound 3.
        const int told = std::stoi(text.substr(count + 2));
        total += told;
        EXPECT_LE(told, std::stoi(text.substr(bound + 2))) << text;
    }
    return total;
}

// Copies the listed case and builds the copy, leaving the one HeapCases returns untouched. An
// unknown name throws instead of yielding an empty case.
CUseCase BuiltCase(const std::string& name) {
    for (CUseCase& useCase : HeapCases())
        if (useCase.m_name.str() == name) {
            CUseCase built(useCase);
            built.Build();
            return built;
        }
    throw std::logic_error("no priority_queue case named " + name);
}

// A sentinel that marks a pop in a step's call list, so no case can push -1.
constexpr int kPop = -1;

// One list per code step. An empty list, such as for the declaration or the closing brace, makes
// no call on the oracle.
struct HeapCase {
    const char* name;
    /// Per step: the values pushed, kPop for a pop.
    std::vector<std::vector<int>> calls;
};

void CheckSteps(const CUseCase& useCase, const std::vector<std::vector<int>>& calls) {
    // The table must have exactly one entry per step, or the per-step replay below would pair
    // calls with the wrong pictures.
    ASSERT_EQ(useCase.m_steps.size(), calls.size());
    // One oracle lives across all steps, so each step's picture is checked against the queue left
    // by every earlier call.
    RealQueue real;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const CCaseStep& step = useCase.m_steps[i];
        SCOPED_TRACE("step " + std::to_string(i) + ": " + step.CodeText().str());
        g_compared = 0;
        for (int call : calls[i]) {
            if (call == kPop)
                real.pop();
            else
                real.push(call);
        }
        // Runs before the picture checks, so a miscount is reported even on the closing step.
        EXPECT_EQ(ToldComparisons(step), g_compared);
        // At the closing brace the queue's scope ends, so neither the array nor the tree may still
        // be drawn.
        if (step.CodeText().str() == "}") {
            EXPECT_TRUE(DrawnArray(step).empty());
            EXPECT_TRUE(DrawnTree(step).empty());
            continue;
        }
        EXPECT_EQ(DrawnArray(step), Texts(real.Array()));
        EXPECT_EQ(DrawnTree(step), Texts(real.Array()));
    }
}

class HeapCasePictures : public ::testing::TestWithParam<HeapCase> {};

TEST_P(HeapCasePictures, DrawTheRealArrayAndItsTreeAfterEveryStep) {
    CheckSteps(BuiltCase(GetParam().name), GetParam().calls);
}

// The push case's seven steps are the declaration, five pushes, 9, 2, 6, then two steps without
// calls. The name lambda turns every non-alphanumeric character into '_', so "priority_queue push"
// becomes "priority_queue_push".
INSTANTIATE_TEST_SUITE_P(
    Cases, HeapCasePictures,
    ::testing::Values(
        HeapCase{"priority_queue push", {{}, {3, 1, 4, 1, 5}, {9}, {2}, {6}, {}, {}}},
        HeapCase{"priority_queue pop",
                 {{}, {3, 1, 4, 1, 5, 9, 2, 6, 5, 3}, {}, {kPop}, {}, {kPop}, {kPop}, {}, {}}}),
    [](const ::testing::TestParamInfo<HeapCase>& info) {
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

bool Overlap(const RECT& a, const RECT& b) {
    // Strict comparisons: rectangles that only share an edge do not overlap.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST(HeapPicture, SixteenElementsDrawNoShapeOverAnotherAndLinksJoinParentToChild) {
    const std::vector<int> values = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    // A case built here rather than taken from HeapCases. It has two steps, sixteen pushes then
    // one pop, so the full four-level tree is on show in step 0.
    CUseCase useCase("sixteen", "sixteen", {CCaseStep("push"), CCaseStep("pop")},
                     [&values](CRecording&) {
                         CHeapPicture pq("pq", "B2");
                         for (int value : values)
                             pq.Push(value);
                         NextStep();
                         pq.Pop();
                     });
    useCase.Build();
    std::vector<int> pushes = values;
    CheckSteps(useCase, {pushes, {kPop}});
    const CCaseStep& step = useCase.m_steps.front();
    std::vector<const CDrawObject*> shapes = Visible(step, CDrawObject::Circle);
    // 32 circles, 16 in the array row and 16 tree nodes. Text objects join them below, so no label
    // lies over any circle or other label.
    ASSERT_EQ(shapes.size(), 32U);
    for (const CDrawObject* text : Visible(step, CDrawObject::Text))
        shapes.push_back(text);
    for (std::size_t i = 0; i < shapes.size(); ++i)
        for (std::size_t j = i + 1; j < shapes.size(); ++j)
            EXPECT_FALSE(Overlap(shapes[i]->m_rect, shapes[j]->m_rect))
                << shapes[i]->m_label.str() << " and " << shapes[j]->m_label.str();
    // Each link runs from the bottom middle of its parent's circle to the top middle of its
    // child's.
    const std::vector<const CDrawObject*> links = Visible(step, CDrawObject::Line);
    // A tree of 16 nodes has one link per non-root node, so 15.
    ASSERT_EQ(links.size(), 15U);
    for (int i = 1; i < 16; ++i) {
        const int half = CHeapLayout::kSlotCells * kDefaultCellSize / 2;
        // Node i's parent is (i - 1) / 2; for example, nodes 5 and 6 both hang from node 2.
        const POINT parent = CHeapLayout::Node((i - 1) / 2);
        const POINT child = CHeapLayout::Node(i);
        // The link's upper end is the middle of the parent circle's bottom, one cell below the
        // node's top. Its lower end is the middle of the child circle's top.
        const POINT top{kOrigin.x + parent.x + half, kOrigin.y + parent.y + kDefaultCellSize};
        const POINT bottom{kOrigin.x + child.x + half, kOrigin.y + child.y};
        const bool joined = std::any_of(links.begin(), links.end(), [&](const CDrawObject* l) {
            const RECT r = l->m_rect;
            // A line may store its ends in either order, so x is compared as min and max. The y
            // span must run exactly from the parent's bottom to the child's top.
            return std::min(r.left, r.right) == std::min(top.x, bottom.x) &&
                   std::max(r.left, r.right) == std::max(top.x, bottom.x) &&
                   std::min(r.top, r.bottom) == top.y && std::max(r.top, r.bottom) == bottom.y;
        });
        EXPECT_TRUE(joined) << "no link up from node " << i;
    }
}

// ---------------------------------------------------------------------------------------------
// The heap algorithms' examples: v as a tree beside its column.

/// The values of v's column, top to bottom, as its circles show them.
std::vector<std::string> DrawnColumn(const CCaseStep& step) {
    // Keyed by each element's index in v, so values come out in index order, not drawing order.
    std::map<int, std::string> byIndex;
    for (const CDrawObject* circle : Visible(step, CDrawObject::Circle))
        if (circle->m_identity.Role() == CObjectIdentity::ERole::Element &&
            circle->m_identity.Name().str() == "v")
            byIndex[circle->m_identity.Index()] = circle->m_label.str();
    std::vector<std::string> values;
    values.reserve(byIndex.size());
    for (const auto& [index, value] : byIndex)
        values.push_back(value);
    return values;
}

/// The labels of the example tree's nodes, node by node, read at node i's place.
std::vector<std::string> DrawnExampleTree(const CCaseStep& step) {
    // The example tree is anchored at g11. Unlike DrawnTree, stray circles are not checked for
    // here; reading stops at the first empty node place.
    const POINT origin = CellPosition("g11", kDefaultCellSize);
    std::map<std::pair<int, int>, std::string> byPlace;
    for (const CDrawObject* circle : Visible(step, CDrawObject::Circle))
        if (circle->m_identity.IsNone())
            byPlace[{circle->m_rect.left, circle->m_rect.top}] = circle->m_label.str();
    std::vector<std::string> values;
    for (int i = 0;; ++i) {
        const POINT node = CHeapTreeView::NodeAt(i);
        const auto found = byPlace.find({origin.x + node.x, origin.y + node.y});
        if (found == byPlace.end())
            return values;
        values.push_back(found->second);
    }
}

// A spec for ParseExampleSpec paired with the library call, which the test applies to the same
// values.
struct TreeExample {
    const char* spec;
    void (*real)(std::vector<int>&);
};

class HeapExampleTrees : public ::testing::TestWithParam<TreeExample> {};

TEST_P(HeapExampleTrees, ShowTheColumnAfterEveryStepAndTheLibrarysHeapAfterTheCall) {
    const CParsed<CExampleSpec> parsed = ParseExampleSpec(GetParam().spec);
    ASSERT_TRUE(parsed.Ok()) << parsed.m_error;
    CUseCase useCase = MakeExampleCase("mine", parsed.m_value);
    useCase.Build();
    // Every step but the last must draw the tree to match the column. The last step, the closing
    // brace, must draw no tree at all.
    for (std::size_t i = 0; i + 1 < useCase.m_steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        EXPECT_EQ(DrawnExampleTree(useCase.m_steps[i]), DrawnColumn(useCase.m_steps[i]));
    }
    std::vector<int> real = parsed.m_value.m_values;
    // is_heap_until's lambda leaves the values as parsed, since that algorithm changes nothing.
    GetParam().real(real);
    // The step before the closing brace prints what the call left.
    const CCaseStep& printed = useCase.m_steps.at(useCase.m_steps.size() - 2);
    EXPECT_EQ(DrawnExampleTree(printed), Texts(real));
    EXPECT_TRUE(DrawnExampleTree(useCase.m_steps.back()).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Algorithms, HeapExampleTrees,
    ::testing::Values(TreeExample{"make_heap: 3 1 4 1 5 9 2 6 5 3 5 8 9 7 9 3",
                                  [](std::vector<int>& v) { std::make_heap(v.begin(), v.end()); }},
                      TreeExample{"push_heap: 9 6 4 1 5 3 2 1 8",
                                  [](std::vector<int>& v) { std::push_heap(v.begin(), v.end()); }},
                      TreeExample{"pop_heap: 9 6 4 1 5 3 2 1",
                                  [](std::vector<int>& v) { std::pop_heap(v.begin(), v.end()); }},
                      TreeExample{"sort_heap: 9 6 4 1 5 3 2 1",
                                  [](std::vector<int>& v) { std::sort_heap(v.begin(), v.end()); }},
                      TreeExample{"is_heap_until: 9 6 4 1 5 7 2", [](std::vector<int>&) {}}),
    [](const ::testing::TestParamInfo<TreeExample>& info) {
        // Names each instance by the spec text before its colon, such as "make_heap".
        std::string name = info.param.spec;
        name = name.substr(0, name.find(':'));
        return name;
    });

TEST(HeapCases, EveryListingCompilesWithGxxAndPrintsWhatItsOutputBoxShows) {
#if defined(__SANITIZE_ADDRESS__)
    // Under AddressSanitizer the test is skipped rather than run.
    GTEST_SKIP() << "the programs are compiled by g++ alone; the dev build checks them";
#endif
    // A missing compiler fails the test instead of skipping it.
    if (std::system("g++ --version >/dev/null 2>&1") != 0)
        FAIL() << "g++ is missing; the project's set-up (scripts/install-deps.sh) installs it";
    const lumo_test::ScratchDir scratch("lumo-heap");
    ASSERT_FALSE(scratch.Path().empty());
    std::vector<std::pair<std::string, std::string>> programs;
    std::vector<std::string> files;
    for (const CUseCase& listed : HeapCases()) {
        CUseCase useCase(listed);
        useCase.Build();
        // Files are named case0, case1 and so on. They stay index-aligned with programs, which
        // pairs each case's name with its final output-box text.
        const std::string& file = files.emplace_back("case" + std::to_string(files.size()));
        std::ofstream source(scratch.Path() / (file + ".cpp"));
        // Each listing gets iostream, queue and using namespace std prepended. After that, every
        // code line of every step is written in step order.
        source << "#include <iostream>\n#include <queue>\nusing namespace std;\n";
        for (const CCaseStep& step : useCase.m_steps)
            for (const CString& line : step.m_lines)
                source << line.str() << '\n';
        programs.emplace_back(useCase.m_name.str(), lumo_test::FinalBoxText(useCase));
    }
    // All sources are compiled and run together. Each file leaves a .err with compiler output and
    // a .out with what the program printed.
    const int status = lumo_test::CompileAndRun(scratch.Path(), files);
    for (std::size_t i = 0; i < programs.size(); ++i) {
        SCOPED_TRACE(programs[i].first);
        const std::string file = (scratch.Path() / files[i]).string();
        const std::string errors = lumo_test::ReadFile(file + ".err");
        // Only the first 2000 characters of the errors are shown. Each .out must match the box
        // text, and that text must not be empty.
        EXPECT_TRUE(errors.empty()) << errors.substr(0, 2000);
        EXPECT_FALSE(programs[i].second.empty());
        EXPECT_EQ(lumo_test::ReadFile(file + ".out"), programs[i].second);
    }
    EXPECT_EQ(status, 0);
}

} // namespace
