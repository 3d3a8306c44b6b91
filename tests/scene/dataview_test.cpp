/*
 * Drives CDataView through a fake window that records each invalidation and paints at once into a
 * CRecordingDC. Each test can then compare the recorded drawing text and the journal of what the
 * view asked of the window. The fixture registers a one-case script. Tests select the case, give
 * its steps frames (frame 0 is the step's base picture, later frames are overlays) and move
 * through steps with CPlayback. OnTimer ticks show one overlay each, and PendingPaint delivers the
 * paint that came due. CStepSpy and CPositionJournal observe the playback to check the steps and
 * positions it reported.
 */
#include "scene/dataview.h"

#include "content/lumodoc.h"
#include "content/scriptreader.h"
#include "platform/recordingdc.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One chapter holding one case, Demo, whose title the view draws at the top of its picture. The
// tests use its steps 0 to 2.
const char* const kScript[] = {
    "CHAPTER Tests", "BEGIN_CASE", "TITLE = Demo title", "NAME = Demo", "CODE_TEXT =", "int a;",
    "int b;",        "int c;",     "END_CASE",           nullptr};

// The client area: every invalidation is clipped to it, and every full paint covers it.
constexpr RECT kClient{0, 0, 640, 480};
constexpr UINT kPictureId = 144;

/// A window that paints at once what was invalidated, into a recording context whose clip
/// box is the bounding box of the invalidated rectangles inside the client area, and keeps
/// a journal of what the canvas asked of it.
class CFakeWindow : public CCanvasWindow {
public:
    RECT GetClientRect() const override { return kClient; }
    // Every request is journaled, but only its part inside the client grows the dirty box. A
    // rectangle wholly outside leaves nothing to paint.
    void InvalidateRect(const RECT& rect) override {
        m_journal.push_back("invalidate " + Text(rect));
        const RECT visible = IntersectRect(rect, kClient);
        if (visible.IsEmpty())
            return;
        // Invalidations made before a paint merge into their bounding box: (10,100,30,120) and
        // (40,100,60,120) give (10,100,60,120).
        m_dirty = m_dirty.IsEmpty() ? visible : Union(m_dirty, visible);
    }
    void Invalidate() override {
        m_journal.push_back("invalidate all");
        m_dirty = kClient;
    }
    void UpdateWindow() override {
        if (m_dirty.IsEmpty())
            return;
        Paint(m_dirty);
    }
    void ShowAboutBox() override { m_journal.push_back("about"); }

    /// What the window system does when the marked region's paint comes due.
    std::string Paint(RECT clip) {
        CRecordingDC dc(clip);
        // Registers bitmap sizes with the context so that draws of these ids have an extent: 100 ×
        // 50 for the picture and 10 × 10 for id 5.
        dc.AddBitmap(kPictureId, {100, 50});
        dc.AddBitmap(5, {10, 10});
        m_view->OnDraw(dc);
        // The dirty box is cleared before OnPainted, so anything the view invalidates from there
        // stays pending for the next paint instead of being wiped.
        m_dirty = {};
        m_view->OnPainted();
        m_journal.push_back("paint " + Text(clip));
        m_lastPaint = dc.Text();
        return m_lastPaint;
    }
    // Returns empty text when nothing is pending, so a test can tell that no paint was due.
    std::string PendingPaint() { return m_dirty.IsEmpty() ? std::string() : Paint(m_dirty); }

    static std::string Text(const RECT& r) {
        std::ostringstream os;
        os << r;
        return os.str();
    }
    static RECT Union(const RECT& a, const RECT& b) {
        return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
    }

    // Set by the fixture once the view exists. Paint dereferences it, so it must be set before any
    // paint.
    CDataView* m_view = nullptr;
    RECT m_dirty{};
    std::vector<std::string> m_journal;
    std::string m_lastPaint;
};

/// Keeps the steps the playback moved to, as the code list hears them.
class CStepSpy : public CPlaybackObserver {
public:
    // Registers on construction and unregisters on destruction. Copying is deleted because each
    // object holds one reference and one registration.
    explicit CStepSpy(CPlayback& playback) : m_playback(playback) { m_playback.AddObserver(this); }
    ~CStepSpy() override { m_playback.RemoveObserver(this); }
    CStepSpy(const CStepSpy&) = delete;
    CStepSpy& operator=(const CStepSpy&) = delete;
    // Records the playback's step after the change, not the argument.
    void StepChanged(int) override { m_steps.push_back(m_playback.Step()); }

    std::vector<int> m_steps;

private:
    CPlayback& m_playback;
};

std::unique_ptr<CDrawObject> Box(int left, const char* label) {
    // A 20 × 20 box spanning y 100 to 120 from the given left edge: Box(40, "B") is
    // (40,100,60,120), the rectangle the tests search for.
    return std::make_unique<CDrawRectangle>(RECT{left, 100, left + 20, 120}, label, 0);
}

CStepFrame FrameOf(std::vector<std::unique_ptr<CDrawObject>> objects) {
    CStepFrame frame;
    for (auto& object : objects)
        frame.Add(std::move(object));
    return frame;
}

