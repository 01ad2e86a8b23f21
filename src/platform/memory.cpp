#include "platform/memory.h"

#include <malloc.h>

namespace vorandel {
namespace {

// A quarter of a small picture: less would cost a system call for many ordinary allocations.
constexpr int kLargeBlockBytes = 1 << 20;
constexpr int kMostPools = 4;

}  // namespace

void ReturnLargeBlocksWhenFreed() {
    // Fixing the threshold also stops the C library from raising it each time that such a block is freed.
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    mallopt(M_ARENA_MAX, kMostPools);
}

}  // namespace vorandel
