/*
 * Plays games on the Tessaron machine through the fixture's driver and checks the draw, the
 * prizes, the celebrations, the extra balls and the displays. A game test sets its bet if it needs
 * one, blanks the cards, presses btJoga and only then calls RigDraw with the cells the draw is to
 * hit. From there it waits on the phases: a draw leads to Offer or to Over, and an offer closed
 * with cancel leads to Clear. Tests that play several games in a loop must reach a resting phase
 * before the next round presses btJoga.
 */
#include "machines/tessaron_corimba_ondessa/tessaron/tessaron.h"

#include <algorithm>
#include <set>
#include <vector>

#include "bingo/pedra_color.h"
#include "engine/draw/text.h"
#include "engine/scene/world.h"
#include "foundation/bingo_config.h"
#include "foundation/cards/patterns.h"
#include "foundation/prefs.h"
#include "machines/common/count_badge.h"
#include "machines/common/flying_caption.h"
#include "machines/common/path_ball.h"
#include "machines/tessaron_corimba_ondessa/tessaron/cartela_tessaron.h"
#include "machines/tessaron_corimba_ondessa/tessaron/sorteador_extra.h"
#include "support/bingo_fixture.h"

namespace vorandel {
namespace {

using namespace rect3x5;

// The first line short of one cell, which is what makes a card worth an offer. Cell 12 must belong
// to kLinha1, or the set would hold the whole line and the draw would already pay it.
constexpr CellSet kNearLine = kLinha1 - CellSet{12};

class TessaronTest : public BingoFixture {
protected:
    TessaronTest() : BingoFixture("Tessaron") {}

