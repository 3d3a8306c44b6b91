/*
 * Maps anonymous private memory in whole 2 MiB units, advising huge pages; unmapping recomputes
 * the same length from the original request size.
 */
#include "platform/hugepages.h"

#include <sys/mman.h>

#include <new>

std::size_t HugePagesLength(std::size_t bytes) {
    constexpr std::size_t kHugePage = std::size_t(2) << 20;
    // Rounds up to whole 2 MiB units: 3 MiB gives 4 MiB, 0 gives 0.
    return (bytes + kHugePage - 1) / kHugePage * kHugePage;
}

void* MapHugePages(std::size_t bytes) {
    const std::size_t length = HugePagesLength(bytes);
    void* p = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        throw std::bad_alloc();
    // Advice only: without huge pages the mapping is used as it is.
    madvise(p, length, MADV_HUGEPAGE);
    return p;
}

void UnmapHugePages(void* p, std::size_t bytes) {
    munmap(p, HugePagesLength(bytes));
}
