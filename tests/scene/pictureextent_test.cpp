// The room a case's pictures need, which Fit and the scaled exports fit.
#include "scene/pictureextent.h"

#include "platform/recordingdc.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

CUseCase CaseOf(std::vector<std::shared_ptr<CDrawObject>> objects) {
    CCaseStep step;
    step.FrameAt(0);
    step.DuplicateFirstFrame();
    // Everything in the step's second frame, an overlay: overlays count as much as pictures.
    for (auto& object : objects)
        step.m_frames[1].Add(std::move(object));
    // Moved, not copied: a step's copy keeps only its first frame.
    std::vector<CCaseStep> steps;
    steps.push_back(std::move(step));
    return CUseCase("extent", "Title", std::move(steps), nullptr);
}

TEST(PictureExtentTest, CoversTitleShapesLinesAndWalkedPathsPlusAMargin) {
    CRecordingDC dc;
    auto walker = std::make_shared<CDrawBitmap>(RECT{10, 10, 42, 42}, 130, 0, 0);
    walker->m_path = {{10, 10}, {300, 500}};
    const CUseCase useCase = CaseOf({
        std::make_shared<CDrawCircle>(RECT{24, 72, 96, 96}, "1", 0),
        // A vertical line has a rectangle without width; it still reaches down to 640.
        std::make_shared<CDrawLine>(CPlacement(POINT{200, 100}, 0, 2),
                                    CPlacement(POINT{200, 640}, 0, 2), "", 0),
        walker,
    });
    const RECT extent = PictureExtent(useCase, dc, CFont{"Times New Roman", 220, 700});
    // The walker's last corner plus its size sets the right edge; the line, the bottom.
    EXPECT_EQ(extent, (RECT{0, 0, 332 + 12, 640 + 12}));
}

TEST(PictureExtentTest, HiddenObjectsAndMarkersLeaveNoRoom) {
    CRecordingDC dc;
    auto hidden = std::make_shared<CDrawRectangle>(RECT{0, 0, 2000, 2000}, "", 0);
    hidden->m_state = CDrawObject::Hidden;
    const CUseCase useCase = CaseOf({
        hidden,
        std::make_shared<CDrawObject>(RECT{0, 0, 3000, 3000}, "", 0),
    });
    // Only the title: five characters of the recording DC's 8 units, from x = 25.
    const RECT extent = PictureExtent(useCase, dc, CFont{});
    EXPECT_EQ(extent, (RECT{0, 0, 25 + 5 * CRecordingDC::kCharWidth + 12,
                            3 + CRecordingDC::kLineHeight + 12}));
}

} // namespace
