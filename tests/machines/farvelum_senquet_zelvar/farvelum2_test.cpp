#include "machines/farvelum_senquet_zelvar/farvelum2/farvelum2.h"

#include <set>

#include "bingo/pedra_color.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/scene/node.h"
#include "foundation/bingo_config.h"
#include "foundation/cards/patterns.h"
#include "foundation/prefs.h"
#include "machines/common/marcas_extras.h"
#include "machines/common/path_ball.h"
#include "machines/common/placa_acumulado.h"
#include "machines/farvelum_senquet_zelvar/farvelum2/cartela_farvelum.h"
#include "machines/farvelum_senquet_zelvar/farvelum2/sorteador_farvelum.h"
#include "support/bingo_fixture.h"

namespace vorandel {
namespace {

using namespace rect3x5;
using enum PatternId;

constexpr CellSet kNearLine = kLinha1 - CellSet{12};
constexpr CellSet kNearFull = kFull - CellSet{14};

std::pair<int, int> Spot(Vec2 place) {
    return {static_cast<int>(std::lround(place.x)), static_cast<int>(std::lround(place.y))};
}

class Farvelum2Test : public BingoFixture {
protected:
    Farvelum2Test() : BingoFixture("Farvelum2") {}

    static Farvelum2& Mine() { return static_cast<Farvelum2&>(Machine()); }
    static CartelaFarvelum& FirstCard() { return static_cast<CartelaFarvelum&>(Card(0)); }
    static SorteadorFarvelum& Drawer() { return *Mine().Sorteador; }
    static MarcasExtras& Marks() { return *Mine().bolaGratis; }
    static std::string Picture(const PathBall& ball) { return std::string(ball.numberFace->sprite.name()); }

    // A game after whose draw the first card has just these cells marked, and the offer that this opens.
    void OpenOffer(CellSet cells = kNearLine) {
        StartGame(cells);
        AwaitPhase(GamePhase::Offer);
        driver.UntilPressable("buy");
    }

    // Buys the next ball and waits until the cards have checked it.
    int BuyBall(int cell = -1) {
        const int next = Machine().GetExtraIndex() + 1;
        const int price = Buy(cell);
        driver.WaitFor([next] { return Machine().GetExtraIndex() >= next; }, "the ball bought");
        return price;
    }

