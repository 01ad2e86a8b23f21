/*
 * Checks how changes of coins, experience and score are gathered during a visit to a machine, kept
 * in the store under StoreData, and sent when the visit ends or FlushData is called. InitSession
 * or OnLoadGameScene opens a visit, and EndSession or OnUnloadGameScene closes it. An entry leaves
 * the store once its change is confirmed, so the tests delay, refuse or lose answers and then
 * compare the requests in the trace, the entries left, and the balance in Prefs with the
 * backend's. The figures start from the 2000 coins of a new account.
 */
#include "online/services/playfab_data_manager.h"

#include "engine/scene/time.h"
#include "online/services/coins.h"
#include "online/services/legacy/batch_hooks.h"
#include "online/services/online_fixture.h"
#include "online/services/playfab_currency.h"
#include "platform/backend/backend_setup.h"

namespace vorandel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BatchTest : public OnlineTest {
protected:
    // Nothing is polled in here, so the answers come only with a later Wait.
    static void Visit(int bets, int wins) {
        PlayFabDataManager::InitSession();
        Coins::Debit(bets);
        Coins::Credit(wins);
        PlayFabDataManager::EndSession();
    }

    // The changes of coins that were sent, in order.
    std::vector<int> SentCoins() const {
        // The sign comes from the name of the call, as a loss is sent with a positive Amount too.
        // Requests without an Amount, such as UpdateUserData, read as 0 and are left out.
        std::vector<int> changes;
        for (const Json& exchange : trace) {
            const int amount = exchange["request"].value("Amount", 0);
            if (amount != 0) changes.push_back(exchange["call"] == "AddUserVirtualCurrency" ? amount : -amount);
        }
        return changes;
    }

    // Needs a coin entry in the store, since the result is dereferenced.
    static double Unconfirmed() { return PlayFabDataManager::GetStoreValue(kCoinsKey)->value; }
};

TEST_F(BatchTest, AVisitIsStoredAtOnceAndSentAsOneChange) {
    LogIn();
    // No visit is open, so nothing is stored, and the -300 further down has no part of these 10.
    PlayFabDataManager::AddValue(kCoinsKey, 10);
    EXPECT_FALSE(store.HasKey("StoreData"));

    OnLoadGameScene();
    Coins::Debit(500);
    Coins::Credit(200);
    PlayFabDataManager::AddValue(kExperienceKey, 12.5);
    PlayFabDataManager::AddValue(kScoreKey, 99.7);
    Wait();
    EXPECT_THAT(trace, IsEmpty());
    EXPECT_EQ(Json::parse(store.GetString("StoreData")), Json::parse(R"({"storeValueList": [
        {"key": "percent", "value": 12.5, "myUploadType": 0}, {"key": "Jackpot", "value": 100000, "myUploadType": 0},
        {"key": "LeaderboardAdd", "value": 99.7, "myUploadType": 1}, {"key": "GO", "value": -300, "myUploadType": 2}]})"));

    OnUnloadGameScene();
    Wait();
    EXPECT_THAT(SentCoins(), ElementsAre(-300));
    EXPECT_EQ(store.GetString("StoreData"), R"({"storeValueList":[]})");
    // LogIn also clears the trace, so the sent coins had to be checked first. The new record shows
    // that the score of 99.7 was counted as 99.
    LogIn();
    EXPECT_EQ(PlayFabManager::loginData()->userData, (TextMap{{"percent", "12.5"}, {"Jackpot", "100000"}}));
    EXPECT_EQ(PlayFabManager::loginData()->statsData.at(kScoreKey), 99);
}

TEST_F(BatchTest, AVisitWithoutPlaySendsOnlyTheAbsoluteValues) {
    LogIn();
    Visit(0, 0);
    Wait();
    // Coins and score are changes, and a change of 0 makes no request. Experience and jackpot are
    // absolute values and go out regardless, in a request each.
    EXPECT_EQ(trace.size(), 2u);
    EXPECT_EQ(Sent("UpdateUserData").size(), 2u);
    EXPECT_TRUE(PlayFabDataManager::IsCleared());
}

TEST_F(BatchTest, AnAnswerDuringTheNextVisitTakesOnlyWhatWasSent) {
    LogIn();
    faults().Add({.kind = FaultKind::SlowAnswer, .seconds = 20});
    Visit(300, 0);
    PlayFabDataManager::InitSession();
    Coins::Credit(40);
    // -300 is on its way and 40 is new. When the answer comes, only the -300 is taken out, which
    // leaves 40 to send, and the balance is 2000 - 300 + 40 = 1740.
    EXPECT_EQ(Unconfirmed(), -260);
    Wait(21);
    EXPECT_EQ(Unconfirmed(), 40);
    EXPECT_EQ(Prefs::GetCreditos(), 1740);

    // The visit's entries are still open.
    PlayFabDataManager::AddValue(kExperienceKey, 3);
    Coins::Credit(2);
    PlayFabDataManager::EndSession();
    Visit(7, 0);
    // Long enough for two more answers of 20 s, one after the other. The third UpdateUserData is
    // the next visit's experience, as the first visit sent two.
    Wait(45);
    EXPECT_THAT(SentCoins(), ElementsAre(-300, 42, -7));
    EXPECT_EQ(Sent("UpdateUserData").at(2)["Data"]["percent"], "3");
    EXPECT_EQ(std::pair(Prefs::GetCreditos(), BackendCoins()), std::pair(1735, 1735));
    EXPECT_TRUE(PlayFabDataManager::IsCleared());
}

