// The proof that `sim` measures the game itself: the machine's real scene, played headless, and the simulation play
// the same games from one seed and the same choices, game by game. The scene plays under automatic play, with presses
// of play at random moments (skips, which change nothing of the game); the simulation buys the same extra balls.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace vorandel::lab {

struct TwinRequest {
    std::string machine;
    std::int64_t games = 60;
    int bet = 25;
    int extras = 4;  // bought in a game whenever they are offered
    // Of the application, from which the machine's rules and the presses follow.
    std::uint64_t seed = 1;
};

struct TwinReport {
    std::int64_t games = 0;  // compared and found the same
    std::string difference;  // the first game that differed, or nothing
    std::string Json() const;
};

// `progress` hears of every so many games found the same.
TwinReport PlayTwins(const TwinRequest& request, const std::function<void(std::int64_t games)>& progress = nullptr);

}  // namespace vorandel::lab
