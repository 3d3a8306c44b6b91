#include "visual/dataiterator.h"

#include "visual/scenecase.h"

#include <gtest/gtest.h>

namespace {

CPlacement At(int x, int y, int mode = 0, const char* text = "") {
    CPlacement p(POINT{x, y}, mode, 2);
    p.m_text = text;
    return p;
}

/// An iterator over three undrawn elements, drawn from the right side of a column at x 96
/// (rows at y 60, 84, 108) to a label at x 192.
class DataIteratorPicture : public lumo_test::SceneCase {
protected:
    CDataIterator<int> Drawn(int mode = 0) {
        CDataIterator<int> it(m_elems.data());
        it.Draw(At(96, 60), At(192, 20, mode, "p"));
        return it;
    }
    int Lines(bool visibleOnly = false) { return BaseCount(CDrawObject::Line, visibleOnly); }

    std::vector<CDataValue<int>> m_elems{CDataValue<int>(1), CDataValue<int>(2),
                                         CDataValue<int>(3)};
};

// Frame 1: the copy's arrow drawn over the source's. Frame 2: the copy moved one row down
// (the moved line, the repaints of the old place, and the old place kept black because the
// source's arrow still lies there; a repaint whose place a later copy in the same call
// paints again is left out). Frame 3: the copy destroyed, its line erased.
TEST_F(DataIteratorPicture, CopyMoveAndDestructionPictures) {
    CDataIterator<int> it = Drawn();
    {
        CDataIterator<int> copy(it);
        ++copy;
    }
    EXPECT_EQ(Frames(),
              "frame 0\n"
              "  line visible (96,59,192,61) \"p\" colour=000000 from=(96,60) to=(192,60)\n"
              "  line hidden (96,84,192,84) \"p\" colour=00FF00 from=(96,84) to=(192,84)\n"
              "frame 1\n"
              "  line visible (96,59,192,61) \"p\" colour=000000 from=(96,60) to=(192,60)\n"
              "frame 2\n"
              "  line visible (96,59,192,61) \"p\" colour=000000 from=(96,60) to=(192,60)\n"
              "  line visible (96,84,192,84) \"p\" colour=000000 from=(96,84) to=(192,84)\n"
              "  line visible (96,59,192,61) \"p\" colour=000000 from=(96,60) to=(192,60)\n"
              "  line visible (96,59,192,61) \"p\" colour=000000 from=(96,60) to=(192,60)\n"
              "frame 3\n"
              "  line visible (96,59,192,61) \"p\" colour=000000 from=(96,60) to=(192,60)\n"
              "  line hidden (96,84,192,84) \"p\" colour=00FF00 from=(96,84) to=(192,84)\n");
}

TEST_F(DataIteratorPicture, ModeZeroSlidesTheLabelAlongModeOnePivots) {
    CDataIterator<int> horizontal = Drawn(0);
    ++horizontal;
    EXPECT_EQ(horizontal.m_labelEnd.Point(), (POINT{192, 84}));
    CDataIterator<int> pivoting = Drawn(1);
    pivoting += 2;
    EXPECT_EQ(pivoting.m_labelEnd.Point(), (POINT{192, 20}));
    EXPECT_EQ(pivoting.m_elemEnd.Point(), (POINT{96, 108}));
    EXPECT_EQ(pivoting.m_pElem, m_elems.data() + 2);
    --pivoting;
    EXPECT_EQ(pivoting.m_elemEnd.Point(), (POINT{96, 84}));
}

TEST_F(DataIteratorPicture, ArithmeticAndPostfixShowTheirTemporaries) {
    struct Case {
        const char* what;
        int drawn;  ///< arrows added to frame 0
        int hidden; ///< of them hidden again
        int row;    ///< row the result points at
    };
    const Case plusZero{"it + 0", 2, 1, 0};
    const Case plusTwo{"it + 2", 2, 1, 2};
    const Case postfix{"it++", 2, 1, 0};
    for (const Case& c : {plusZero, plusTwo, postfix}) {
        CDataIterator<int> it = Drawn();
        const int lines = Lines();
        const int visible = Lines(true);
        const CDataIterator<int> result = c.what == plusZero.what  ? it + 0
                                          : c.what == plusTwo.what ? it + 2
                                                                   : it++;
        EXPECT_EQ(Lines() - lines, c.drawn) << c.what;
        EXPECT_EQ(Lines(true) - visible, c.drawn - c.hidden) << c.what;
        EXPECT_EQ(result.m_pElem, m_elems.data() + c.row) << c.what;
        EXPECT_EQ(result.m_elemEnd.m_y, 60 + 24 * c.row) << c.what;
    }
}

TEST_F(DataIteratorPicture, AssignmentDrawsAnUndrawnTargetBetweenTheDefaultEndsFirst) {
    const CDataIterator<int> source = Drawn();
    CDataIterator<int> target;
    const int frames = FrameCount();
    target = source;
    ASSERT_EQ(FrameCount(), frames + 1);
    EXPECT_EQ(Describe(Step().m_frames[std::size_t(frames)][0]),
              "line visible (0,-1,600,1) \"\" colour=000000 from=(0,0) to=(600,0)");
    EXPECT_EQ(Describe(Base(target.m_arrow)),
              "line visible (96,60,192,60) \"\" colour=000000 from=(96,60) to=(192,60)");

    CDataIterator<int> self;
    // Through a second name, as self-assignment comes in real code.
    const auto& sameSelf = self;
    self = sameSelf;
    EXPECT_TRUE(self.IsDrawn());
    const std::string before = Frames();
    // Through a second name, as self-assignment comes in real code.
    const auto& sameTarget = target;
    target = sameTarget;
    EXPECT_EQ(Frames(), before);
}

TEST_F(DataIteratorPicture, DereferenceMarksTheElementWithTheArrowAndSide) {
    for (int side : {kMarkRead, kMarkWrite, kMarkBoth}) {
        CDataIterator<int> it(m_elems.data());
        it.Draw(At(96, 60), CPlacement(POINT{192, 20}, 0, side));
        m_elems[0].m_readArrow = m_elems[0].m_writeArrow = -1;
        EXPECT_EQ((*it).m_value, 1);
        EXPECT_EQ(m_elems[0].m_readArrow, side == kMarkWrite ? -1 : it.m_arrow);
        EXPECT_EQ(m_elems[0].m_writeArrow, side == kMarkRead ? -1 : it.m_arrow);
    }
}

TEST_F(DataIteratorPicture, ATakenOverTemporaryLeavesNoPictureOfItsOwn) {
    CDataIterator<int> it = Drawn();
    const int frames = FrameCount();
    CDataIterator<int> parameter = ByValue(std::move(it));
    // NOLINTNEXTLINE(bugprone-use-after-move): what a move leaves behind is the case tested
    EXPECT_FALSE(it.IsDrawn());
    EXPECT_EQ(FrameCount(), frames);
    CDataIterator<int> copy = ByValue(parameter);
    EXPECT_EQ(FrameCount(), frames + 1);
}

} // namespace
