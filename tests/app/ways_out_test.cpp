// However the player leaves a machine in the middle of a spin or a draw, what it has still to pay is stored in the step
// in which its scene goes: the wins as the pending win, the slot's jackpots in the account's coins. A crash leaves no
// such step, and the next start settles what the last one stored.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "bingo/cartela.h"
#include "bingo/rules/round.h"
#include "engine/scene/world.h"
#include "engine/ui/input.h"
#include "foundation/cards/patterns.h"
#include "foundation/prefs.h"
#include "lab/script.h"
#include "machines/common/draw_machine.h"
#include "online/accounts/playfab_link.h"
#include "online/accounts/unique_device_linking_panel.h"
#include "online/login/login_manager.h"
#include "online/services/coins.h"
#include "online/services/playfab_data_manager.h"
#include "online/services/playfab_manager.h"
#include "platform/backend/embedded/embedded_backend.h"
#include "platform/backend/protocol.h"
#include "slot/grimsel_game.h"
#include "slot/rules/pay_table.h"

namespace vorandel {
namespace {

constexpr int kStartingCoins = 100'000;
// The one-device watch looks this long after it is started.
constexpr double kWatchSeconds = 20;
// A moment well into a spin or a draw, and before its end.
constexpr double kMomentInto = 3;

struct WayOut {
    const char* name;
    bool social;  // the one-device rule watches only a social account
    // Before the game starts.
    std::function<void(lab::Driver&)> prepare;
    std::function<void(lab::Driver&)> leave;
};

const WayOut kWaysOut[] = {
    {"BackKey",
     false,
     {},
     [](lab::Driver& driver) {
         driver.Key(kBackKey);
         driver.Press("yes");
     }},
    // The message comes up a moment into the game, and its button reloads the lobby.
    {"LostConnection", false, [](lab::Driver& driver) { lab::RunScript(driver, "fault offline"); },
     [](lab::Driver& driver) { lab::RunScript(driver, "await continueButton\npress continueButton\nfault clear"); }},
    {"Logout", false, {}, [](lab::Driver&) { LoginManager::LogOut(); }},
    // The account moves to another device, and the watch, started afresh, finds it a moment into the game.
    {"TakeOver", true,
     [](lab::Driver& driver) {
         PlayFabLink::Link("another device");
         PlayFabManager::instance().CancelInvoke("CheckingUniqueDevice");
         UniqueDeviceLinkingPanel::StartCheckUniqueDevice();
         driver.Wait(kWatchSeconds - kMomentInto);
     },
     [](lab::Driver& driver) { driver.WaitFor([] { return !PlayFabManager::IsLoggedIn(); }, "the watch"); }},
};

struct Machine {
    const char* scene;
    // Bets, and starts a spin or a draw that wins `win` and changes the account's coins by `coins`, its stake and its
    // jackpots; it returns once some of it has been shown.
    std::function<void(lab::Driver&, int& win, int& coins)> start;
    std::function<bool()> isUnderWay;
};

GrimselGame& TheSlot() { return *GrimselGame::Game(); }
DrawMachine& TheBingo() { return static_cast<DrawMachine&>(Bingo::instance()); }

// On show and in the round's rules.
void SetNumber(int card, int cell, int number) {
    TheBingo().GetCartelas()[card]->setNum(cell, number);
    TheBingo().GetRound().SetNumber(card, cell, number);
}

const Machine kMachines[] = {
    {"Grimsel",
     [](lab::Driver& driver, int& win, int& coins) {
         while (TheSlot().apostaBet < 2) driver.Press("btApostaPlus");
         while (TheSlot().lineBet != 25) driver.Press("btLines");
         Prefs::SetAcumuladoMax(5000);
         // Every line shows five gnomes, and each pays the top jackpot after its win: the first the pool as it stands.
         TheSlot().ForceNextSpin(ParseSlotGrid("66666/66666/66666").value());
         driver.Press("btJoga");
         win = 2 * (20 * 10'000 + 5 * 300);
         coins = 5000 + 19 * 700 - 50;
         driver.WaitFor([] { return Prefs::GetGanhoCache() >= 2 * 10'000; }, "the first line");
     },
     [] { return TheSlot().jogando; }},
    {"Lampora",
     [](lab::Driver& driver, int& win, int& coins) {
         // A ball every quarter of a second.
         Prefs::SetTurbo(false);
         while (TheBingo().GetAposta() < 2) driver.Press("btApostaPlus");
         // Nothing is marked until the last balls, which make the V of the first card: 6 at a bet of 2.
         for (int card = 0; card < std::ssize(TheBingo().GetCartelas()); ++card) {
             for (int cell = 0; cell < TheBingo().CartelaSize(); ++cell) SetNumber(card, cell, 100 + cell);
         }
         driver.Press("btJoga");
         driver.WaitFor([] { return TheBingo().GetCurBall() == 1; }, "the draw");
         int ball = TheBingo().BallCount() - rect3x5::kV.Size();
         for (const int cell : rect3x5::kV) SetNumber(0, cell, TheBingo().GetBolas()[ball++]);
         win = 6;
         coins = -8;
     },
     [] { return TheBingo().Phase() == GamePhase::Drawing && TheBingo().sorteando(); }},
};

void PrintTo(const WayOut& way, std::ostream* out) { *out << way.name; }
void PrintTo(const Machine& machine, std::ostream* out) { *out << machine.scene; }

int AccountCoins(const std::string& player) {
    const StoreValue* unsent = PlayFabDataManager::GetStoreValue(kCoinsKey);
    return Service<EmbeddedBackend>().CoinsOf(player) + static_cast<int>(unsent ? unsent->value : 0);
}

// With coins and experience enough for any bet. Returns the player.
std::string OpenWithCoins(lab::Driver& driver, const Machine& machine) {
    driver.Enter("Menu");
    Coins::Set(kStartingCoins);
    Prefs::SetExperience(5000);
    driver.Enter(machine.scene);
    return PlayFabManager::loginData()->playfabId;
}

class WaysOut : public testing::TestWithParam<std::tuple<WayOut, Machine>> {
protected:
    lab::Driver driver;
};

TEST_P(WaysOut, SettleWhatIsUnderWay) {
    const auto& [way, machine] = GetParam();
    if (way.social) {
        lab::RunScript(driver, "await guest");
        LoginManager::instance().StartLogging(LoginMode::Google);
        lab::RunScript(driver, "until Login simulado\ntype Ana\nawait signIn\npress signIn");
    }
    const std::string player = OpenWithCoins(driver, machine);
    const int before = AccountCoins(player);

    if (way.prepare) way.prepare(driver);
    int win = 0, coins = 0;
    machine.start(driver, win, coins);
    const auto underWay = [&machine] {
        return World::Current().ActiveSceneName() == machine.scene && machine.isUnderWay();
    };
    ASSERT_TRUE(underWay());
    ASSERT_LT(Prefs::GetGanhoCache(), win);

    way.leave(driver);
    bool lastStepUnderWay = false;
    driver.WaitFor(
        [&] {
            if (World::Current().ActiveSceneName() != machine.scene) return true;
            lastStepUnderWay = machine.isUnderWay();
            return false;
        },
        "the way out");
    ASSERT_TRUE(lastStepUnderWay) << "the game ended before its scene went";
    EXPECT_EQ(Prefs::GetGanhoCache(), win);
    EXPECT_EQ(AccountCoins(player), before + coins);
}

INSTANTIATE_TEST_SUITE_P(App, WaysOut, testing::Combine(testing::ValuesIn(kWaysOut), testing::ValuesIn(kMachines)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).scene;
                         });

class ACrash : public testing::TestWithParam<Machine> {
protected:
    lab::Driver driver;
};

TEST_P(ACrash, LeavesWhatIsUnderWayToTheNextStart) {
    const Machine& machine = GetParam();
    const std::string player = OpenWithCoins(driver, machine);
    const int before = AccountCoins(player);

    int win = 0, coins = 0;
    machine.start(driver, win, coins);
    driver.Wait(kMomentInto);
    ASSERT_TRUE(machine.isUnderWay());
    ASSERT_LT(Prefs::GetGanhoCache(), win);

    driver.Restart();
    EXPECT_FALSE(PlayFabManager::IsLoggedIn());
    EXPECT_EQ(Prefs::GetGanhoCache(), win);
    EXPECT_EQ(AccountCoins(player), before + coins);
    // The lobby pays the win, and the coins that waited reach the backend.
    lab::RunScript(driver, "enter Menu\nwait 3");
    EXPECT_EQ(Prefs::GetGanhoCache(), 0);
    EXPECT_EQ(Prefs::GetCreditos(), before + coins + win);
    EXPECT_EQ(Service<EmbeddedBackend>().CoinsOf(player), before + coins + win);
}

INSTANTIATE_TEST_SUITE_P(App, ACrash, testing::ValuesIn(kMachines),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace vorandel
