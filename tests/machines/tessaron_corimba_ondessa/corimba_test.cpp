/*
 * Plays Corimba through the test driver and checks its draw, its offer of extra balls, its jackpot
 * and the plaque that shows it. The tests that play a game keep one order: blank the cards, press
 * play, rig the draw, then wait for a phase or a button before looking at the result. A bought
 * ball is followed in places that have to agree: the coins, the machine's numbers and count of
 * extras, and the unit's rack. Where a test plays several rounds, it waits for the clear phase
 * between them, so that each starts with the last one put away.
 */
#include "machines/tessaron_corimba_ondessa/corimba/corimba.h"

#include <set>

#include "bingo/pedra_color.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/motion/animator.h"
#include "engine/scene/world.h"
#include "foundation/bingo_config.h"
#include "foundation/cards/patterns.h"
#include "foundation/prefs.h"
#include "machines/common/arch_track.h"
#include "machines/common/flying_caption.h"
#include "machines/common/path_ball.h"
#include "machines/common/placa_acumulado.h"
#include "machines/tessaron_corimba_ondessa/corimba/cartela_corimba.h"
#include "machines/tessaron_corimba_ondessa/corimba/sorteador_corimba.h"
#include "support/bingo_fixture.h"

namespace vorandel {
namespace {

using namespace rect3x5;

// Cell 12 is the one taken out, so a card that gets these cells is a single number short of its
// top line, which is what brings the offer.
constexpr CellSet kNearLine = kLinha1 - CellSet{12};
constexpr Color kUnbought = Rgb(0x303030);

class CorimbaTest : public BingoFixture {
protected:
    CorimbaTest() : BingoFixture("Corimba") {}

    // The casts here are unchecked. They hold because the constructor names the Corimba scene,
    // whose machine and cards are of these types.
    static Corimba& Mine() { return static_cast<Corimba&>(Machine()); }
    static CartelaCorimba& FirstCard() { return static_cast<CartelaCorimba&>(Card(0)); }
    static SorteadorCorimba& Unit() { return *Mine().sorteador; }
    // The dots between thousands have to go first: std::stoi stops at the first character that
    // isn't a digit, so "12.345" would be read as 12.
    static int CoinsOnPlaque() { return std::stoi(ReplaceAll(Mine().placaAcumulado->txtAcumulado->text, ".", "")); }

