/*
 * Ties the fields of the tuning record to their JSON keys and decides whether the values are fit
 * for use. Each nested record lists its own keys, and the outer Fields names the records as a
 * whole. Validate passes them to the IsUsable overload for their type, and a single failure
 * rejects the whole record. It only reports and corrects nothing.
 */
#include "bingo/outcome/stats_parameters.h"

#include <algorithm>
#include <cmath>

#include "foundation/json_fields.h"

namespace vorandel {
namespace {

// Far beyond any sensible tuning; they keep the engines' arithmetic and the stored deck in range.
constexpr double kLargestFraction = 1e6;
constexpr int kLargestWeight = 1'000'000;
constexpr int kLargestDeck = 10'000;

constexpr int kFarvelumWeights = 3;

// Negative values pass within the same bound. NaN fails, since its comparison is false.
bool IsFraction(double value) { return std::abs(value) <= kLargestFraction; }

bool IsUsable(const StatsParameters::ModeParameters& mode) {
    return mode.GamesAmount >= 0 && IsFraction(mode.PrizesProbability) && IsFraction(mode.MaxRateChange);
}

bool IsUsable(const StatsParameters::GameLimits& limits) {
    return IsFraction(limits.Level2) && IsFraction(limits.Level3) && IsFraction(limits.Level4);
}

bool IsUsable(const StatsParameters::GamePrizesProbabilities& prizes) {
    // Comes first because the code below reads three weights and the first extra-ball chance;
    // longer lists pass, and their further entries go unchecked.
    if (std::ssize(prizes.Weights) < kFarvelumWeights || prizes.RaffleExtra.empty()) return false;
    const auto [lightest, heaviest] =
        std::minmax_element(prizes.Weights.begin(), prizes.Weights.begin() + kFarvelumWeights);
    // Single weights may be 0, but not all three: 0, 0, 5 passes and 0, 0, 0 doesn't. At the upper
    // limit the three add up to 3,000,000, which still fits an int.
    return *lightest >= 0 && *heaviest > 0 && *heaviest <= kLargestWeight && IsFraction(prizes.RaffleExtra.front());
}

// Takes records of different types together and stops at the first that fails.
bool AreUsable(const auto&... records) { return (IsUsable(records) && ...); }

}  // namespace

void StatsParameters::ModeParameters::Fields(JsonFields& json) {
    json("Name", Name);
    json("GamesAmount", GamesAmount);
    json("PrizesProbability", PrizesProbability);
    json("MaxRateChange", MaxRateChange);
}

void StatsParameters::GameLimits::Fields(JsonFields& json) {
    json("Name", Name);
    json("Level2", Level2);
    json("Level3", Level3);
    json("Level4", Level4);
}

void StatsParameters::GamePrizesProbabilities::Fields(JsonFields& json) {
    json("Name", Name);
    json("Weights", Weights);
    json("RaffleExtra", RaffleExtra);
}

void StatsParameters::Fields(JsonFields& json) {
    json("MaxRate", MaxRate);
    json("HighMaxRateOffset", HighMaxRateOffset);
    json("SpentStepReduction", SpentStepReduction);
    json("MinExtrasByRoutine", MinExtrasByRoutine);
    json("MinBalanceForAccumulatedPerBid", MinBalanceForAccumulatedPerBid);
    json("MaxPrizesRange", MaxPrizesRange);
    json("MinBalanceForBingoPerBid", MinBalanceForBingoPerBid);
    json("MinBalanceForFarvelumLetterMPerBid", MinBalanceForFarvelumLetterMPerBid);
    json("LamporaLimits", LamporaLimits);
    json("LamporaMobileLimits", LamporaMobileLimits);
    json("ZelvarLimits", ZelvarLimits);
    json("Farvelum3Limits", Farvelum3Limits);
    json("Farvelum2Limits", Farvelum2Limits);
    json("FarvelumPrizesProbabilities", FarvelumPrizesProbabilities);
    json("BadMode", BadMode);
    json("MediumMode", MediumMode);
    json("NeutralMode", NeutralMode);
    json("LuckMode", LuckMode);
    json("ModerateMode", ModerateMode);
}

bool StatsParameters::Validate() const {
    // If the smallest of the counts isn't negative, none of them is, so one comparison covers them
    // all.
    const int smallestCount = std::min({SpentStepReduction, MinExtrasByRoutine, MinBalanceForAccumulatedPerBid,
                                        MaxPrizesRange, MinBalanceForBingoPerBid, MinBalanceForFarvelumLetterMPerBid});
    return smallestCount >= 0 && MaxPrizesRange <= kLargestDeck && IsFraction(MaxRate) &&
           IsFraction(HighMaxRateOffset) &&
           AreUsable(LamporaLimits, LamporaMobileLimits, ZelvarLimits, Farvelum3Limits, Farvelum2Limits) &&
           AreUsable(FarvelumPrizesProbabilities, BadMode, MediumMode, NeutralMode, LuckMode, ModerateMode);
}

}  // namespace vorandel
