// The books of a bingo machine: the stake and the prices on show, and what the open cards pay for the balls drawn.
#pragma once

#include <memory>
#include <string_view>

#include "lab/soak/books.h"

namespace vorandel::lab {

// For the machine that has just been loaded. Throws for one whose pays aren't known.
std::unique_ptr<MachineAudit> AuditBingo(std::string_view scene, Tally& tally);

}  // namespace vorandel::lab
