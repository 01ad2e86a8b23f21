// The bingo game under way, kept in the preferences with each step that changes it, and finished by the next start
// when a crash cut it short: its whole win goes into the pending win, which the lobby pays, and the engine books it.
#pragma once

#include "bingo/rules/game_under_way.h"

namespace vorandel {

// Stores the game, or deletes it for none.
void StoreGameUnderWay(const GameUnderWay* game);

// For the start of the application, before any scene: finishes the stored game, if there is one, and deletes it. A
// record that can't be read, or that isn't a game of any machine, is logged and deleted.
void SettleGameLeftUnderWay();

}  // namespace vorandel
