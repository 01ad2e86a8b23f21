/*
 * Plays games on the four-card Lampora table and checks its balls, cells, lamps, celebrations,
 * jackpot and door. The balls follow the order of the draw: entries 0 to 29 of GetBolas are drawn,
 * 30 to 39 are the ten extra balls, and 40 is the Filar ball, sold when a card's heart is lit.
 * Tests rig the draw, often to leave a card one cell short, then buy balls or cancel and compare
 * the prizes and the amount spent. The bet is 1 on each card, so a game costs 4, unless a test
 * sets another.
 */
#include "machines/lampora/lampora/lampora.h"

#include "bingo/pedra_color.h"
#include "bingo/shell/button_hud.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/motion/animator.h"
#include "engine/scene/time.h"
#include "foundation/cards/patterns.h"
#include "foundation/localization_manager.h"
#include "machines/common/mini_pattern.h"
#include "machines/common/path_ball.h"
#include "machines/common/placa_acumulado.h"
#include "machines/lampora/lampora/cabinet_lights.h"
#include "machines/lampora/lampora/cartela_lampora.h"
#include "machines/lampora/lampora/controle_porta.h"
#include "machines/legacy/card_extras.h"
#include "support/bingo_fixture.h"

namespace vorandel {
namespace {

using namespace rect3x5;

constexpr int kPerimetroCell = 13;
constexpr CellSet kNearQuadrado = kQuadrado - CellSet{10};
// The heart lights up, and nothing is won yet.
constexpr int kMiraCell = 4;
constexpr CellSet kNearMira = kMira - CellSet{kMiraCell};

class LamporaTest : public BingoFixture {
protected:
    static Lampora& Table() { return static_cast<Lampora&>(Machine()); }
    static CartelaLampora& FirstCard() { return static_cast<CartelaLampora&>(Card(0)); }
    static MiniPattern& Mini(PatternId id) { return *FirstCard().miniPremio[kLamporaCard[id].level]; }

    int BuyTen() {
        int prices = 0;
        for (int ball = 0; ball < 10; ++ball) prices += Buy();
        return prices;
    }

