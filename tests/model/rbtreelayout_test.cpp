#include "model/rbtreelayout.h"

#include "model/rbtree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr double kColumns = 32;

/// Every live node has a spot; in key order the columns grow by one at least and stay on
/// the picture, and each row is the node's depth.
std::string Fault(const std::vector<CRbNode>& nodes, const std::vector<CTreeSpot>& spots) {
    const std::vector<int> order = RbInOrder(nodes);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const CTreeSpot& s = spots[std::size_t(order[i])];
        if (s.m_depth != RbDepth(nodes, order[i]))
            return "wrong depth of key " + std::to_string(nodes[std::size_t(order[i])].m_key);
        if (s.m_column < -1e-9 || s.m_column > kColumns - 1 + 1e-9)
            return "off the picture: " + std::to_string(s.m_column);
        if (i > 0 && s.m_column - spots[std::size_t(order[i - 1])].m_column < 1 - 1e-9)
            return "overlap at key " + std::to_string(nodes[std::size_t(order[i])].m_key);
    }
    return {};
}

struct CLayoutRun {
    unsigned m_seed = 0;
    bool m_ascending = false;
};

void PrintTo(const CLayoutRun& run, std::ostream* os) {
    *os << (run.m_ascending ? "ascending" : "seed ") << run.m_seed;
}

class TreeLayout : public testing::TestWithParam<CLayoutRun> {};

/// Whether a new node's neighbours in key order stood two columns apart or more: room for it
/// between them.
bool Roomy(const std::vector<CRbNode>& nodes, const std::vector<CTreeSpot>& old, int node) {
    const std::vector<int> order = RbInOrder(nodes);
    const auto at = std::find(order.begin(), order.end(), node);
    if (at == order.begin() || at + 1 == order.end())
        return false;
    return old[std::size_t(*(at + 1))].m_column - old[std::size_t(*(at - 1))].m_column >= 2;
}

// Laid out again after every event of 31 insertions and 21 erasures, as the drawing does: no
// two circles overlap, a recolouring or rotation moves no node sideways (a rotation keeps the
// key order, so only the rows change), and a new node with room between its neighbours
// moves nobody.
TEST_P(TreeLayout, NeverOverlapsAndKeepsColumnsThroughRecolouringsAndRotations) {
    std::vector<int> keys(31);
    for (int i = 0; i < 31; ++i)
        keys[std::size_t(i)] = i;
    std::mt19937 random(GetParam().m_seed);
    if (!GetParam().m_ascending)
        std::shuffle(keys.begin(), keys.end(), random);
    std::vector<CTreeSpot> spots;
    CRbTree tree;
    int rotations = 0;
    int roomyInserts = 0;
    const auto follow = [&](const CRbCall& call) {
        for (const CRbEvent& e : call.m_events) {
            const std::vector<CTreeSpot> next = LayOutTree(e.m_after, spots, kColumns);
            ASSERT_EQ(Fault(e.m_after, next), "");
            const bool turns =
                e.m_kind == ERbEventKind::RotateLeft || e.m_kind == ERbEventKind::RotateRight;
            if (turns || e.m_kind == ERbEventKind::Recolour) {
                rotations += turns ? 1 : 0;
                for (std::size_t i = 0; i < spots.size(); ++i) {
                    if (spots[i].Placed()) {
                        ASSERT_DOUBLE_EQ(next[i].m_column, spots[i].m_column);
                    }
                }
            }
            if (e.m_kind == ERbEventKind::Link && Roomy(e.m_after, spots, e.m_node)) {
                ++roomyInserts;
                for (std::size_t i = 0; i < spots.size(); ++i) {
                    if (spots[i].Placed()) {
                        ASSERT_EQ(next[i].m_column, spots[i].m_column);
                    }
                }
            }
            spots = next;
        }
    };
    for (int k : keys)
        follow(tree.Insert(k));
    std::shuffle(keys.begin(), keys.end(), random);
    for (std::size_t i = 0; i < 21; ++i)
        follow(tree.Erase(keys[i]));
    EXPECT_GT(rotations, 0);
    // Keys in ascending order always land at the right edge, never between two others.
    if (!GetParam().m_ascending) {
        EXPECT_GT(roomyInserts, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, TreeLayout,
                         testing::Values(CLayoutRun{1, false}, CLayoutRun{7, false},
                                         CLayoutRun{2026, false}, CLayoutRun{0, true}));

TEST(TreeLayout, FirstNodesSpreadFromTheMiddleAsATextbookTreeDoes) {
    CRbTree tree;
    std::vector<CTreeSpot> spots;
    for (int k : {50, 25, 75})
        for (const CRbEvent& e : tree.Insert(k).m_events)
            spots = LayOutTree(e.m_after, spots, kColumns);
    std::vector<double> columns;
    for (int node : RbInOrder(tree.Nodes()))
        columns.push_back(spots[std::size_t(node)].m_column);
    EXPECT_EQ(columns, (std::vector<double>{7.5, 15.5, 23.5}));
}

TEST(TreeLayout, MoreNodesThanColumnsWidenThePicture) {
    CRbTree tree;
    for (int k = 0; k < 40; ++k)
        tree.Insert(k);
    const std::vector<CTreeSpot> spots = LayOutTree(tree.Nodes(), {}, kColumns);
    const std::vector<int> order = RbInOrder(tree.Nodes());
    EXPECT_DOUBLE_EQ(
        spots[std::size_t(order.back())].m_column - spots[std::size_t(order.front())].m_column, 39);
}

} // namespace