template <typename... T> std::vector<std::unique_ptr<CDrawObject>> Objects(T&&... objects) {
    std::vector<std::unique_ptr<CDrawObject>> list;
    (list.push_back(std::forward<T>(objects)), ...);
    return list;
}

class DataViewTest : public ::testing::Test {
protected:
    DataViewTest() {
        // Registers the script, wires the window to the view and delivers the initial update's
        // paint. It then clears the journal so each test starts from a quiet window.
        RegisterScript(m_doc, kScript);
        m_window.m_view = &m_view;
        m_view.OnInitialUpdate();
        m_window.PendingPaint();
        m_window.m_journal.clear();
    }

    /// What the tree does when the user picks the case.
    CUseCase& SelectDemo() {
        // The document reports the selection hint, then the playback is given the chosen case.
        EXPECT_EQ(m_doc.SelectUseCase("Demo"), HINT_CASE_SELECTED);
        m_playback.ChooseCase(&m_doc.GetCurrentUseCase());
        return m_doc.GetCurrentUseCase();
    }

    /// Step 0: base {A, B}, overlay 1 {A}, overlay 2 {B}. Step 1: base {A, B, C}, overlay 1
    /// {C}. Step 2 has no frames.
    CUseCase& SelectAnimatedDemo() {
        CUseCase& useCase = SelectDemo();
        auto& step0 = useCase.m_steps[0].m_frames;
        step0.push_back(FrameOf(Objects(Box(10, "A"), Box(40, "B"))));
        step0.push_back(FrameOf(Objects(Box(10, "A"))));
        step0.push_back(FrameOf(Objects(Box(40, "B"))));
        auto& step1 = useCase.m_steps[1].m_frames;
        step1.push_back(FrameOf(Objects(Box(10, "A"), Box(40, "B"), Box(70, "C"))));
        step1.push_back(FrameOf(Objects(Box(70, "C"))));
        // Delivers the paint the selection made pending, so a later PendingPaint returns only what
        // the test itself caused.
        m_window.PendingPaint();
        return useCase;
    }

    /// What the code list does when the user chooses a step.
    void GoToStep(int step) { m_playback.ChooseStep(step); }
    int CurrentStep() const { return m_playback.Step(); }

    std::string Journal() {
        // Returns the journal lines and empties it, so each call shows only what happened since
        // the last one.
        std::string text;
        for (const auto& line : m_window.m_journal)
            text += line + '\n';
        m_window.m_journal.clear();
        return text;
    }

    // Declaration order matters. The view takes the playback and window by reference, and the spy
    // registers with the playback, so those must be built first; the spy is destroyed, and
    // unregisters, before the playback.
    CLumoDoc m_doc;
    CPlayback m_playback;
    CFakeWindow m_window;
    CDataView m_view{m_playback, m_window};
    CStepSpy m_codeList{m_playback};
};

TEST_F(DataViewTest, WelcomePageWithoutCase) {
    // With no case, the full paint is the welcome page: a white fill and text lines at x = 60, the
    // first in the large bold font and the rest in the smaller regular one.
    EXPECT_EQ(m_window.Paint(kClient),
              "FillSolidRect (0,0,640,480) FFFFFF\n"
              "TextOut (60,3) \"Welcome to ZOD Arovavav !\" text=000000 bk=FFFFFF "
              "font=Times New Roman/220/700\n"
              "TextOut (60,50) \"To begin, select a topic from the tree.\" text=000000 "
              "bk=FFFFFF font=Times New Roman/110/0\n"
              "TextOut (60,70) \"If necessary, resize window frames for best fit on your "
              "screen.\" text=000000 bk=FFFFFF font=Times New Roman/110/0\n"
              "TextOut (60,100) \"This tutorial is using examples from Edvo Tamblor's book\" "
              "text=000000 bk=FFFFFF font=Times New Roman/110/0\n"
              "TextOut (60,120) \"The C++ Programming Language, Third Edition.\" text=000000 "
              "bk=FFFFFF font=Times New Roman/110/0\n"
              "TextOut (60,150) \"For more information, visit us on the web:\" text=000000 "
              "bk=FFFFFF font=Times New Roman/110/0\n"
              "TextOut (60,170) \"" +
                  std::string(kMakerWebAddress) +
                  "\" text=000000 bk=FFFFFF font=Times New Roman/110/0\n");
}

TEST_F(DataViewTest, WithoutCaseOnlyTheLeftClickActsAndOpensTheAboutBox) {
    // The right click and the arrow keys leave the journal empty. The left click asks the window
    // for the about box and moves no step.
    m_view.OnRButtonUp();
    for (UINT key : {VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN})
        m_view.OnKeyDown(key);
    EXPECT_EQ(Journal(), "");
    m_view.OnLButtonUp();
    EXPECT_EQ(Journal(), "about\n");
    EXPECT_TRUE(m_codeList.m_steps.empty());
}

TEST_F(DataViewTest, OpeningStateShowsOnlyTheTitleOnTheCaseBackground) {
    SelectAnimatedDemo();
    // Before any step is chosen, a paint clipped to 300 × 200 fills only that area with the case
    // background and draws the title.
    EXPECT_EQ(m_window.Paint({0, 0, 300, 200}),
              "FillSolidRect (0,0,300,200) 00FF00\n"
              "TextOut (25,3) \"Demo title\" text=000000 bk=00FF00 font=Times New Roman/220/700\n");
}

