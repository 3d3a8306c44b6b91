// The "vector" section of the container chapter: every case's listing is a program that
// compiles with g++ and prints what the case's output box shows; the pictures show the
// capacity the real vector has after each step, iterators dangle when the standard says
// so, and reading through a dangling one ends the run with that sentence.

#include "demos/vectorcases.h"

#include "listingrun.h"
#include "model/drawobject.h"
#include "scene/storyboarddump.h"
#include "visual/danglingarrow.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

// Used both to find the stopping sentence and to drop listing lines that contain it from the
// compiled programs.
constexpr const char* kUndefined = "undefined behaviour";

// Builds a fresh copy on each call with no caching; an unknown name throws, and gtest reports that
// as a failure of the test.
CUseCase BuiltCase(const std::string& name) {
    for (CUseCase& useCase : VectorCases())
        if (useCase.m_name.str() == name) {
            CUseCase built(useCase);
            built.Build();
            return built;
        }
    throw std::logic_error("no vector case named " + name);
}

/// The visible objects of frame 0 of a step that satisfy `pick`.
template <class Pick> std::vector<const CDrawObject*> Picked(const CCaseStep& step, Pick pick) {
    std::vector<const CDrawObject*> found;
    // A step without frames yields nothing, so its slots, elements and arrows all count as zero.
    if (step.m_frames.empty())
        return found;
    // Only the first frame's visible objects are considered.
    for (const auto& object : step.m_frames.front().m_objects)
        if (object->GetState() == CDrawObject::Visible && pick(*object))
            found.push_back(object.get());
    return found;
}

/// The slots drawn: unlabelled rectangles, one per unit of capacity of the live blocks.
int DrawnSlots(const CCaseStep& step) {
    // Counting relies on slots being the only unlabelled rectangles; any labelled rectangle is
    // left out.
    return int(Picked(step, [](const CDrawObject& o) {
                   return o.GetKind() == CDrawObject::Rectangle && o.m_label.IsEmpty();
               }).size());
}

/// The labels of the elements drawn, left to right, top row first.
std::string DrawnElements(const CCaseStep& step) {
    std::vector<const CDrawObject*> circles = Picked(step, [](const CDrawObject& o) {
        // The role filter keeps out circles that are not elements.
        return o.GetKind() == CDrawObject::Circle &&
               o.m_identity.Role() == CObjectIdentity::ERole::Element;
    });
    std::sort(circles.begin(), circles.end(), [](const CDrawObject* a, const CDrawObject* b) {
        // Comparing (top, left) pairs reads rows top first and then left to right within a row.
        return std::pair(a->m_rect.top, a->m_rect.left) < std::pair(b->m_rect.top, b->m_rect.left);
    });
    std::string text;
    for (const CDrawObject* circle : circles)
        text += (text.empty() ? "" : " ") + circle->m_label.str();
    return text;
}

int DanglingArrows(const CCaseStep& step) {
    // Each dangling arrow is found by its text carrying kInvalidLabel, one text per arrow.
    return int(Picked(step, [](const CDrawObject& o) {
                   return o.GetKind() == CDrawObject::Text && o.m_label.str() == kInvalidLabel;
               }).size());
}

struct PictureCase {
    // All three vectors are indexed by step and need one entry per step of the named case.
    const char* name;
    /// Per step: the slots drawn after it, the elements in them, the dangling arrows.
    std::vector<int> slots;
    std::vector<std::string> elements;
    std::vector<int> dangling;
};

class VectorCasePictures : public ::testing::TestWithParam<PictureCase> {};

TEST_P(VectorCasePictures, ShowTheRealCapacityTheElementsAndTheInvalidatedIterators) {
    const PictureCase& expected = GetParam();
    const CUseCase useCase = BuiltCase(expected.name);
    ASSERT_EQ(useCase.m_steps.size(), expected.slots.size());
    for (std::size_t i = 0; i < useCase.m_steps.size(); ++i) {
        // Each failure message carries the step index and its code, so a mismatch points to the
        // line that caused it.
        SCOPED_TRACE("step " + std::to_string(i) + ": " + useCase.m_steps[i].CodeText().str());
        EXPECT_EQ(DrawnSlots(useCase.m_steps[i]), expected.slots[i]);
        EXPECT_EQ(DrawnElements(useCase.m_steps[i]), expected.elements[i]);
        EXPECT_EQ(DanglingArrows(useCase.m_steps[i]), expected.dangling[i]);
    }
}

// The elements after sixteen push_backs, shared by the last three steps of "vector growth".
const std::string kSixteen = "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16";

