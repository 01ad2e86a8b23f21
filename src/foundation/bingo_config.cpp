/*
 * Ties the game's settings to their JSON names and checks those that other code would stumble
 * over. Validate judges one field at a time and passes each verdict to DefaultUnless, so a bad
 * field doesn't condemn the rest. Bet tables are flat lists of level and bet in turn;
 * IsUsableBetTable checks the shape that MaxBetForLevel reads.
 */
#include "foundation/bingo_config.h"

#include <algorithm>

#include "foundation/machine_list.h"

namespace vorandel {
namespace {

constexpr std::size_t kRankingPlaces = 3;
constexpr std::size_t kBonusDays = 5;
constexpr std::size_t kWheelSegments = 15;

// Extra entries and zeros are accepted. For three places, {5, 3, 0, 0} passes, while {5, 3} and
// {5, 3, -1} don't.
bool IsUsableTable(const std::vector<int>& table, std::size_t entriesRead) {
    return table.size() >= entriesRead && std::ranges::all_of(table, [](int entry) { return entry >= 0; });
}

}  // namespace

void BingoConfig::Fields(JsonFields& json) {
    // The quoted names are the keys in the JSON, so renaming a member must leave them as they are.
    json("ForceVersion", ForceVersion);
    json("VideoPremiado", VideoPremiado);
    json("RankingPrizes", RankingPrizes);
    json("DiariaPrizes", DiariaPrizes);
    json("RoletaPrizes", RoletaPrizes);
    json("TimeUnlockVideo", TimeUnlockVideo);
    json("XpBidMultiplier", XpBidMultiplier);
    json("ScoreBidMultiplier", ScoreBidMultiplier);
    json("JackpotMultiplier", JackpotMultiplier);
    json("RoletaMinutes", RoletaMinutes);
    json("chanceBolaGratis", chanceBolaGratis);
    json("maxBolaGratis", maxBolaGratis);
    json("LevelApostaMaxima", LevelApostaMaxima);
    json("LevelsToUnlockGames", LevelsToUnlockGames);
    json("rateUsLevel", rateUsLevel);
    json("RewardLevelUp", RewardLevelUp);
}

bool BingoConfig::Validate() {
    DefaultUnless(IsUsableTable(RankingPrizes, kRankingPlaces), &BingoConfig::RankingPrizes, "RankingPrizes");
    DefaultUnless(IsUsableTable(DiariaPrizes, kBonusDays), &BingoConfig::DiariaPrizes, "DiariaPrizes");
    DefaultUnless(IsUsableTable(RoletaPrizes, kWheelSegments), &BingoConfig::RoletaPrizes, "RoletaPrizes");
    DefaultUnless(IsUsableBetTable(LevelApostaMaxima), &BingoConfig::LevelApostaMaxima, "LevelApostaMaxima");
    // Must come before the resize below, which would pad a short table with zeros and so hide that
    // it was short.
    DefaultUnless(IsUsableTable(LevelsToUnlockGames, kBingos.size()), &BingoConfig::LevelsToUnlockGames,
                  "LevelsToUnlockGames");
    DefaultUnless(VideoPremiado >= 0, &BingoConfig::VideoPremiado, "VideoPremiado");
    DefaultUnless(RewardLevelUp >= 0, &BingoConfig::RewardLevelUp, "RewardLevelUp");
    DefaultUnless(XpBidMultiplier >= 0, &BingoConfig::XpBidMultiplier, "XpBidMultiplier");
    DefaultUnless(ScoreBidMultiplier >= 0, &BingoConfig::ScoreBidMultiplier, "ScoreBidMultiplier");
    DefaultUnless(JackpotMultiplier >= 0, &BingoConfig::JackpotMultiplier, "JackpotMultiplier");
    // A level beyond the last machine would unlock one that doesn't exist.
    LevelsToUnlockGames.resize(kBingos.size());
    return true;
}

bool IsUsableBetTable(std::span<const int> pairs) {
    // An odd count would leave a level without its bet.
    if (pairs.empty() || pairs.size() % 2 != 0) return false;
    // Steps over the bets alone, at the odd places; levels aren't checked.
    for (std::size_t i = 1; i < pairs.size(); i += 2) {
        if (pairs[i] < 1) return false;
    }
    return true;
}

// Without `belowEvery` the table must hold at least one pair, since the first bet is then the
// starting value.
int MaxBetForLevel(std::span<const int> pairs, int level, std::optional<int> belowEvery) {
    int maxBet = belowEvery ? *belowEvery : pairs[1];
    for (std::size_t i = 0; i < pairs.size(); i += 2) {
        // The last pair that fits wins, not the highest level, so pairs belong in rising order.
        // With {1, 10, 5, 20, 10, 50}, level 7 gives 20, and level 0 gives `belowEvery` or else
        // 10.
        if (pairs[i] <= level) maxBet = pairs[i + 1];
    }
    return maxBet;
}

}  // namespace vorandel
