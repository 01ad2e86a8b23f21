#include "machines/farvelum_senquet_zelvar/senquet/senquet.h"

#include <set>

#include "bingo/pedra_color.h"
#include "engine/audio/audio_source.h"
#include "engine/draw/bitmap.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/scene/world.h"
#include "foundation/bingo_config.h"
#include "foundation/cards/patterns.h"
#include "foundation/prefs.h"
#include "machines/common/abre_fecha.h"
#include "machines/common/flying_caption.h"
#include "machines/common/path_ball.h"
#include "machines/common/placa_acumulado.h"
#include "machines/farvelum_senquet_zelvar/senquet/cartela_senquet.h"
#include "machines/farvelum_senquet_zelvar/senquet/senquet_track.h"
#include "machines/farvelum_senquet_zelvar/senquet/sorteador_senquet.h"
#include "support/bingo_fixture.h"

namespace vorandel {
namespace {

using namespace piramide;

constexpr CellSet kNearSide = kLadoA - CellSet{6};
constexpr Color kUnbought = Rgb(0x303030);
constexpr float kBall = 32;  // a ball's diameter, in pixels

// How near a point comes to a segment.
float DistanceToSegment(Vec2 point, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float t = std::clamp(Dot(point - a, ab) / Dot(ab, ab), 0.0f, 1.0f);
    return Distance(point, a + ab * t);
}

class SenquetTest : public BingoFixture {
protected:
    SenquetTest() : BingoFixture("Senquet") {}

    static Senquet& Mine() { return static_cast<Senquet&>(Machine()); }
    static CartelaSenquet& FirstCard() { return static_cast<CartelaSenquet&>(Card(0)); }
    static SorteadorSenquet& Door() { return *Mine().Sorteador; }
    static int Coins(const Text& text) { return std::stoi(ReplaceAll(text.text, ".", "")); }