    void AwaitDraw() {
        driver.WaitFor([] { return Machine().Phase() != GamePhase::Drawing; }, "the end of the draw");
    }
};

// What the draw and the offer count on: a ball, a path and a hollow of the planter for each of the thirty, entered by
// turns from the two pots, none rolling through a hollow where a ball already rests; ten extra balls, each to a seat
// of its own, with its mark and its free icon.
TEST_F(Farvelum2Test, ItsSceneHasAPathAndARestingPlaceForEveryBallFromItsTwoPots) {
    ASSERT_EQ(Mine().BallCount(), 30);
    ASSERT_EQ(std::ssize(Mine().bola), 30);
    ASSERT_EQ(Mine().startPos.size(), 2U);
    EXPECT_NE(Spot(Mine().startPos[0]), Spot(Mine().startPos[1]));
    std::set<std::pair<int, int>> rests;
    for (int index = 0; index < Mine().BallCount(); ++index) {
        const auto& ball = *Mine().bola[index]->Get<PathBall>();
        ASSERT_GE(ball.myPath.size(), 2U) << index;
        EXPECT_EQ(ball.myPath.front().x, Mine().startPos[index % 2].x) << "ball " << index << " leaves the other pot";
        const Vec2 rest = ball.myPath.back();
        const Vec2 drop = ball.myPath[ball.myPath.size() - 2];
        EXPECT_EQ(drop.x, rest.x) << index;
        for (const auto& spot : rests) {
            const bool onTheWay = spot.first == Spot(rest).first && spot.second > Spot(rest).second;
            EXPECT_FALSE(onTheWay) << "ball " << index << " rolls through a ball at rest";
        }
        EXPECT_TRUE(rests.insert(Spot(rest)).second) << "two balls share a hollow";
        EXPECT_EQ(ball.numberPictures.size(), 90U);
    }

    ASSERT_EQ(Machine().MaxExtras(), 10);
    ASSERT_EQ(Mine().extras.size(), 10U);
    ASSERT_EQ(Mine().slotLights.size(), 10U);
    ASSERT_EQ(Marks().marcas.size(), 10U);
    ASSERT_EQ(Marks().gatinhos.size(), 10U);
    std::set<std::pair<int, int>> seats;
    for (int slot = 0; slot < 10; ++slot) {
        const PathBall& extra = *Mine().extras[slot];
        ASSERT_FALSE(extra.myPath.empty());
        EXPECT_EQ(extra.myPath.front().x, Mine().startPos[slot % 2].x) << slot;
        EXPECT_FALSE(rests.contains(Spot(extra.myPath.back())));
        EXPECT_TRUE(seats.insert(Spot(extra.myPath.back())).second) << "two extra balls share a seat";
        EXPECT_EQ(Spot(Marks().marcas[slot]->position), Spot(extra.myPath.back())) << "the mark is off its seat";
    }
    EXPECT_EQ(Mine().txtVpremios.size(), 12U);
    EXPECT_EQ(FirstCard().miniPremio.size(), 12U);
    EXPECT_EQ(FirstCard().pedras.size(), 15U);
    // Every pattern that can be made has an overlay to show it.
    for (const PatternRule& rule : kFarvelum2Card.rules) {
        EXPECT_TRUE(rule.id == Dupla || FirstCard().linhas.contains(rule.id)) << static_cast<int>(rule.id);
    }
    EXPECT_FALSE(Mine().cerca->activeSelf());
    EXPECT_FALSE(Marks().node().activeSelf());
}

TEST_F(Farvelum2Test, ABallShowsThePictureOfItsNumberAndTheNearestOneOutsideOneToNinety) {
    PathBall& ball = *Drawer().Bolao;
    for (const auto& [number, shown] : {std::pair{0, 1}, {1, 1}, {47, 47}, {90, 90}, {95, 90}}) {
        ball.setNum(number);
        EXPECT_EQ(Picture(ball), "farvelum2/ball_" + std::to_string(shown)) << number;
    }
}

// The kitten waits between games; the sunflower shows each ball of the draw as it leaves its pot, which it leaves by
// turns; then the price of the extra ball on sale, and never an extra ball's number.
TEST_F(Farvelum2Test, TheSunflowerShowsTheKittenEachBallOfTheDrawAndThenThePriceOnly) {
    EXPECT_TRUE(Drawer().gatinho->activeSelf());
    EXPECT_FALSE(Drawer().Bolao->node().activeSelf());
    StartGame(kNearLine);
    for (const int index : {2, 3}) {
        driver.WaitFor([index] { return Machine().GetCurBall() == index; }, "the ball");
        const PathBall& ball = *Mine().bola[index]->Get<PathBall>();
        EXPECT_EQ(Picture(*Drawer().Bolao), Picture(ball));
        EXPECT_FALSE(Drawer().gatinho->activeSelf());
        EXPECT_LT(Distance(ball.node().position, Mine().startPos[index % 2]),
                  Distance(ball.node().position, Mine().startPos[1 - index % 2]))
            << "ball " << index << " left the other pot";
    }
    AwaitPhase(GamePhase::Offer);
    driver.UntilPressable("buy");
    EXPECT_TRUE(Mine().cerca->activeSelf());
    EXPECT_TRUE(Drawer().fundoExtra->activeSelf());
    EXPECT_FALSE(Drawer().Bolao->node().activeSelf());
    EXPECT_EQ(Drawer().txtExtraPrice->text, std::to_string(PriceOnShow()));
    EXPECT_TRUE(Drawer().txtCr->enabled());
    EXPECT_TRUE(Mine().slotLights[0]->activeSelf());
    BuyBall();
    EXPECT_FALSE(Drawer().Bolao->node().activeSelf()) << "an extra ball's number is shown on the ball alone";
    driver.UntilPressable("buy");
    EXPECT_TRUE(Mine().slotLights[1]->activeSelf());
    EXPECT_FALSE(Mine().slotLights[0]->activeSelf());
    const PathBall& extra = *Mine().extras[0];
    EXPECT_EQ(extra.node().position, extra.myPath.back());
    EXPECT_EQ(Picture(extra), "farvelum2/ball_" + std::to_string(Machine().GetBolas()[30]));
    EndGame();
    EXPECT_TRUE(Drawer().gatinho->activeSelf());
}

// Two lines pay the first line's 3 and the two lines' 100, and both rows' overlays show.
TEST_F(Farvelum2Test, TwoLinesPayAHundredAndThreeBetsAndShowBothRows) {
    SetBet(2);
    StartGame(kLinha1 | kLinha2);
    AwaitDraw();
    EXPECT_EQ(Card(0).GetPremio(), 103 * 2);
    EXPECT_EQ(FirstCard().txtPremio->text, "206");
    EXPECT_TRUE(FirstCard().IsOutlined(Linha1));
    EXPECT_TRUE(FirstCard().IsOutlined(Linha2));
    EXPECT_FALSE(FirstCard().IsOutlined(Linha3));
}

// Beside the double triangle the mira still pays, and its overlay stays with the double triangle's and the perimeter's.
TEST_F(Farvelum2Test, TheDoubleTriangleLeavesTheMiraPaidAndOnShow) {
    StartGame(kAlmost | CellSet{1, 13});
    AwaitDraw();
    EXPECT_EQ(Card(0).GetPremio(), 1450);
    for (const PatternId id : {Mira, Almost, Perimetro})
        EXPECT_TRUE(FirstCard().IsOutlined(id)) << static_cast<int>(id);
    for (const PatternId id : {Linha1, Linha3, Piramide, Triangulo, V, V2, Quadrado}) {
        EXPECT_FALSE(FirstCard().IsOutlined(id)) << static_cast<int>(id) << " shows under a pattern that voids it";
    }
}

// With the middle line made alone, the second look goes to the bottom line only: the top line's missing cell keeps
// the triangle's value, while the bottom line's shows what two lines would pay.
TEST_F(Farvelum2Test, TheMiddleLineAloneLooksAgainAtTheBottomLineOnly) {
    BlankCards();
    driver.Press("btJoga");
    driver.WaitFor([] { return Machine().GetCurBall() == 1; }, "the draw");
    // The middle line first, then the top line but cell 0 (which makes the cross), then the bottom line but cell 2.
    const std::vector order = {1, 4, 7, 10, 13, 3, 6, 9, 12, 8, 5, 11, 14};
    int ball = Machine().BallCount() - static_cast<int>(order.size());
    for (const int cell : order) SetNumber(0, cell, Machine().GetBolas()[ball++]);
    AwaitPhase(GamePhase::Offer);
    driver.Step();
    EXPECT_EQ(FirstCard().pedras[0]->txtMelado->text, "10");
    EXPECT_EQ(FirstCard().pedras[2]->txtMelado->text, "100");
}

// A full card by the thirtieth ball wins the jackpot; one made by an extra ball pays the table's full card.
TEST_F(Farvelum2Test, TheJackpotIsWonOnlyWithinTheThirtyBallsOfTheDraw) {
    SetBet(25);
    ASSERT_TRUE(Mine().placaAcumulado->txtAcumulado->enabled()) << "the jackpot is live";
    StartGame(kFull);
    AwaitDraw();
    ASSERT_TRUE(Card(0).Rules().IsFull());
    EXPECT_TRUE(Card(0).Rules().WonJackpot());
    EXPECT_EQ(Card(0).GetPremio(), std::stoi(ReplaceAll(Mine().placaAcumulado->txtAcumulado->text, ".", "")));
    EXPECT_TRUE(FirstCard().IsOutlined(Full));
    EXPECT_FALSE(FirstCard().IsOutlined(Linha1));
    EndGame();

    OpenOffer(kNearFull);
    BuyBall(14);
    ASSERT_TRUE(Card(0).Rules().IsFull());
    EXPECT_FALSE(Card(0).Rules().WonJackpot());
    EXPECT_EQ(Card(0).GetPremio(), 1500 * 25);
}

// The full card ends the pauses that the prizes before it queued, and holds the draw for its own sound alone.
TEST_F(Farvelum2Test, AFullCardEndsEveryPauseAndHoldsTheDrawForItsSound) {
    StartGame(kFull);
    driver.WaitFor([] { return Card(0).Rules().IsFull(); }, "the full card");
    EXPECT_TRUE(Card(0).inPause());
    EXPECT_TRUE(Card(0).IsPlayingPremioAnimation());
    driver.Wait(CartelaFarvelum::PauseOf(Full) + 0.2);
    EXPECT_FALSE(Card(0).inPause()) << "a pause of a smaller prize outlived the full card's";
    for (const PatternId id : {Linha1, Linha2, Cruz, Mira, Perimetro}) EXPECT_FALSE(FirstCard().IsOutlined(id));
}

// The stored pending win follows each ball from the cards' final prizes, and is never below nothing.
TEST_F(Farvelum2Test, ThePendingWinIsStoredFromTheFinalPrizeAtEachBall) {
    StartGame(kLinha1 | kLinha2);
    int last = 0;
    driver.WaitFor(
        [&last] {
            const int stored = Prefs::GetGanhoCache();
            EXPECT_GE(stored, 0);
            EXPECT_GE(stored, last) << "the stored win went down";
            last = stored;
            int prizes = 0;
            for (const Cartela* card : Machine().GetCartelas()) prizes += card->GetPremio();
            EXPECT_EQ(stored, prizes);
            return Machine().Phase() != GamePhase::Drawing;
        },
        "the end of the draw");
    EXPECT_EQ(Prefs::GetGanhoCache(), Machine().Ganho());
    EXPECT_EQ(Prefs::GetGanhoCache(), 103);
}

// The marks light up when the offer opens, with the kitten on the seat of a ball that chance made free; that ball
// costs nothing, its caption flies off and removes itself, and the panel goes with the fence when the table is
// cleared, after a close and after an offer that lapses alike.
TEST_F(Farvelum2Test, AFreeBallsKittenCaptionAndTheMarksGoAwayWithTheTable) {
    BingoConfig::Instance().chanceBolaGratis = 1;
    BingoConfig::Instance().maxBolaGratis = 1;
    OpenOffer(kNearFull);
    EXPECT_TRUE(Marks().node().activeSelf());
    const std::vector<bool>& free = Machine().GetRound().FreeSlots();
    ASSERT_EQ(std::ranges::count(free, true), 1);
    const int slot = static_cast<int>(std::ranges::find(free, true) - free.begin());
    EXPECT_TRUE(Marks().isGratis(slot));
    driver.WaitFor([slot] { return Marks().gatinhos[slot]->activeSelf(); }, "the free ball's kitten");
    while (Machine().GetExtraIndex() < slot) BuyBall();
    driver.UntilPressable("buy");
    EXPECT_EQ(PriceOnShow(), 0);
    EXPECT_EQ(Drawer().txtExtraPrice->text, Localized("GRÁTIS"));
    EXPECT_FALSE(Drawer().txtCr->enabled()) << "a free ball shows no coins";
    EXPECT_FALSE(Mine().textoGratis->Children().empty());
    driver.WaitFor([] { return Mine().textoGratis->Children().empty(); }, "the caption gone", 15);
    const int coins = Prefs::GetCreditos();
    BuyBall(14);
    EXPECT_EQ(Prefs::GetCreditos(), coins);
    driver.WaitFor([] { return Machine().Phase() == GamePhase::Over; }, "the offer's lapse");
    EXPECT_TRUE(Marks().node().activeSelf());
    EndGame();
    EXPECT_FALSE(Marks().node().activeSelf());
    EXPECT_FALSE(Mine().cerca->activeSelf());

    OpenOffer();
    EXPECT_TRUE(Marks().node().activeSelf());
    EndGame();
    EXPECT_FALSE(Marks().node().activeSelf());
    EXPECT_FALSE(Mine().cerca->activeSelf());
    for (const Node* light : Mine().slotLights) EXPECT_FALSE(light->activeSelf());
}

// The close lays the balls that weren't bought in their seats, greyed, with the numbers that they would have had.
TEST_F(Farvelum2Test, ClosingTheOfferLaysTheUnboughtBallsInTheirSeats) {
    OpenOffer();
    BuyBall();
    driver.UntilPressable("cancel");
    driver.Press("cancel");
    driver.WaitFor([] { return Mine().extras[9]->node().activeSelf(); }, "the unbought balls");
    for (int slot = 1; slot < 10; ++slot) {
        const PathBall& extra = *Mine().extras[slot];
        EXPECT_EQ(extra.node().position, extra.myPath.back()) << slot;
        EXPECT_FALSE(extra.numberFace->color == kWhite) << slot << " is not greyed";
    }
    EXPECT_TRUE(Drawer().gatinho->activeSelf());
    EndGame();
}

}  // namespace
}  // namespace vorandel
