/*
 * Hands each member of the game to JsonFields under its own name; a member added to the struct
 * needs a line here too.
 */
#include "bingo/rules/game_under_way.h"

#include "foundation/json_fields.h"

namespace vorandel {

void GameUnderWay::Fields(JsonFields& json) {
    json("machine", machine);
    json("bet", bet);
    json("jackpot", jackpot);
    json("letter", letter);
    json("playing", playing);
    json("numbers", numbers);
    json("balls", balls);
    json("advanced", advanced);
    json("bonus", bonus);
    json("booksOffset", booksOffset);
}

}  // namespace vorandel
