#include "lab/slot_commands.h"

#include <stdexcept>

#include "slot/grimsel_game.h"

namespace vorandel::lab {

void ForceReels(ScriptLine& line) {
    const auto grid = ParseSlotGrid(line.Word());
    if (!grid) throw std::runtime_error("give the symbols as TOP/MIDDLE/BOTTOM, five digits to a row");
    if (!GrimselGame::IsGrimsel()) throw std::runtime_error("the slot isn't open");
    GrimselGame::Game()->ForceNextSpin(*grid);
}

}  // namespace vorandel::lab
