// list::erase invalidates only the iterators to the node it erases: those are drawn dangling
// while the unhooked node still stands, and every other iterator keeps its arrow.

#include "scenecase.h"
#include "visual/danglingarrow.h"
#include "visual/listnodes.h"
#include "visual/listoperations.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using lumo_test::SceneCase;

class ListErasure : public SceneCase {
protected:
    int VisibleTexts(const std::string& text) {
        int n = 0;
        for (const auto& o : Step().m_frames[0].m_objects)
            if (o->GetKind() == CDrawObject::Text && o->GetState() == CDrawObject::Visible &&
                o->m_label.str() == text)
                ++n;
        return n;
    }
    std::string Told() {
        std::string told;
        for (const CStepEvent& event : Step().m_events)
            told += event.m_text.str() + "\n";
        return told;
    }
};

TEST_F(ListErasure, DrawsOnlyTheErasedNodesIteratorsDanglingBeforeTheNodeGoes) {
    CListNodes p(POINT{48, 96});
    const int l = MakeListOf(p, "l", 0, CListNodes::EKind::Doubly, {1, 2, 3});
    const int second = p.Next(p.Next(l));
    const int third = p.Next(second);
    const int onSecond = p.AddIterator("a", second);
    const int alsoOnSecond = p.AddIterator("b", second);
    const int onThird = p.AddIterator("c", third);
    NextStep();
    ListErase(p, l, second);

    EXPECT_EQ(VisibleTexts(kInvalidLabel), 2);
    const std::string told = Told();
    const auto a = told.find("a is invalidated: its node is being erased");
    EXPECT_NE(a, std::string::npos) << told;
    EXPECT_NE(told.find("b is invalidated"), std::string::npos) << told;
    EXPECT_EQ(told.find("c is invalidated"), std::string::npos) << told;
    // After the unhooking's link writes, before the call's closing count.
    EXPECT_GT(a, told.rfind("link of node")) << told;
    EXPECT_LT(a, told.find("l.erase:")) << told;
    // The untouched iterator's arrow is still drawn whole, on the node it was on.
    EXPECT_EQ(p.IteratorNode(onThird), third);

    NextStep();
    p.SetIterator(onSecond, third);
    EXPECT_EQ(VisibleTexts(kInvalidLabel), 1) << "a, put on a live node, is whole again";
    p.HideIterator(alsoOnSecond);
    EXPECT_EQ(VisibleTexts(kInvalidLabel), 0);
}

} // namespace
