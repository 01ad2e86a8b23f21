// The slot's three jackpot pools as the device stores them: created, fed from what spins lose and paid whole, by the
// slot on screen and by a start that settles a spin left under way alike.
#pragma once

#include "slot/rules/jackpots.h"

namespace vorandel::SlotPools {

int Value(SlotJackpot jackpot);
// Gives every pool that doesn't exist yet its initial value.
void CreateMissing();
// Feeds the pool of the feeder's turn from what a spin lost, and returns that pool.
SlotJackpot Feed(JackpotFeeder& feeder, int loss);
// Credits the whole pool to the balance at once, telling the backend, and starts the pool afresh. Returns what it paid.
int Pay(SlotJackpot jackpot);

}  // namespace vorandel::SlotPools
