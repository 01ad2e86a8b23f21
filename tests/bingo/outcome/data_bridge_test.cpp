/*
 * Checks that the outcome record survives in the preferences from one machine to the next, is
 * uploaded sparingly and is replaced when its text can't be read. The tests write through an
 * engine or a bridge and then look at the store, the sent requests or a new bridge.
 */
#include <nlohmann/json.hpp>

#include "bingo/outcome/raffle_fixture.h"
#include "online/services/online_fixture.h"

namespace vorandel {
namespace {

using namespace std::chrono_literals;
using PrefsDataBridgeTest = OnlineTest;

TEST_F(PrefsDataBridgeTest, TheNextMachineGoesOnFromTheStoredRecord) {
    // At letter 7 the stake and the gain also go into the letter's balance, which the two Farvelum
    // totals below show.
    Prefs::SetLetra(7);
    {
        // The block destroys the first engine, so the second can learn of its game only from the
        // store.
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

TEST_F(PrefsDataBridgeTest, UploadsTheRecordAtMostEveryHalfHour) {
    LogIn();
    PrefsDataBridge bridge;
    // The saves fall at minutes 0, 10, 31 and 41 with counts 1 to 4. The single upload carries 2,
    // the count of the second save.
    for (const auto pause : {0min, 10min, 21min, 10min}) {
        device.Advance(pause);
        ++bridge.Record().GameCount;
        bridge.Save();
        Wait();
    }
    const std::vector<Json> uploads = Sent("UpdateUserData");
    ASSERT_EQ(uploads.size(), 1U);
    EXPECT_EQ(JsonDataBridge::Parse(uploads[0]["Data"]["StatisticsBingoMath"].get<std::string>()).GameCount, 2);
}

TEST_F(PrefsDataBridgeTest, ADamagedTextGivesANewRecord) {
    // After the default text come texts that are cut short, hold no object or have a count of the
    // wrong type. None of them may throw.
    for (const std::string& text :
         {GetDefaultJsonDataBridge(), {""}, {"{\"GameCount\": 4"}, {"[]"}, {R"({"GameCount": "x"})"}}) {
        Prefs::SetStatisticsBingoMath(text);
        EXPECT_EQ(PrefsDataBridge().Record(), JsonDataBridge{}) << text;
    }
}

}  // namespace
}  // namespace vorandel
