// Proofs that the game isn't stuck: from wherever it stands, a sensible player gets somewhere within two minutes, by
// real presses. Each throws otherwise.
#pragma once

namespace vorandel::lab {

class Driver;

// Gets to the lobby, logged in and with nothing open.
void ProveCanLeave(Driver& driver);
// In a machine, gets a further game started, or is told that the coins don't cover one. Time that goes on counting a
// prize or drawing balls isn't held against it.
void ProveCanPlay(Driver& driver);

}  // namespace vorandel::lab
