#include "scene/hittest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

namespace {

using ERole = CObjectIdentity::ERole;

template <class Kind, class... Args>
std::shared_ptr<CDrawObject> Made(const CObjectIdentity& identity, Args&&... args) {
    auto object = std::make_shared<Kind>(std::forward<Args>(args)...);
    object->m_identity = identity;
    return object;
}

CPlacement At(int x, int y) {
    return CPlacement(POINT{x, y}, 0, 2);
}

std::shared_ptr<CDrawObject> HiddenLine(POINT from, POINT to) {
    auto line = std::make_shared<CDrawLine>(At(from.x, from.y), At(to.x, to.y), "", 0);
    line->SetState(CDrawObject::Hidden);
    return line;
}

/// Two steps drawn by hand, so that each rule of the painting shows on its own.
/// Step 0 (complete): a label box, an element circle on it, an iterator arrow across it.
/// Step 1 (complete): only element 1. Overlay 1 erases the circle of step 0 and adds
/// element 1; overlay 2 wipes the left half of the arrow and marks a far corner.
class HitTestPicture : public testing::Test {
protected:
    HitTestPicture() {
        CStepFrame& base0 = m_case.m_steps[0].FrameAt(0);
        base0.Add(Made<CDrawRectangle>(CObjectIdentity(ERole::Label), RECT{0, 0, 100, 100},
                                       "begin( )", 0));
        base0.Add(
            Made<CDrawCircle>(CObjectIdentity::Element("v", 0), RECT{20, 20, 60, 60}, "4", 0));
        base0.Add(Made<CDrawLine>(CObjectIdentity::Iterator("v", "first"), At(0, 90), At(100, 90),
                                  "", 0));

        CCaseStep& step1 = m_case.m_steps[1];
        const auto element1 =
            Made<CDrawCircle>(CObjectIdentity::Element("v", 1), RECT{120, 20, 160, 60}, "5", 0);
        step1.FrameAt(0).Add(element1);
        auto eraser = std::make_shared<CDrawObject>(RECT{20, 20, 60, 60}, "", 0);
        eraser->m_eraseBackground = CDrawObject::EraseBackground;
        step1.FrameAt(1).Add(std::move(eraser));
        step1.m_frames[1].Add(element1);
        step1.FrameAt(2).Add(HiddenLine({0, 90}, {50, 90}));
        step1.m_frames[2].Add(std::make_shared<CDrawObject>(RECT{200, 200, 210, 210}, "", 0));
    }

    static constexpr const char* kScript[] = {"BEGIN_CASE", "CODE_TEXT =", "a",
                                              "b",          "END_CASE",    nullptr};
    CUseCase m_case{kScript, 0, 0};
};

struct PointCase {
    int step;
    int frame;
    POINT point;
    const char* what;
};

std::string What(const CHit& hit) {
    return Describe(hit.m_identity);
}

TEST_F(HitTestPicture, AnswersWhatThePaintedPictureShowsAtEachPoint) {
    const RECT title{110, 0, 200, 15};
    const PointCase table[] = {
        // The complete picture: the object painted last is on top.
        {0, 0, {40, 40}, "element 0 of v"},
        {0, 0, {22, 22}, "label box"}, // inside the circle's square, outside the circle
        {0, 0, {70, 90}, "iterator first over v"},
        {0, 0, {70, 93}, "iterator first over v"}, // within the line's tolerance
        {0, 0, {70, 94}, "label box"},
        {0, 0, {150, 10}, "title"},
        {0, 0, {150, 50}, "nothing"},
        {0, 0, {100, 50}, "nothing"}, // rectangles end before their right edge
        // Overlay 1 lies on the previous step's complete picture.
        {1, 1, {40, 40}, "nothing"}, // erased
        {1, 1, {140, 40}, "element 1 of v"},
        {1, 1, {10, 10}, "label box"},
        {1, 1, {70, 90}, "iterator first over v"},
        // Overlay 2 clears the rectangles it repaints: under the wiped line, nothing is left.
        {1, 2, {30, 90}, "nothing"},
        {1, 2, {70, 90}, "iterator first over v"},
        {1, 2, {10, 10}, "label box"},
        {1, 2, {205, 205}, "nothing"},
        // The complete picture stands for frame 0, frames past the last and negative ones.
        {1, 0, {40, 40}, "nothing"},
        {1, 9, {140, 40}, "element 1 of v"},
        {1, -1, {10, 10}, "nothing"},
        {2, 0, {140, 40}, "nothing"}, // no such step
        {-1, 0, {140, 40}, "nothing"},
    };
    for (const PointCase& c : table)
        EXPECT_EQ(What(HitTest(m_case, c.step, c.frame, c.point, title)), c.what)
            << "step " << c.step << " frame " << c.frame << " at (" << c.point.x << ',' << c.point.y
            << ')';
}

TEST_F(HitTestPicture, GivesTheObjectPaintedThereAndNoneForTheTitleOrBackground) {
    const CHit circle = HitTest(m_case, 0, 0, {40, 40});
    ASSERT_NE(circle.m_object, nullptr);
    EXPECT_EQ(circle.m_object, &m_case.m_steps[0].m_frames[0][1]);
    EXPECT_EQ(HitTest(m_case, 0, 0, {150, 10}, RECT{110, 0, 200, 15}).m_object, nullptr);
    EXPECT_EQ(HitTest(m_case, 0, 0, {150, 50}).m_object, nullptr);
}

TEST_F(HitTestPicture, ACaseOverABackgroundPictureIsAlwaysComplete) {
    m_case.m_background.m_bitmapId = 130;
    EXPECT_EQ(What(HitTest(m_case, 1, 1, {10, 10})), "nothing");
    EXPECT_EQ(What(HitTest(m_case, 1, 1, {140, 40})), "element 1 of v");
}

} // namespace