    // A game whose first card lacks one number of its left side after the draw, and the offer that this opens.
    void OpenOffer() {
        BlankCards();
        driver.Press("btJoga");
        RigDraw(kNearSide, 31);
        AwaitPhase(GamePhase::Offer);
        driver.UntilPressable("buy");
    }
};

// What the draw and the offer count on: no ball rolls or drops through another that already rests.
TEST_F(SenquetTest, ItsSceneHasABallAndARestingPlaceForEveryNumberOfTheDrawAndASlotForEveryExtra) {
    ASSERT_EQ(Mine().BallCount(), 33);
    ASSERT_EQ(Mine().startPos.size(), 3U);
    std::vector<Vec2> resting;
    std::set<std::pair<int, int>> places;
    for (int index = 0; index < Mine().BallCount(); ++index) {
        const auto& ball = *Mine().bola[index]->Get<PathBall>();
        ASSERT_FALSE(ball.myPath.empty());
        EXPECT_EQ(ball.myPath.front().y, senquet::kChuteY) << index;
        Vec2 from = Mine().startPos[index % 3];
        for (const Vec2 to : ball.myPath) {
            for (const Vec2 rest : resting) EXPECT_GE(DistanceToSegment(rest, from, to), kBall - 4) << index;
            from = to;
        }
        resting.push_back(ball.myPath.back());
        places.insert({static_cast<int>(resting.back().x), static_cast<int>(resting.back().y)});
    }
    EXPECT_EQ(places.size(), 33U) << "two balls share a resting place";

    EXPECT_EQ(Machine().MaxExtras(), 9);
    ASSERT_EQ(Mine().extras.size(), 9U);
    ASSERT_EQ(Mine().extrax.size(), 9U);
    std::vector<Vec2> slotsFilled;
    for (int slot = 0; slot < 9; ++slot) {
        const PathBall& ball = *Mine().extras[slot];
        EXPECT_EQ(ball.myPath.back(), Mine().extrax[slot]);
        Vec2 from = Mine().startPos[slot % 3];
        for (const Vec2 to : ball.myPath) {
            for (const Vec2 rest : resting) EXPECT_GE(DistanceToSegment(rest, from, to), kBall - 4) << slot;
            for (const Vec2 rest : slotsFilled) EXPECT_GE(DistanceToSegment(rest, from, to), kBall - 4) << slot;
            from = to;
        }
        slotsFilled.push_back(ball.myPath.back());
    }
    // Nor does a ball come out of a mouth, or roll, under the cabinet's settings button.
    const Node* gear = Mine().node().Find("btCfg");
    ASSERT_NE(gear, nullptr);
    const Vec2 gearAt = Mine().node().ToLocal(gear->WorldPosition());
    for (const Vec2 mouth : Mine().startPos) EXPECT_GE(Distance(mouth, gearAt), kBall + 24) << "a mouth under the gear";
    for (const auto* ball : Mine().bola) {
        const Transform space = ball->parent()->WorldTransform();
        for (const Vec2 at : ball->Get<PathBall>()->myPath)
            EXPECT_GE(Distance(Mine().node().ToLocal(space.Apply(at)), gearAt), kBall + 24) << "a path under the gear";
    }
    EXPECT_NE(Door().normalPos, Door().ExtraPos);
    EXPECT_GT(Door().speed, 0);
    // The door is down before the offer goes on after the second ball.
    EXPECT_LT(Door().TravelSeconds(), 1);
    EXPECT_EQ(FirstCard().pedras.size(), 15U);
    EXPECT_EQ(Mine().premios, (std::vector<int>{3, 70, 200, 1000}));
}

// Numbers off the end show as the nearest picture.
TEST_F(SenquetTest, ABallShowsThePictureOfItsNumber) {
    for (PathBall* ball : {Mine().Bolao, Mine().extras[0], Mine().bola[0]->Get<PathBall>()}) {
        for (const auto& [number, picture] : {std::pair{0, "senquet/numbers/1"},
                                              {1, "senquet/numbers/1"},
                                              {47, "senquet/numbers/47"},
                                              {90, "senquet/numbers/90"},
                                              {95, "senquet/numbers/90"}}) {
            ball->setNum(number);
            EXPECT_EQ(ball->numberFace->sprite.name(), picture) << number;
        }
    }
}

TEST_F(SenquetTest, EachPrizeHoldsTheDrawForItsOwnTimeAndTheBorderPaysTwoHundredAndSeventy) {
    BlankCards();
    Card(0).Rules().aposta = 2;
    Card(0).desativaAcumulado();
    struct Step {
        CellSet cells;
        int premio;
        CartelaSenquet::Sound sound;
    };
    // Side A, side B, the base (the border), the middle (the full card).
    const Step steps[] = {{kLadoA, 3 * 2, CartelaSenquet::Lado},
                          {kLadoB, 70 * 2, CartelaSenquet::DoisLados},
                          {kLadoC, 270 * 2, CartelaSenquet::TresLados},
                          {kFull, 1000 * 2, CartelaSenquet::Bingo}};
    CellSet marked;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.premio);
        for (const int cell : step.cells - marked) MarkCell(0, cell);
        marked |= step.cells;
        EXPECT_EQ(Card(0).GetPremio(), step.premio);
        EXPECT_EQ(Coins(*FirstCard().txtPremio), step.premio);
        EXPECT_TRUE(FirstCard().sounds[step.sound]->IsPlaying());
        EXPECT_TRUE(Card(0).inPause());
        for (const int cell : step.cells) EXPECT_TRUE(FirstCard().pedras[cell]->IsState(PedraState::Premiado)) << cell;
        // Its banner shows what the card has won.
        ASSERT_NE(Card(0).celebration(), nullptr);
        EXPECT_TRUE(Card(0).IsPlayingPremioAnimation());
        // A side's banner ends with its pause by itself; a press of play stops the others at once, sound and all.
        if (step.sound == CartelaSenquet::Lado) {
            driver.Wait(CartelaSenquet::kSidePause + 0.1);
        } else {
            Card(0).StopPremioAnimation();
            EXPECT_FALSE(FirstCard().sounds[step.sound]->IsPlaying());
            driver.Step();
        }
        EXPECT_FALSE(Card(0).inPause());
        EXPECT_EQ(Card(0).celebration(), nullptr);
    }
}

