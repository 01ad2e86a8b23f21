#include <nlohmann/json.hpp>

#include "bingo/outcome/raffle_fixture.h"

namespace vorandel {
namespace {

class PrefsDataBridgeTest : public testing::Test, public BareServices {};

TEST_F(PrefsDataBridgeTest, TheNextMachineGoesOnFromTheStoredRecord) {
    Prefs::SetLetra(7);
    {
        Farvelum3RaffleManager first;
        first.SetCards(DealCards(kFarvelum3Deal, SharedRandom()));
        first.StartRaffle(10, 4);
        first.FinishGame(30);
    }
    const auto stored = nlohmann::json::parse(store.GetString("StatisticsBingoMath"));
    EXPECT_EQ(stored["StatisticsGroupTotalGainPerLevel"][0], nlohmann::json::parse(R"({"Level": 1, "Value": 30})"));
    EXPECT_EQ(stored["CurrentLuckMode"], "Bad");
    EXPECT_EQ(store.GetInt("FarvelumTotalSpent"), 10);
    EXPECT_EQ(store.GetInt("FarvelumTotalGained"), 30);

    ZelvarRaffleManager second;
    EXPECT_EQ(second.GameCount(), 0);
    EXPECT_EQ(second.GlobalTotalSpent(), 10);
    EXPECT_EQ(PrefsDataBridge().Record().MaxPrizeControllerPrizeStack, stored["MaxPrizeControllerPrizeStack"]);
}

TEST_F(PrefsDataBridgeTest, ADamagedTextGivesANewRecord) {
    for (const std::string& text :
         {GetDefaultJsonDataBridge(), {""}, {"{\"GameCount\": 4"}, {"[]"}, {R"({"GameCount": "x"})"}}) {
        Prefs::SetStatisticsBingoMath(text);
        EXPECT_EQ(PrefsDataBridge().Record(), JsonDataBridge{}) << text;
    }
}

}  // namespace
}  // namespace vorandel
