// The main window's panes when the window is resized: none collapses, and the sizes come back.
#include "shellfixture.h"

#include <QSplitter>

namespace {

// The three sizes the tests compare: the tree's width and the canvas's and list's heights.
// Equality is member by member through the defaulted operator, and PrintTo lets gtest print a
// failing pair in words.
struct PaneSizes {
    int tree;
    int canvas;
    int list;

    friend bool operator==(const PaneSizes&, const PaneSizes&) = default;
    friend void PrintTo(const PaneSizes& s, std::ostream* os) {
        *os << "tree " << s.tree << " wide, canvas " << s.canvas << " and list " << s.list
            << " high";
    }
};

// The parameter is the client size the window is shrunk to, from a single pixel up to sizes
// cramped in one direction only.
class PaneTest : public ShellTest, public testing::WithParamInterface<QSize> {
protected:
    PaneSizes Sizes() {
        return {Frame().TreeView()->width(), Canvas().height(), CodeView().height()};
    }
    void ResizeClient(QSize client) {
        // The menu bar's height is added so that `client` is the area below the menu bar, the area
        // the panes share.
        Frame().resize(client.width(), client.height() + Frame().menuBar()->height());
        Settle();
    }
    /// Large enough for the tree, the canvas and the list to show some of their content.
    void ExpectUsable() {
        EXPECT_GE(Frame().TreeView()->width(), 80);
        EXPECT_GE(Canvas().width(), 160);
        EXPECT_GE(Canvas().height(), 120);
        EXPECT_GE(CodeView().height(), 2 * 18);
    }
};

// Going back to 1024 by 768 after the shrink must give back exactly the sizes read before it, not
// sizes the shrink left behind.
TEST_P(PaneTest, ShrinkingLeavesEveryPaneUsableAndGrowingRestoresTheSizes) {
    const PaneSizes before = Sizes();
    ResizeClient(GetParam());
    ExpectUsable();
    ResizeClient({1024, 768});
    EXPECT_EQ(Sizes(), before);
}

INSTANTIATE_TEST_SUITE_P(Small, PaneTest,
                         testing::Values(QSize(1, 1), QSize(300, 200), QSize(1024, 120),
                                         QSize(150, 768), QSize(600, 400)));

TEST_F(PaneTest, DraggedSplitBarsAreTheSizesThatComeBack) {
    QSplitterHandle* bar = Frame().InnerSplitter()->handle(1);
    const QPoint grip = bar->rect().center();
    QTest::mousePress(bar, Qt::LeftButton, {}, grip);
    QTest::mouseMove(bar, grip - QPoint(0, 150));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, grip - QPoint(0, 150));
    Settle();
    const PaneSizes dragged = Sizes();
    // The canvas is expected to start at four sevenths of the 768-pixel client height, 4 * 768 / 7
    // = 438 in integer arithmetic, so the 150-pixel drag leaves 288.
    ASSERT_EQ(dragged.canvas, 4 * 768 / 7 - 150);
    ResizeClient({400, 300});
    ResizeClient({1024, 768});
    EXPECT_EQ(Sizes(), dragged);
}

TEST_F(PaneTest, GrowingGivesTheRoomToTheCanvas) {
    const PaneSizes before = Sizes();
    ResizeClient({1224, 868});
    // Growing by 200 by 100 leaves the tree's width and the list's height unchanged; all 100 extra
    // rows go to the canvas.
    EXPECT_EQ(Sizes(), (PaneSizes{before.tree, before.canvas + 100, before.list}));
}

} // namespace
