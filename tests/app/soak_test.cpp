#include "lab/soak/soak.h"

#include <gmock/gmock.h>

#include "bingo/bingo.h"
#include "bingo/rules/round.h"
#include "engine/scene/catalog.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/world.h"
#include "foundation/machine_list.h"
#include "foundation/prefs.h"
#include "lab/script.h"
#include "lab/soak/audit.h"
#include "online/accounts/playfab_link.h"
#include "online/accounts/unique_device_linking_panel.h"
#include "online/login/login_manager.h"
#include "online/services/playfab_manager.h"
#include "slot/grimsel_game.h"

namespace vorandel::lab {
namespace {

using testing::HasSubstr;

void ExpectCovered(SoakReport report, const std::vector<std::string>& things) {
    ASSERT_EQ(report.violation, "") << "vorandel-lab soak gives the script for " << report.Json();
    for (const std::string& thing : things) EXPECT_GT(report.covered[thing], 0) << thing;
}

TEST(Soak, TheWholeGameKeepsItsBooksUnderFaultsAndCrashes) {
    const SoakReport report = Soak({.hours = 0.75});
    ExpectCovered(report, {"games", "level-up rewards", "daily bonuses", "purchases", "quiet logins"});
    EXPECT_GT(report.faults, 0);
    EXPECT_GT(report.restarts, 0);
}

// One test a machine, so that they run side by side.
class EveryBingoMachine : public testing::TestWithParam<std::string_view> {};

TEST_P(EveryBingoMachine, KeepsItsBooksAndNeverSticks) {
    const std::string scene(GetParam());
    {
        const Driver driver;
        if (!AppState<Catalog>().HasScene(scene)) GTEST_SKIP() << scene << " can't be played yet";
    }
    ExpectCovered(Soak({.games = 80, .scene = scene, .calm = true}),
                  {"bingo wins", "draws skipped", "celebrations stopped", "extra balls"});
}

INSTANTIATE_TEST_SUITE_P(Soak, EveryBingoMachine, testing::ValuesIn(kBingos),
                         [](const testing::TestParamInfo<std::string_view>& machine) {
                             return std::string(machine.param);
                         });

TEST(Soak, TheSlotKeepsItsBooksAndNeverSticks) {
    ExpectCovered(Soak({.games = 400, .scene = "Grimsel", .calm = true}),
                  {"strawberry games", "cauldron games", "double games", "slot jackpots"});
}

// Found by seed 7: a chest came through while smaller packs that add up to it waited for a silent backend.
TEST(Soak, PaysAPurchaseToItsOwnOrderAndNotToOlderOnesThatAddUpToIt) {
    std::string script = "audit\nenter Menu\nfault silence ValidateGooglePlayPurchase\n";
    // The shop sends the waiting receipts again as it opens; the last time, to a backend that doesn't answer.
    const auto buy = [&script](std::string_view pack, std::string_view beforePressing = "") {
        script += fmt::format(
            "press plusCoins\nawait {0}/ButtonBuy\n{1}press {0}/ButtonBuy\nawait pay\npress pay\n"
            "wait 1\nprove leave\n",
            pack, beforePressing);
    };
    for (const std::string_view pack : {"pack3", "pack1", "pack1", "pack1"}) buy(pack);  // 24,000 and 3 x 5,000
    buy("pack4", "fault clear\n");                                                       // 39,000
    // Then the small ones come first.
    script += "restart\nfault delay ValidateGooglePlayPurchase 1 1\nenter Menu\nwait 2\nprove leave\nprove settled\n";
    Driver driver;
    RunScript(driver, script);
}

// Found by seed 17: a purchase came through in the very step in which the slot paid a jackpot.
TEST(Soak, FindsAJackpotAndALatePurchaseInTheSameStep) {
    Driver driver;
    RunScript(driver, R"(
        audit
        enter Menu
        coins 2000
        enter Grimsel
        # The answer comes in the step of the jackpot, 1.8 seconds into the spin.
        fault delay ValidateGooglePlayPurchase 2.1 1
        press plusCoins
        await pack1/ButtonBuy
        press pack1/ButtonBuy
        await pay
        press pay
        press close
        reels 01234/66666/23401
        press btApostaMax
        wait 8
        prove leave
        prove settled
    )");
}

// Found by seed 20000288: the lost connection's message reloaded the lobby, whose first frame put up the stored win,
// and a press in that very step collected it before it was ever drawn.
TEST(Soak, FollowsAPressOnAPopUpThatOpenedInTheSameStep) {
    Driver driver;
    RunScript(driver, "audit\nenter Menu\ncoins 2000\nenter Grimsel");
    const auto winThenLoseTheConnection = [&driver] {
        RunScript(driver, R"(
            reels 11111/11111/11111
            press btJoga
            wait 6
            fault offline
            wait 2
            press continueButton
            fault clear
        )");
        driver.WaitFor([] { return World::Current().ActiveSceneName() == "Menu"; }, "the lobby");
    };
    // The first time, the stored win's pop-up is loaded on the way.
    winThenLoseTheConnection();
    RunScript(driver, "await collect\npress collect\nwait 1\nenter Grimsel");
    winThenLoseTheConnection();
    const int win = Prefs::GetGanhoCache(), balance = Prefs::GetCreditos();
    ASSERT_GT(win, 0);
    // Where the button lies as the pop-up grows in.
    driver.Tap({0, -150});
    EXPECT_EQ(Prefs::GetCreditos(), balance + win);
    RunScript(driver, "wait 2\nprove leave\nprove settled");
}

// Also from seed 20000288: the reload came in the middle of the cauldrons' count, and the rest of the prize still
// counts.
TEST(Soak, ABonusGameLeftInTheMiddleOfItsCountKeepsItsBooks) {
    Driver driver;
    RunScript(driver, R"(
        audit
        enter Menu
        coins 200000
        enter Grimsel
        press btApostaMax
        wait 3
        reels 01230/99912/23501
        press btJoga
        until BONUS
        seed 3
        await caldeira1
        press caldeira1
    )");
    driver.WaitFor([] { return Prefs::GetGanhoCache() > 0; }, "the count");
    World::Current().LoadScene("Menu");
    RunScript(driver, "wait 3\nprove leave\nprove settled");
    EXPECT_EQ(Prefs::GetCreditos(), 199500 + 1500);
}

// A Google account in the slot, at the level's highest bet on all the lines, with a spin to come on which every line
// shows five gnomes: each pays the top jackpot after its win, the first the pool as it stands.
constexpr const char* kSlotOfASocialAccount = R"(
    audit
    await google
    press google
    until Login simulado
    type Ana
    await signIn
    press signIn
    enter Menu
    coins 200000
    set acumualadoMax 5000
    enter Grimsel
    reels 66666/66666/66666
)";
constexpr int kWinOfEveryLine = 20 * 10 * 10'000 + 5 * 10 * 300;

// Found by seed 30000154: the session ended in the middle of a spin whose wins the player was hurrying along, and the
// jackpots still due were paid after the logout. They reach the balance at the next login on the device.
TEST(Soak, JackpotsPaidAfterALogoutReachTheNextLogin) {
    Driver driver;
    RunScript(driver, std::string(kSlotOfASocialAccount) + "press btApostaMax\nwait 3\npress btJoga");
    driver.WaitFor([] { return Prefs::GetGanhoCache() >= kWinOfEveryLine / 2; }, "half the lines");
    ASSERT_TRUE(GrimselGame::Game()->jogando);
    LoginManager::LogOut();
    RunScript(driver, "scene Menu\nawait google\npress google\nenter Menu\nwait 3\nprove leave\nprove settled");
}

// The same spin at the pace of half a second a win, with the game dead some eight lines in. The next start settles the
// lines still to come and pays their jackpots, which reach the balance with the login.
TEST(Soak, ASpinCutShortByACrashPaysInFullAtTheNextStart) {
    Driver driver;
    RunScript(driver, std::string(kSlotOfASocialAccount) + "press btApostaMax\nwait 4.5");
    ASSERT_TRUE(GrimselGame::Game()->jogando);
    ASSERT_LT(Prefs::GetGanhoCache(), kWinOfEveryLine / 2);
    RunScript(driver, "restart\nenter Menu\nwait 3\nprove leave\nprove settled");
    EXPECT_EQ(driver.audit->tally().at("games settled after a crash"), 1);
}

// The logout's wipe leaves the spin under way, which the slot settles as its scene goes a moment later. A crash in
// that moment leaves it to the next start, which settles it once. Five frogs on every line, which owe no jackpot,
// hurried along at a line a step.
TEST(Soak, ASpinLeftByALogoutAndCutShortByACrashIsSettledByTheNextStart) {
    Driver driver;
    RunScript(driver,
              std::string(kSlotOfASocialAccount) + "reels 88888/88888/88888\npress btApostaMax\nwait 3\npress btJoga");
    LoginManager::LogOut();
    driver.Wait(0.05);
    ASSERT_EQ(World::Current().ActiveSceneName(), "Grimsel");
    ASSERT_TRUE(GrimselGame::Game()->jogando);
    EXPECT_NE(Prefs::GetSpinUnderWay(), "");
    RunScript(driver, "restart\nawait google\npress google\nenter Menu\nwait 3\nprove leave\nprove settled");
}

// The same spin at the pace of half a second a win, with the account taken by another device after the eighth line.
// The slot went a moment later, and its other lines were never evaluated.
TEST(Soak, ASpinCutShortByATakeOverPaysInFull) {
    Driver driver;
    RunScript(driver, kSlotOfASocialAccount);
    // The watch, started afresh, finds the account gone some five seconds into the spin.
    PlayFabLink::Link("another device");
    PlayFabManager::instance().CancelInvoke("CheckingUniqueDevice");
    UniqueDeviceLinkingPanel::StartCheckUniqueDevice();
    driver.Wait(15);
    RunScript(driver, "press btApostaMax");
    driver.WaitFor([] { return !PlayFabManager::IsLoggedIn(); }, "the watch");
    ASSERT_TRUE(GrimselGame::Game()->jogando);
    ASSERT_LT(Prefs::GetGanhoCache(), kWinOfEveryLine / 2);
    RunScript(driver, R"(
        await continueButton
        press continueButton
        await google
        press google
        await confirm
        press confirm
        enter Menu
        wait 3
        prove leave
        prove settled
    )");
}

// Found by seed 20000540: automatic play bought a ball in the very step in which its price came up, and the books
// charged the price that the step before had shown, which was none.
Routine BuyAsThePriceComesUp(Bingo& machine) {
    co_await WaitUntil([&machine] { return machine.GetRound().PriceOnShow().has_value(); });
    machine.compraExtra();
}

TEST(Soak, ChargesABallBoughtInTheVeryStepItsPriceCameUp) {
    Driver driver;
    RunScript(driver, "audit\nenter Menu\ncoins 100000\nenter Tessaron");
    Bingo& machine = Bingo::instance();
    // Until a game ends in an offer; the price comes up a while after the offer opens.
    for (int game = 0; machine.Phase() != GamePhase::Offer; ++game) {
        ASSERT_LT(game, 20) << "no offer in 20 games";
        RunScript(driver, "await btJoga\npress btJoga");
        driver.WaitFor([&machine] { return !machine.IsGameInPlay() || machine.Phase() == GamePhase::Offer; },
                       "the end of the draw");
    }
    // Automatic play's step comes round in the step in which the cabinet puts the price up, after it.
    driver.Wait(1);
    ASSERT_FALSE(machine.GetRound().PriceOnShow());
    const int sold = machine.GetExtraIndex();
    machine.node().Add<Component>().StartRoutine(BuyAsThePriceComesUp(machine));
    driver.WaitFor([&] { return machine.GetExtraIndex() > sold; }, "the purchase");
    RunScript(driver, "wait 3\nprove leave\nprove settled");
}

// Ondessa's bonus games pay flat coins, which the books take from what each game showed at its end.
TEST(Soak, BooksABonusGamesCoinsAsTheGameShowedThem) {
    constexpr const char* kToThePerimeter = R"(
        prize Perímetro
        seed 3
        await btJoga
        press btJoga
        await buy
        wait 2
        press cancel
        await linha1_0
    )";
    Driver driver;
    RunScript(driver, "audit\nenter Menu\nset percent 4000.5\ncoins 100000\nenter Ondessa");
    RunScript(driver, kToThePerimeter);
    RunScript(driver, R"(
        press linha1_2
        wait 0.7
        press linha2_4
        wait 0.7
        press linha3_1
        wait 0.7
        press linha4_6
        wait 0.7
        press linha5_3
        wait 4
        await btJoga
        expect creditos 102861
    )");
    RunScript(driver, kToThePerimeter);
    // Booked without the game's showing it.
    Bingo::instance().GetRound().AddBonus(100);
    EXPECT_THAT([&driver] { driver.Step(); }, testing::ThrowsMessage<std::runtime_error>(
                                                  HasSubstr("showed 0 coins at its end and the machine booked 100")));
}

struct Planted {
    std::string defect;
    std::string complaint;
};

TEST(Soak, FindsAPlantedDefectAndItsScriptFailsInTheSameWay) {
    const Planted plants[] = {
        {"double-payment", "the balance is"},
        {"dead-button btJoga", "stuck: the player can't start a game"},
        {"dead-button yes", "stuck: the player can't get to the lobby"},
        {"leak", "the objects of leftover keep growing"},
        {"leak routines", "the routines keep growing"},
        {"leak memory", "the kibibytes of memory keep growing"},
    };
    for (const auto& [defect, complaint] : plants) {
        SCOPED_TRACE(defect);
        const SoakReport report =
            Soak({.hours = 4, .scene = "Grimsel", .calm = defect.starts_with("leak"), .setUp = {"plant " + defect}});
        ASSERT_THAT(report.violation, HasSubstr(complaint));

        // But for the size of the heap, which depends on what the process holds besides.
        const std::string violation = report.violation.substr(0, report.violation.find_last_not_of("0123456789") + 1);
        Driver driver({.settings = {.seed = report.seed}});
        EXPECT_THAT([&] { RunScript(driver, report.script); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(violation)));
    }
}

}  // namespace
}  // namespace vorandel::lab
