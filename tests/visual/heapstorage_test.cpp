// The heap the pictures will draw is libstdc++'s: the same pushes and pops on a real
// std::priority_queue<int> through a logging comparator make the same comparisons with the
// same values in the same order, and leave the same array after every call.

#include "visual/heapstorage.h"

#include <queue>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

std::vector<std::string>* g_log = nullptr;

struct LoggingLess {
    bool operator()(int a, int b) const {
        if (g_log)
            g_log->push_back("less " + std::to_string(a) + " " + std::to_string(b));
        return a < b;
    }
};

// The adaptor's container is protected; the oracle reads it as a derived class may.
struct Oracle : std::priority_queue<int, std::vector<int>, LoggingLess> {
    const std::vector<int>& Array() const { return c; }
};

std::vector<std::string> Comparisons(const std::vector<CHeapEvent>& events) {
    std::vector<std::string> texts;
    for (const CHeapEvent& event : events)
        if (event.m_kind == EHeapKind::Compare)
            texts.push_back(event.Text());
    return texts;
}

/// A call: a value to push, or kPop.
constexpr int kPop = -1;

void RunAgainstLibrary(const std::vector<int>& calls) {
    Oracle real;
    CHeapStorage model;
    for (size_t n = 0; n < calls.size(); ++n) {
        std::vector<std::string> log;
        g_log = &log;
        std::vector<CHeapEvent> events;
        const int sizeBefore = model.Size();
        if (calls[n] == kPop) {
            real.pop();
            events = model.Pop();
        } else {
            real.push(calls[n]);
            events = model.Push(calls[n]);
        }
        g_log = nullptr;
        ASSERT_EQ(Comparisons(events), log) << "call " << n;
        ASSERT_EQ(model.Values(), real.Array()) << "call " << n;
        const int compared = int(log.size());
        if (calls[n] == kPop)
            EXPECT_LE(compared, CHeapStorage::PopBound(sizeBefore)) << "call " << n;
        else
            EXPECT_LE(compared, CHeapStorage::PushBound(model.Size())) << "call " << n;
    }
}

TEST(HeapStorage, PushesAndPopsAsTheLibrary) {
    // Rising values climb to the top, equal values stop at once, pops of even and odd sizes
    // take __adjust_heap's lone-left-child branch or not, a pop of one element compares nothing.
    RunAgainstLibrary({1, 2, 3, 4, 5, 6, 7, 8, 9, kPop, kPop, kPop, kPop});
    RunAgainstLibrary({5, 5, 5, 5, kPop, 5, kPop, kPop, kPop, kPop});
    RunAgainstLibrary({9, 8, 7, 6, 5, 4, 3, 2, 1, 0, kPop, kPop, kPop, kPop, kPop});
    RunAgainstLibrary({3, kPop, 4, 1, kPop, kPop});
}

TEST(HeapStorage, RandomCallsAsTheLibrary) {
    std::mt19937 random(28);
    for (int round = 0; round < 200; ++round) {
        std::vector<int> calls;
        int size = 0;
        for (int n = 0; n < 40; ++n) {
            if (size > 0 && random() % 3 == 0) {
                calls.push_back(kPop);
                --size;
            } else if (size < 16) {
                calls.push_back(int(random() % 10));
                ++size;
            }
        }
        RunAgainstLibrary(calls);
        if (HasFatalFailure())
            return;
    }
}

TEST(HeapStorage, MovesLeaveEveryValueInPlace) {
    // Replaying only the moves on a copy of the array, with one temporary, rebuilds the array
    // the model reports: the picture that follows the moves ends where the heap ends.
    CHeapStorage model;
    std::vector<int> drawn;
    int held = 0;
    auto replay = [&](const std::vector<CHeapEvent>& events) {
        for (const CHeapEvent& event : events) {
            if (event.m_kind != EHeapKind::Move)
                continue;
            const int value = event.m_from < 0 ? held : drawn[size_t(event.m_from)];
            EXPECT_EQ(value, event.m_a);
            (event.m_to < 0 ? held : drawn[size_t(event.m_to)]) = value;
        }
    };
    for (int value : {4, 8, 1, 9, 3, 9, 2, 7}) {
        drawn.push_back(value);
        replay(model.Push(value));
        ASSERT_EQ(drawn, model.Values());
    }
    while (model.Size() > 0) {
        replay(model.Pop());
        drawn.pop_back();
        ASSERT_EQ(drawn, model.Values());
    }
}

TEST(HeapTree, SixteenNodesWithoutOverlap) {
    constexpr int kCount = 16;
    for (int i = 0; i < kCount; ++i) {
        const CHeapTreeSpot spot = HeapTreeSpot(i);
        EXPECT_GT(spot.m_x, 0.0);
        EXPECT_LT(spot.m_x, 1.0);
        for (int j = i + 1; j < kCount; ++j) {
            const CHeapTreeSpot other = HeapTreeSpot(j);
            // Columns of the deepest level are 1/16 apart; no two nodes of a level closer.
            if (other.m_depth == spot.m_depth) {
                EXPECT_GE(other.m_x - spot.m_x, 1.0 / kCount - 1e-9) << i << " " << j;
            }
            EXPECT_GE(other.m_depth, spot.m_depth);
        }
        if (i > 0) {
            const CHeapTreeSpot parent = HeapTreeSpot(HeapParent(i));
            EXPECT_EQ(parent.m_depth + 1, spot.m_depth) << i;
            // A left child lies left of its parent, a right child right of it.
            EXPECT_EQ(spot.m_x < parent.m_x, i % 2 == 1) << i;
        }
    }
    EXPECT_EQ(HeapTreeSpot(15).m_depth, 4);
}

} // namespace