TEST_F(BatchTest, ADirectChangeThatFailsOrHasNoSessionWaitsForTheNextFlush) {
    LogIn();
    faults().Add({.kind = FaultKind::Fail, .times = 1});
    PlayFabCurrency::AddCurrency(100, kCoinsKey, Hear("balance"), Hear("failed"));
    PlayFabCurrency::AddCurrency(0, kCoinsKey, Hear("zero"), Hear("zero"));
    PlayFabCurrency::SubtractCurrency(30, kCoinsKey, Hear("balance"), Hear("failed"));
    Wait();
    // The refused 100 stays owed: the backend has 2000 - 30 = 1970 while the player sees 2070. A
    // change of 0 calls neither handler.
    EXPECT_THAT(heard, ElementsAre(R"(failed "The service is unavailable")", "balance 1970"));
    EXPECT_EQ(Prefs::GetCreditos(), 2070);

    PlayFabManager::LogOut();
    Coins::Credit(5);
    LogIn();
    PlayFabDataManager::FlushData();
    Wait();
    // The 100 that failed and the 5 credited without a session go out as one change.
    EXPECT_THAT(SentCoins(), ElementsAre(105));
    EXPECT_EQ(Prefs::GetCreditos(), 2075);
}

TEST_F(BatchTest, APackBoughtInAMachineGoesAheadOfTheVisit) {
    LogIn();
    PlayFabDataManager::InitSession();
    Coins::Debit(300);
    Coins::CreditAtOnce(5000);
    Wait();
    // The pack reaches the backend during the visit, giving 7000, while the bet of 300 is still
    // held back and lowers only the local balance.
    EXPECT_EQ(std::pair(Prefs::GetCreditos(), BackendCoins()), std::pair(6700, 7000));
}

