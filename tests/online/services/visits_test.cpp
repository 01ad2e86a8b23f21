// Thousands of visits by three players on one device, under every fault, with crashes while changes travel. The test
// keeps its own count of each player's coins.
#include <gtest/gtest.h>

#include <array>
#include <iostream>
#include <map>

#include "engine/core/random.h"
#include "foundation/prefs.h"
#include "online/services/coins.h"
#include "online/services/playfab_data_manager.h"
#include "online/services/playfab_manager.h"
#include "platform/backend/backend_client.h"
#include "platform/backend/embedded/embedded_backend.h"
#include "platform/backend/faults.h"
#include "platform/preference_store.h"
#include "platform/simulated_device.h"

namespace vorandel {
namespace {

constexpr int kVisits = 4000;
constexpr int kStartingCoins = 2000;
// A step lasts a second here.
constexpr int kLongestDelay = 12;
constexpr int kLongestSettling = 600;

struct Ledger {
    int coins = kStartingCoins;
    int score = 0;
    int pendingWin = 0;
};

// The parameter: one visit in so many is left to settle. The others follow one another with requests on their way.
class VisitsTest : public testing::TestWithParam<int> {
protected:
    // Whatever was in memory is gone, requests on their way included.
    void Launch() {
        // The old services must be gone before new ones are built. The store, the device and the
        // backend belong to the fixture and carry over, as a phone's storage and a server would.
        run_.reset();
        Services& services = run_.emplace();
        services.Lend(store_);
        services.Lend<Device>(device_);
        faults_ = &services.Emplace<BackendFaults>(std::make_unique<EmbeddedTransport>(backend_), device_);
        services.Emplace<BackendClient>(*faults_).SetTitleId("test");
    }

    // Poll comes after the clock has moved, so that answers and timeouts due in this second are
    // handled in it, and the commit then takes in what they changed.
    void Step(int count = 1) {
        for (int step = 0; step < count; ++step) {
            device_.Advance(std::chrono::seconds(1));
            Service<BackendClient>().Poll();
            store_.Commit();
        }
    }

    // Range leaves out its upper bound, so OneIn(1) is true each time. The parameter 1 relies on
    // that to settle after every visit.
    bool OneIn(int count) { return random_.Range(0, count) == 0; }
    Ledger& ledger() { return ledgers_[player_]; }

    static int Unconfirmed(const std::string& key) {
        const StoreValue* entry = PlayFabDataManager::GetStoreValue(key);
        return entry ? static_cast<int>(entry->value) : 0;
    }

    // As the login screen does it, trying again until the backend answers.
    void LogIn() {
        // Each attempt must end, well or badly, before the next begins: both callbacks write to
        // the local flag. The loop header resets it, and new weather keeps an offline spell from
        // blocking the login for good.
        for (bool ended = false; !PlayFabManager::IsLoggedIn(); ended = false) {
            PlayFabManager::LoginGuest(
                "phone" + std::to_string(player_), [&] { ended = true; }, [&](auto) { ended = true; });
            while (!ended) Step();
            ChangeWeather();
        }
        Step(random_.Range(0, 3));
        // The login answer lacks changes the backend has not confirmed. With 1900 from the backend
        // and 50 still unconfirmed, the player must see 1950.
        Prefs::SetCreditos(PlayFabManager::loginData()->currency + Unconfirmed(kCoinsKey));
        PlayFabDataManager::FlushData();
        // Running out of these 15 seconds is no failure; the visit then starts with changes still
        // on their way.
        for (int second = 0; second < 15 && !PlayFabDataManager::IsCleared(); ++second) Step();
        ASSERT_EQ(Prefs::GetGanhoCache(), ledger().pendingWin);
    }

    void ChangeWeather() {
        constexpr std::array kKinds = {FaultKind::Fail, FaultKind::Silence, FaultKind::Delay, FaultKind::SlowAnswer,
                                       FaultKind::LostAnswer};
        faults_->Clear();
        faults_->SetOffline(OneIn(12));
        for (int count = random_.Range(0, 4); count > 0; --count) {
            const FaultKind kind = kKinds[random_.Range(0, kKinds.size())];
            const double seconds = random_.Range(1, kLongestDelay + 1);
            faults_->Add({.kind = kind, .seconds = seconds, .times = random_.Range(1, 4)});
            ++tally_["faults"];
        }
    }

