// The books of the slot: the stake on show, what the reels' lines and jackpots pay, and what the bonus games reveal.
#pragma once

#include <memory>

#include "lab/soak/books.h"

namespace vorandel::lab {

// For the slot that has just been loaded.
std::unique_ptr<MachineAudit> AuditSlot(Tally& tally);

}  // namespace vorandel::lab
