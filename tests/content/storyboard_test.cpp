/*
 * Tests the frame model that the storyboard builds on. PruneRepeatedLines drops a line when a
 * later object in the same frame has an equal rectangle, except the first object, which is never
 * dropped and never counts as a repeat. CCaseStep grows frames on demand, clones them on copy and
 * duplication, and frees them. CUseCase::Build runs a builder once inside a CRecording that makes
 * the case current, and prunes afterwards. The helpers below make labelled objects, and Labels
 * turns a frame's survivors into a string to compare. The Build tests share a static log that each
 * builder appends to and SetUp clears.
 */
#include "content/recording.h"
#include "content/usecase.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Runs the line from the rectangle's top-left to its bottom-right corner, then sets m_rect to r
// itself, so pruning compares exactly the rectangle the test gave, whatever the constructor
// derives.
std::unique_ptr<CDrawObject> Line(const char* label, RECT r) {
    auto line = std::make_unique<CDrawLine>(CPlacement(POINT{r.left, r.top}, 0, 2),
                                            CPlacement(POINT{r.right, r.bottom}, 0, 2), label, 0);
    line->m_rect = r;
    return line;
}

std::unique_ptr<CDrawObject> Rectangle(const char* label, RECT r) {
    return std::make_unique<CDrawRectangle>(r, label, 0);
}

std::unique_ptr<CDrawObject> Circle(const char* label, RECT r) {
    return std::make_unique<CDrawCircle>(r, label, 0);
}

/// The labels of a frame's objects, in painting order.
std::string Labels(const CStepFrame& frame) {
    // Labels are joined with single spaces and no trailing space, so an empty frame gives "" and
    // three objects give "A B C".
    std::string text;
    for (const auto& object : frame.m_objects)
        text += (text.empty() ? "" : " ") + object->m_label.str();
    return text;
}

// kR1 is the place shared by repeated objects; kR2 and kR3 are places that nothing else in a case
// repeats unless a case reuses them.
constexpr RECT kR1{10, 10, 50, 60};
constexpr RECT kR2{0, 5, 100, 6};
constexpr RECT kR3{70, 70, 80, 80};

// One pruning example: the failure text, the objects in adding order, and the labels expected to
// survive, where the objects are named A, B, C and so on in the order they are added.
struct PruneCase {
    const char* what;
    std::vector<std::pair<char, RECT>> objects; ///< kind letter (l, r, c) and rectangle
    const char* kept;
};

// Lets gtest print a failing parameter as its description instead of raw bytes.
void PrintTo(const PruneCase& c, std::ostream* os) {
    *os << c.what;
}

class Prune : public ::testing::TestWithParam<PruneCase> {};

// Because labels follow adding order, an expected "A C" means the second object was pruned and the
// first and third kept their order.
TEST_P(Prune, DropsOlderLinesThatALaterObjectRepeats) {
    CStepFrame frame;
    char label = 'A';
    for (const auto& [kind, rect] : GetParam().objects) {
        // A two-char array built from the running letter; the object takes this label before the
        // array goes out of scope.
        const char name[] = {label++, '\0'};
        // Any kind letter other than 'l' or 'r' makes a circle.
        frame.Add(kind == 'l'   ? Line(name, rect)
                  : kind == 'r' ? Rectangle(name, rect)
                                : Circle(name, rect));
    }
    PruneRepeatedLines(frame);
    EXPECT_EQ(Labels(frame), GetParam().kept);
}

// Traced first case: A is a line at kR2, B a line at kR1, C a rectangle at kR1. B is repeated by
// the later C and goes; A is the first object and stays, giving "A C".
INSTANTIATE_TEST_SUITE_P(
    Examples, Prune,
    ::testing::Values(PruneCase{"a line repeated by a later rectangle goes",
                                {{'l', kR2}, {'l', kR1}, {'r', kR1}},
                                "A C"},
                      PruneCase{
                          "the first object never takes part", {{'l', kR1}, {'r', kR1}}, "A B"},
                      PruneCase{"the first object stays though a later one repeats it",
                                {{'l', kR1}, {'l', kR2}, {'r', kR1}},
                                "A B C"},
                      PruneCase{"the first object repeats nothing either",
                                {{'r', kR1}, {'l', kR1}, {'l', kR2}},
                                "A B C"},
                      PruneCase{"every older copy goes, the last copy stays",
                                {{'c', kR3}, {'l', kR1}, {'l', kR1}, {'l', kR1}},
                                "A D"},
                      PruneCase{"equal rectangles that are not lines are all kept",
                                {{'l', kR3}, {'r', kR1}, {'c', kR1}, {'r', kR1}},
                                "A B C D"},
                      PruneCase{"a line repeated only earlier stays",
                                {{'c', kR3}, {'r', kR1}, {'l', kR1}, {'l', kR2}},
                                "A B C D"},
                      PruneCase{"an empty frame stays empty", {}, ""}));

