#include "model/objectarena.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <new>
#include <set>
#include <vector>

namespace {

/// Blocks of `size` bytes from the arena until more than `total` bytes are out, each filled
/// with its own number so that overlapping blocks would show.
std::vector<char*> Fill(CObjectArena& arena, std::size_t size, std::size_t total) {
    std::vector<char*> blocks;
    for (std::size_t out = 0; out <= total; out += size) {
        auto* block = static_cast<char*>(arena.Allocate(size, 8));
        std::memset(block, int(blocks.size() % 251), size);
        blocks.push_back(block);
    }
    return blocks;
}

} // namespace

// What a recording does with its arena: objects and lists made in it outlive the recording's
// own hold, and the arena goes with the last of them (the sanitizer run would see a leak or a
// use after free).
TEST(ObjectArena, LivesUntilTheLastObjectMadeInItIsGone) {
    CObjectArena* arena = CObjectArena::New();
    std::vector<int, CArenaAllocator<int>> list{CArenaAllocator<int>(arena)};
    auto object = std::allocate_shared<std::vector<int>>(CArenaAllocator<int>(arena), 3, 7);
    arena->Release();
    list.assign(100, 5);
    auto moved = std::move(list);
    EXPECT_EQ(moved.get_allocator(), CArenaAllocator<int>(arena));
    EXPECT_EQ(object->at(2), 7);
    EXPECT_EQ(moved.at(99), 5);
}

// Past the first megabytes the blocks come from the arena's own chunks: distinct, intact, and
// a freed block is handed out again for the next request of its size.
TEST(ObjectArena, ChunkBlocksAreDistinctAndReusedBySize) {
    CObjectArena* arena = CObjectArena::New();
    const std::size_t size = 48;
    const std::vector<char*> blocks = Fill(*arena, size, std::size_t(20) << 20);
    EXPECT_EQ(std::set<char*>(blocks.begin(), blocks.end()).size(), blocks.size());
    for (std::size_t i = 0; i < blocks.size(); i += 997)
        EXPECT_EQ(blocks[i][size - 1], char(i % 251)) << i;

    char* last = blocks.back();
    arena->Deallocate(last, size, 8);
    EXPECT_EQ(arena->Allocate(size, 8), last);
    EXPECT_NE(arena->Allocate(size, 8), last);

    for (char* block : blocks)
        arena->Deallocate(block, size, 8);
    arena->Release();
}

TEST(ObjectArena, RefusesAlignmentsBeyondItsGrain) {
    CObjectArena* arena = CObjectArena::New();
    EXPECT_THROW(static_cast<void>(arena->Allocate(64, 64)), std::bad_alloc);
    arena->Release();
}

// Outside every recording the allocator is the default one.
TEST(ObjectArena, AllocatorWithoutArenaUsesTheDefaultHeap) {
    std::vector<int, CArenaAllocator<int>> list(1000, 1);
    EXPECT_EQ(list.get_allocator().Arena(), nullptr);
    EXPECT_EQ(list[999], 1);
}
