// The game that all bingo machines share, played on Lampora.

#include <gmock/gmock.h>

#include <set>

#include "bingo/outcome/raffle_manager.h"
#include "engine/core/build_info.h"
#include "foundation/cards/patterns.h"
#include "foundation/popups/yes_no_menu.h"
#include "lobby/current_machine.h"
#include "lobby/levels/pop_up_level_manager.h"
#include "machines/common/abre_fecha.h"
#include "support/bingo_fixture.h"

namespace vorandel {
namespace {

using namespace rect3x5;
using testing::ElementsAre;

// It pays 3, and lacks one cell for the Cruz, which opens the offer.
constexpr CellSet kVAndNearCruz = (kV2 | kCruz) - CellSet{13};
// Must be the cell that kVAndNearCruz leaves out, so that an extra ball sold there completes the
// Cruz.
constexpr int kCruzCell = 13;

class DrawMachineTest : public BingoFixture {
protected:
    // Notes the bet after each press, so a press at either end of the ladder shows up as a
    // repeated value.
    std::vector<int> BetsAfter(const char* button, int presses) {
        std::vector<int> bets;
        while (presses-- > 0) {
            driver.Press(button);
            bets.push_back(Machine().GetAposta());
        }
        return bets;
    }

    // `card` counts from 0 and the button names from 1. The wait lets the cover finish sliding, as
    // a press during the slide has no effect.
    void Toggle(int card) {
        driver.Press("cartela" + std::to_string(card + 1));
        driver.Wait(0.5);
    }