TEST_F(SenquetTest, ACellOneShortBlinksWithWhatItWouldWin) {
    BlankCards();
    Card(0).Rules().aposta = 5;
    for (const int cell : kNearSide) MarkCell(0, cell);
    const PedraColor& missing = *FirstCard().pedras[6];
    EXPECT_TRUE(missing.IsState(PedraState::Melado));
    EXPECT_EQ(missing.txtMelado->text, "15");
    EXPECT_TRUE(Card(0).temExtra);
    // With the base made, the side would make two sides once the card has looked again.
    for (const int cell : kLadoC - kLadoA) MarkCell(0, cell);
    Card(0).ShowRefresh(Card(0).Rules().RefreshNearMisses());
    EXPECT_EQ(missing.txtMelado->text, "350");
}

TEST_F(SenquetTest, TheOfferIsDecidedByTheLastBallOfTheDraw) {
    for (const int lastBall : {31, 33}) {
        SCOPED_TRACE(lastBall);
        BlankCards();
        driver.Press("btJoga");
        RigDraw(kNearSide, lastBall);
        driver.WaitFor([] { return Machine().GetCurBall() == 31; }, "the ball before the last");
        EXPECT_EQ(Card(0).temExtra, lastBall == 31);
        EXPECT_FALSE(Machine().GetRound().OfferDecided());
        AwaitPhase(GamePhase::Offer);
        driver.UntilPressable("cancel");
        driver.Press("cancel");
        AwaitPhase(GamePhase::Clear);
    }
}

// The first two balls rest beside the door; the third is sold only once the door is down.
TEST_F(SenquetTest, TheDoorSlidesAwayAfterTheSecondBallAndTheNextWaitsForIt) {
    OpenOffer();
    EXPECT_TRUE(Door().prontoSorteio());
    for (int bought = 0; bought < 3; ++bought) {
        SCOPED_TRACE(bought);
        const int before = Prefs::GetCreditos();
        const int price = Buy();
        EXPECT_EQ(before - Prefs::GetCreditos(), price);
        driver.WaitFor([bought] { return Machine().GetExtraIndex() == bought + 1; }, "the check");
        EXPECT_EQ(Mine().extras[bought]->txtNumero->text, std::to_string(Machine().GetBolas()[33 + bought]));
        EXPECT_EQ(Mine().Bolao->txtNumero->text, std::to_string(Machine().GetBolas()[33 + bought]));
        if (bought == 1) {
            // The door starts a moment after the check, and the offer's buttons come back a second after it is down.
            driver.Wait(Senquet::kBeforeTheDoor);
            driver.WaitFor([] { return Door().Alterando(); }, "the door");
            const auto refused = [this] {
                const int coins = Prefs::GetCreditos();
                Machine().compraExtra();
                return !driver.CanPress("buy") && Prefs::GetCreditos() == coins;
            };
            EXPECT_TRUE(refused());
            driver.WaitFor([] { return Door().prontoExtra(); }, "the door");
            driver.Wait(Senquet::kAfterTheDoor - 0.1);
            EXPECT_TRUE(refused());
            driver.Wait(0.2);
            EXPECT_TRUE(driver.CanPress("buy"));
        }
    }
    EXPECT_EQ(Door().node().position, Door().ExtraPos);
    driver.WaitFor([] { return Mine().extras[2]->terminou(); }, "the third ball");
    EXPECT_EQ(Mine().extras[2]->node().position, Mine().extrax[2]);
}