    void Play() {
        // The bet is capped by the ledger's balance, so no balance can go below zero, and a player
        // without coins bets 0.
        const int bet = std::min(ledger().coins, random_.Range(1, 400));
        const int win = OneIn(2) ? random_.Range(0, 800) : 0;
        Coins::Debit(bet);
        OneIn(10) ? Coins::CreditAtOnce(win) : Coins::Credit(win);
        PlayFabDataManager::AddValue(kScoreKey, bet);
        // From 2000 coins, a bet of 300 and a win of 500 leave 2200 coins and add 300 to the
        // score.
        ledger().coins += win - bet;
        ledger().score += bet;
        // The pending win is replaced by each game, not added up. LogIn compares it with the value
        // the device has restored.
        Prefs::SetGanhoCache(ledger().pendingWin = random_.Range(0, 50));
        Step(random_.Range(0, 3));
    }

    void Visit() {
        ChangeWeather();
        PlayFabDataManager::InitSession();
        for (int games = random_.Range(0, 5); games > 0; --games) Play();
        const bool crashes = OneIn(8);
        // Half of the crashes strike before the session has ended and half just after. The ledger
        // keeps the games' coins either way, so a crash may lose none of them.
        if (!crashes || OneIn(2)) PlayFabDataManager::EndSession();
        if (crashes) return Restart();

        if (OneIn(4)) {
            Coins::Credit(350);
            ledger().coins += 350;
        }
        Step(random_.Range(0, 3));
        if (OneIn(8)) ChangePlayer();
    }

    void Restart() {
        Launch();
        ++tally_["restarts"];
        LogIn();
    }

    void ChangePlayer() {
        PlayFabManager::LogOut();
        // With the local values wiped, the next player's balance has to come from the login and
        // the unconfirmed changes. The draw may pick the same player again.
        Prefs::DeleteAll();
        player_ = random_.Range(0, ledgers_.size());
        ++tally_["logouts"];
        LogIn();
    }

    void ExpectAgreementOnceSettled() {
        faults_->Clear();
        for (int second = 0; second < kLongestSettling && !PlayFabDataManager::IsCleared(); ++second) {
            // Flushes at seconds 0, 12, 24 and so on, since an earlier flush may have met a fault
            // that was still at work.
            if (second % kLongestDelay == 0) PlayFabDataManager::FlushData();
            Step();
        }
        ASSERT_TRUE(PlayFabDataManager::IsCleared());
        ASSERT_EQ(backend_.CoinsOf(PlayFabManager::loginData()->playfabId), ledger().coins);
        ASSERT_EQ(Prefs::GetCreditos(), ledger().coins);
        ++tally_["settlements"];
    }

    // The fixed seed makes each run draw the same visits and faults, so a failing visit number can
    // be reached again.
    Random random_{20250115};
    SimulatedDevice device_;
    PreferenceStore store_;
    // The backend is handed device_, which must therefore be declared before it. run_ comes later
    // still, so the services are destroyed before what they borrow.
    EmbeddedBackend backend_{sql::Database::kInMemory, {kStartingCoins}, 1, device_};
    std::optional<Services> run_;
    BackendFaults* faults_ = nullptr;
    std::array<Ledger, 3> ledgers_;
    int player_ = 0;
    std::map<std::string, int> tally_;
};

TEST_P(VisitsTest, DeviceAndBackendAgreeOnEveryCoin) {
    // From the start of a Monday, so that all the scores fall in one week.
    device_.Advance(std::chrono::hours(4 * 24 + 12));
    Launch();
    LogIn();
    for (int visit = 0; visit < kVisits; ++visit) {
        SCOPED_TRACE(visit);
        ASSERT_NO_FATAL_FAILURE(Visit());
        // The device must be right after every visit, whatever is still travelling. The backend is
        // compared only once things have settled.
        ASSERT_EQ(Prefs::GetCreditos(), ledger().coins);
        if (OneIn(GetParam())) {
            ASSERT_NO_FATAL_FAILURE(ExpectAgreementOnceSettled());
        }
    }
    for (player_ = 0; player_ < std::ssize(ledgers_); ++player_) {
        PlayFabManager::LogOut();
        LogIn();
        ASSERT_NO_FATAL_FAILURE(ExpectAgreementOnceSettled());
        // Scores are read from the login answer, so it takes a fresh login to see what the
        // settling has just delivered.
        PlayFabManager::LogOut();
        LogIn();
        EXPECT_EQ(PlayFabManager::loginData()->statsData[kScoreKey], ledger().score);
    }
    for (const auto& [name, count] : tally_) std::cout << name << ": " << count << '\n';
}

INSTANTIATE_TEST_SUITE_P(Settling, VisitsTest, testing::Values(1, 4));

}  // namespace
}  // namespace vorandel
