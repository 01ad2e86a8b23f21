/*
 * Fixes the slot's next spin from a script; the rows are parsed before the open slot is looked
 * for.
 */
#include "lab/slot_commands.h"

#include <stdexcept>

#include "lab/slot_rules.h"
#include "slot/grimsel_game.h"

namespace vorandel::lab {

void ForceReels(ScriptLine& line) {
    const SlotGrid grid = ReadSlotGrid(line.Word());
    if (!GrimselGame::IsGrimsel()) throw std::runtime_error("the slot isn't open");
    GrimselGame::Game()->ForceNextSpin(grid);
}

}  // namespace vorandel::lab