TEST_F(SenquetTest, ClosingShowsEveryBallThatWasNotBoughtDimmedAndTheDoorReturns) {
    for (const int bought : {1, 8}) {
        SCOPED_TRACE(bought);
        OpenOffer();
        for (int ball = 0; ball < bought; ++ball) Buy();
        driver.UntilPressable("cancel");
        driver.Press("cancel");
        driver.WaitFor([] { return Machine().GetCurBall() == 42; }, "the unbought balls");
        for (int slot = 0; slot < 9; ++slot) {
            const PathBall& ball = *Mine().extras[slot];
            EXPECT_EQ(ball.txtNumero->text, std::to_string(Machine().GetBolas()[33 + slot])) << slot;
            EXPECT_EQ(ball.body->color == kUnbought, slot >= bought) << slot;
        }
        AwaitPhase(GamePhase::Clear);
        driver.WaitFor([] { return Door().prontoSorteio(); }, "the door's return");
        EXPECT_EQ(Door().node().position, Door().normalPos);
    }
}

// Declined before the door is down, the rest show once it is; the close ends two seconds later, and the door returns a
// second and a half after that, while the win is still counting.
TEST_F(SenquetTest, DecliningClosesTwoSecondsAfterTheDoorIsDownAndTheDoorReturnsALittleLater) {
    SetBet(2);
    BlankCards();
    driver.Press("btJoga");
    // A full card wins enough for its count to outlast the door's wait, and another card one short opens the offer.
    RigDraw(kFull, 31);
    int ball = 5;
    for (const int cell : kNearSide) SetNumber(1, cell, Machine().GetBolas()[ball++]);
    AwaitPhase(GamePhase::Offer);
    driver.WaitFor(
        [this] {
            if (driver.CanPress("cancel")) driver.Press("cancel");
            return Machine().Phase() == GamePhase::Closing;
        },
        "the close");
    EXPECT_EQ(Machine().GetCurBall(), 33) << "the rest showed before the door was down";
    driver.WaitFor([] { return Door().prontoExtra(); }, "the door down");
    EXPECT_EQ(Machine().GetCurBall(), 42);
    driver.Wait(Senquet::kUnboughtOnShow - 0.1);
    EXPECT_EQ(Machine().Phase(), GamePhase::Closing);
    EXPECT_FALSE(Machine().IsPaying());
    driver.Wait(0.2);
    EXPECT_TRUE(Machine().IsPaying());
    driver.Wait(Senquet::kDoorReturns - 0.2);
    EXPECT_FALSE(Door().Alterando());
    driver.Wait(0.2);
    EXPECT_TRUE(Door().Alterando()) << "the door stayed down";
    EXPECT_TRUE(Machine().IsPaying());
    driver.WaitFor([] { return Door().prontoSorteio(); }, "the door's return");
}

TEST_F(SenquetTest, AGrantedFreeBallWearsItsMarkerAndCostsNothing) {
    BingoConfig::Instance().chanceBolaGratis = 1;
    BingoConfig::Instance().maxBolaGratis = 1;
    OpenOffer();
    const std::vector<bool>& free = Machine().GetRound().FreeSlots();
    const auto slot = static_cast<int>(std::ranges::find(free, true) - free.begin());
    ASSERT_LT(slot, 8);
    EXPECT_TRUE(Mine().bolaGratis->activeSelf());
    EXPECT_EQ(Mine().bolaGratis->WorldTransform().Apply({}), Mine().extrax[slot]);
    for (int ball = 0; ball < slot; ++ball) Buy();
    driver.WaitFor([] { return World::Current().Find<FlyingCaption>() != nullptr; }, "the caption");
    const int coins = Prefs::GetCreditos();
    EXPECT_EQ(Buy(), 0);
    driver.WaitFor([slot] { return Machine().GetExtraIndex() == slot + 1; }, "the free ball");
    EXPECT_EQ(Prefs::GetCreditos(), coins);
    driver.UntilPressable("cancel");
    driver.Press("cancel");
    AwaitPhase(GamePhase::Clear);
    EXPECT_FALSE(Mine().bolaGratis->activeSelf());
}

