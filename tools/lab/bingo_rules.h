// The lab's `pay` and `sim` commands for the bingo machines, played by the machines' own rows and round.
#pragma once

#include "lab/machine_rules.h"

#include <vector>

#include "bingo/rules/round_driver.h"

namespace vorandel {
struct MachineRow;
}

namespace vorandel::lab {

// Marks the cells of the first card in order, one ball each; prints the card's prize.
std::int64_t PayBingo(const MachineRow& row, const PayRequest& request);

// `return` counts the extra balls among the stakes, `hit_rate` is the games with a win and `offer_rate` those whose
// draw opens the offer. `full_cards` counts the open cards completed, and `jackpots` those of them that paid it. The
// bonus games that a game earns are played with random picks and their coins count in `return`; `bonus_return` is
// their share of it, and the games are counted one a game at most, as the machine shows them.
std::string SimBingo(const MachineRow& row, const SimRequest& request);

// The same games, each as the round's driver recorded it.
std::vector<GameLedger> SimBingoLedgers(const MachineRow& row, const SimRequest& request);

}  // namespace vorandel::lab
