/*
 * Hands out memory in blocks rounded up to kGrain: the first kHugeFrom bytes come from the global
 * heap, later ones from huge-page chunks. Freed chunk blocks go onto per-size free lists for
 * reuse, and the chunks themselves are unmapped only when the last holder calls Release.
 */
#include "model/objectarena.h"

#include "platform/hugepages.h"

#include <algorithm>
#include <new>

namespace {

constexpr std::size_t RoundedUp(std::size_t bytes, std::size_t grain) {
    return (bytes + grain - 1) / grain * grain;
}

} // namespace

CObjectArena::~CObjectArena() {
    for (const CChunk& chunk : m_chunks)
        UnmapHugePages(chunk.start, chunk.bytes);
}

bool CObjectArena::InChunks(const void* p) const {
    const auto* byte = static_cast<const char*>(p);
    return std::any_of(m_chunks.begin(), m_chunks.end(), [&](const CChunk& chunk) {
        const auto* start = static_cast<const char*>(chunk.start);
        return byte >= start && byte < start + chunk.bytes;
    });
}

void CObjectArena::NewChunk(std::size_t size) {
    // Doubling: a thousand-value sort needs a handful of chunks.
    const std::size_t bytes = std::max({kHugeFrom, m_chunkBytes, size});
    void* start = MapHugePages(bytes);
    m_chunks.push_back({start, bytes});
    m_chunkBytes += bytes;
    m_cursor = static_cast<char*>(start);
    m_end = m_cursor + bytes;
}

void* CObjectArena::Allocate(std::size_t bytes, std::size_t alignment) {
    if (alignment > kGrain)
        throw std::bad_alloc(); // no draw object or list asks for more
    const std::size_t size = RoundedUp(bytes == 0 ? 1 : bytes, kGrain);
    // Deallocate tells these heap blocks apart from chunk blocks by their address, through
    // InChunks.
    if (m_defaultBytes < kHugeFrom) {
        m_defaultBytes += size;
        return ::operator new(size);
    }
    if (size <= kLargestListed) {
        // Lists are indexed by size in grains, so a freed block is reused only for a request of
        // the same rounded size.
        CFreeBlock*& head = m_free[size / kGrain];
        if (head) {
            CFreeBlock* block = head;
            head = block->next;
            return block;
        }
    }
    // Whatever is left at the end of the current chunk is abandoned once a new chunk is mapped.
    if (std::size_t(m_end - m_cursor) < size)
        NewChunk(size);
    void* block = m_cursor;
    m_cursor += size;
    return block;
}

void CObjectArena::Deallocate(void* p, std::size_t bytes, std::size_t /*alignment*/) {
    const std::size_t size = RoundedUp(bytes == 0 ? 1 : bytes, kGrain);
    if (!InChunks(p)) {
        ::operator delete(p);
        return;
    }
    if (size > kLargestListed)
        return; // its chunk is unmapped with the arena
    CFreeBlock*& head = m_free[size / kGrain];
    // The freed block's own bytes hold the link to the former head of its list.
    head = ::new (p) CFreeBlock{head};
}

void CObjectArena::Release() {
    if (--m_holders == 0)
        delete this;
}
