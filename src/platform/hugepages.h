#pragma once

#include <cstddef>

/// A fresh mapping of at least `bytes` (a whole number of huge pages, HugePagesLength),
/// marked for transparent huge pages: filling it takes one page fault per 2 MiB instead of one
/// per 4 KiB. Where the system has no huge pages the mapping still works, with ordinary pages.
/// Throws std::bad_alloc when the system has no memory to map.
void* MapHugePages(std::size_t bytes);
/// The length MapHugePages maps for a request of `bytes`.
std::size_t HugePagesLength(std::size_t bytes);
/// Unmaps what MapHugePages mapped for a request of `bytes`.
void UnmapHugePages(void* p, std::size_t bytes);
