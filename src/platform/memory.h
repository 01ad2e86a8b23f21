// How the process asks the system for memory.
#pragma once

namespace vorandel {

// Pictures are decoded into large blocks, several at once on other threads. By default the C library keeps such blocks
// once they are freed, in a pool for each thread, and the game's resident memory grows with every scene that it shows.
// After this call they go back to the system when freed. Call it first thing in main.
void ReturnLargeBlocksWhenFreed();

}  // namespace vorandel
