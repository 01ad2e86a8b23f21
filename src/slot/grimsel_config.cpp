/*
 * Holds the slot's tunable numbers and turns them into bet caps, score and experience. The bet
 * table is a flat list that alternates level and cap, and the methods here walk it in twos.
 */
#include "slot/grimsel_config.h"

#include <algorithm>
#include <set>

#include "foundation/bingo_config.h"
#include "foundation/numbers.h"
#include "foundation/prefs.h"

namespace vorandel {
namespace {

constexpr int kCapBelowEveryLevel = 10;
constexpr int kMostScorePerSpin = 999'999'999;
constexpr float kLeastExperiencePerSpin = 0.01f;
constexpr float kMostExperiencePerSpin = 5;

bool LevelsAreDistinct(const std::vector<int>& pairs) {
    std::set<int> levels;
    for (std::size_t i = 0; i < pairs.size(); i += 2) {
        // A repeated level, as in {1, 10, 1, 15}, makes the insertion fail and the table is
        // refused.
        if (!levels.insert(pairs[i]).second) return false;
    }
    return true;
}

}  // namespace

void GrimselConfig::Fields(JsonFields& json) {
    json("ScoreFactor", ScoreFactor);
    json("ExperienceFactor", ExperienceFactor);
    json("LevelApostaMaxima", LevelApostaMaxima);
}

bool GrimselConfig::Validate() {
    // The usability check comes first, so the duplicate check runs just on tables that pass it.
    DefaultUnless(IsUsableBetTable(LevelApostaMaxima) && LevelsAreDistinct(LevelApostaMaxima),
                  &GrimselConfig::LevelApostaMaxima, "LevelApostaMaxima");
    return true;
}

std::vector<std::pair<int, int>> GrimselConfig::GetLevelApostaMaxima() const {
    std::vector<std::pair<int, int>> caps;
    for (std::size_t i = 0; i + 1 < LevelApostaMaxima.size(); i += 2) {
        caps.emplace_back(LevelApostaMaxima[i], LevelApostaMaxima[i + 1]);
    }
    return caps;
}

int GrimselConfig::GetMaxBidPerLevel(int level) const {
    return MaxBetForLevel(LevelApostaMaxima, level, kCapBelowEveryLevel);
}

int GrimselConfig::GetCurrentMaxBidPerLevel() const { return GetMaxBidPerLevel(Prefs::GetLevel()); }

int GrimselConfig::ScoreForSpin(int totalBet) const {
    // With the default factor a total bet of 250 scores 2, and a bet of 50, which truncates to 0,
    // is raised to 1.
    return std::clamp(Truncate(ScoreFactor * static_cast<float>(totalBet)), 1, kMostScorePerSpin);
}

float GrimselConfig::ExperienceForSpin(int totalBet, int level) const {
    const float experience = ExperienceFactor * static_cast<float>(totalBet);
    // The clamp precedes the division: a bet of 200 gives 10, is cut to 5, and yields 1.25 at
    // level 4. High levels can thus earn less than the lower bound.
    return std::clamp(experience, kLeastExperiencePerSpin, kMostExperiencePerSpin) / static_cast<float>(level);
}

}  // namespace vorandel