TEST_F(DataViewTest, OverlaysPlayOneATickEachRepaintingOnlyItsObjects) {
    SelectAnimatedDemo();
    Journal();
    // Choosing step 0 shows overlay 1 at once, but nothing counts as painted until the paint
    // arrives.
    GoToStep(0);
    EXPECT_EQ(m_view.ShownFrame(), 1u);
    EXPECT_EQ(m_view.PaintedFrame(), 0u);
    // Step 0 starts from overlay 1 on an empty canvas: there is no previous base.
    EXPECT_EQ(m_window.PendingPaint(),
              "FillSolidRect (0,0,640,480) 00FF00\n"
              "TextOut (25,3) \"Demo title\" text=000000 bk=00FF00 font=Times New Roman/220/700\n"
              "Rectangle (10,100,30,120) pen=000000 brush=FFFFFF\n"
              "TextOut (16,102) \"A\" text=000000 bk=FFFFFF font=default\n");
    EXPECT_EQ(m_view.PaintedFrame(), 1u);
    Journal();

    // The tick invalidates only overlay 2's box, so the paint draws B and leaves A, which lies
    // outside that clip, undrawn.
    m_view.OnTimer();
    EXPECT_EQ(Journal(), "invalidate (40,100,60,120)\npaint (40,100,60,120)\n");
    EXPECT_NE(m_window.m_lastPaint.find("Rectangle (40,100,60,120)"), std::string::npos);
    EXPECT_EQ(m_window.m_lastPaint.find("Rectangle (10,100,30,120)"), std::string::npos);
    EXPECT_EQ(m_view.ShownFrame(), 2u);

    // Past the last overlay the animation ends with one full paint of the base picture,
    // which clears whatever an overlay's rectangles left behind.
    m_view.OnTimer();
    EXPECT_EQ(Journal(), "invalidate all\npaint (0,0,640,480)\n");
    EXPECT_TRUE(m_view.IsIdle());
    EXPECT_EQ(m_view.PaintedFrame(), 1u);
}

TEST_F(DataViewTest, FirstOverlayOfALaterStepLiesOverThePreviousBase) {
    SelectAnimatedDemo();
    GoToStep(0);
    m_window.PendingPaint();
    m_view.OnTimer();
    m_view.OnTimer();
    // Step 0 is played through first. Step 1's first overlay, C, must then be painted after step
    // 0's base A and B, so it lies on top of them.
    GoToStep(1);
    const std::string paint = m_window.PendingPaint();
    const auto a = paint.find("Rectangle (10,100,30,120)");
    const auto b = paint.find("Rectangle (40,100,60,120)");
    const auto c = paint.find("Rectangle (70,100,90,120)");
    ASSERT_NE(a, std::string::npos);
    ASSERT_NE(b, std::string::npos);
    ASSERT_NE(c, std::string::npos);
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
}

TEST_F(DataViewTest, InputDuringAnAnimationFinishesItAndActsAtOnce) {
    SelectAnimatedDemo();
    GoToStep(0);
    m_view.OnLButtonUp(); // the first paint is still to come
    // The click before step 0's first paint finished that step and moved to step 1.
    EXPECT_EQ(CurrentStep(), 1);
    m_window.PendingPaint();
    ASSERT_FALSE(m_view.IsIdle());
    m_view.OnRButtonUp();
    // Going back shows the step before complete at once.
    EXPECT_EQ(CurrentStep(), 0);
    EXPECT_TRUE(m_view.IsIdle());
    // Right moves to step 1, then two Lefts go to 0 and to -1, the opening picture. The spy has
    // heard every move since the first choice: 0, 1, 0, 1, 0, -1.
    m_view.OnKeyDown(VK_RIGHT);
    m_view.OnKeyDown(VK_LEFT);
    m_view.OnKeyDown(VK_LEFT);
    EXPECT_EQ(m_codeList.m_steps, (std::vector<int>{0, 1, 0, 1, 0, -1}));
}

struct KeyCase {
    UINT key;
    int step; ///< where the key leaves the case, from step 1
};

class DataViewKeyTest : public DataViewTest, public ::testing::WithParamInterface<KeyCase> {};

