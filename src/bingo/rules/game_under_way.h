// What a bingo game under way needs to be finished without its machine: stored from the step that charges it to the
// step in which the engine books it, so that the next start can settle a game that a crash cut short.
#pragma once

#include <string>
#include <vector>

namespace vorandel {

class JsonFields;

struct GameUnderWay {
    std::string machine;  // the scene's name, as in its row
    int bet = 0;
    int jackpot = 0;                        // what a full card pays while the jackpot is live
    int letter = 0;                         // of the letter game
    std::vector<int> playing;               // by card: 1 for a card open at the charge
    std::vector<std::vector<int>> numbers;  // by card, in cell order
    std::vector<int> balls;                 // the draw, then the extra balls bought
    int advanced = 0;                       // of the win, moved to the balance early
    int bonus = 0;                          // won by the game's bonus games
    int booksOffset = 0;                    // the engine's, as it stood

    void Fields(JsonFields& json);
    bool operator==(const GameUnderWay&) const = default;
};

}  // namespace vorandel