// Up to the thirtieth ball a full card wins the jackpot, with its own fanfare until the twenty-ninth.
TEST_F(SenquetTest, AFullCardWinsTheJackpotUpToTheThirtiethBall) {
    SetBet(25);
    const int jackpot = Coins(*Mine().placaAcumulado->txtAcumulado);
    const struct {
        int lastBall;
        int pays;
        CartelaSenquet::Sound sound;
    } games[] = {{29, jackpot, CartelaSenquet::Acumulado},
                 {30, jackpot, CartelaSenquet::Bingo},
                 {31, 1000 * 25, CartelaSenquet::Bingo}};
    for (const auto& game : games) {
        SCOPED_TRACE(game.lastBall);
        BlankCards();
        driver.Press("btJoga");
        RigDraw(kFull, game.lastBall);
        driver.WaitFor([] { return Card(0).Rules().IsFull(); }, "the full card");
        EXPECT_TRUE(FirstCard().sounds[game.sound]->IsPlaying());
        AwaitPhase(GamePhase::Over);
        EXPECT_EQ(Prefs::GetGanhoCache(), game.pays);
        driver.Press("btJoga");
        AwaitPhase(GamePhase::Clear);
    }
}

// Found by the soak: the card's flag went with its full card, and the offer that it ended used to stand waiting.
TEST_F(SenquetTest, AFullCardMadeByAnExtraBallEndsTheOfferAndIsPaid) {
    BlankCards();
    driver.Press("btJoga");
    RigDraw(kFull - CellSet{0}, 33);
    AwaitPhase(GamePhase::Offer);
    driver.UntilPressable("buy");
    driver.Press("buy");
    SetNumber(0, 0, Machine().GetBolas().at(33));
    driver.WaitFor([] { return Card(0).Rules().IsFull(); }, "the full card");
    AwaitPhase(GamePhase::Over);
    EXPECT_EQ(Prefs::GetGanhoCache(), 1000);
    driver.UntilPressable("btJoga");
}

// Found by the soak: a full card made by the second extra ball ends the offer with the door where it is, and the game
// used to wait for the door for ever.
TEST_F(SenquetTest, AFullCardMadeByTheSecondExtraBallEndsTheOfferBeforeTheDoorMoves) {
    BlankCards();
    driver.Press("btJoga");
    RigDraw(kFull - CellSet{0, 1}, 33);
    AwaitPhase(GamePhase::Offer);
    Buy(1);
    driver.WaitFor([] { return Machine().GetExtraIndex() == 1; }, "the first ball");
    Buy(0);
    driver.WaitFor([] { return Card(0).Rules().IsFull(); }, "the full card");
    AwaitPhase(GamePhase::Over);
    EXPECT_EQ(Prefs::GetGanhoCache(), 1000);
    EXPECT_TRUE(Door().prontoSorteio());
    driver.UntilPressable("btJoga");
}

TEST_F(SenquetTest, TheGlassCoversThePlateWhileTheJackpotIsOff) {
    PlacaAcumulado& plate = *Mine().placaAcumulado;
    SetBet(20);
    EXPECT_TRUE(plate.Vidro->activeSelf());
    EXPECT_TRUE(plate.painelScroll->activeSelf());
    SetBet(25);
    EXPECT_FALSE(plate.Vidro->activeSelf());
    EXPECT_TRUE(plate.txtAcumulado->enabled());
    EXPECT_EQ(Coins(*plate.txtAcumulado), Prefs::GetJackpot());
    driver.Press("cartela1");
    EXPECT_TRUE(plate.Vidro->activeSelf());
}

// The cover seals the plaques beside the apex too: what a closed card shows doesn't follow the bet, which it isn't
// charged.
TEST_F(SenquetTest, AClosedCardShowsNeitherItsBetNorItsPrize) {
    driver.Press("cartela1");
    driver.WaitFor([] { return !Machine().covers[0]->Alterando(); }, "the cover");
    // The first card's plaques, in the picture's pixels.
    const auto plaques = [this] {
        const Bitmap picture = driver.Picture();
        std::vector<std::uint32_t> seen;
        for (const int centre : {75, 333}) {
            for (int y = 84; y < 138; ++y) {
                for (int x = centre - 56; x < centre + 56; ++x) seen.push_back(picture.At(x, y));
            }
        }
        return seen;
    };
    SetBet(1);
    const auto atOne = plaques();
    SetBet(25);
    EXPECT_EQ(FirstCard().capcn->text, "25");
    EXPECT_TRUE(atOne == plaques());
    const int coins = Prefs::GetCreditos();
    driver.Press("btJoga");
    EXPECT_EQ(Prefs::GetCreditos(), coins - 3 * 25);
}

