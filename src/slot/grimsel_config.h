// The slot's configuration record.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "foundation/config_data.h"

namespace vorandel {

struct GrimselConfig : ConfigData<GrimselConfig> {
    static constexpr std::string_view kName = "GrimselConfig";

    // Both for each coin of a spin's total bet.
    float ScoreFactor = 0.01f;
    float ExperienceFactor = 0.05f;
    // Pairs of a level and the highest bet per line from that level on.
    std::vector<int> LevelApostaMaxima = {1, 10, 2, 15, 4, 20, 6, 25, 8, 50, 10, 100};

    void Fields(JsonFields& json);
    bool Validate();

    // Each level and its highest bet, in the order listed.
    std::vector<std::pair<int, int>> GetLevelApostaMaxima() const;
    // The last listed pair that the level has reached decides; below every level, 10.
    int GetMaxBidPerLevel(int level) const;
    int GetCurrentMaxBidPerLevel() const;

    int ScoreForSpin(int totalBet) const;
    float ExperienceForSpin(int totalBet, int level) const;
};

}  // namespace vorandel
