// The script lines for the slot.
#pragma once

#include "lab/script.h"

namespace vorandel::lab {

// Fixes the symbols of the next spin.
void ForceReels(ScriptLine& line);

}  // namespace vorandel::lab