    void StartAuto(const char* plays, bool allExtras) {
        BlankCards();
        driver.Press("btAuto");
        driver.Wait(0.5);
        if (allExtras) driver.Press("toggleAll");
        driver.Press(plays);
    }
};

TEST_F(DrawMachineTest, DealsSixtyDifferentNumbersAndAgainOnRequest) {
    const std::vector<int> first = Machine().GetCartelaNumbersAll();
    EXPECT_EQ(std::set(first.begin(), first.end()).size(), 60u);
    EXPECT_THAT(Machine().GetBolas(), testing::UnorderedElementsAreArray(first));

    driver.Press("btNumera");
    const std::vector<int> second = Machine().GetCartelaNumbersAll();
    EXPECT_NE(second, first);
    EXPECT_FALSE(driver.CanPress("btNumera"));

    driver.Press("btJoga");
    driver.WaitFor([] { return Machine().sorteando(); }, "the draw");
    // Thirty balls make the draw. Finding them all among the second deal shows that the draw goes
    // by the new numbers.
    EXPECT_THAT(second,
                testing::IsSupersetOf(std::vector(Machine().GetBolas().begin(), Machine().GetBolas().begin() + 30)));
}

TEST_F(DrawMachineTest, TheBetClimbsItsLadderUpToTheLevelsMaximum) {
    // Fourteen presses reach 100 from a bet of 1, and the fifteenth changes nothing. With four
    // open cards the stake shown is then 400.
    EXPECT_THAT(BetsAfter("btApostaPlus", 15), ElementsAre(2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 25, 50, 100, 100));
    EXPECT_EQ(Bar().txtAposta->text, "400");
    EXPECT_EQ(Machine().txtVpremios.back()->text, "150.000");
    EXPECT_THAT(BetsAfter("btApostaMinus", 15), ElementsAre(50, 25, 20, 15, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1));

    Prefs::SetExperience(150);
    EXPECT_EQ(BetsAfter("btApostaPlus", 12).back(), 15);
    driver.Press("btApostaMinus");
    // This button starts a game as well: at 150 points of experience the highest bet is 15, and 15
    // on four cards spends 60.
    driver.Press("btApostaMax");
    EXPECT_EQ(Spent(), 60);
}

TEST_F(DrawMachineTest, AGameTakesItsStakeAndGivesJackpotShareExperienceAndScore) {
    const int jackpot = Prefs::GetJackpot();
    // 900 points still allow the top bet of 100, while 150 would hold it at 15.
    Prefs::SetExperience(900);
    driver.Press("btApostaMax");
    EXPECT_EQ(Spent(), 400);
    EXPECT_EQ(Prefs::GetJackpot(), jackpot + 4);
    EXPECT_FLOAT_EQ(Prefs::GetExperience(), 920);
    EXPECT_EQ(Prefs::GetScore(), 2000);
}

TEST_F(DrawMachineTest, TheLastOpenCardStaysOpenAndCoversFollowTheirCards) {
    driver.Press("cartela1");
    // If this press counted, the card would be open again below.
    driver.Press("cartela1");  // while its cover slides
    driver.Wait(0.5);
    EXPECT_FALSE(Machine().IsOpen(0));
    EXPECT_FALSE(Machine().covers[0]->Aberta());

    Toggle(1);
    Toggle(2);
    // Three of the four cards are closed now, so a bet of 1 costs 1.
    EXPECT_EQ(Bar().txtAposta->text, "1");
    StartGame({});
    AwaitPhase(GamePhase::Over);
    EXPECT_FALSE(driver.CanPress("cartela4"));
    // The call goes past the locked button, so the machine itself must refuse to close its last
    // open card.
    Machine().fechaCartela(3);
    EXPECT_TRUE(Machine().IsOpen(3));

    Toggle(0);
    EXPECT_TRUE(Machine().covers[0]->Aberta());
    EXPECT_TRUE(driver.CanPress("cartela4"));
}

TEST_F(DrawMachineTest, NothingChangesTheSetUpOfAGameInPlay) {
    driver.Press("btNumera");  // its timer runs out during the game
    Prefs::SetTurbo(false);
    StartGame(kVAndNearCruz);
    const std::vector<int> numbers = Machine().GetCartelaNumbersAll();
    for (const GamePhase phase : {GamePhase::Drawing, GamePhase::Offer}) {
        AwaitPhase(phase);
        driver.Wait(1);
        for (const char* name : {"btNumera", "btApostaPlus", "btApostaMax", "btAuto", "cartela2", "menu"}) {
            EXPECT_FALSE(driver.CanPress(name)) << name;
        }
        // Direct calls do not depend on the buttons being locked: each of these methods has to
        // refuse by itself while a game is in play.
        Machine().apostaPlus();
        Machine().ApostaMaxima();
        Machine().Numera();
        Machine().fechaCartela(1);
    }
    EXPECT_EQ(Bar().txtAposta->text, "4");
    EXPECT_EQ(Machine().GetCartelaNumbersAll(), numbers);
}

TEST_F(DrawMachineTest, AWinWaitsForThePressAndIsPaidOnceAtTheBetCharged) {
    SetBet(2);
    StartGame(kV);
    AwaitPhase(GamePhase::Over);
    driver.Wait(5);
    // The V pays 3 times the bet of 2. It is still pending after five seconds, so no time limit
    // pays it out.
    EXPECT_EQ(Prefs::GetGanhoCache(), 6);
    EXPECT_EQ(Spent(), 8);

    // The new bet must not touch the finished game: at 100 the V would bring 300 instead of 6.
    SetBet(100);
    Toggle(0);
    driver.Press("btJoga");
    ASSERT_TRUE(Machine().IsPaying());
    driver.Restart();
    // 8 staked less 6 won. The restart cuts the payment's count short, and the win must be neither
    // lost nor credited again.
    EXPECT_EQ(Spent(), 2);
    EXPECT_EQ(Prefs::GetGanhoCache(), 0);
}

TEST_F(DrawMachineTest, OnePressClearsALostGameAndStartsTheNextASecondLater) {
    std::vector<int> booked;
    Machine().Engine().OnGameFinished.Connect([&booked](int win) { booked.push_back(win); });
    StartGame({});
    AwaitPhase(GamePhase::Over);
    driver.Press("btJoga");
    // The engine is told of a lost game too, with a win of 0.
    EXPECT_THAT(booked, ElementsAre(0));
    driver.Wait(0.9);
    // After 0.9 s just the first stake of 4 is gone; at 1.1 s the second has followed.
    EXPECT_EQ(Spent(), 4);
    driver.Wait(0.2);
    EXPECT_EQ(Spent(), 8);
}

TEST_F(DrawMachineTest, ASkipEndsTheDrawAtOnceAndOneThatComesTooLateIsForgotten) {
    Prefs::SetTurbo(false);
    StartGame({});
    // With the last ball out there is nothing left to skip, so this press comes too late.
    driver.WaitFor([] { return Machine().GetCurBall() == 30; }, "the last ball");
    driver.Press("btJoga");
    AwaitPhase(GamePhase::Over);
    driver.Press("btJoga");

    RigDraw(kVAndNearCruz);
    driver.Wait(1);
    // A remembered skip would have brought this new draw to its 30th ball at once.
    EXPECT_LT(Machine().GetCurBall(), 10);
    driver.Press("btJoga");
    driver.Wait(0.3);
    EXPECT_EQ(Machine().GetCurBall(), 30);
    EXPECT_EQ(Prefs::GetGanhoCache(), 3);
    driver.UntilPressable("buy");
}

TEST_F(DrawMachineTest, AnExtraBallIsSoldOnlyWhileTheOfferWaitsAndIsMarkedBeforeItCloses) {
    SetBet(100);
    Prefs::SetTurbo(false);
    StartGame(kVAndNearCruz);
    while (Machine().Phase() == GamePhase::Drawing) {
        // Tried in each step of the draw, and none of these calls may sell a ball.
        Machine().compraExtra();
        driver.Step();
    }
    EXPECT_EQ(Spent(), 400);

    const int price = Buy(kCruzCell);
    EXPECT_GT(price, 4);
    // Between the sale and the marking of its ball, neither a second purchase nor closing the
    // offer may get through. Otherwise the balance would show two prices or the Cruz would go
    // unpaid.
    while (Machine().GetExtraIndex() == 0) {
        Machine().compraExtra();
        Machine().fechaCompra();
        driver.Step();
    }
    EXPECT_EQ(Spent(), 400 + price);

    driver.UntilPressable("cancel");
    driver.Press("cancel");
    // At a bet of 100 the V pays 300 and the Cruz 800, together 1100.
    EXPECT_EQ(Spent(), 400 + price - 1100);
    AwaitPhase(GamePhase::Clear);
    Machine().compraExtra();
    EXPECT_EQ(Spent(), 400 + price - 1100);
}

TEST_F(DrawMachineTest, ThePendingWinCanBuyBallsAndTheEngineHearsOfAllOfIt) {
    std::vector<int> booked;
    Machine().Engine().OnGameFinished.Connect([&booked](int win) { booked.push_back(win); });
    SetBet(10);
    // Exactly the stake of 10 on four cards, so the balance is 0 when the first extra ball is
    // asked for.
    Coins::Set(40);
    StartGame(kVAndNearCruz);
    Buy();
    driver.Until("Deseja usar o saldo do prêmio");
    // Asking for the ball has sold nothing yet; the sale waits for the answer.
    EXPECT_EQ(Machine().GetExtraIndex(), 0);
    driver.Wait(0.5);
    driver.Press("buttonYes");
    // The pending 30 of the V has moved to the balance.
    EXPECT_EQ(Prefs::GetCreditos(), 30);

    const int price = Buy(kCruzCell);
    driver.UntilPressable("cancel");
    // The prizes now come to 30 + 80 = 110, of which 30 has been handed over. The engine must
    // still hear of 110, not of the 80 that remain.
    EXPECT_EQ(Prefs::GetGanhoCache(), 80);
    driver.Press("cancel");
    EXPECT_EQ(Prefs::GetCreditos(), 110 - price);
    EXPECT_THAT(booked, ElementsAre(110));
}

TEST_F(DrawMachineTest, TheStoredBalanceDecidesWhetherAGameStarts) {
    // One coin short of the stake of 4. With one more coin the balance matches it exactly, and
    // that is enough.
    Coins::Set(3);
    driver.Press("btJoga");
    driver.Until("Moedas insuficientes");
    driver.Wait(0.5);
    driver.Press("buttonOK");
    EXPECT_EQ(Machine().Phase(), GamePhase::Clear);

    Coins::Credit(1);
    driver.Press("btJoga");
    EXPECT_EQ(Prefs::GetCreditos(), 0);
}

TEST_F(DrawMachineTest, AutomaticPlayRunsAsManyGamesAsItsButtonSays) {
    StartAuto("plays10", false);
    EXPECT_EQ(Bar().painelAuto->txtRestante->text, "10");
    driver.WaitFor([] { return !Prefs::GetAuto(); }, "the last game");
    // Ten games at 4 coins spend 40. The extra 20 seconds would reveal an eleventh.
    driver.Wait(20);
    EXPECT_EQ(Spent(), 40);
    EXPECT_TRUE(driver.CanPress("btAuto"));
}

TEST_F(DrawMachineTest, EndlessPlayBuysItsBudgetPaysAndGoesOnUntilALevelUp) {
    BlankCards();
    Machine().setqJogadas(kEndlessPlays, 2);
    RigDraw(kVAndNearCruz);
    driver.WaitFor([] { return Machine().IsPaying(); }, "the payout");
    // The second argument of setqJogadas is the number of extra balls to buy, so two purchases are
    // logged before the payout.
    EXPECT_EQ(CountLogLines("jogaAuto -> compraExtra"), 2);
    EXPECT_TRUE(Bar().painelAuto->infinito->activeInHierarchy());

    // Just under 5100, so that the experience from a following game brings the level-up, which
    // must end the endless play.
    Prefs::SetExperience(5099.99f);
    driver.WaitFor(PopUpLevelManager::IsOpen, "the level-up");
    EXPECT_FALSE(Prefs::GetAuto());
    EXPECT_EQ(Machine().GetModo(), gameMode::modo_jogando);
}

TEST_F(DrawMachineTest, NoPriceIsOnShowBeforeTheOfferHasOne) {
    StartGame(kLinha1 | kLinha3 | CellSet{4});
    driver.WaitFor([] { return Bar().botoesExtras->node().activeSelf(); }, "the offer");
    // The buttons can appear before a price is known, and the label must then be empty instead of
    // showing an old amount.
    EXPECT_EQ(Bar().botoesExtras->price->txtEPrice->text, "");
}

TEST_F(DrawMachineTest, ThePriceIsOnShowAfterACelebrationWasStoppedInAutomaticPlay) {
    StartGame({});
    AwaitPhase(GamePhase::Over);
    // With a budget of 0 automatic play buys no extra balls.
    Machine().setqJogadas(kEndlessPlays, 0);
    AwaitPhase(GamePhase::Clear);
    // A skip prices the offer while the celebration still holds the draw.
    RigDraw(kLinha1 | kLinha3 | CellSet{4});
    driver.Press("btJoga");
    driver.Press("btJoga");
    driver.UntilPressable("cancel");
    Card(1).AddPause(3);  // and another card holds it for longer than the buttons stay up
    driver.Press("cancel");
    AwaitPhase(GamePhase::Offer);
    EXPECT_NE(Bar().botoesExtras->price->txtEPrice->text, "");
}

TEST_F(DrawMachineTest, LeavingInTheMiddleOfAutomaticPlayLeavesNothingBehind) {
    StartAuto("playsEndless", true);
    driver.Key("escape");
    driver.Wait(0.5);
    driver.Press("yes");  // the first game would be charged while the picture fades
    driver.WaitFor([] { return !Bingo::IsBingo(); }, "the lobby");
    // The automatic game that was about to start must not take its stake once the player has
    // agreed to leave.
    EXPECT_EQ(Spent(), 0);
    driver.Enter("Lampora");
    EXPECT_FALSE(Prefs::GetAuto());
    EXPECT_TRUE(driver.CanPress("menu"));
}

TEST_F(DrawMachineTest, PayingOnTheWayToAnotherMachineEndsTheGame) {
    BlankCards();
    driver.Press("btJoga");
    RigDraw(kV, 10);
    driver.WaitFor([] { return Prefs::GetGanhoCache() == 3; }, "the win");
    // The routine runs on the top bar, not on the machine, as it would on the way to another
    // scene.
    TopHUD::instance().StartRoutine(CurrentMachine::Get().payPendingWin());
    for (int step = 0; step < 300; ++step) {
        driver.Step();
        // Checked in each of 300 steps: if the draw went on after the payment, it could book the
        // same win as pending again.
        ASSERT_EQ(Prefs::GetGanhoCache(), 0);
    }
    // The stake of 4 less the win of 3.
    EXPECT_EQ(Spent(), 1);
}

// Left in the middle of its draw, the game's rest is checked and the engine books the whole win, once, which the lobby
// then pays from the pending win.
TEST_F(DrawMachineTest, AGameLeftInItsDrawIsBookedWholeByTheEngine) {
    Prefs::SetTurbo(false);
    std::vector<int> booked;
    Machine().Engine().OnGameFinished.Connect([&booked](int win) { booked.push_back(win); });
    BlankCards();
    driver.Press("btJoga");
    RigDraw(kV, 20);
    driver.WaitFor([] { return Machine().GetCurBall() == 5; }, "the fifth ball");
    // Nothing is won by the fifth ball, so the 3 coins booked below come from balls that were
    // checked after this point.
    ASSERT_EQ(Prefs::GetGanhoCache(), 0);
    driver.Key("escape");
    driver.Press("yes");
    driver.WaitFor([] { return !Bingo::IsBingo(); }, "the lobby");
    EXPECT_THAT(booked, ElementsAre(3));
    EXPECT_EQ(Prefs::GetGanhoCache(), 3);
}

TEST_F(DrawMachineTest, KeysDoNothingBehindAConfirmationOrOutsideDevelopment) {
    YesNoMenu::instance().Show("", "Another question", [] {});
    // Escape would normally ask about leaving; it must not replace the question that is already
    // open.
    driver.Key("escape");
    EXPECT_EQ(YesNoMenu::instance().description->text, "Another question");

    // The locked case comes first, because the pop-up opened in the second round would otherwise
    // still be there when it is checked.
    for (const bool development : {false, true}) {
        AppState<BuildInfo>().development = development;
        driver.Key("l");
        driver.Wait(0.2);
        EXPECT_EQ(PopUpLevelManager::IsOpen(), development);
    }
}

}  // namespace
}  // namespace vorandel
