// The game-wide configuration record: the lobby's prizes and timers, and what all bingo machines share.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/config_data.h"

namespace vorandel {

struct BingoConfig : ConfigData<BingoConfig> {
    static constexpr std::string_view kName = "BingoConfig";

    // The lowest version of the game that may be played, as "major.minor" or "major.minor.patch"; empty allows all.
    std::string ForceVersion;
    // Coins for a rewarded video.
    int VideoPremiado = 200;
    // Coins for the first three places of last week's ranking.
    std::vector<int> RankingPrizes = {20000, 10000, 5000};
    // The daily bonus, by day.
    std::vector<int> DiariaPrizes = {350, 500, 750, 1000, 1500};
    // The segments of the daily wheel, in order.
    std::vector<int> RoletaPrizes = {900,  3500, 1200, 8000, 600,  1500, 2500, 600,
                                     3000, 400,  1800, 5000, 1000, 7500, 500};
    // Minutes between two video gifts.
    int TimeUnlockVideo = 30;
    float XpBidMultiplier = 1;
    float ScoreBidMultiplier = 1;
    float JackpotMultiplier = 1;
    // Minutes between two spins of the daily wheel.
    int RoletaMinutes = 120;
    // The chance that an extra ball is free, and how many may be in one game.
    double chanceBolaGratis = 0.1;
    int maxBolaGratis = 1;
    // Pairs of a level and the highest bet per card from that level on.
    std::vector<int> LevelApostaMaxima = {1, 10, 2, 15, 4, 20, 6, 25, 8, 50, 10, 100, 12, 200};
    // The level at which each of kBingos unlocks.
    std::vector<int> LevelsToUnlockGames = {1, 3, 6, 10, 14, 20, 26, 32, 40};
    // The level at which the player is asked for a review.
    int rateUsLevel = 5;
    // Coins for a level-up.
    int RewardLevelUp = 150;

    void Fields(JsonFields& json);
    // Afterwards every table is as long as its readers need, and no prize or factor is negative.
    bool Validate();
};

// For tables of pairs (level, highest bet), such as LevelApostaMaxima.
bool IsUsableBetTable(std::span<const int> pairs);
// The bet of the last pair whose level is not above `level`. Below every level, `belowEvery`, or else the bet of the
// first pair. The table must be usable.
int MaxBetForLevel(std::span<const int> pairs, int level, std::optional<int> belowEvery = {});

}  // namespace vorandel