    // A game whose first card lacks one number of its top line after the draw, and the offer that this opens.
    void OpenOffer() {
        BlankCards();
        driver.Press("btJoga");
        // The number is the place in the draw at which the last of the pattern's cells falls, here
        // the 31st of 33 balls.
        RigDraw(kNearLine, 31);
        AwaitPhase(GamePhase::Offer);
        driver.UntilPressable("buy");
    }
};

// What the draw and the offer count on.
TEST_F(CorimbaTest, ItsSceneHasABallAndARestingPlaceForEveryNumberOfTheDrawAndALitSlotForEveryExtra) {
    ASSERT_EQ(Mine().BallCount(), 33);
    ASSERT_EQ(Mine().startPos.size(), 3U);
    std::set<std::pair<int, int>> places;
    for (int index = 0; index < Mine().BallCount(); ++index) {
        const auto& ball = *Mine().bola[index]->Get<PathBall>();
        ASSERT_FALSE(ball.myPath.empty());
        const Vec2 rest = ball.myPath.back();
        // Cutting the coordinates to whole numbers gives the set a plain order and makes places
        // less than a unit apart within the same whole number count as shared.
        places.insert({static_cast<int>(rest.x), static_cast<int>(rest.y)});
        // By turns: the top of the pipe, which leads over the arch, then the foot of the left post and of the right.
        const Vec2 first = ball.myPath.front();
        // Entries go round in threes: balls 0, 3 and 6 take entry 0, while ball 4 takes entry 1
        // and ball 5 entry 2.
        const Vec2 entry = Mine().startPos[index % 3];
        EXPECT_EQ(index % 3 == 0, first.y > arch_track::kEntries[1].y) << index;
        if (index % 3 != 0) {
            EXPECT_EQ(first.x, entry.x) << index;
        }
    }
    EXPECT_EQ(places.size(), 33U) << "two balls share a resting place";

    EXPECT_EQ(Machine().MaxExtras(), 9);
    EXPECT_EQ(Unit().rack.slots.size(), 9U);
    EXPECT_EQ(Unit().rack.balls.size(), 9U);
    EXPECT_EQ(Unit().FundoExtra.size(), 9U);
    std::set<std::pair<int, int>> slots;
    for (const Vec2 slot : Unit().rack.slots) slots.insert({static_cast<int>(slot.x), static_cast<int>(slot.y)});
    EXPECT_EQ(slots.size(), 9U) << "two extra balls share a slot";
    EXPECT_NE(Unit().NormalPos, Unit().ExtraPos);
    // The lid is out of the way before the cards look at the ball that it let go.
    EXPECT_LT(Unit().LidSeconds(), Corimba::kReleaseToCheck);
    EXPECT_GT(Unit().speed, 0);
}

TEST_F(CorimbaTest, ABallTakesThePictureOfItsTens) {
    PathBall& ball = *Unit().Bolao;
    // The picture is the tens digit plus one, so 9 gives 1, 10 gives 2 and 79 gives 8. The
    // exception is 90, which shares picture 9 with the eighties instead of asking for a tenth.
    for (const auto& [number, picture] : {std::pair{1, "corimba/ball_big_1"},
                                          {9, "corimba/ball_big_1"},
                                          {10, "corimba/ball_big_2"},
                                          {79, "corimba/ball_big_8"},
                                          {80, "corimba/ball_big_9"},
                                          {90, "corimba/ball_big_9"}}) {
        ball.setNum(number);
        EXPECT_EQ(ball.body->sprite.name(), picture) << number;
        EXPECT_EQ(ball.txtNumero->text, std::to_string(number));
    }
}

TEST_F(CorimbaTest, TheOfferIsDecidedByTheLastBallOfTheDraw) {
    // With 31 the pattern is complete two balls before the end, with 33 on the very last ball;
    // both have to lead to the same offer.
    for (const int lastBall : {31, 33}) {
        SCOPED_TRACE(lastBall);
        BlankCards();
        driver.Press("btJoga");
        RigDraw(kNearLine, lastBall);
        AwaitPhase(GamePhase::Offer);
        EXPECT_EQ(FirstCard().pedras[12]->txtMelado->text, "16");
        driver.UntilPressable("cancel");
        EXPECT_TRUE(Unit().preparado());
        EXPECT_EQ(Unit().node().position, Unit().ExtraPos);
        EXPECT_TRUE(Unit().bins->activeSelf());
        driver.Press("cancel");
        AwaitPhase(GamePhase::Clear);
    }
}

// A stray press while the draw still runs, after the offer is decided, must not take the place of a drawn number.
TEST_F(CorimbaTest, APurchaseBeforeTheMainDrawHasEndedIsRefused) {
    BlankCards();
    driver.Press("btJoga");
    RigDraw(kNearLine, 33);
    // Both conditions are needed to catch the short stretch in which the offer is already decided
    // but balls are still being drawn.
    driver.WaitFor([] { return Machine().GetRound().OfferDecided() && Machine().Phase() == GamePhase::Drawing; },
                   "the decided offer");
    const int coins = Prefs::GetCreditos();
    // This is a copy, so a number that the refused purchase overwrote would show up in the
    // comparison below.
    const std::vector<int> drawn = Machine().GetBolas();
    const int ball = Machine().GetCurBall();
    Machine().compraExtra();
    EXPECT_EQ(Prefs::GetCreditos(), coins);
    EXPECT_EQ(Machine().GetCurBall(), ball);
    // Places 0 to 32 are the draw itself; the numbers of the extra balls start at place 33.
    EXPECT_EQ(std::vector(Machine().GetBolas().begin(), Machine().GetBolas().begin() + 33),
              std::vector(drawn.begin(), drawn.begin() + 33));
    EXPECT_EQ(Machine().GetExtraIndex(), 0);

    AwaitPhase(GamePhase::Offer);
    Buy();
    driver.WaitFor([] { return Unit().ExtraIndex() == 1; }, "the ball in its slot");
    EXPECT_EQ(std::vector(Machine().GetBolas().begin(), Machine().GetBolas().begin() + 33),
              std::vector(drawn.begin(), drawn.begin() + 33));
    EXPECT_EQ(Unit().rack.balls[0]->txtNumero->text, std::to_string(Machine().GetBolas()[33]));
}

// The next ball is sold only once the one before it rests in its slot, so that nothing takes its slot or its number.
TEST_F(CorimbaTest, EachBallBoughtRestsInItsOwnSlotBeforeTheNextIsSold) {
    OpenOffer();
    for (int bought = 0; bought < 3; ++bought) {
        SCOPED_TRACE(bought);
        const int before = Prefs::GetCreditos();
        const int price = Buy();
        // Read again after the sale, so the presses below are measured against the balance that
        // already has the price taken off.
        const int coins = Prefs::GetCreditos();
        EXPECT_EQ(before - coins, price);
        driver.WaitFor([] { return Unit().Releasing(); }, "the lid");
        EXPECT_FALSE(Unit().preparado());
        EXPECT_TRUE(Unit().FundoExtra[bought]->activeSelf());
        // Presses while the lid slides and the ball drops charge nothing.
        for (int press = 0; press < 3; ++press) {
            Machine().compraExtra();
            driver.Step();
        }
        EXPECT_EQ(Prefs::GetCreditos(), coins);
        driver.UntilPressable("buy");
        EXPECT_TRUE(Unit().preparado());
        EXPECT_EQ(Unit().ExtraIndex(), bought + 1);
        EXPECT_EQ(Machine().GetExtraIndex(), bought + 1);
        // Extras follow the 33 drawn numbers: the second ball bought, with index 1, shows the
        // number at place 34.
        EXPECT_EQ(Unit().rack.balls[bought]->txtNumero->text, std::to_string(Machine().GetBolas()[33 + bought]));
        EXPECT_TRUE(Unit().rack.balls[bought]->node().activeSelf());
    }
}

TEST_F(CorimbaTest, ClosingShowsEveryBallThatWasNotBoughtDimmedAndTheUnitRollsBack) {
    // Three leaves six balls to reveal, eight leaves just the last slot.
    for (const int bought : {3, 8}) {
        SCOPED_TRACE(bought);
        OpenOffer();
        for (int ball = 0; ball < bought; ++ball) Buy();
        driver.UntilPressable("cancel");
        driver.Press("cancel");
        driver.Wait(0.2);
        // Closing fills the rack with the unsold balls too, so the unit's index reaches 9 however
        // many were paid for.
        EXPECT_EQ(Unit().ExtraIndex(), 9);
        for (int slot = 0; slot < 9; ++slot) {
            // Comparing the two conditions checks both directions: after three purchases slots 0
            // to 2 must not have the dim colour, and slots 3 to 8 must.
            EXPECT_EQ(Unit().rack.balls[slot]->body->color == kUnbought, slot >= bought) << slot;
        }
        AwaitPhase(GamePhase::Clear);
        driver.WaitFor([] { return !Unit().Sliding(); }, "the unit's return");
        EXPECT_EQ(Unit().node().position, Unit().NormalPos);
        EXPECT_FALSE(Unit().bins->activeSelf());
    }
}

TEST_F(CorimbaTest, TheNinthBallEndsTheOfferAndTheNextOfferSellsAgain) {
    OpenOffer();
    for (int ball = 0; ball < 9; ++ball) Buy();
    // Nobody presses cancel here; the last sale has to end the offer by itself.
    driver.WaitFor([] { return Machine().Phase() != GamePhase::Offer; }, "the end of the offer");
    EXPECT_EQ(Machine().GetExtraIndex(), 9);
    EXPECT_EQ(Unit().txtPrice->text, "") << "no price for a ball that there isn't";
    EXPECT_TRUE(Unit().tampa->activeSelf()) << "the lid closes the empty unit";
    AwaitPhase(GamePhase::Clear);

    // A second offer shows that the count of nine was reset, since an index left there would have
    // no slot for another ball.
    OpenOffer();
    EXPECT_TRUE(Unit().preparado());
    EXPECT_EQ(Unit().ExtraIndex(), 0);
    Buy();
    driver.WaitFor([] { return Unit().ExtraIndex() == 1; }, "a ball of the second offer");
}

TEST_F(CorimbaTest, AFreeBallIsAnnouncedOnTheUnitAndCostsNothing) {
    BingoConfig::Instance().chanceBolaGratis = 1;
    BingoConfig::Instance().maxBolaGratis = 1;
    OpenOffer();
    // The first ball is still paid for; the free one comes after it, and the limit of one keeps to
    // that.
    EXPECT_GT(Buy(), 0);
    driver.WaitFor([] { return World::Current().Find<FlyingCaption>() != nullptr; }, "the caption");
    EXPECT_EQ(Unit().txtPrice->text, Localized("GRATIS"));
    const int coins = Prefs::GetCreditos();
    EXPECT_EQ(Buy(), 0);
    driver.WaitFor([] { return Machine().GetExtraIndex() == 2; }, "the free ball");
    EXPECT_EQ(Prefs::GetCreditos(), coins);
}

TEST_F(CorimbaTest, AFullCardWinsTheJackpotUpToTheThirtiethBall) {
    const int jackpot = CoinsOnPlaque();
    SetBet(25);
    // At a bet of 25 the full card pays the plaque's amount when ball 30 completes it, and 4000
    // times the bet, 100000, when ball 31 does.
    for (const auto& [lastBall, pays] : {std::pair{30, jackpot}, {31, 4000 * 25}}) {
        SCOPED_TRACE(lastBall);
        BlankCards();
        driver.Press("btJoga");
        RigDraw(kFull, lastBall);
        AwaitPhase(GamePhase::Over);
        EXPECT_EQ(Prefs::GetGanhoCache(), pays);
        // The full card's scene outlasts the draw: the first press stops it, and the next pays.
        ASSERT_TRUE(Card(0).IsPlayingPremioAnimation());
        driver.Press("btJoga");
        // The win is unchanged after the first press, which shows that the press went to the
        // banner and paid nothing out.
        EXPECT_EQ(Prefs::GetGanhoCache(), pays);
        driver.UntilPressable("btJoga");
        driver.Press("btJoga");
        AwaitPhase(GamePhase::Clear);
    }
}

TEST_F(CorimbaTest, ThePlaqueScrollsTheJackpotRuleWhileItIsOffAndLightsUpWhenItIsLive) {
    PlacaAcumulado& plaque = *Mine().placaAcumulado;
    // The two bets lie on either side of the change: at 20 the jackpot is off and the rule
    // scrolls, at 25 it is live and the amount shows.
    SetBet(20);
    EXPECT_TRUE(plaque.painelScroll->activeSelf());
    EXPECT_FALSE(plaque.txtAcumulado->enabled());
    SetBet(25);
    EXPECT_FALSE(plaque.painelScroll->activeSelf());
    EXPECT_TRUE(plaque.txtAcumulado->enabled());
    EXPECT_EQ(plaque.ani->CurrentState(), "ligar");
    EXPECT_EQ(CoinsOnPlaque(), Prefs::GetJackpot());
}

}  // namespace
}  // namespace vorandel
