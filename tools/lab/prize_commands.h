// The script lines for a bingo machine's prizes.
#pragma once

#include "lab/script.h"

namespace vorandel::lab {

// From now on every game holds the prize of that name, on some card, or the engine's own choice again after "any".
void ForcePrize(ScriptLine& line);
// Waits until a card is celebrating ("starts"), or until none is ("ends").
void AwaitCelebration(ScriptLine& line);

}  // namespace vorandel::lab
