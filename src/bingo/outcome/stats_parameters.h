// The tuning record of the outcome engines. docs/economy.md says what the built-in values return to the player.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/config_data.h"

namespace vorandel {

struct StatsParameters : ConfigData<StatsParameters> {
    static constexpr std::string_view kName = "StatsParameters";

    struct ModeParameters {
        std::string Name;
        int GamesAmount = 0;           // games that the luck mode lasts
        double PrizesProbability = 0;  // chance that a game's level tries a prize on a card
        double MaxRateChange = 0;      // added to the caps while the mode lasts

        void Fields(JsonFields& json);
    };

    struct GameParameters {
        std::string Name;
    };

    // The share of each limiter period that may pay a level; 0 leaves the level unlimited.
    struct GameLimits : GameParameters {
        double Level2 = 0;
        double Level3 = 0;
        double Level4 = 0;

        void Fields(JsonFields& json);
    };

    struct GamePrizesProbabilities : GameParameters {
        std::vector<int> Weights;         // of four lines, the perimeter and "Almost"
        std::vector<double> RaffleExtra;  // the first is the perimeter's chance on an extra ball

        void Fields(JsonFields& json);
    };

    double MaxRate = 0;            // the cap on coins won per coin spent
    double HighMaxRateOffset = 0;  // how far the top level's cap lies above it
    int SpentStepReduction = 0;    // coins spent without a top prize that take 0.01 off the cap; 0 for never
    int MinExtrasByRoutine = 0;    // games in ten that must open the extra-ball offer
    int MinBalanceForAccumulatedPerBid = 0;
    int MaxPrizesRange = 0;  // top prizes in one deck
    int MinBalanceForBingoPerBid = 0;
    int MinBalanceForFarvelumLetterMPerBid = 0;
    GameLimits LamporaLimits;
    GameLimits LamporaMobileLimits;
    GameLimits ZelvarLimits;
    GameLimits Farvelum3Limits;
    GameLimits Farvelum2Limits;
    GamePrizesProbabilities FarvelumPrizesProbabilities;
    ModeParameters BadMode;
    ModeParameters MediumMode;
    ModeParameters NeutralMode;
    ModeParameters LuckMode;
    ModeParameters ModerateMode;

    void Fields(JsonFields& json);
    // Whether the engines can run on this record.
    bool Validate() const;
};

}  // namespace vorandel