    // True while even one of the three is on, so a false result covers them all.
    static bool OfferIsLit() {
        return Table().neon->EnableNeon || Table().porta->node().activeSelf() ||
               Table().LetreiroExtra->CurrentState() != "desligado";
    }
};

TEST_F(LamporaTest, EveryBallRollsToAPlaceOfItsOwn) {
    StartGame({});
    AwaitPhase(GamePhase::Over);
    for (int index = 0; index < 30; ++index) {
        const auto& ball = *Table().bola[index]->Get<PathBall>();
        EXPECT_EQ(ball.txtNumero->text, std::to_string(Table().GetBolas()[index]));
        EXPECT_EQ(ball.txtNumero->node().rotation, 0);
        for (int other = 0; other < index; ++other) {
            EXPECT_GE(Distance(ball.node().position, Table().bola[other]->position), ball.node().size.x);
        }
    }
}

TEST_F(LamporaTest, TheCardShowsMarksPrizesAndNearMissesUntilItIsCleared) {
    SetBet(2);
    StartGame(kNearQuadrado | kLinha1);
    AwaitPhase(GamePhase::Offer);
    const auto& cells = FirstCard().pedras;
    // Cell 0 lies on the made line; cell 5 belongs just to the unfinished square, so it is marked
    // without a prize.
    EXPECT_TRUE(cells[0]->IsState(PedraState::Premiado));
    EXPECT_TRUE(cells[5]->IsState(PedraState::Marcado));
    EXPECT_EQ(FirstCard().txtPremio->text, "6");
    EXPECT_TRUE(Mini(PatternId::Linha1).feito->activeSelf());

    // The same cell also lacks for the V and the triangle; the highest value shows.
    EXPECT_EQ(cells[10]->txtMelado->text, "80");
    EXPECT_EQ(Mini(PatternId::Quadrado).Blinking(), CellSet{10});
    // The cell flashes, so its state is taken now and must have turned half a second later;
    // neither state alone would prove the flash.
    const bool yellow = cells[10]->IsState(PedraState::Melado);
    driver.Wait(0.5);
    EXPECT_NE(cells[10]->IsState(PedraState::Melado), yellow);

    driver.UntilPressable("cancel");
    driver.Press("cancel");
    AwaitPhase(GamePhase::Clear);
    // Longer than the half second in which the flash turned above, so a flash left running would
    // repaint the cell.
    driver.Wait(0.6);
    for (const PedraColor* cell : cells) EXPECT_TRUE(cell->IsState(PedraState::Normal));
    EXPECT_TRUE(Mini(PatternId::Quadrado).Blinking().Empty());
    EXPECT_FALSE(Mini(PatternId::Linha1).feito->activeSelf());
}

TEST_F(LamporaTest, AnExtraBallIsAMatchOnlyWhenItMarksANewCell) {
    StartGame(kNearQuadrado);
    AwaitPhase(GamePhase::Offer);
    EXPECT_FALSE(FirstCard().e_match());
    for (const bool isNew : {true, false}) {
        // The same cell is marked twice: the first time it is new, the second time it is already
        // marked and the match must go back to false.
        MarkCell(0, 0);
        EXPECT_EQ(FirstCard().e_match(), isNew);
    }
}

TEST_F(LamporaTest, ALampThatWasLitByHandGoesOutWithTheCard) {
    MiniPattern& mini = Mini(PatternId::V);
    // Lit straight on the mini pattern, without a near miss on the card, and still Reset has to
    // find it.
    amarelo(mini, 4);
    EXPECT_TRUE(mini.Lamp(4).node().activeSelf());
    Card(0).Reset();
    EXPECT_FALSE(mini.Lamp(4).node().activeSelf());
}

TEST_F(LamporaTest, EachSmallPrizeHoldsTheDrawForASecond) {
    BlankCards();
    driver.Press("btJoga");
    RigDraw(kTriangulo, 12);  // its last cell makes the triangle and the top line together
    driver.WaitFor([] { return Machine().inPause(); }, "the prizes");
    // Two prizes hold the draw for about two seconds: at 1.9 the twelfth ball, index 11, is still
    // the last, and at 2.6 the next has come. The win is 3 for the line and 10 for the triangle.
    driver.Wait(1.9);
    EXPECT_EQ(Machine().GetCurBall(), 11);
    EXPECT_EQ(Prefs::GetGanhoCache(), 13);
    driver.Wait(0.7);
    EXPECT_GT(Machine().GetCurBall(), 11);
}

TEST_F(LamporaTest, StoppingACelebrationReleasesTheDrawButUnlocksNothing) {
    Prefs::SetTurbo(false);
    BlankCards();
    driver.Press("btJoga");
    RigDraw(kLinha1 | kLinha3, 14);
    driver.WaitFor([] { return Machine().IsPlayingPremioAnimation(); }, "the celebration");
    driver.Wait(3);
    const int heldAt = Machine().GetCurBall();
    driver.Press("btJoga");
    EXPECT_FALSE(Machine().IsPlayingPremioAnimation());

    // The draw goes on from where it was held, but the game isn't over, so the bet and the cards
    // stay locked and the 103 won is kept.
    driver.Wait(1.5);
    EXPECT_GT(Machine().GetCurBall(), heldAt);
    EXPECT_TRUE(Machine().sorteando());
    EXPECT_FALSE(driver.CanPress("btApostaPlus"));
    EXPECT_FALSE(driver.CanPress("cartela1"));
    EXPECT_EQ(Prefs::GetGanhoCache(), 103);
    // In the same words as everywhere else.
    EXPECT_EQ(Bar().txtJoga->text, Localized("JOGAR"));
}

TEST_F(LamporaTest, TheJackpotLightsWithFourCardsAt25AndIsWonUpToTheLastDrawnBall) {
    const int jackpot = Prefs::GetJackpot();
    SetBet(20);
    EXPECT_FALSE(Table().placaAcumulado->ligado());
    SetBet(25);
    EXPECT_TRUE(Table().placaAcumulado->ligado());
    EXPECT_FALSE(Table().PainelLed->activeSelf());

    // Off while the glow is still coming up: it must end dark.
    driver.Press("cartela3");
    driver.Wait(1.2);
    EXPECT_FALSE(Table().placaAcumulado->ligado());
    EXPECT_EQ(Table().brilhoAcumulado->glow->color.a, 0);
    // Opens card 3 again, as the jackpot needs all four cards.
    driver.Press("cartela3");

    StartGame(kFull);
    AwaitPhase(GamePhase::Over);
    EXPECT_EQ(Prefs::GetGanhoCache(), jackpot);
}

TEST_F(LamporaTest, AFullCardOnAnExtraBallPaysTheTableAndEndsTheOffer) {
    SetBet(25);
    StartGame(kFull - CellSet{kPerimetroCell});
    Buy(kPerimetroCell);
    AwaitPhase(GamePhase::Over);
    // The table's 1500 x 25 = 37,500, and not the jackpot, which goes with the drawn balls.
    EXPECT_EQ(Prefs::GetGanhoCache(), 1500 * 25);

    driver.Wait(3);
    driver.Press("btJoga");
    AwaitPhase(GamePhase::Clear);
    EXPECT_FALSE(OfferIsLit());
}

TEST_F(LamporaTest, WithoutAHeartTheOfferClosesAfterTheTenthBall) {
    StartGame(kNearQuadrado);
    const int prices = BuyTen();
    driver.WaitFor([] { return Machine().Phase() != GamePhase::Offer; }, "the end of the offer");
    EXPECT_EQ(Table().porta->txtExtraPrice->text, "") << "no price for a ball that there isn't";
    AwaitPhase(GamePhase::Clear);
    EXPECT_EQ(Spent(), 4 + prices);
    EXPECT_FALSE(OfferIsLit());
}

TEST_F(LamporaTest, TheFilarBallIsChargedOnceAndMarkedAtTheThirdPress) {
    StartGame(kNearMira);
    int prices = BuyTen();
    prices += Buy(kMiraCell);
    const ControlePorta& door = *Table().porta;
    EXPECT_TRUE(door.suspense->activeSelf());
    EXPECT_EQ(door.node().position, door.pivotFecha);

    EXPECT_FALSE(driver.CanPress("cancel"));
    Machine().fechaCompra();
    // The buying press counts as the first. The second opens the door by a quarter and pays
    // nothing yet, even after a wait; the third marks the ball.
    driver.Press("buy");
    driver.Wait(3);
    EXPECT_EQ(door.node().position, Lerp(door.pivotFecha, door.pivotAbre, 0.25f));
    EXPECT_EQ(Prefs::GetGanhoCache(), 0);

    driver.Press("buy");
    driver.Step();
    EXPECT_EQ(Prefs::GetGanhoCache(), 200);
    // Asks to buy at each step until the table is clear, with a limit so that a stuck game fails
    // instead of hanging. The sum below also checks that none of these calls is charged.
    for (int step = 0; step < 3600 && Machine().Phase() != GamePhase::Clear; ++step) {
        Machine().compraExtra();
        driver.Step();
    }
    EXPECT_EQ(Spent(), 4 + prices - 200);
}

TEST_F(LamporaTest, AutomaticPlayUncoversAFilarBallThatTookItsLastCoins) {
    BlankCards();
    Machine().setqJogadas(5, 11);
    RigDraw(kNearMira);
    driver.WaitFor([] { return Table().porta->suspense->activeSelf(); }, "the Filar ball");
    // The Filar ball is out already, so its number, entry 40, is written into the open cell to
    // make it complete the Mira. With no coins left, the credits afterwards are just the prize of
    // 200.
    SetNumber(0, kMiraCell, Machine().GetBolas()[40]);
    Coins::Set(0);
    driver.WaitFor([] { return Machine().IsPaying(); }, "the payout");
    EXPECT_EQ(Prefs::GetCreditos(), 200);
}

TEST_F(LamporaTest, TheDoorShowsEachBallInTimeAndClosingShowsTheUnboughtOnes) {
    StartGame(kNearQuadrado | kLinha1);
    for (int ball = 0; ball < 4; ++ball) {
        Buy();
        driver.WaitFor([ball] { return Table().extras[ball]->node().activeSelf(); }, "the ball");
        EXPECT_TRUE(Table().porta->aberta());
        EXPECT_EQ(Table().bolao->txtNumero->text, Table().extras[ball]->txtNumero->text);
    }
    driver.UntilPressable("cancel");
    driver.Press("cancel");
    // Cancelling shows the unbought balls in slots 4 to 9, in grey; each slot keeps its own place
    // in the draw, 30 + slot.
    for (int slot = 0; slot < 10; ++slot) {
        const PathBall& ball = *Table().extras[slot];
        EXPECT_EQ(ball.txtNumero->text, std::to_string(Table().GetBolas()[30 + slot]));
        EXPECT_EQ(ball.body->color == Rgb(0x303030), slot >= 4);
        if (slot > 0) {
            EXPECT_GT(ball.node().position.x, Table().extras[slot - 1]->node().position.x) << slot;
        }
    }
    EXPECT_EQ(Table().bolao->txtNumero->text, std::to_string(Table().GetBolas()[40]));
    EXPECT_EQ(Table().extras[0]->txtNumero->node().rotation, 30);
}

}  // namespace
}  // namespace vorandel