// Beyond labels, this checks identity: the survivors must be the very objects added, not clones,
// with x still first and L1' (the last copy of kR1) second, while L1 and L2 go.
TEST(PruneFrame, KeepsTheSurvivorsThemselvesInOrder) {
    // [x, L1, L2, L1'] where L1 and L2 both share L1''s rectangle.
    CStepFrame frame;
    frame.Add(Circle("x", kR3));
    frame.Add(Line("L1", kR1));
    frame.Add(Line("L2", kR1));
    frame.Add(Line("L1'", kR1));
    const CDrawObject* first = frame.m_objects[0].get();
    const CDrawObject* last = frame.m_objects[3].get();
    PruneRepeatedLines(frame);
    ASSERT_EQ(frame.Count(), 2);
    EXPECT_EQ(frame.m_objects[0].get(), first);
    EXPECT_EQ(frame.m_objects[1].get(), last);
}

// The place rectangles are 1x1 cells laid out 50 wide, so place 51 is {1, 1, 2, 2} and all 2000
// places differ.
TEST(PruneFrame, LargeFrameKeepsOnlyTheLastCopyOfEachPlace) {
    // Three rounds over the same 2000 places: the first two rounds are lines and all go; the
    // last round mixes rectangles and lines and stays whole.
    constexpr int kPlaces = 2000;
    CStepFrame frame;
    frame.Add(Line("first", RECT{0, 0, 1, 1}));
    std::vector<const CDrawObject*> expected{frame.m_objects[0].get()};
    // Rounds 0 and 1 are all lines and round 2 repeats every place, so they are pruned. In round
    // 2, even places are rectangles and odd places lines, and none is repeated later, so all stay.
    for (int round = 0; round < 3; ++round) {
        for (int place = 0; place < kPlaces; ++place) {
            const RECT r{place % 50, place / 50, place % 50 + 1, place / 50 + 1};
            const bool rectangle = round == 2 && place % 2 == 0;
            frame.Add(rectangle ? Rectangle("", r) : Line("", r));
            if (round == 2)
                expected.push_back(frame.m_objects.back().get());
        }
    }
    // Its place {0, 0, 1, 1} also equals round 2's place 0, but that object is a rectangle and the
    // matching line is the first object, so nothing is dropped for it.
    frame.Add(Rectangle("", RECT{0, 0, 1, 1})); // repeats only the first object's place
    expected.push_back(frame.m_objects.back().get());

    PruneRepeatedLines(frame);

    std::vector<const CDrawObject*> kept;
    for (const auto& object : frame.m_objects)
        kept.push_back(object.get());
    EXPECT_EQ(kept, expected);
}

// SetUp calls FrameAt(FrameCount()) three times, appending a frame each time, so the step starts
// with frames "f0 f0b", "f1" and "f2". The name passed to the step becomes its only text line.
class CaseStepFrames : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* label : {"f0", "f1", "f2"})
            m_step.FrameAt(m_step.FrameCount()).Add(Rectangle(label, kR1));
        m_step.FrameAt(0).Add(Line("f0b", kR2));
    }
    CCaseStep m_step{"line"};
};

// An index inside the range returns the existing frame. Index 10 with three frames appends exactly
// one frame at index 3, not frames 3 to 10.
TEST_F(CaseStepFrames, FrameAtBeyondTheEndAppendsOneFrame) {
    EXPECT_EQ(&m_step.FrameAt(1), &m_step.m_frames[1]);
    CStepFrame& added = m_step.FrameAt(10);
    EXPECT_EQ(m_step.FrameCount(), 4);
    EXPECT_EQ(&added, &m_step.m_frames[3]);
    EXPECT_EQ(added.Count(), 0);
}

