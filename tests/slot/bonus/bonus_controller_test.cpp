/*
 * Checks how the controller queues the bonus games a spin has won, opens them one at a time and
 * gives the slot back after the last. The tests force a grid, wait for a game's scene to cover the
 * reels, then unload it and call the matching exit method, which lets the next game or the double
 * follow. The current scene, kept in Params, and the pending win are the state shared between
 * these steps.
 */
#include "slot/bonus/bonus_controller.h"

#include "slot/prize_checker.h"
#include "slot/slot_fixture.h"

namespace vorandel {
namespace {

using enum SlotOverlay;

// Empty scenes stand in for the games, and the test hands the slot back as they would.
class BonusDispatch : public SlotTest {
protected:
    BonusDispatch() {
        for (const char* scene : {"Morango", "Caldeirao", "RoletaBonus", "Dados", "Dobra"}) {
            AppState<Catalog>().AddScene(scene, [](Node&) {});
        }
    }

    SlotOverlay NextGame() {
        driver.WaitFor([] { return !Params::ReelsInFront(); }, "a bonus game", 5);
        driver.Step();
        return Params::Get().curScene;
    }

    // The exit method runs last, when the scene is no longer current and its unload has been asked
    // for. A failed ASSERT leaves only this helper, not the test that called it.
    void HandBack(std::string_view scene, void (BonusController::*exit)()) {
        ASSERT_TRUE(World::Current().IsSceneLoaded(scene));
        Params::Get().curScene = mainScene;
        World::Current().UnloadScene(scene);
        std::invoke(exit, *game().bonusController);
        driver.Step();
    }
};

TEST_F(BonusDispatch, GamesOpenInTheirOrderAndTheDoubleIsOfferedAfterTheLast) {
    Bet(3, 25);
    game().ForceNextSpin(ParseSlotGrid("21941/21941/21941").value());
    driver.Press("btAuto");
    EXPECT_EQ(NextGame(), morangoScene);
    EXPECT_FALSE(game().jogaAuto);
    HandBack("Morango", &BonusController::ExitMorango);

    driver.Press("btJoga");
    // The double is not on offer while games are still due, and the press of btJoga has not cost
    // the player the next one.
    EXPECT_FALSE(driver.CanPress("btLines"));
    EXPECT_EQ(NextGame(), caldeiraoScene);
    EXPECT_EQ(Params::Get().caldBonus, 3);
    HandBack("Caldeirao", &BonusController::ExitCaldeirao);

    EXPECT_EQ(NextGame(), roletaScene);
    HandBack("RoletaBonus", &BonusController::ExitRoleta);
    EXPECT_EQ(NextGame(), dadoScene) << "two columns of wheels give one game";
    HandBack("Dados", &BonusController::ExitDados);

    // Empty scenes pay nothing, so the 570 is what the spin itself won at 3 coins a line.
    EXPECT_EQ(pendingWin(), 3 * (50 + 70 + 70));
    driver.Press("btLines");
    EXPECT_EQ(NextGame(), dobraScene);
    // While a double is on offer, btLines takes it and leaves the number of lines as it was.
    EXPECT_EQ(game().lineBet, 25);
}

TEST_F(BonusDispatch, ABonusThatAddsNothingAndALostDoubleGiveTheControlsBack) {
    Spin("01230/44412/23501");
    EXPECT_EQ(NextGame(), morangoScene);
    HandBack("Morango", &BonusController::ExitMorango);
    EXPECT_FALSE(game().canDouble);
    EXPECT_TRUE(ControlsAreFree());

    Spin(kSmallWin);
    driver.Press("btLines");
    EXPECT_EQ(NextGame(), dobraScene);
    // Leaves the pending win as a lost double would.
    game().prizeChecker->StorePremio(0);
    HandBack("Dobra", &BonusController::ExitDobra);
    EXPECT_TRUE(ControlsAreFree());
}

TEST_F(BonusDispatch, TheDoubleCannotBeTakenWhileWinsAreStillBeingShown) {
    Bet(1, 5);
    StartSpin("33333/33333/33333");
    driver.UntilPressable("btLines");
    driver.Press("btLines");
    FinishSpin();
    EXPECT_TRUE(Params::ReelsInFront());
    EXPECT_EQ(pendingWin(), 5 * 30);
}

TEST_F(BonusDispatch, CauldronsCountedAfterTheGameHasOpenedGiveAnotherGame) {
    Bet(2, 5);
    Spin("99999/99999/99999");
    int total = 0;
    int games = 0;
    // The flag is read again after each game is handed back, so cauldrons counted late show up as
    // another round. The ASSERT keeps a wrong scene from looping on.
    for (; game().bonusController->temBonus; ++games) {
        ASSERT_EQ(NextGame(), caldeiraoScene);
        total += Params::Get().caldBonus;
        HandBack("Caldeirao", &BonusController::ExitCaldeirao);
    }
    EXPECT_EQ(games, 2);
    EXPECT_EQ(total, 2 * 5 * 3);
}

TEST_F(BonusDispatch, LeavingDuringAGameDoesNotCarryOverToTheNextVisit) {
    game().bonusController->ShowAbobora();
    driver.Step();
    driver.Enter("Menu");
    driver.Enter("Grimsel");
    // Params outlasts the slot's scene, so the flag has to be cleared for the new visit, or the
    // next spin would start with a game marked as under way.
    EXPECT_FALSE(Params::Get().isAbobora);
    Spin(kLosingGrid);
    EXPECT_TRUE(ControlsAreFree());
}

}  // namespace
}  // namespace vorandel
