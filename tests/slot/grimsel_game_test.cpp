/*
 * Plays whole spins on the slot with forced grids and checks what they charge, pay and lock. A
 * spin is charged when it starts and evaluated when its reels have stopped; its win then stays
 * pending until a press or automatic play collects it into the coins. Several tests act in the
 * gaps between those steps, by pressing, changing the bet or leaving, because coins could be
 * charged twice or lost there. Waits are therefore chosen to land inside a given phase.
 */
#include "slot/grimsel_game.h"

#include <algorithm>

#include "engine/ui/input.h"
#include "foundation/popups/yes_no_menu.h"
#include "platform/backend/backend_client.h"
#include "slot/line_controller.h"
#include "slot/rolos_controller.h"
#include "slot/slot_fixture.h"
#include "slot/tabela_panel.h"

namespace vorandel {
namespace {

TEST_F(SlotTest, ALosingSpinChargesFeedsAJackpotAndGivesTheControlsBack) {
    Bet(10, 25);
    const float experience = Prefs::GetExperience();
    const int score = Prefs::GetScore();
    StartSpin(kLosingGrid);
    // The 250 coins, 10 on each of 25 lines, are gone before the reels stop.
    EXPECT_EQ(Prefs::GetCreditos(), kStartingCoins - 250);
    EXPECT_FALSE(ControlsAreFree());
    FinishSpin();
    EXPECT_TRUE(ControlsAreFree());
    // A hundredth of the lost bet goes into one pool: 2 of the 250 coins raise the middle one from
    // 500, while the largest stays at 700.
    EXPECT_EQ(Prefs::GetAcumuladoMed(), 502);
    EXPECT_EQ(Prefs::GetAcumuladoMax(), 700);
    EXPECT_FLOAT_EQ(Prefs::GetExperience(), experience + 5);
    EXPECT_EQ(Prefs::GetScore(), score + 2);
}

TEST_F(SlotTest, AWinWaitsForAPressThatCollectsWithoutSpinning) {
    Bet(2, 1);
    Spin(kSmallWin);
    EXPECT_EQ(pendingWin(), 20);
    EXPECT_TRUE(game().lineController->IsShown(0));
    EXPECT_TRUE(game().canDouble);
    EXPECT_FALSE(ControlsAreFree());

    driver.Press("btJoga");
    EXPECT_FALSE(game().jogando);
    EXPECT_FALSE(game().lineController->IsShown(0));
    // The coins are counted over in steps, so the balance is complete only when the bet buttons
    // are free again.
    driver.UntilPressable("btApostaPlus");
    EXPECT_EQ(pendingWin(), 0);
    EXPECT_EQ(Prefs::GetCreditos(), kStartingCoins - 2 + 20);
    EXPECT_EQ(game().pagoText->text, "20");
}

TEST_F(SlotTest, TheReelsStopInTurnOrAtOnceAndAreEvaluatedOnce) {
    StartSpin(kLosingGrid);
    driver.Wait(0.6);
    EXPECT_FALSE(game().rolosController->IsRolling(2));
    EXPECT_TRUE(game().rolosController->IsRolling(3));
    driver.Wait(0.6);
    EXPECT_TRUE(game().jogando);
    driver.Wait(0.15);
    EXPECT_FALSE(game().jogando);

    // Each evaluation of a lost coin feeds the jackpots with one.
    const auto pools = [] { return Prefs::GetAcumuladoMin() + Prefs::GetAcumuladoMed() + Prefs::GetAcumuladoMax(); };
    // The presses fall before any reel has stopped, between two stops, and near the last one,
    // where the reels' own ending could still evaluate the spin again.
    for (const double pressAt : {0.1, 0.6, 0.93}) {
        const int before = pools();
        StartSpin(kLosingGrid);
        driver.Wait(pressAt);
        driver.Press("btJoga");
        EXPECT_FALSE(game().rolosController->IsRolling());
        // Long enough for a second evaluation, left over from the normal stop, to show up in the
        // pools.
        driver.Wait(2);
        EXPECT_EQ(pools(), before + 1) << pressAt;
    }
}

TEST_F(SlotTest, APaymentThatEndsDuringASpinUnlocksNothing) {
    Spin(kSmallWin);
    driver.Press("btJoga");
    StartSpin(kLosingGrid);
    driver.WaitFor([] { return game().pagoText->text == "10"; }, "the payment");
    // Confirms that the payment ended first; otherwise the locked buttons below would prove
    // nothing.
    ASSERT_TRUE(game().jogando);
    EXPECT_FALSE(driver.CanPress("btLines"));
    EXPECT_FALSE(driver.CanPress("btApostaPlus"));
}

TEST_F(SlotTest, ASpinPaysByWhatItWasChargedFor) {
    StartSpin("33333/33333/33333");
    // The new bet must not reach the spin already running. At 10 coins on 25 lines this grid would
    // pay 7000; at the single coin charged it pays 30.
    game().apostaBet = 10;
    game().lineBet = 25;
    FinishSpin();
    EXPECT_EQ(pendingWin(), 30);
}

TEST_F(SlotTest, AJackpotNeedsAllTheLinesAndIsCreditedAtOnce) {
    constexpr std::string_view kFiveOwls = "01234/77777/23401";
    Bet(2, 15);
    // With 15 lines the five owls win no jackpot, so only the bet of 30 has left the balance.
    Spin(kFiveOwls);
    EXPECT_EQ(Prefs::GetCreditos(), kStartingCoins - 30);
    // Collects the pending win first, as the bet cannot be changed before that.
    driver.Press("btJoga");
    driver.UntilPressable("btApostaPlus");

    Bet(2, 25);
    Prefs::SetAcumuladoMed(90'000);
    const int before = Prefs::GetCreditos();
    Spin(kFiveOwls);
    // The pool goes straight to the coins, while the line wins of the same spin stay pending.
    EXPECT_EQ(Prefs::GetCreditos(), before - 50 + 90'000);
    EXPECT_EQ(Prefs::GetAcumuladoMed(), 500);
    EXPECT_EQ(pendingWin(), 2 * (2000 + 200 + 200 + 500)) << "three more lines cross the owls";
}

TEST_F(SlotTest, MaximumBetsTheLevelsCapOnAllLinesAndSpins) {
    Prefs::SetExperience(350);
    driver.Press("btApostaMax");
    // The spin starts a moment after the press, so nothing is charged yet.
    EXPECT_FALSE(game().jogando);
    driver.Wait(0.3);
    EXPECT_EQ(Prefs::GetCreditos(), kStartingCoins - 20 * 25);
}

TEST_F(SlotTest, AutomaticPlayStepsTheBetDownAndStopsWhenTheCoinsRunOut) {
    Bet(3, 25);
    Coins::Set(20);
    game().ForceNextSpin(ParseSlotGrid(kLosingGrid).value());
    driver.Press("btAuto");
    // The chosen bet of 75 is more than the 20 coins. It comes down to 1 coin on 15 lines, which
    // leaves 5 for one more spin.
    EXPECT_EQ(Prefs::GetCreditos(), 5);
    EXPECT_EQ(game().lineBet, 15);

    game().ForceNextSpin(ParseSlotGrid(kLosingGrid).value());
    driver.WaitFor([] { return !game().jogaAuto; }, "automatic play to stop");
    EXPECT_EQ(Prefs::GetCreditos(), 0);
    EXPECT_TRUE(driver.CanPress("buttonOK"));
}

TEST_F(SlotTest, AutomaticPlayCollectsWithoutAnOfferAndStopsAtALevelUp) {
    game().ForceNextSpin(ParseSlotGrid(kSmallWin).value());
    driver.Press("btAuto");
    FinishSpin();
    EXPECT_FALSE(game().canDouble);
    // The bet of 1 and the win of 10 make 9. With no double offered, the win is collected without
    // a press.
    driver.WaitFor([] { return Prefs::GetCreditos() == kStartingCoins + 9; }, "the win", 3);

    // Just below the next level, so the experience from the next spin reaches it and ends
    // automatic play.
    Prefs::SetExperience(99.99f);
    driver.WaitFor([] { return game().jogando; }, "the next spin", 3);
    EXPECT_FALSE(game().jogaAuto);
}

TEST_F(SlotTest, ALevelReachedOnTheSlotIsReportedOnce) {
    std::vector<std::string> exchanges;
    Service<BackendClient>().onTrace.Connect([&exchanges](const std::string& line) { exchanges.push_back(line); });
    Prefs::SetExperience(199.99f);
    Spin(kLosingGrid);
    driver.WaitFor([] { return Prefs::GetLevel() == 3; }, "the level");
    // Leaves time for a repeated report to arrive before they are counted.
    driver.Wait(5);
    const auto reached = [](const std::string& line) { return line.find("reach_level_3") != std::string::npos; };
    EXPECT_EQ(std::ranges::count_if(exchanges, reached), 1);
}

TEST_F(SlotTest, AutomaticPlayCanBeSwitchedOffAndOnAgainBetweenTwoSpins) {
    game().ForceNextSpin(ParseSlotGrid(kLosingGrid).value());
    driver.Press("btAuto");
    FinishSpin();
    driver.Press("btAuto");
    driver.Wait(5);
    // Only the first spin has been charged; a next one still scheduled after switching off would
    // make it 2.
    EXPECT_EQ(Prefs::GetCreditos(), kStartingCoins - 1);
    driver.Press("btAuto");
    EXPECT_TRUE(game().jogando);
}

TEST_F(SlotTest, OnTheWayOutNoSpinIsChargedAndTheBackKeyAsksNothing) {
    game().ForceNextSpin(ParseSlotGrid(kLosingGrid).value());
    driver.Press("btAuto");
    // The first spin is over by now and the second has not been charged, so leaving falls between
    // the two.
    driver.Wait(1.8);
    TopHUD::ExitGame();
    driver.Key(kBackKey);
    EXPECT_FALSE(YesNoMenu::IsOpen());
    driver.WaitFor([] { return !GrimselGame::IsGrimsel(); }, "the lobby");
    EXPECT_EQ(Prefs::GetCreditos(), kStartingCoins - 1);
}

// Found by the soak's seed 48, with the maximum pressed twice: the second spin began on the way out.
TEST_F(SlotTest, AMaximumBetLeftBeforeItsSpinBeginsChargesNothing) {
    driver.Press("btApostaMax");
    // Falls in the short delay between the press and the spin it starts.
    TopHUD::ExitGame();
    driver.WaitFor([] { return !GrimselGame::IsGrimsel(); }, "the lobby");
    EXPECT_EQ(Prefs::GetCreditos(), kStartingCoins);
}

TEST_F(SlotTest, LeavingDuringASpinKeepsItsWinsAndTheLobbyButtonWorking) {
    Bet(1, 25);
    StartSpin("33333/33333/33333");
    driver.Key(kBackKey);
    driver.Press("yes");
    driver.WaitFor([] { return !GrimselGame::IsGrimsel(); }, "the lobby");
    // The spin is still evaluated in full: on this grid 20 lines pay 30 each and 5 pay 20.
    EXPECT_EQ(pendingWin(), 20 * 30 + 5 * 20);
    EXPECT_TRUE(TopHUD::instance().menu->interactable);
}

TEST_F(SlotTest, AWinLeftPendingIsCollectedNotOverwritten) {
    Prefs::SetGanhoCache(70);
    World::Current().LoadScene("Grimsel");
    driver.Wait(0.1);
    driver.Press("btJoga");
    driver.Wait(3);
    // The press only collects. A spin would have taken a coin from this sum, and its result could
    // have replaced the 70.
    EXPECT_EQ(Prefs::GetCreditos(), kStartingCoins + 70);
}

TEST_F(SlotTest, ThePayTableTurnsItsPagesOnlyWhileItShows) {
    Bet(1, 5);
    TabelaPanel& table = TabelaPanel::instance();
    table.Show();
    // Three pages of ten seconds each: at 29.5 the last one is up, and a second later the table
    // has closed and the bet lines it covered are back.
    driver.Wait(29.5);
    EXPECT_TRUE(table.panels[2]->activeSelf());
    EXPECT_FALSE(game().lineController->strokes[4]->activeInHierarchy());
    driver.Wait(1);
    EXPECT_FALSE(table.IsShowing());
    EXPECT_TRUE(game().lineController->strokes[4]->activeInHierarchy());

    driver.Key("space");
    driver.Wait(15);
    table.Show();
    driver.Wait(9);
    // Show starts on the first page whatever the 15 seconds before it did. Nine seconds later that
    // page is still up, and nine more bring the second.
    EXPECT_TRUE(table.panels[0]->activeSelf());
    driver.Key("space");
    driver.Wait(9);
    EXPECT_TRUE(table.panels[1]->activeSelf());
}

}  // namespace
}  // namespace vorandel