// The step first gains a fourth frame "f3" so the all-frames copy can be told apart from the
// three-frame setup.
TEST_F(CaseStepFrames, CopyFramesFromClonesAllOrOnlyTheFirst) {
    m_step.FrameAt(3).Add(Circle("f3", kR3));
    CCaseStep target("other");
    target.FrameAt(0).Add(Circle("old", kR3));

    // With 1, only frame 0 is copied and the target's own frames are replaced, so "old"
    // disappears. The copies are new objects of the same kind.
    target.CopyFramesFrom(m_step, 1);
    ASSERT_EQ(target.FrameCount(), 1);
    EXPECT_EQ(Labels(target.m_frames[0]), "f0 f0b");
    EXPECT_NE(target.m_frames[0].m_objects[0].get(), m_step.m_frames[0].m_objects[0].get());
    EXPECT_EQ(target.m_frames[0][1].GetKind(), CDrawObject::Line);

    // With 0, all four frames are copied, but the target's text lines stay its own.
    target.CopyFramesFrom(m_step, 0);
    ASSERT_EQ(target.FrameCount(), 4);
    EXPECT_EQ(Labels(target.m_frames[3]), "f3");
    EXPECT_EQ(target.m_lines, std::vector<CString>{"other"}) << "lines are not frames";

    // Copying a step onto itself must not clear the frames before reading them.
    target.CopyFramesFrom(target, 0);
    EXPECT_EQ(target.FrameCount(), 4) << "a step copied onto itself keeps its frames";
    EXPECT_EQ(Labels(target.m_frames[0]), "f0 f0b");
}

// Both the copy constructor and assignment take all text lines but only frame 0, dropping "f1" and
// "f2".
TEST_F(CaseStepFrames, CopyingAStepCarriesItsLinesAndOnlyFrameZero) {
    m_step.m_lines.push_back("continued");
    const CCaseStep copy(m_step);
    EXPECT_EQ(copy.m_lines, (std::vector<CString>{"line", "continued"}));
    ASSERT_EQ(copy.FrameCount(), 1);
    EXPECT_EQ(Labels(copy.m_frames[0]), "f0 f0b");

    CCaseStep assigned("x");
    assigned = m_step;
    EXPECT_EQ(assigned.FrameCount(), 1);
    EXPECT_EQ(assigned.m_lines, copy.m_lines);
}

// The fourth frame is a deep clone of frame 0 appended after the existing three. FreeFrames then
// removes every frame but leaves the text lines.
TEST_F(CaseStepFrames, DuplicateFirstFrameAppendsClonesOfTheBase) {
    m_step.DuplicateFirstFrame();
    ASSERT_EQ(m_step.FrameCount(), 4);
    EXPECT_EQ(Labels(m_step.m_frames[3]), "f0 f0b");
    EXPECT_NE(m_step.m_frames[3].m_objects[0].get(), m_step.m_frames[0].m_objects[0].get());

    m_step.FreeFrames();
    EXPECT_EQ(m_step.FrameCount(), 0);
    EXPECT_EQ(m_step.m_lines, std::vector<CString>{"line"});
}

// A build runs its builder inside a recording of the case, which the builders here read.
class Build : public ::testing::Test {
protected:
    // The log is static and shared by every Build test, so each test clears it to see only its own
    // builds.
    void SetUp() override { s_log.clear(); }

    static CUseCase MakeCase(int steps, COLORREF background = 0x0000FF00) {
        std::vector<const char*> script{"BEGIN_CASE", "NAME = n", "CODE_TEXT ="};
        for (int i = 0; i < steps; ++i)
            script.push_back("step");
        script.push_back(nullptr);
        CUseCase useCase(script.data(), 0, 1);
        useCase.m_background.m_colour = background;
        return useCase;
    }

    /// Records what it finds and draws into frames 0 and 1 of step 0: a line that a later
    /// rectangle repeats, so that the pruning shows.
    static void DrawingBuilder(CRecording& recording) {
        // Reads the case index, step index and BackgroundColour() while the recording is current,
        // so the log shows what a builder sees during Build.
        s_log += "build(index " + std::to_string(recording.Case().m_caseIndex) + ", step " +
                 std::to_string(recording.StepIndex()) + ", background " +
                 std::to_string(BackgroundColour()) + ") ";
        CCaseStep& step = recording.Step();
        // FrameAt(0) and then FrameAt(1) grows the step to two frames. In the overlay, "o0" is the
        // first object and cannot be pruned, while "old" is the line that "new" repeats.
        step.FrameAt(0).Add(Rectangle("base", kR3));
        CStepFrame& overlay = step.FrameAt(1);
        overlay.Add(Rectangle("o0", kR2));
        overlay.Add(Line("old", kR1));
        overlay.Add(Rectangle("new", kR1));
    }
    // Throws from inside the recording to check that Build still restores the previous recording.
    static void ThrowingBuilder(CRecording&) { throw std::runtime_error("stop"); }

