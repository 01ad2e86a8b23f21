// The script line that chooses a bingo machine's prize.
#pragma once

#include "lab/script.h"

namespace vorandel::lab {

// From now on every game holds the prize of that name, on some card, or the engine's own choice again after "any".
void ForcePrize(ScriptLine& line);

}  // namespace vorandel::lab