    // The casts in these helpers are unchecked. They hold because the constructor names Tessaron
    // as the machine to load, so a test for another machine needs its own fixture.
    static Tessaron& Phoenix() { return static_cast<Tessaron&>(Machine()); }
    static CartelaTessaron& FirstCard() { return static_cast<CartelaTessaron&>(Card(0)); }
    static SorteadorExtra& Drawer() { return *Phoenix().sorteadorExtra; }
};

// What the draw and the offer count on.
TEST_F(TessaronTest, ItsSceneHasABallAndARestingPlaceForEveryNumberOfTheDrawAndASlotForEveryExtra) {
    ASSERT_EQ(Phoenix().BallCount(), 33);
    ASSERT_EQ(Phoenix().startPos.size(), 3U);
    std::set<std::pair<int, int>> places;
    for (int index = 0; index < Phoenix().BallCount(); ++index) {
        const auto& ball = *Phoenix().bola[index]->Get<PathBall>();
        // Stops the test before back() is called on an empty path.
        ASSERT_FALSE(ball.myPath.empty());
        const Vec2 rest = ball.myPath.back();
        // The coordinates are cut to whole numbers, so places that differ only in the fraction
        // count as the same one and would bring the set below 33.
        places.insert({static_cast<int>(rest.x), static_cast<int>(rest.y)});
    }
    EXPECT_EQ(places.size(), 33U) << "two balls share a resting place";
    for (int ball = 0; ball < 27; ++ball) EXPECT_EQ(Tessaron::Entry(ball), 0);
    // Entries of balls 27 to 32, looked up by ball - 27: ball 30 reads lastSix[3], which is 0. The
    // values stay within 0 to 2, in step with the three start positions checked above.
    const int lastSix[] = {2, 1, 2, 0, 2, 1};
    for (int ball = 27; ball < 33; ++ball) EXPECT_EQ(Tessaron::Entry(ball), lastSix[ball - 27]);
    EXPECT_EQ(Drawer().rack.slots.size(), 8U);
    EXPECT_EQ(Drawer().tampinhas.size(), 8U);
    EXPECT_EQ(Drawer().rack.balls.size(), 8U);
    EXPECT_EQ(Machine().MaxExtras(), 8);
}

TEST_F(TessaronTest, ALinePaysSixteenBetsAndTwoCardsWithALineShowTheBadge) {
    SetBet(2);
    BlankCards();
    driver.Press("btJoga");
    RigDraw(kLinha1);
    // The second card makes the same line, with the same balls.
    for (const int cell : kLinha1) SetNumber(1, cell, Card(0).GetNumbers()[cell]);
    AwaitPhase(GamePhase::Over);
    // Each card shows its own prize, 16 x 2 = 32, while the cached win adds up both cards: 64.
    EXPECT_EQ(FirstCard().txtPremio->text, "32");
    EXPECT_EQ(Prefs::GetGanhoCache(), 64);
    const CountBadge& line = *FirstCard().badges[0];
    EXPECT_EQ(line.vezes(), 2);
    EXPECT_TRUE(line.bolinhaX->activeSelf());
    EXPECT_EQ(line.txtX->text, "x2");
    for (const int cell : kLinha1) EXPECT_TRUE(FirstCard().pedras[cell]->IsState(PedraState::Premiado));
}

TEST_F(TessaronTest, TheDoubleLinesPauseIsACelebrationThatPlayStops) {
    BlankCards();
    driver.Press("btJoga");
    RigDraw(kLinha1 | kLinha2);
    driver.WaitFor([] { return FirstCard().IsPlayingPremioAnimation(); }, "the double line");
    // Index 1 is the double line, the same number that the banner test below sees as its prize.
    EXPECT_TRUE(FirstCard().sndPremios[1]->IsPlaying());
    // The offer that the double line opens takes the stop on its cancel button.
    driver.UntilPressable("cancel");
    EXPECT_TRUE(driver.Sees("PARAR"));
    driver.Press("cancel");
    EXPECT_FALSE(FirstCard().IsPlayingPremioAnimation());
    EXPECT_FALSE(FirstCard().inPause());
    EXPECT_FALSE(FirstCard().sndPremios[1]->IsPlaying());
    // Stopping the celebration cuts short the show, not the win: the prize text stays.
    EXPECT_EQ(FirstCard().txtPremio->text, "400");
}

// Each banner stands until it is destroyed, and says what it was shown.
TEST_F(TessaronTest, TheFullCardsBannerTakesTheDoublesPlaceAndGoesWithTheGame) {
    // A handle is kept for each banner, not a plain pointer, so that the test can still ask about
    // a banner after its node has gone.
    std::vector<std::pair<Handle<Node>, BannerShow>> shown;
    for (const int prize : {1, 2}) {
        FirstCard().banners.Add(
            prize, {"banner", true, [&shown](Node& root, const BannerShow& show) { shown.emplace_back(root, show); }});
    }
    SetBet(10);
    BlankCards();
    driver.Press("btJoga");
    RigDraw(kFull);
    // A full card passes through the double line on its way, so two banners are expected. By the
    // time the second is shown, the first must already be destroyed.
    driver.WaitFor([&] { return shown.size() == 2; }, "the full card's banner");
    EXPECT_EQ(shown[0].second.prize, 1);
    EXPECT_EQ(shown[0].second.modo, 0) << "the first two rows";
    EXPECT_TRUE(shown[0].first.IsDestroyed());
    EXPECT_EQ(shown[1].second.prize, 2);
    EXPECT_EQ(shown[1].second.modo, 0) << "no jackpot at this bet";
    EXPECT_EQ(FirstCard().celebration(), shown[1].first.get());
    EXPECT_TRUE(FirstCard().IsPlayingPremioAnimation());

    // The clearing for the next game takes it away.
    FirstCard().Reset();
    // The destruction is checked after one step of the world, not straight after Reset().
    driver.Step();
    EXPECT_TRUE(shown[1].first.IsDestroyed());
    EXPECT_FALSE(FirstCard().IsPlayingPremioAnimation());
}

TEST_F(TessaronTest, TheOfferIsDecidedByTheThirtiethBall) {
    // The same near line is drawn twice: completed on ball 30 it opens the offer, completed on
    // ball 33 it goes to Over without one.
    for (const auto& [lastBall, opens] : {std::pair{30, true}, {33, false}}) {
        SCOPED_TRACE(lastBall);
        BlankCards();
        driver.Press("btJoga");
        RigDraw(kNearLine, lastBall);
        AwaitPhase(opens ? GamePhase::Offer : GamePhase::Over);
        if (opens) {
            // The cell that would complete the line carries the prize it would bring.
            EXPECT_EQ(FirstCard().pedras[12]->txtMelado->text, "16");
            driver.UntilPressable("cancel");
            driver.Press("cancel");
            AwaitPhase(GamePhase::Clear);
        } else {
            // The flag is set even though this game ended without an offer. The next game must
            // still start and run to its end.
            EXPECT_TRUE(FirstCard().temExtra);
            driver.Press("btJoga");
            driver.WaitFor([] { return Machine().Phase() == GamePhase::Drawing; }, "the next game");
            AwaitPhase(GamePhase::Over);
        }
    }
}

TEST_F(TessaronTest, AFreeBallIsAnnouncedAndCostsNothing) {
    BingoConfig::Instance().chanceBolaGratis = 1;
    BingoConfig::Instance().maxBolaGratis = 1;
    BlankCards();
    driver.Press("btJoga");
    RigDraw(kNearLine, 30);
    AwaitPhase(GamePhase::Offer);
    const int first = Buy();
    EXPECT_GT(first, 0);
    driver.WaitFor([] { return World::Current().Find<FlyingCaption>() != nullptr; }, "the caption");
    // Read after the first ball is paid for, so that the comparison below covers the second ball
    // alone. Buy() returns the price, which is above 0 for the first and 0 for the free one.
    const int coins = Prefs::GetCreditos();
    EXPECT_EQ(Buy(), 0);
    driver.WaitFor([] { return Machine().GetExtraIndex() == 2; }, "the free ball");
    EXPECT_EQ(Prefs::GetCreditos(), coins);
}

TEST_F(TessaronTest, ClosingShowsTheUnboughtBallsDimmedButWithSevenBoughtNotTheEighth) {
    for (const int bought : {3, 7}) {
        SCOPED_TRACE(bought);
        BlankCards();
        driver.Press("btJoga");
        RigDraw(kNearLine, 30);
        AwaitPhase(GamePhase::Offer);
        for (int ball = 0; ball < bought; ++ball) Buy();
        driver.UntilPressable("cancel");
        driver.Press("cancel");
        driver.Wait(0.2);
        const int shown = Drawer().bolinhaIndex();
        // With 3 bought, all 8 slots are filled and slots 3 to 7 must be dimmed. With 7 bought,
        // the count stays at 7 and the loop below has nothing to check.
        EXPECT_EQ(shown, bought == 7 ? 7 : 8);
        for (int slot = bought; slot < shown; ++slot) {
            EXPECT_EQ(Drawer().rack.balls[slot]->body->color, Rgb(0x303030)) << slot;
        }
        AwaitPhase(GamePhase::Clear);
    }
}

TEST_F(TessaronTest, TheEighthBallLeavesNoPriceOnTheDoor) {
    BlankCards();
    driver.Press("btJoga");
    RigDraw(kNearLine, 30);
    AwaitPhase(GamePhase::Offer);
    for (int ball = 0; ball < 8; ++ball) Buy();
    // No cancel is pressed: selling the eighth ball ends the offer by itself.
    driver.WaitFor([] { return Machine().Phase() != GamePhase::Offer; }, "the end of the offer");
    EXPECT_EQ(Drawer().txtExtraPrice->text, "");
}

// A double line on the last ball: its celebration holds the sold-out offer open for a press.
TEST_F(TessaronTest, ACelebrationOnTheLastBallLeavesNoPriceOnTheExtraButton) {
    // Must lie in the second line and outside the first. The draw leaves it open, and the eighth
    // ball, bought with this cell as argument, completes the double line.
    constexpr int kLastCell = 7;
    BlankCards();
    driver.Press("btJoga");
    RigDraw(kLinha1 | (kLinha2 - CellSet{kLastCell}), 30);
    AwaitPhase(GamePhase::Offer);
    for (int ball = 0; ball < 7; ++ball) Buy();
    Buy(kLastCell);
    // The ball counter runs on through the extras: 33 drawn and 8 bought make 41.
    driver.WaitFor([] { return Machine().GetCurBall() == Machine().BallCount() + 8; }, "the last ball");
    driver.UntilPressable("cancel");
    EXPECT_TRUE(FirstCard().IsPlayingPremioAnimation());
    EXPECT_EQ(Machine().Phase(), GamePhase::Offer);
    EXPECT_EQ(Bar().botoesExtras->price->txtEPrice->text, "");
    while (driver.CanPress("cancel")) driver.Press("cancel");
    AwaitPhase(GamePhase::Clear);
}

// Under its cover, a closed card shows the bet at which it would play.
TEST_F(TessaronTest, AClosedCardFollowsTheBet) {
    // The button counts cards from 1 and Card() from 0, so cartela2 closes card 1.
    driver.Press("cartela2");
    ASSERT_FALSE(Machine().IsOpen(1));
    SetBet(5);
    EXPECT_EQ(static_cast<CartelaTessaron&>(Card(1)).capcn->text, "5");
}

TEST_F(TessaronTest, TheLedPanelTellsTheJackpotRuleWhileTheJackpotIsOff) {
    // The jackpot is still off at a bet of 20 and on at 25, where the panel gives way to the glow.
    SetBet(20);
    EXPECT_TRUE(Phoenix().PainelLed->activeSelf());
    SetBet(25);
    EXPECT_FALSE(Phoenix().PainelLed->activeSelf());
    EXPECT_TRUE(Phoenix().brilhoAcumulado->activeSelf());
}

// A bought ball drops into its slot spinning, for about a tenth of a second, and rests tilted; the drawn ones upright.
TEST_F(TessaronTest, AnExtraBallSpinsAsItDropsIntoItsSlotAndRestsTilted) {
    BlankCards();
    driver.Press("btJoga");
    RigDraw(kNearLine, 30);
    AwaitPhase(GamePhase::Offer);
    Buy();
    driver.WaitFor([] { return Drawer().rack.Filled() == 1; }, "the ball in its slot");
    // A reference to the live rotation, so each push_back below records the value after that step.
    const float& angle = Drawer().rack.balls[0]->txtNumero->node().rotation;
    std::vector<float> angles{angle};
    for (int step = 0; step < 20; ++step) {
        driver.Step();
        angles.push_back(angle);
    }
    // Looks for the first sample at exactly 30. If the ball never got there, the all_of below
    // would pass on an empty range, but the distance would be 21 and fail the check for 6, give or
    // take one.
    const auto still = std::ranges::find(angles, 30.0f);
    EXPECT_NEAR(std::distance(angles.begin(), still), 6, 1);
    EXPECT_TRUE(std::all_of(still, angles.end(), [](float at) { return at == 30; }));
    EXPECT_EQ(Phoenix().bola[0]->Get<PathBall>()->txtNumero->node().rotation, 0);
}

}  // namespace
}  // namespace vorandel
