#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

/// The memory of one recording's draw objects and frame lists. A sort of a thousand values
/// records hundreds of thousands of small objects that live exactly as long as the storyboard.
/// The first few megabytes come from the default allocator, which hands a case the memory the
/// last one freed, already mapped; beyond that the blocks are carved from chunks of huge
/// pages, which spares a malloc per object and a page fault per 4 KiB. Freed blocks of the
/// chunks wait in a list per size for the next block of that size (a frame's list grows by
/// doubling); all sizes share the one chunk being filled, since a partly filled chunk per
/// size, as std::pmr's pools keep, would hold a partly used huge page each.
/// Each CArenaAllocator holding the arena counts as an owner, so it lives until the last
/// object and frame made in it are gone, whichever case they ended up in. Storyboards are
/// recorded and used on one thread, hence no locks and a plain count.
class CObjectArena {
public:
    CObjectArena() = default;
    CObjectArena(const CObjectArena&) = delete;
    CObjectArena& operator=(const CObjectArena&) = delete;

    void* Allocate(std::size_t bytes, std::size_t alignment);
    void Deallocate(void* p, std::size_t bytes, std::size_t alignment);

    /// A new arena, owned by its one holder until that lets it go.
    static CObjectArena* New() { return new CObjectArena; }
    void Hold() { ++m_holders; }
    /// Deletes the arena when the last holder lets go.
    void Release();

private:
    ~CObjectArena();

    /// Every block is a multiple of this, which is also every block's alignment.
    static constexpr std::size_t kGrain = 16;
    /// Larger blocks (the lists of big pictures) are not reused once freed.
    static constexpr std::size_t kLargestListed = 1024;
    /// What the default allocator gives before the chunks start; also the first chunk's size.
    static constexpr std::size_t kHugeFrom = std::size_t(8) << 20;

    struct CFreeBlock {
        CFreeBlock* next;
    };
    struct CChunk {
        void* start;
        std::size_t bytes;
    };

    /// Starts a new chunk for a block of at least `size` bytes.
    void NewChunk(std::size_t size);

    /// True when p lies in one of the chunks.
    bool InChunks(const void* p) const;

    std::size_t m_defaultBytes = 0;
    std::vector<CChunk> m_chunks;
    std::size_t m_chunkBytes = 0;
    char* m_cursor = nullptr;
    char* m_end = nullptr;
    std::array<CFreeBlock*, kLargestListed / kGrain + 1> m_free{};
    int m_holders = 1;
};

/// Allocates from an arena, or with operator new when it has none; a copy shares the arena.
template <typename T> class CArenaAllocator {
public:
    using value_type = T;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;

    CArenaAllocator() noexcept = default;
    explicit CArenaAllocator(CObjectArena* arena) noexcept : m_arena(arena) { Hold(); }
    CArenaAllocator(const CArenaAllocator& other) noexcept : m_arena(other.m_arena) { Hold(); }
    template <typename U>
    CArenaAllocator(const CArenaAllocator<U>& other) noexcept : m_arena(other.Arena()) {
        Hold();
    }
    CArenaAllocator& operator=(CArenaAllocator other) noexcept {
        std::swap(m_arena, other.m_arena);
        return *this;
    }
    ~CArenaAllocator() {
        if (m_arena)
            m_arena->Release();
    }

    T* allocate(std::size_t n) {
        if (!m_arena)
            return std::allocator<T>().allocate(n);
        return static_cast<T*>(m_arena->Allocate(n * sizeof(T), alignof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if (!m_arena) {
            std::allocator<T>().deallocate(p, n);
            return;
        }
        m_arena->Deallocate(p, n * sizeof(T), alignof(T));
    }

    CObjectArena* Arena() const noexcept { return m_arena; }
    template <typename U>
    friend bool operator==(const CArenaAllocator& a, const CArenaAllocator<U>& b) {
        return a.m_arena == b.Arena();
    }

private:
    void Hold() noexcept {
        if (m_arena)
            m_arena->Hold();
    }

    CObjectArena* m_arena = nullptr;
};