// From step 1, the left and up arrows ask for step 0 and right and down for step 2. The two other
// key codes must ask for nothing, so the spy stays empty.
TEST_P(DataViewKeyTest, ArrowKeysAskForTheNextOrPreviousStep) {
    SelectAnimatedDemo();
    m_playback.GoToStep(1);
    m_codeList.m_steps.clear();
    m_view.OnKeyDown(GetParam().key);
    const std::vector<int> expected =
        GetParam().step != 1 ? std::vector<int>{GetParam().step} : std::vector<int>{};
    EXPECT_EQ(m_codeList.m_steps, expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, DataViewKeyTest,
                         ::testing::Values(KeyCase{VK_LEFT, 0}, KeyCase{VK_UP, 0},
                                           KeyCase{VK_RIGHT, 2}, KeyCase{VK_DOWN, 2},
                                           KeyCase{13, 1}, KeyCase{36, 1}));

TEST_F(DataViewTest, StepWithOnlyItsBaseIsDrawnOverThePreviousBaseAndEndsIdle) {
    CUseCase& useCase = SelectAnimatedDemo();
    // Cutting step 1 down to its base leaves it no overlays. Choosing it then paints C over step
    // 0's base in one paint and goes idle.
    useCase.m_steps[1].m_frames.resize(1);
    GoToStep(0);
    m_window.PendingPaint();
    m_view.OnTimer();
    m_view.OnTimer();
    GoToStep(1);
    const std::string paint = m_window.PendingPaint();
    EXPECT_NE(paint.find("Rectangle (70,100,90,120)"), std::string::npos);
    EXPECT_TRUE(m_view.IsIdle());
}

TEST_F(DataViewTest, StepWithoutFramesShowsThePreviousBaseAndEndsIdle) {
    SelectAnimatedDemo();
    GoToStep(1);
    m_window.PendingPaint();
    // Step 1 ends on its single tick. Step 2 has no frames, so it keeps step 1's base on screen
    // and is idle at once.
    m_view.OnTimer();
    GoToStep(2);
    const std::string paint = m_window.PendingPaint();
    EXPECT_NE(paint.find("Rectangle (70,100,90,120)"), std::string::npos);
    EXPECT_TRUE(m_view.IsIdle());
    // A later full repaint shows the background and the title alone.
    EXPECT_EQ(m_window.Paint(kClient).find("Rectangle"), std::string::npos);
}

TEST_F(DataViewTest, RepaintsDuringAnAnimationShowTheWholePictureSoFar) {
    CUseCase& useCase = SelectAnimatedDemo();
    // Overlay 3 repaints B, so overlay 2 under it is hidden and need not be painted.
    useCase.m_steps[0].m_frames.push_back(FrameOf(Objects(Box(40, "b"))));
    useCase.m_steps[0].m_frames.push_back(FrameOf(Objects(Box(100, "D"))));
    // Step 1 is played first so that step 0 then starts over a previous base; two ticks bring it
    // to overlay 3.
    GoToStep(1);
    m_window.PendingPaint();
    m_view.OnTimer();
    ASSERT_TRUE(m_view.IsIdle());
    GoToStep(0);
    m_window.PendingPaint();
    m_view.OnTimer();
    m_view.OnTimer();
    ASSERT_EQ(m_view.ShownFrame(), 3u);
    // A resize repaints the whole client. The paint must draw A before b and skip both B, hidden
    // under b, and D, whose overlay has not come yet.
    m_view.OnSize();
    EXPECT_FALSE(m_view.IsIdle()) << "a resize lets the step play on";
    const std::string paint = m_window.PendingPaint();
    EXPECT_EQ(paint.find("\"B\""), std::string::npos);
    const auto a = paint.find("\"A\"");
    const auto b = paint.find("\"b\"");
    ASSERT_NE(a, std::string::npos);
    ASSERT_NE(b, std::string::npos);
    EXPECT_LT(a, b);
    EXPECT_EQ(paint.find("\"D\""), std::string::npos) << "overlay 4 is still to come";
    Journal();
    // The next tick shows overlay 4 by invalidating only its box.
    m_view.OnTimer();
    EXPECT_EQ(m_view.ShownFrame(), 4u);
    EXPECT_EQ(Journal().find("invalidate all"), std::string::npos)
        << "a tick repaints its overlay alone";
}

TEST_F(DataViewTest, APaintFarIntoALongStepShowsTheNewestOverlayAtEachPlace) {
    CUseCase& useCase = SelectDemo();
    // Frame 0 is the base and frame 1 the first overlay. Overlay k, for k from 2 to 1100, sits at
    // index k and is drawn at x = 10 + 30 × place.
    auto& frames = useCase.m_steps[0].m_frames;
    frames.push_back(FrameOf(Objects(Box(10, "base"))));
    frames.push_back(FrameOf(Objects(Box(10, "first"))));
    // Seven places until overlay 300, six after it: place 6 was last painted by overlay 300.
    for (int k = 2; k <= 1100; ++k) {
        // Places 0 to 6 are used up to overlay 300, then places 0 to 5. Since 300 % 7 is 6, place
        // 6 keeps overlay 300 for good.
        const int place = k <= 300 ? k % 7 : k % 6;
        frames.push_back(FrameOf(Objects(Box(10 + 30 * place, std::to_string(k).c_str()))));
    }
    for (const unsigned frame : {1000u, 520u, 200u}) {
        // EnterStep and SetFrame jump straight to an overlay. A full paint must then show, for
        // each place, the newest overlay at or before it.
        m_playback.EnterStep(0);
        m_playback.SetFrame(frame);
        const std::string paint = m_window.Paint(kClient);
        std::string shown;
        for (int k = 2; k <= 1100; ++k)
            if (paint.find('"' + std::to_string(k) + '"') != std::string::npos)
                shown += std::to_string(k) + ' ';
        // At 1000 the expected labels are 300 and 995 to 1000; at 200 they are 194 to 200. Labels
        // are gathered in ascending k, so 300 comes first.
        const unsigned places = frame <= 300 ? 7 : 6;
        std::string expected = frame > 300 ? "300 " : "";
        for (unsigned k = frame - places + 1; k <= frame; ++k)
            expected += std::to_string(k) + ' ';
        EXPECT_EQ(shown, expected) << "at overlay " << frame;
    }
}

TEST_F(DataViewTest, OverlayOutsideTheWindowDoesNotHoldUpTheAnimation) {
    CUseCase& useCase = SelectAnimatedDemo();
    // Overlay 2 moves to x = 700, wholly beyond the 640-pixel client, and an overlay 3 with B is
    // added.
    useCase.m_steps[0].m_frames[2] = FrameOf(Objects(Box(700, "far")));
    useCase.m_steps[0].m_frames.push_back(FrameOf(Objects(Box(40, "B"))));
    GoToStep(0);
    m_window.PendingPaint();
    m_view.OnTimer(); // overlay 2 lies outside: nothing is painted
    EXPECT_EQ(m_view.ShownFrame(), 2u);
    // Its invalidation clips to nothing, so no paint comes. The view still counts it painted
    // without waiting, and the next tick goes on.
    EXPECT_EQ(m_view.PaintedFrame(), 2u);
    Journal();
    m_view.OnTimer();
    EXPECT_EQ(Journal(), "invalidate (40,100,60,120)\npaint (40,100,60,120)\n");
}

TEST_F(DataViewTest, CaseWithABackgroundPictureIsNeverAnimated) {
    CUseCase& useCase = SelectAnimatedDemo();
    // The background picture sits at (200,100). Its RECT has no size, so the picture's extent is
    // the 100 × 50 the fake window registers.
    useCase.m_background.m_bitmapId = kPictureId;
    useCase.m_background.m_rect = {200, 100, 200, 100};
    GoToStep(0);
    const std::string paint = m_window.PendingPaint();
    EXPECT_TRUE(m_view.IsIdle());
    // The page is filled white and the picture drawn, then the case colour fills around the
    // picture's box (200,100)-(300,150): above, below, left and right.
    EXPECT_EQ(paint.substr(0, paint.find("TextOut")), "FillSolidRect (0,0,640,480) FFFFFF\n"
                                                      "Bitmap 144 at (200,100) rop=CC0020\n"
                                                      "FillSolidRect (0,0,640,100) 00FF00\n"
                                                      "FillSolidRect (0,150,640,480) 00FF00\n"
                                                      "FillSolidRect (0,100,200,150) 00FF00\n"
                                                      "FillSolidRect (300,100,640,150) 00FF00\n");
    // Frame 0, the whole picture, rather than overlay 1.
    EXPECT_NE(paint.find("Rectangle (40,100,60,120)"), std::string::npos);
}

class DataViewBitmapPathTest : public DataViewTest {
protected:
    /// Step 1's overlay holds a bitmap that walks a path of three points, then a box.
    void SetUpWalkingBitmap() {
        CUseCase& useCase = SelectAnimatedDemo();
        // A bitmap with id 5 whose three MoveTo calls give it a path through (10,200), (20,200)
        // and (30,200).
        auto walker = std::make_unique<CDrawBitmap>(RECT{0, 200, 0, 200}, 5, SRCCOPY, 0);
        for (int x : {10, 20, 30})
            walker->MoveTo(CPlacement(POINT{x, 200}, 0, 2));
        useCase.m_steps[1].m_frames[1] = FrameOf(Objects(std::move(walker), Box(70, "C")));
    }
};

TEST_F(DataViewBitmapPathTest, MovingBitmapMakesTheNextTickRepaintEverything) {
    SetUpWalkingBitmap();
    GoToStep(0);
    m_window.PendingPaint();
    m_view.OnTimer();
    m_view.OnTimer();
    GoToStep(1);
    const std::string paint = m_window.PendingPaint();
    // Step 1's overlay shows the bitmap at the first point of its path.
    EXPECT_NE(paint.find("Bitmap 5 at (10,200)"), std::string::npos);
    // Drawing stops at the object that moved.
    EXPECT_EQ(paint.find("Rectangle (70,100,90,120)"), std::string::npos);
    Journal();
    m_view.OnTimer(); // the overlays are over; the moving bitmap still wants a full repaint
    EXPECT_EQ(Journal(), "invalidate all\npaint (0,0,640,480)\n");
}

TEST_F(DataViewBitmapPathTest, GoingBackShowsTheBitmapAtTheEndOfItsPath) {
    SetUpWalkingBitmap();
    // Going to step 2 first means step 1 is then reached backwards, which shows it complete.
    m_playback.GoToStep(2);
    m_window.PendingPaint();
    GoToStep(1);
    const std::string paint = m_window.PendingPaint();
    EXPECT_NE(paint.find("Bitmap 5 at (30,200)"), std::string::npos);
    EXPECT_NE(paint.find("Rectangle (70,100,90,120)"), std::string::npos);
}

/// Keeps the positions the playback tells of, one line each.
class CPositionJournal : public CPlaybackObserver {
public:
    // Only keeps the playback; the fixture adds it as an observer and removes it.
    explicit CPositionJournal(const CPlayback& playback) : m_playback(playback) {}
    void StepChanged(int) override { Line(); }
    void FrameChanged() override { Line(); }
    void PlayingChanged() override { Line(); }
    void Line() {
        std::ostringstream os;
        // Each notification, whether of step, frame or playing, adds one line with the current
        // position.
        os << m_playback.Position() << (m_playback.IsPlaying() ? ", playing" : "") << '\n';
        m_text += os.str();
    }
    std::string Take() { return std::exchange(m_text, std::string()); }

private:
    const CPlayback& m_playback;
    std::string m_text;
};

class CanvasPlaybackTest : public DataViewTest {
protected:
    CanvasPlaybackTest() {
        // The case is selected before the journal is attached, so the lines the selection caused
        // are not recorded.
        SelectAnimatedDemo();
        m_playback.AddObserver(&m_positions);
    }
    // Removed in the destructor body, before m_positions itself is destroyed.
    ~CanvasPlaybackTest() override { m_playback.RemoveObserver(&m_positions); }

    /// One tick of the timer and the paint the window system then delivers.
    void Tick() {
        m_view.OnTimer();
        m_window.PendingPaint();
    }

    CPositionJournal m_positions{m_playback};
};

TEST_F(CanvasPlaybackTest, AutoplayPausesASecondOnEachCompleteStepAndStopsAtTheLast) {
    m_view.Play();
    m_window.PendingPaint();
    // Records each step change as tick:step, starting with the step current right after Play.
    std::string starts = "0:" + std::to_string(CurrentStep());
    int tick = 0;
    // The 100-tick cap ends the loop if autoplay never stops.
    for (; tick < 100 && m_view.Playback().IsPlaying(); ++tick) {
        const int step = CurrentStep();
        Tick();
        if (CurrentStep() != step)
            starts += " " + std::to_string(tick + 1) + ":" + std::to_string(CurrentStep());
    }
    // Step 0 ends on tick 2 and step 1 on tick 13; each pause then lasts ten whole ticks.
    // Step 2 has no frames: it is complete at its first paint, and it is the last.
    EXPECT_EQ(starts, "0:0 12:1 23:2");
    // The move to step 2 came on tick 23, and the 24th tick ends playing, which ends the loop.
    EXPECT_EQ(tick, 24);
    EXPECT_EQ(CurrentStep(), 2);
    // Frame 0 marks a step shown complete. The last line, without "playing", is autoplay stopping
    // at step 2.
    EXPECT_EQ(m_positions.Take(), "step -1 of 3, frame 0 of 0, playing\n"
                                  "step 0 of 3, frame 1 of 2, playing\n"
                                  "step 0 of 3, frame 2 of 2, playing\n"
                                  "step 0 of 3, frame 0 of 2, playing\n"
                                  "step 1 of 3, frame 1 of 1, playing\n"
                                  "step 1 of 3, frame 0 of 1, playing\n"
                                  "step 2 of 3, frame 0 of 0, playing\n"
                                  "step 2 of 3, frame 0 of 0\n");
}

TEST_F(CanvasPlaybackTest, PlayAtTheLastStepStartsAgainFromTheFirst) {
    m_view.GoToStep(2);
    m_view.Play();
    // From the last step, Play goes back to step 0 and starts its overlays.
    EXPECT_EQ(CurrentStep(), 0);
    EXPECT_EQ(m_view.ShownFrame(), 1u);
    EXPECT_TRUE(m_view.Playback().IsPlaying());
}

TEST_F(CanvasPlaybackTest, PlayDuringAStepLetsItFinishBeforeThePause) {
    m_playback.Next(); // the user's own step: not autoplay's
    m_window.PendingPaint();
    m_view.Play();
    // Play during a running user step neither restarts it nor skips it.
    EXPECT_EQ(CurrentStep(), 0);
    EXPECT_EQ(m_view.ShownFrame(), 1u);
    Tick();
    Tick();
    ASSERT_TRUE(m_view.IsIdle());
    // After the step completes, kPauseTicks − 1 ticks keep it; the tick after them moves on.
    for (int tick = 1; tick < CPlayback::kPauseTicks; ++tick)
        Tick();
    EXPECT_EQ(CurrentStep(), 0);
    Tick();
    EXPECT_EQ(CurrentStep(), 1);
}

struct StopCase {
    const char* name;
    std::function<void(CDataView&, CPlayback&, CLumoDoc&)> act;
    int expectedStep;
};

class AutoplayStopTest : public CanvasPlaybackTest,
                         public ::testing::WithParamInterface<StopCase> {};

TEST_P(AutoplayStopTest, UserInputStopsAutoplay) {
    m_view.Play();
    m_window.PendingPaint();
    Tick();
    Tick(); // step 0 complete, in the pause
    ASSERT_TRUE(m_view.IsIdle());
    GetParam().act(m_view, m_playback, m_doc);
    EXPECT_FALSE(m_view.Playback().IsPlaying());
    EXPECT_EQ(CurrentStep(), GetParam().expectedStep);
    // Three pauses' worth of ticks would have moved the step on if autoplay were still running.
    for (int tick = 0; tick < 3 * CPlayback::kPauseTicks; ++tick)
        Tick();
    EXPECT_EQ(CurrentStep(), GetParam().expectedStep);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, AutoplayStopTest,
    ::testing::Values(
        // The click, the key that stops autoplay does nothing else.
        StopCase{"LeftClick", [](CDataView& view, CPlayback&, CLumoDoc&) { view.OnLButtonUp(); },
                 0},
        StopCase{"RightClick", [](CDataView& view, CPlayback&, CLumoDoc&) { view.OnRButtonUp(); },
                 0},
        StopCase{"ArrowKey",
                 [](CDataView& view, CPlayback&, CLumoDoc&) { view.OnKeyDown(VK_RIGHT); }, 0},
        StopCase{
            "OtherKey",
            [](CDataView& view, CPlayback&, CLumoDoc&) { view.OnKeyDown(CDataView::kOtherKey); },
            0},
        StopCase{"Pause", [](CDataView& view, CPlayback&, CLumoDoc&) { view.Pause(); }, 0},
        StopCase{"ListChoosesAStep",
                 [](CDataView&, CPlayback& playback, CLumoDoc&) { playback.ChooseStep(2); }, 2},
        StopCase{"TopicChosen",
                 [](CDataView&, CPlayback& playback, CLumoDoc& doc) {
                     // Choosing the topic again resets the playback to the opening picture, step
                     // -1.
                     doc.SelectUseCase("Demo");
                     playback.ChooseCase(&doc.GetCurrentUseCase());
                 },
                 -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CanvasPlaybackTest, JumpsShowTheCompletePictureWhereTheyLand) {
    m_view.GoToStep(1);
    EXPECT_EQ(CurrentStep(), 1);
    EXPECT_TRUE(m_view.IsIdle());
    // Step 1's whole picture, not its one overlay over step 0.
    const std::string paint = m_window.PendingPaint();
    // A jump shows the landing step complete at once, with all three boxes in order.
    EXPECT_EQ(paint.substr(paint.find("Rectangle")),
              "Rectangle (10,100,30,120) pen=000000 brush=FFFFFF\n"
              "TextOut (16,102) \"A\" text=000000 bk=FFFFFF font=default\n"
              "Rectangle (40,100,60,120) pen=000000 brush=FFFFFF\n"
              "TextOut (46,102) \"B\" text=000000 bk=FFFFFF font=default\n"
              "Rectangle (70,100,90,120) pen=000000 brush=FFFFFF\n"
              "TextOut (76,102) \"C\" text=000000 bk=FFFFFF font=default\n");
    struct Jump {
        int target;
        int landing;
    };
    // Targets past the last step land on step 2, and those before the opening picture land on -1;
    // each landing is idle.
    for (const Jump jump : {Jump{0, 0}, Jump{99, 2}, Jump{-1, -1}, Jump{2, 2}, Jump{-5, -1}}) {
        m_view.GoToStep(jump.target);
        EXPECT_EQ(CurrentStep(), jump.landing) << jump.target;
        EXPECT_TRUE(m_view.IsIdle()) << jump.target;
    }
}

TEST_F(CanvasPlaybackTest, BarCommandsFinishARunningStepAtOnceThenAct) {
    // From the opening picture, StepForward starts step 0 at overlay 1. A second press finishes
    // step 0 and starts step 1 at its overlay.
    m_view.StepForward();
    m_window.PendingPaint();
    ASSERT_EQ(m_view.ShownFrame(), 1u);
    m_view.StepForward();
    EXPECT_EQ(CurrentStep(), 1);
    EXPECT_EQ(m_view.ShownFrame(), 1u);
    // Step 1's overlay lies over the complete step 0, whatever of it had been shown.
    const std::string paint = m_window.PendingPaint();
    EXPECT_NE(paint.find("Rectangle (40,100,60,120)"), std::string::npos);
    EXPECT_NE(paint.find("Rectangle (70,100,90,120)"), std::string::npos);

    m_view.StepBack();
    EXPECT_EQ(CurrentStep(), 0);
    m_view.StepBack();
    EXPECT_EQ(CurrentStep(), -1);
    m_view.StepBack(); // nothing before the opening picture
    EXPECT_EQ(CurrentStep(), -1);
    m_view.GoToStep(2);
    m_view.StepForward(); // the bar does not wrap around
    EXPECT_EQ(CurrentStep(), 2);
}

struct InterruptCase {
    ESpeed speed;
    int stepAfterClick;
};

class ClickDuringOverlaysTest : public CanvasPlaybackTest,
                                public ::testing::WithParamInterface<InterruptCase> {};

TEST_P(ClickDuringOverlaysTest, InterruptsAtEverySpeed) {
    m_view.SetSpeed(GetParam().speed);
    m_view.OnLButtonUp();
    m_window.PendingPaint();
    ASSERT_EQ(CurrentStep(), 0);
    ASSERT_FALSE(m_view.IsIdle());
    // The second click comes while step 0's overlays are still showing, and at each speed it must
    // move on to step 1.
    m_view.OnLButtonUp();
    EXPECT_EQ(CurrentStep(), GetParam().stepAfterClick);
}

INSTANTIATE_TEST_SUITE_P(Speeds, ClickDuringOverlaysTest,
                         ::testing::Values(InterruptCase{ESpeed::Normal, 1},
                                           InterruptCase{ESpeed::Quarter, 1},
                                           InterruptCase{ESpeed::Quadruple, 1}));

TEST_F(CanvasPlaybackTest, InstantShowsEachStepCompleteAndFinishesARunningOne) {
    m_view.OnLButtonUp();
    m_window.PendingPaint();
    ASSERT_FALSE(m_view.IsIdle());
    // Switching to Instant finishes the running step at once, and its paint then includes B from
    // overlay 2.
    m_view.SetSpeed(ESpeed::Instant);
    EXPECT_TRUE(m_view.IsIdle());
    EXPECT_NE(m_window.PendingPaint().find("Rectangle (40,100,60,120)"), std::string::npos);
    // Later steps arrive complete, with step 1's whole picture in one paint and no overlays to
    // play.
    m_view.OnLButtonUp();
    EXPECT_EQ(CurrentStep(), 1);
    EXPECT_TRUE(m_view.IsIdle());
    const std::string paint = m_window.PendingPaint();
    EXPECT_NE(paint.find("Rectangle (10,100,30,120)"), std::string::npos);
    EXPECT_NE(paint.find("Rectangle (70,100,90,120)"), std::string::npos);
}

} // namespace

namespace {

struct CQuestionPlaceCase {
    const char* name;
    /// Text boxes of the picture around the operands at (100,100)-(120,120) and (140,100)-
    /// (160,120), whose marks reach (95,95)-(165,125).
    std::vector<RECT> texts;
    /// Where the question's box of "5 < 3? no" (89 x 20) lands.
    RECT box;
};

class QuestionPlaceTest : public DataViewTest,
                          public ::testing::WithParamInterface<CQuestionPlaceCase> {};

TEST_P(QuestionPlaceTest, TheQuestionCoversNoLabelOrTextOfThePicture) {
    // Two operand circles, the given text boxes and one comparison event. GoToOperation(0) makes
    // that event's question the one shown.
    CUseCase& useCase = SelectDemo();
    CCaseStep& step = useCase.m_steps[0];
    CStepFrame picture =
        FrameOf(Objects(std::make_unique<CDrawCircle>(RECT{100, 100, 120, 120}, "5", 0),
                        std::make_unique<CDrawCircle>(RECT{140, 100, 160, 120}, "3", 0)));
    for (const RECT& text : GetParam().texts)
        picture.Add(std::make_shared<CDrawText>(text, "sort( first, last )", 0, 0xFFFFFF, 1, 1, 2));
    step.m_frames.push_back(std::move(picture));
    CStepEvent asked;
    asked.m_sentence = ESentence::Comparison;
    asked.m_text = "is 5 less than 3? no";
    asked.m_question =
        CEventQuestion(CQuestion{{100, 100, 120, 120}, {140, 100, 160, 120}, "5 < 3? no"});
    step.m_events.push_back(asked);
    m_playback.GoToStep(0);
    m_playback.GoToOperation(0);
    const CQuestion* question = m_view.ShownQuestion();
    ASSERT_NE(question, nullptr);
    const std::vector<RECT> rects = m_view.QuestionRects(*question);
    ASSERT_EQ(rects.size(), 3u) << "two operand frames and the question's box";
    // The box is 89 × 20 and keeps 4 pixels from the marks. Beside, it spans x 165 + 4 = 169 to
    // 258; on the left it ends at 95 − 4 = 91; above, it ends at y 91; below, it starts at 125 + 4
    // = 129.
    EXPECT_EQ(rects.back(), GetParam().box);
    for (const RECT& text : GetParam().texts)
        EXPECT_FALSE(Intersects(rects.back(), text)) << text;
    // What is painted is where the repaints go: the box's fill lies inside it.
    const std::string paint = m_window.Paint(kClient);
    std::ostringstream boxText;
    boxText << rects.back();
    // Finding the box's text in the paint shows the question was drawn exactly where QuestionRects
    // says, so repaints of that area cover it.
    EXPECT_NE(paint.find(boxText.str()), std::string::npos) << paint;
}

// The cases try right of the marks first, then left, then above, then below, each blocked by one
// more text box.
INSTANTIATE_TEST_SUITE_P(
    Places, QuestionPlaceTest,
    ::testing::Values(CQuestionPlaceCase{"BesideTheOperandsWhenFree", {}, {169, 95, 258, 115}},
                      CQuestionPlaceCase{
                          "LeftOfACallLabelOnTheRight", {{172, 96, 300, 124}}, {2, 95, 91, 115}},
                      CQuestionPlaceCase{"AboveWhenLabelsStandOnBothSides",
                                         {{172, 96, 300, 124}, {0, 96, 94, 124}},
                                         {95, 71, 184, 91}},
                      CQuestionPlaceCase{"BelowWhenAboveIsTakenToo",
                                         {{172, 96, 300, 124}, {0, 96, 94, 124}, {90, 60, 200, 92}},
                                         {95, 129, 184, 149}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