TEST(SorteadorSenquet, AMoveAskedForDuringTheOtherWaitsForItToEnd) {
    lab::Driver driver;
    driver.Enter("Senquet");
    SorteadorSenquet& door = *static_cast<Senquet&>(Bingo::instance()).Sorteador;
    door.setExtraPos();
    driver.Step();
    door.setNormasPos();
    EXPECT_FALSE(door.prontoSorteio());
    driver.WaitFor([&door] { return door.prontoExtra(); }, "the extra place");
    EXPECT_EQ(door.node().position, door.ExtraPos);
    driver.WaitFor([&door] { return door.prontoSorteio(); }, "the draw place");
    EXPECT_EQ(door.node().position, door.normalPos);
    EXPECT_FALSE(door.Alterando());
}

// The mends

// A press of PARAR while the last ball rolls puts it in its place at once; the next game draws its balls one by one.
TEST_F(SenquetTest, ASkipAskedAfterTheLastBallIsServedThenAndNotCarriedIntoTheNextGame) {
    BlankCards();
    driver.Press("btJoga");
    driver.WaitFor([] { return Machine().GetCurBall() == 32; }, "the last ball");
    driver.Step();
    driver.Press("btJoga");
    const PathBall& last = *Mine().bola[32]->Get<PathBall>();
    driver.WaitFor([] { return Machine().Phase() != GamePhase::Drawing; }, "the end of the draw", 0.15);
    EXPECT_EQ(last.node().position, last.myPath.back());
    EXPECT_TRUE(Bar().btJoga->interactable);
    AwaitPhase(GamePhase::Over);
    driver.Press("btJoga");  // clears the table and starts the next game
    driver.WaitFor([] { return Machine().GetCurBall() == 2; }, "the next draw");
    EXPECT_FALSE(Mine().bola[10]->activeSelf()) << "the next game's draw was skipped";
}

// Automatic play buys a ball: until it has been checked, cancel can't be pressed, and the ball is paid for and checked.
TEST_F(SenquetTest, CancelIsRefusedWhileAutomaticPlayBuysABallAndThePaidBallIsTested) {
    BlankCards();
    Machine().setqJogadas(1, 9);
    RigDraw(kNearSide, 33);
    AwaitPhase(GamePhase::Offer);
    driver.WaitFor([] { return Machine().GetRound().BallOutstanding(); }, "a purchase");
    SetNumber(0, 6, Machine().GetBolas()[33]);
    const int coins = Prefs::GetCreditos();
    EXPECT_FALSE(driver.CanPress("cancel"));
    Machine().fechaCompra();
    EXPECT_EQ(Machine().Phase(), GamePhase::Offer);
    driver.WaitFor([] { return !Machine().GetRound().BallOutstanding(); }, "the check");
    EXPECT_EQ(Card(0).GetPremio(), 3 * Machine().GetAposta());
    EXPECT_EQ(Prefs::GetCreditos(), coins);
    Machine().cancelaAuto();
}

// A skip lets the cards see the balls they had not seen, each once: the jackpot's count stays that of the draw.
TEST_F(SenquetTest, ASkipCountsEachBallOnce) {
    SetBet(25);
    BlankCards();
    driver.Press("btJoga");
    RigDraw(kFull, 31);
    driver.WaitFor([] { return Machine().GetCurBall() == 10; }, "the tenth ball");
    driver.Press("btJoga");
    AwaitPhase(GamePhase::Over);
    EXPECT_EQ(Machine().GetRound().BallsChecked(), 33);
    EXPECT_FALSE(Card(0).Rules().WonJackpot());
    EXPECT_EQ(Prefs::GetGanhoCache(), 1000 * 25);
}

}  // namespace
}  // namespace vorandel