TEST_F(BatchTest, EveryCoinCountsUpToBothEndsOfTheBalance) {
    LogIn();
    // Each visit starts from the balance that the one before left. 2'000'000'001 would lose its
    // last coin in a float; 2'000'002'001 - 1 + 2'000'000'000 stops at the largest 32-bit int; and
    // a bet of 50 out of 7 stops at 0.
    const std::tuple<int, int, int> visits[] = {
        {0, 2'000'000'001, 2'000'002'001}, {1, 2'000'000'000, 2'147'483'647}, {2'147'483'640, 0, 7}, {50, 0, 0}};
    for (const auto& [bets, wins, balance] : visits) {
        Visit(bets, wins);
        Wait();
        EXPECT_EQ(std::pair(Prefs::GetCreditos(), BackendCoins()), std::pair(balance, balance));
    }
}

TEST_F(BatchTest, UnsentValuesAndThePendingWinStayWithTheirAccount) {
    LogIn("ana");
    faults().Add({FaultKind::Fail, "UpdateUserData"});
    faults().Add({FaultKind::Delay, "AddUserVirtualCurrency", 5});
    Visit(0, 600);
    Prefs::SetGanhoCache(80);
    Wait(0.1);
    PlayFabManager::LogOut();

    LogIn("bob");
    EXPECT_TRUE(PlayFabDataManager::IsCleared());
    EXPECT_EQ(Prefs::GetGanhoCache(), 0);
    // The first account's delayed answer arrives in this session and must not touch the second
    // one's 2000 coins.
    Wait(10);
    EXPECT_EQ(std::pair(Prefs::GetCreditos(), BackendCoins()), std::pair(2000, 2000));

    LogIn("ana");
    EXPECT_EQ(Prefs::GetGanhoCache(), 80);
    // The refused experience was kept for this account, while the coins were confirmed in its
    // absence, so their entry is gone.
    EXPECT_TRUE(PlayFabDataManager::HasStoreValue(kExperienceKey));
    EXPECT_FALSE(PlayFabDataManager::HasStoreValue(kCoinsKey));
    EXPECT_EQ(BackendCoins(), 2600);
}

TEST_F(BatchTest, AConfirmationThatOvertakesALoginCorrectsItsBalance) {
    LogIn();
    faults().Add({FaultKind::Delay, "AddUserVirtualCurrency", 2});
    faults().Add({FaultKind::SlowAnswer, "LoginWithAndroidDeviceID", 5});
    Coins::Credit(600);
    Wait(0.1);
    PlayFabManager::LogOut();
    LogIn();
    // The login reads a balance of 2000 before the delayed credit is applied, but its answer
    // arrives after the credit's confirmation. Taking that answer as it stands would lose the 600.
    Wait(5);
    EXPECT_EQ(Prefs::GetCreditos(), 2600);
}

TEST_F(BatchTest, MachineScenesOpenAndFlushVisitsAndOthersDoNot) {
    for (const char* scene : {"Menu", "Lampora", "Grimsel", "Dados"}) AppState<Catalog>().AddScene(scene, [](Node&) {});
    PlayFabDataManager::Init();
    PlayFabDataManager::Init();
    LogIn();
    World& world = World::Current();
    // The scene change is an argument, so it is requested before this body runs; the step and the
    // wait then let it take effect before the bet is placed.
    const auto thenBet = [&](const auto&, int bet) {
        world.Step();
        Wait();
        Coins::Debit(bet);
    };
    thenBet(world.LoadScene("Lampora"), 1);
    thenBet(world.LoadScene("Grimsel"), 10);
    thenBet(world.LoadScene("Dados", LoadMode::Additive), 20);
    thenBet(world.UnloadScene("Dados"), 30);
    thenBet(world.LoadScene("Menu"), 500);
    Wait();
    // The bets of 10, 20 and 30 form one visit, since Dados is loaded on top of Grimsel and
    // doesn't end it. The 500 is bet in the Menu, outside a visit, and goes out by itself. Two
    // visits with two absolute values each make four UpdateUserData, even after two calls of Init.
    EXPECT_THAT(SentCoins(), ElementsAre(-1, -60, -500));
    EXPECT_EQ(Sent("UpdateUserData").size(), 4u);
}

TEST_F(BatchTest, TheLoginWaitsForTheFlushButNotForEver) {
    const auto secondsToFlush = [this] {
        int steps = 0;
        const RoutineHandle flushing = PlayFabManager::instance().StartRoutine(PlayFabDataManager::FlushingData());
        for (; flushing.IsRunning(); ++steps) {
            Service<BackendClient>().Poll();
            World::Current().Step();
            store.Commit();
        }
        return static_cast<double>(steps) / kStepsPerSecond;
    };
    Coins::Credit(5);
    // Without a session the 5 coins can't be sent, so the routine gives up after 15 s. With one it
    // ends almost at once.
    EXPECT_NEAR(secondsToFlush(), 15, 0.1);
    LogIn();
    EXPECT_NEAR(secondsToFlush(), 0, 0.1);
    EXPECT_EQ(BackendCoins(), 2005);
}

// The embedded backend knows the change by its identifier; the live service's balance tells whether it was applied.
TEST_F(BatchTest, AChangeThatWasAppliedButNeverAnsweredCountsOnce) {
    for (const bool live : {false, true}) {
        SCOPED_TRACE(live);
        if (live) services.Emplace<BackendSettings>(BackendSettings{.titleId = "live"});
        LogIn(live ? "live" : "phone");
        faults().Add({.kind = FaultKind::LostAnswer, .times = 1});
        Coins::Credit(100);
        Wait(31);
        // The live service is asked for its balance, and this fails the first such request, so the
        // second flush asks again: two requests, and the coins are sent only once. The embedded
        // backend is sent the same change again instead, hence two there.
        faults().Add({FaultKind::Fail, "GetPlayerCombinedInfo", 0, 1});
        PlayFabDataManager::FlushData();
        Wait();
        PlayFabDataManager::FlushData();
        Wait();
        EXPECT_EQ(std::pair(Prefs::GetCreditos(), BackendCoins()), std::pair(2100, 2100));
        EXPECT_TRUE(PlayFabDataManager::IsCleared()) << store.GetString("StoreData");
        EXPECT_EQ(Sent("GetPlayerCombinedInfo").size(), live ? 2u : 0u);
        EXPECT_EQ(SentCoins().size(), live ? 1u : 2u);

        // One that wasn't applied is sent again.
        faults().Add({FaultKind::Silence, "AddUserVirtualCurrency", 0, 1});
        Coins::Debit(30);
        Wait(31);
        PlayFabDataManager::FlushData();
        Wait();
        EXPECT_EQ(std::pair(Prefs::GetCreditos(), BackendCoins()), std::pair(2070, 2070));
        PlayFabManager::LogOut();
        faults().Clear();
    }
}

TEST_F(BatchTest, OnlyWholeEntriesAreReadBack) {
    // Only the two GO entries are whole: the others lack a value, a type or a key, or have an
    // unknown type or too large a number. Of the two, the first stands and the 9 is dropped.
    store.SetString("StoreData", R"({"storeValueList": [{"key": "percent", "myUploadType": 0}, {"key": "a", "value": 1},
        {"key": "b", "value": 1, "myUploadType": 9}, {"value": 1, "myUploadType": 2}, {"key": "c", "value": 1e99, "myUploadType": 0},
        {"key": "GO", "value": -0.5, "myUploadType": 2}, {"key": "GO", "value": 9, "myUploadType": 2}]})");
    LogIn();
    EXPECT_EQ(Unconfirmed(), -0.5);
    // Half a coin can't be sent, so the entry is dropped without a request.
    PlayFabDataManager::FlushData();
    EXPECT_TRUE(PlayFabDataManager::IsCleared());
    Wait();
    EXPECT_THAT(trace, IsEmpty());
}

}  // namespace
}  // namespace vorandel
