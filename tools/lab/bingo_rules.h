// The lab's `pay` and `sim` commands for the bingo machines.
#pragma once

#include "lab/machine_rules.h"

namespace vorandel::lab {

std::int64_t PayLampora(const PayRequest& request);
std::int64_t PayLamporaMobile(const PayRequest& request);

// `return` counts the extra balls among the stakes, `hit_rate` is the games with a win and `offer_rate` those whose
// start draw opens the offer. `full_cards` counts the open cards completed, and `jackpots` those of them that paid it.
std::string SimLampora(const SimRequest& request);
std::string SimLamporaMobile(const SimRequest& request);

}  // namespace vorandel::lab
