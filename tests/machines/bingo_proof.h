// The proof that every bingo machine must pass: a player presses whatever can be pressed, at random moments, through
// many seeded games in the real scene. The proof keeps books of its own from what that player sees, and throws as soon
// as the coins differ from them, a game's set-up changes while it is in play, or the machine sticks.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "bingo/rules/card_table.h"

namespace vorandel {

// An open card at the end of a game.
struct PlayedCard {
    std::vector<int> numbers;  // by cell
    std::vector<int> balls;    // the draw, and then the extra balls that were paid for
    int bet = 0;               // as charged
    int jackpot = 0;           // 0 unless it was live
};

// What such a card pays, in coins.
using CardPays = std::function<int(const PlayedCard&)>;

// For the cards that play by a table.
CardPays PaysByTable(const CardTable& table);

// What the games went through, so that a test can tell that they were worth playing.
struct ProofReport {
    int games = 0;
    int presses = 0;
    int skips = 0;
    int automaticGames = 0;
    int extraBalls = 0;
    int mostExtrasInAGame = 0;
    int wins = 0;
    int jackpots = 0;
    int advances = 0;  // of the pending win, to go on buying
    int stoppedCelebrations = 0;
    int levelUps = 0;
    std::int64_t staked = 0;  // extra balls included
    std::int64_t won = 0;
    double gameSeconds = 0;
};

std::ostream& operator<<(std::ostream& out, const ProofReport& report);

// `usual`, unless the environment variable VORANDEL_BINGO_GAMES asks for another number.
int ProofGames(int usual);

ProofReport ProveBingoMachine(const std::string& scene, const CardPays& pays, int games, std::uint64_t seed);

}  // namespace vorandel
