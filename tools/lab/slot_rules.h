// The lab's `pay` and `sim` commands for the slot.
#pragma once

#include "lab/machine_rules.h"
#include "slot/rules/symbols.h"

namespace vorandel::lab {

// Throws unless the rows are TOP/MIDDLE/BOTTOM.
SlotGrid ReadSlotGrid(std::string_view rows);

std::int64_t PaySlot(const PayRequest& request);

// Plays every bonus game that falls due and never doubles. `return` counts lines, bonus games and jackpots,
// `line_return` the lines alone, and `offer_rate` the spins that end with something to double.
std::string SimSlot(const SimRequest& request);

}  // namespace vorandel::lab