    /// An iterator arrow, then the hidden arrow of a by-value copy at the same place, as the
    /// algorithms leave them in a base picture; the overlay keeps its erasing copy.
    static void HiddenTwinBuilder(CRecording& recording) {
        CCaseStep& step = recording.Step();
        step.FrameAt(0).Add(Rectangle("box", kR3));
        step.FrameAt(0).Add(Line("arrow", kR1));
        // Frame 0 gets the hidden copy right after the visible arrow at the same place; frame 1
        // gets its own hidden copy as the only object.
        for (int frame : {0, 1}) {
            auto copy = Line("copy", kR1);
            copy->SetState(CDrawObject::Hidden);
            step.FrameAt(frame).Add(std::move(copy));
        }
    }

    // Inline static so the static builder functions, passed as plain function pointers, can write
    // to it without an instance.
    inline static std::string s_log;
};

// The logged index 1 and step 0 come from MakeCase and the recording; background 65280 is
// 0x0000FF00 in decimal.
TEST_F(Build, RunsTheBuilderOnceInARecordingThenPrunes) {
    CUseCase useCase = MakeCase(2);
    EXPECT_FALSE(useCase.IsBuilt());

    useCase.Build(DrawingBuilder);
    EXPECT_EQ(s_log, "build(index 1, step 0, background 65280) ");
    EXPECT_EQ(CRecording::Current(), nullptr) << "the recording ends with the build";
    EXPECT_TRUE(useCase.IsBuilt());
    ASSERT_EQ(useCase.m_steps[0].FrameCount(), 2);
    EXPECT_EQ(Labels(useCase.m_steps[0].m_frames[1]), "o0 new");

    // IsBuilt is already true, so the second call skips the builder; the log and the frame count
    // stay unchanged.
    useCase.Build(DrawingBuilder);
    EXPECT_EQ(s_log, "build(index 1, step 0, background 65280) ") << "built once";
    EXPECT_EQ(useCase.m_steps[0].FrameCount(), 2);
}

// Frame 0 loses the hidden copy but keeps the visible arrow, while frame 1 keeps its hidden copy.
TEST_F(Build, BasePictureKeepsAVisibleArrowWhoseHiddenTwinCameLater) {
    CUseCase useCase = MakeCase(1);
    useCase.Build(HiddenTwinBuilder);
    const CCaseStep& step = useCase.m_steps[0];
    EXPECT_EQ(Labels(step.m_frames[0]), "box arrow");
    EXPECT_EQ(Labels(step.m_frames[1]), "copy") << "overlays still erase";
}

// A null builder leaves the case unbuilt rather than marking it done with no frames.
TEST_F(Build, WithoutABuilderTheCaseStaysUnbuilt) {
    CUseCase useCase = MakeCase(1);
    useCase.Build(nullptr);
    EXPECT_FALSE(useCase.IsBuilt());
}

// Outside any recording, BackgroundColour falls back to kSystemWindowColour. A recording makes its
// case's colour current until it is destroyed, and an inner Build nests inside it and then
// restores it.
TEST_F(Build, ARecordingIsCurrentForItsScopeOnlyAndNests) {
    CUseCase outer = MakeCase(1, 0x123456);
    CUseCase inner = MakeCase(1, 0xABCDEF);
    EXPECT_EQ(BackgroundColour(), kSystemWindowColour);
    {
        const CRecording recording(outer);
        EXPECT_EQ(CRecording::Current(), &recording);
        EXPECT_EQ(BackgroundColour(), 0x123456u);
        EXPECT_THROW(inner.Build(ThrowingBuilder), std::runtime_error);
        EXPECT_EQ(CRecording::Current(), &recording) << "a failed build ends its recording";
        inner.Build(DrawingBuilder);
        // Inside the outer recording, the inner builder still sees the inner case's colour,
        // 0xABCDEF, printed as 11259375.
        EXPECT_EQ(s_log, "build(index 1, step 0, background 11259375) ");
        EXPECT_EQ(BackgroundColour(), 0x123456u);
    }
    EXPECT_EQ(CRecording::Current(), nullptr);
    EXPECT_EQ(BackgroundColour(), kSystemWindowColour);
}

} // namespace
