/*
 * Checks how the slot's settings turn a level into the highest bet and a bet into score and
 * experience, for parsed JSON as well as for the defaults.
 */
#include "slot/grimsel_config.h"

#include <gtest/gtest.h>

#include "support/bare_services.h"

namespace vorandel {
namespace {

int CapAt(int level, const std::string& pairs) {
    return GrimselConfig::Parse(R"({"LevelApostaMaxima": )" + pairs + "}").value().GetMaxBidPerLevel(level);
}

TEST(GrimselConfig, TheLastPairReachedSetsTheCapAndAMalformedListTakesTheDefault) {
    BareServices services;
    EXPECT_EQ(GrimselConfig::Instance().GetMaxBidPerLevel(3), 15);
    EXPECT_EQ(GrimselConfig::Instance().GetMaxBidPerLevel(12), 100);
    // Level 7 reaches both pairs, and the later one in the list wins although its level is lower.
    EXPECT_EQ(CapAt(7, "[5, 40, 1, 12]"), 12);
    const auto listed = GrimselConfig::Parse(R"({"LevelApostaMaxima": [5, 40, 1, 12]})").value().GetLevelApostaMaxima();
    EXPECT_EQ(listed, (std::vector<std::pair<int, int>>{{5, 40}, {1, 12}}));
    // No pair is reached at level 4, which gives the floor of 10 and not the default list.
    EXPECT_EQ(CapAt(4, "[5, 40]"), 10);
    for (const char* malformed : {"[]", "[1, 30, 2]", "[1, 30, 1, 40]", "[1, 0]"}) {
        // The default cap at level 9 is 50. Using the readable part of "[1, 30, 2]" would give 30
        // instead.
        EXPECT_EQ(CapAt(9, malformed), 50) << malformed;
    }
}

TEST(GrimselConfig, ScoreAndExperienceAreClamped) {
    const GrimselConfig config;
    // One coin is less than a whole point at a hundred coins each, so the minimum applies.
    EXPECT_EQ(config.ScoreForSpin(1), 1);
    EXPECT_EQ(config.ScoreForSpin(2500), 25);
    EXPECT_FLOAT_EQ(config.ExperienceForSpin(1, 2), 0.025f);
    EXPECT_FLOAT_EQ(config.ExperienceForSpin(2500, 10), 0.5f);
}

}  // namespace
}  // namespace vorandel