// In "vector reserve", slots stay at 4 through four push_backs, jump to 8 at step 8 when the fifth
// element arrives, and the dangling count turns 1 at that same step because the block moved.
INSTANTIATE_TEST_SUITE_P(
    Cases, VectorCasePictures,
    ::testing::Values(PictureCase{"vector growth",
                                  {0, 1, 1, 2, 16, 16, 16},
                                  {"", "1", "1", "1 2", kSixteen, kSixteen, kSixteen},
                                  {0, 0, 0, 1, 1, 1, 1}},
                      PictureCase{"vector reserve",
                                  {0, 4, 4, 4, 4, 4, 4, 4, 8, 8, 0},
                                  {"", "", "1", "1", "1 2", "1 2 3", "1 2 3 4", "1 2 3 4",
                                   "1 2 3 4 5", "1 2 3 4 5", ""},
                                  {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0}},
                      PictureCase{"vector insert and erase",
                                  {0, 6, 6, 6, 6, 6, 6, 6, 0},
                                  {"", "", "10 20 30 40 50", "10 20 30 40 50", "10 20 25 30 40 50",
                                   "10 20 25 30 40 50", "10 25 30 40 50", "10 25 30 40 50", ""},
                                  {0, 0, 0, 0, 1, 1, 2, 2, 0}},
                      PictureCase{"vector shrink_to_fit",
                                  {0, 8, 8, 5, 5, 10, 10, 0},
                                  {"", "1 2 3 4 5", "1 2 3 4 5", "1 2 3 4 5", "1 2 3 4 5",
                                   "1 2 3 4 5 6", "1 2 3 4 5 6", ""},
                                  {0, 0, 0, 0, 0, 0, 0, 0}}),
    [](const ::testing::TestParamInfo<PictureCase>& info) {
        // Same rule as the tree cases: "vector shrink_to_fit" becomes "vector_shrink_to_fit".
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

TEST(VectorCases, ReadingThroughADanglingIteratorEndsTheRunWithThatSentence) {
    const CUseCase useCase = BuiltCase("vector growth");
    // The stopping sentence must come in the last step, since the run ends there.
    const CCaseStep& last = useCase.m_steps.back();
    ASSERT_FALSE(last.m_frames.empty());
    ASSERT_FALSE(last.m_events.empty());
    std::string told;
    // Joining all events lets the expected sentences be searched as a whole.
    for (const CStepEvent& event : last.m_events)
        told += event.m_text.str() + "\n";
    EXPECT_NE(told.find("*first reads through an invalidated iterator: that is " +
                        std::string(kUndefined) + ", so the run stops here"),
              std::string::npos)
        << told;
    // Nothing is read and nothing is printed after the sentence.
    EXPECT_EQ(told.find("reads v["), std::string::npos) << told;
}

TEST(VectorCases, TellTheMovesOfReallocationsAgainstTheAmortisedGuarantee) {
    const CUseCase useCase = BuiltCase("vector growth");
    std::string told;
    // Step 4 holds the growth from 8 to 16 slots: 8 + max(8, 1) = 16, with 8 moved; the total of
    // 15 is 0+1+2+4+8 over the regrowths, under 2 × 9 = 18.
    for (const CStepEvent& event : useCase.m_steps.at(4).m_events)
        told += event.m_text.str() + "\n";
    EXPECT_NE(told.find("push_back: the block was full, so a new one of size + max(size, 1) = "
                        "16 slots, 8 elements moved; 15 moves in 9 push_backs so far, at most "
                        "2N = 18: amortised constant time"),
              std::string::npos)
        << told;
    // The sixteenth push_back moves nothing, so the total stays 15 against 2 × 16 = 32.
    EXPECT_NE(told.find("push_back: a free slot of 16, nothing moved; 15 moves in 16 push_backs so "
                        "far, at most 2N = 32: amortised constant time"),
              std::string::npos)
        << told;
    const CUseCase shrink = BuiltCase("vector shrink_to_fit");
    told.clear();
    // Step 3 of shrink_to_fit is where slots fall from 8 to 5, so the elements are copied into the
    // new block.
    for (const CStepEvent& event : shrink.m_steps.at(3).m_events)
        told += event.m_text.str() + "\n";
    EXPECT_NE(told.find("v[4] (5) copied into the new block's slot 4"), std::string::npos) << told;
}

// ---------------------------------------------------------------------------------------------
// The listings, compiled and run.

TEST(VectorCases, EveryListingCompilesWithGxxAndPrintsWhatItsOutputBoxShows) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the programs are compiled by g++ alone; the dev build checks them";
#endif
    // A missing g++ fails the test rather than skipping it.
    if (std::system("g++ --version >/dev/null 2>&1") != 0)
        FAIL() << "g++ is missing; the project's set-up (scripts/install-deps.sh) installs it";
    const lumo_test::ScratchDir scratch("lumo-vector");
    ASSERT_FALSE(scratch.Path().empty());
    std::vector<std::pair<std::string, std::string>> programs;
    std::vector<std::string> files;
    for (const CUseCase& listed : VectorCases()) {
        CUseCase useCase(listed);
        useCase.Build();
        // Files are named case0, case1, … by index, so files[i] and programs[i] always refer to
        // the same case.
        const std::string& file = files.emplace_back("case" + std::to_string(files.size()));
        std::ofstream source(scratch.Path() / (file + ".cpp"));
        // This header supplies the includes and namespace the listings take for granted.
        source << "#include <iostream>\n#include <vector>\nusing namespace std;\n";
        // The run stops at undefined behaviour, and so does the program.
        for (const CCaseStep& step : useCase.m_steps)
            for (const CString& line : step.m_lines)
                if (line.str().find(kUndefined) == std::string::npos)
                    source << line.str() << '\n';
        programs.emplace_back(useCase.m_name.str(), lumo_test::FinalBoxText(useCase));
    }
    // All programs are compiled and run in one call; each one's .err and .out files are checked
    // before the overall status.
    const int status = lumo_test::CompileAndRun(scratch.Path(), files);
    for (std::size_t i = 0; i < programs.size(); ++i) {
        SCOPED_TRACE(programs[i].first);
        const std::string file = (scratch.Path() / files[i]).string();
        const std::string errors = lumo_test::ReadFile(file + ".err");
        // The error text is cut to 2000 characters so a failing compile stays readable in the log.
        EXPECT_TRUE(errors.empty()) << errors.substr(0, 2000);
        EXPECT_EQ(lumo_test::ReadFile(file + ".out"), programs[i].second);
    }
    EXPECT_EQ(status, 0);
}

} // namespace
