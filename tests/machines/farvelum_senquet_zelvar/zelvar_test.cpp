#include "machines/farvelum_senquet_zelvar/zelvar/zelvar.h"

#include <map>
#include <set>

#include "bingo/pedra_color.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/motion/animator.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "foundation/bingo_config.h"
#include "foundation/cards/patterns.h"
#include "foundation/prefs.h"
#include "machines/common/path_ball.h"
#include "machines/common/placa_acumulado.h"
#include "machines/common/sound_prize_manager.h"
#include "machines/farvelum_senquet_zelvar/zelvar/animados_zelvar.h"
#include "machines/farvelum_senquet_zelvar/zelvar/bico.h"
#include "machines/farvelum_senquet_zelvar/zelvar/cartela_zelvar.h"
#include "machines/farvelum_senquet_zelvar/zelvar/marcas_extras_zelvar.h"
#include "machines/farvelum_senquet_zelvar/zelvar/sorteador_zelvar.h"
#include "support/bingo_fixture.h"

namespace vorandel {
namespace {

using namespace rect3x5;

constexpr CellSet kNearLine = kLinha1 - CellSet{12};
constexpr CellSet kNearFull = kFull - CellSet{14};

class ZelvarTest : public BingoFixture {
protected:
    ZelvarTest() : BingoFixture("Zelvar") {}

    static Zelvar& Mine() { return static_cast<Zelvar&>(Machine()); }
    static CartelaZelvar& FirstCard() { return static_cast<CartelaZelvar&>(Card(0)); }
    static SorteadorZelvar& Drawer() { return *Mine().Sorteador; }
    static MarcasExtrasZelvar& Marks() { return *Mine().pnMarcasExtras; }
    static int CoinsOnPlaque() { return std::stoi(ReplaceAll(Mine().placaAcumulado->txtAcumulado->text, ".", "")); }

    // A game after whose draw the first card has just these cells marked, and the offer that this opens.
    void OpenOffer(CellSet cells = kNearLine) {
        BlankCards();
        driver.Press("btJoga");
        RigDraw(cells);
        AwaitPhase(GamePhase::Offer);
        driver.UntilPressable("buy");
    }

    // Lifts the three shutters of the peek under way, a press each once the ball can be uncovered.
    void LiftShutters() {
        driver.WaitFor([] { return Drawer().preparadoFilar(); }, "the peeked ball");
        for (int step = 1; step <= 3; ++step) {
            driver.UntilPressable("buy");
            driver.Press("buy");
            EXPECT_EQ(Drawer().PeekStep(), step);
        }
    }

    // Buys the next ball, peeking at it where it is peeked at, and waits until it has been checked.
    int BuyBall(int cell = -1) {
        const int next = Machine().GetExtraIndex() + 1;
        const int price = Buy(cell);
        driver.Step();
        if (Mine().Peeking()) LiftShutters();
        driver.WaitFor([next] { return Machine().GetExtraIndex() >= next; }, "the ball bought");
        return price;
    }
};

// What the draw, the nozzle and the offer count on.
TEST_F(ZelvarTest, ItsSceneHasABallAndARestingPlaceForEveryNumberAndEveryExtraBall) {
    ASSERT_EQ(Mine().BallCount(), 33);
    ASSERT_EQ(Mine().startPos.size(), 1U);
    std::set<std::pair<int, int>> places;
    std::map<int, float> lastInTube;  // by the tube's height
    for (int index = 0; index < Mine().BallCount(); ++index) {
        const auto& ball = *Mine().bola[index]->Get<PathBall>();
        ASSERT_GE(ball.myPath.size(), 2U);
        const Vec2 rest = ball.myPath.back();
        places.insert({static_cast<int>(rest.x), static_cast<int>(rest.y)});
        // A ball rolls into its tube from the right end, so each tube fills from its left end and none rolls through
        // one at rest.
        const Vec2 entry = ball.myPath[ball.myPath.size() - 2];
        EXPECT_EQ(entry.y, rest.y) << index;
        EXPECT_GT(entry.x, rest.x) << index;
        const auto last = lastInTube.find(static_cast<int>(rest.y));
        if (last != lastInTube.end()) {
            EXPECT_GT(rest.x, last->second) << index;
        }
        lastInTube[static_cast<int>(rest.y)] = rest.x;
        EXPECT_LT(ball.myPath.front().y, Mine().startPos[0].y) << index;
    }
    EXPECT_EQ(lastInTube.size(), 2U) << "the balls rest in two tubes";
    EXPECT_EQ(places.size(), 33U) << "two balls share a resting place";

    ASSERT_EQ(Machine().MaxExtras(), 10);
    ASSERT_EQ(Mine().extras.size(), 10U);
    ASSERT_EQ(Marks().marcas.size(), 10U);
    ASSERT_EQ(Marks().gatinhos.size(), 10U);
    std::set<std::pair<int, int>> slots;
    for (const PathBall* extra : Mine().extras) {
        ASSERT_FALSE(extra->myPath.empty());
        const Vec2 rest = extra->myPath.back();
        EXPECT_FALSE(places.contains({static_cast<int>(rest.x), static_cast<int>(rest.y)}));
        slots.insert({static_cast<int>(rest.x), static_cast<int>(rest.y)});
    }
    EXPECT_EQ(slots.size(), 10U) << "two extra balls share a slot";

    // A launch of the nozzle ends before the next ball of the draw, so that none is dropped.
    const Bico& nozzle = *Mine().bico;
    const float stroke = Distance(nozzle.NormalPos, nozzle.ExpelirPos);
    EXPECT_GT(stroke, 0);
    EXPECT_LT(2 * stroke / (Zelvar::kNozzleSpeed * kUnit), 0.25);
    EXPECT_LT(Drawer().minScala, Drawer().maxScala);
    EXPECT_EQ(FirstCard().fundos.size(), 20U);
    // A banner's door opens in a second, and its prize's clip keeps it open at least that long.
    for (int code = CartelaZelvar::kBannerM; code <= CartelaZelvar::kBannerAcumulado; ++code) {
        const PatternId prize = CartelaZelvar::PrizeOfBanner(code);
        const char* sound = CartelaZelvar::SoundOf(prize, code == CartelaZelvar::kBannerAcumulado);
        EXPECT_GE(SoundPrizeManager::PrizeSoundLength(sound), AnimadosZelvar::kDoorSeconds) << sound;
    }
}

TEST_F(ZelvarTest, ABallTakesThePictureOfItsTensFromOneToTenAndLightDigitsAboveSixty) {
    PathBall& ball = *Drawer().Bolao;
    for (const auto& [number, picture, white] : {std::tuple{0, "zelvar/ball_big_1", false},
                                                 {10, "zelvar/ball_big_1", false},
                                                 {11, "zelvar/ball_big_2", false},
                                                 {60, "zelvar/ball_big_6", false},
                                                 {61, "zelvar/ball_big_7", true},
                                                 {90, "zelvar/ball_big_9", true}}) {
        ball.setNum(number);
        EXPECT_EQ(ball.body->sprite.name(), picture) << number;
        EXPECT_EQ(ball.txtNumero->text, std::to_string(std::max(number, 1)));
        EXPECT_EQ(ball.txtNumero->style.color == kWhite, white) << number;
    }
}

TEST_F(ZelvarTest, TheCardsBackgroundFollowsItsBet) {
    for (const auto& [bet, fundo] : {std::pair{1, 1}, {10, 10}, {15, 15}, {20, 19}, {25, 17}, {50, 18}, {100, 19}}) {
        EXPECT_EQ(CartelaZelvar::FundoOf(bet), fundo) << bet;
    }
    SetBet(3);
    EXPECT_EQ(FirstCard().fundo->sprite.name(), "zelvar/card_bg_03");
}

// A launch asked for while one is under way is dropped; hiding the nozzle ends the launch, so the next one is not.
TEST_F(ZelvarTest, HidingTheNozzleEndsItsLaunchAndTheNextLaunchGoes) {
    Bico& nozzle = *Mine().bico;
    nozzle.node().SetActive(true);
    nozzle.Expele(0.2f);
    driver.Step();
    ASSERT_TRUE(nozzle.animando());
    const Vec2 during = nozzle.node().position;
    nozzle.Expele(50);
    driver.Step();
    EXPECT_LT(Distance(nozzle.node().position, during), 1) << "a second launch took over the first";

    nozzle.node().SetActive(false);
    EXPECT_FALSE(nozzle.animando());
    EXPECT_EQ(nozzle.node().position, nozzle.NormalPos);
    EXPECT_FALSE(nozzle.labareda->activeSelf());
    nozzle.node().SetActive(true);
    nozzle.Expele(1);
    driver.WaitFor([&nozzle] { return nozzle.labareda->activeSelf(); }, "the flame at the firing point");
    driver.WaitFor([&nozzle] { return !nozzle.animando(); }, "the nozzle back at rest");
    EXPECT_EQ(nozzle.node().position, nozzle.NormalPos);
}

// In turbo a launch follows the last after the turbo's wait, and out of it after three times that wait.
TEST_F(ZelvarTest, ALaunchFollowsTheLastAfterTheTurbosWaitOrThreeTimesItOutOfTurbo) {
    constexpr int kBallsTimed = 10;
    for (const bool turbo : {true, false}) {
        SCOPED_TRACE(turbo);
        Prefs::SetTurbo(turbo);
        BlankCards();
        driver.Press("btJoga");
        driver.WaitFor([] { return Machine().GetCurBall() == 5; }, "the sixth ball");
        const double start = Time::Now();
        driver.WaitFor([] { return Machine().GetCurBall() == 5 + kBallsTimed; }, "ten balls later");
        const double interval = (Time::Now() - start) / kBallsTimed;
        const double wait = (turbo ? 1 : Zelvar::kSlowerOutOfTurbo) * Mine().EsperaTurbo;
        EXPECT_NEAR(interval, wait, kStepSeconds);
        EndGame();
    }
}

TEST_F(ZelvarTest, TheSeventeenthBallLightsTheLowerSeparatorAndTheLastTheOther) {
    BlankCards();
    driver.Press("btJoga");
    driver.WaitFor([] { return Machine().GetCurBall() == 15; }, "the sixteenth ball");
    EXPECT_FALSE(Mine().SeparadorBaixo->activeSelf());
    driver.WaitFor([] { return Machine().GetCurBall() == 16; }, "the seventeenth ball");
    EXPECT_TRUE(Mine().SeparadorBaixo->activeSelf());
    EXPECT_FALSE(Mine().SeparadorExtra->activeSelf());
    EXPECT_EQ(Mine().txtBolas->text, "17");
    AwaitPhase(GamePhase::Over);
    EXPECT_TRUE(Mine().SeparadorExtra->activeSelf());
    EXPECT_EQ(Mine().txtBolas->text, "33");
    EndGame();
    EXPECT_FALSE(Mine().SeparadorBaixo->activeSelf());
    EXPECT_EQ(Mine().txtBolas->text, "0");
}

// Each card that makes its mira earns two free plays, granted as the table is cleared. A free play takes no coins,
// keeps the offer shut while another is pending, and the centre announces free plays each time they are won.
TEST_F(ZelvarTest, AMiraEarnsTwoFreePlaysThatChargeNothingAndAreAnnouncedEachTime) {
    OpenOffer(kMira);
    EXPECT_TRUE(FirstCard().saiu2X());
    EXPECT_TRUE(FirstCard().IsOutlined(PatternId::Mira));
    EXPECT_FALSE(FirstCard().IsOutlined(PatternId::V)) << "the mira voids the V";
    EndGame();
    EXPECT_EQ(Machine().GetRound().FreePlays(), 2);
    EXPECT_TRUE(Mine().freePlay2X->activeSelf());
    EXPECT_TRUE(Mine().Freeplay2xCentro->activeSelf());
    driver.Wait(Zelvar::kCentreOnShow + 0.1);
    EXPECT_FALSE(Mine().Freeplay2xCentro->activeSelf());

    // A free play may be spent at another bet.
    SetBet(2);
    for (const int pendingAfter : {3, 2}) {
        SCOPED_TRACE(pendingAfter);
        const int coins = Prefs::GetCreditos();
        const int jackpot = Prefs::GetJackpot();
        BlankCards();
        driver.Press("btJoga");
        // The first of these games makes the mira again, with its cross one short: still no offer.
        if (pendingAfter == 3) {
            RigDraw(kMira);
        } else {
            RigDraw(kNearLine);
        }
        EXPECT_EQ(Prefs::GetCreditos(), coins);
        EXPECT_GT(Prefs::GetJackpot(), jackpot) << "a free play raises the jackpot too";
        AwaitPhase(GamePhase::Over);
        EXPECT_FALSE(Machine().GetRound().OfferDecided());
        EndGame();
        EXPECT_EQ(Machine().GetRound().FreePlays(), pendingAfter);
        EXPECT_EQ(Mine().Freeplay2xCentro->activeSelf(), pendingAfter == 3);
        EXPECT_TRUE(Mine().freePlay2X->activeSelf());
        driver.Wait(Zelvar::kCentreOnShow + 0.1);
    }
}

TEST_F(ZelvarTest, TwoCardsThatMakeTheMiraEarnFourFreePlays) {
    BlankCards();
    driver.Press("btJoga");
    RigDraw(kMira);
    int ball = Machine().BallCount() - kMira.Size();
    for (const int cell : kMira) SetNumber(1, cell, Machine().GetBolas()[ball++]);
    driver.WaitFor([] { return Machine().Phase() != GamePhase::Drawing; }, "the end of the draw");
    EndGame();
    EXPECT_EQ(Machine().GetRound().FreePlays(), 4);
}

// New numbers dealt after a game with a mira, before its table is cleared, keep the free plays that it earned.
TEST_F(ZelvarTest, NewNumbersAfterAMiraKeepTheFreePlaysThatItEarned) {
    // The mira, and then the full card, after which no card wants a ball and no offer keeps the game open.
    BlankCards();
    driver.Press("btJoga");
    constexpr CellSet kRest = kFull - kMira;
    RigDraw(kMira, 33 - kRest.Size());
    int ball = 33 - kRest.Size();
    for (const int cell : kRest) SetNumber(0, cell, Machine().GetBolas()[ball++]);
    AwaitPhase(GamePhase::Over);
    ASSERT_TRUE(FirstCard().saiu2X());
    const int win = Machine().Ganho();
    ASSERT_GT(win, 0);
    const int coins = Prefs::GetCreditos();
    driver.UntilPressable("btNumera");
    driver.Press("btNumera");
    EndGame();
    EXPECT_EQ(Machine().GetRound().FreePlays(), 2);
    EXPECT_TRUE(Mine().freePlay2X->activeSelf());
    EXPECT_EQ(Prefs::GetCreditos(), coins + win);
}

// The peek: the first press pays, the ball is ready under the shutters a moment later, and three more presses lift
// them; then the ball is fired. Presses before it is ready charge nothing.
TEST_F(ZelvarTest, AtOneShortOfTheFullCardABallIsPaidOncePeekedAtInThreePressesAndThenFired) {
    OpenOffer(kNearFull);
    // The missing cell reads what the full card would pay, in the game's figures.
    EXPECT_EQ(FirstCard().pedras[14]->txtMelado->text, "1.500");
    const int before = Prefs::GetCreditos();
    const int price = Buy();
    driver.WaitFor([] { return Mine().Peeking(); }, "the peek");
    EXPECT_EQ(Prefs::GetCreditos(), before - price);
    for (int press = 0; press < 3 && !Drawer().preparadoFilar(); ++press) {
        Machine().compraExtra();
        driver.Step();
    }
    EXPECT_EQ(Prefs::GetCreditos(), before - price);
    EXPECT_EQ(Drawer().PeekStep(), 0);
    LiftShutters();
    EXPECT_TRUE(Drawer().Uncovered());
    EXPECT_FALSE(Mine().extras[0]->node().activeSelf()) << "fired only after the peek";
    driver.WaitFor([] { return Mine().extras[0]->node().activeSelf(); }, "the ball fired");
    driver.WaitFor([] { return Machine().GetExtraIndex() == 1; }, "the ball checked");
    EXPECT_EQ(Prefs::GetCreditos(), before - price);
    EXPECT_EQ(Mine().extras[0]->txtNumero->text, std::to_string(Machine().GetBolas()[33]));
}

// Once a card is one short of its full card, every later ball is peeked at until the table is cleared, even after that
// card is full, and the card's alarm plays as long.
TEST_F(ZelvarTest, OnceACardIsOneShortOfItsFullCardEveryLaterBallIsPeekedAtAndItsAlarmPlaysUntilTheClear) {
    BlankCards();
    driver.Press("btJoga");
    RigDraw(kNearFull);
    // Another card one short of a line keeps the offer open once the first is full.
    int ball = 5;
    for (const int cell : kNearLine) SetNumber(1, cell, Machine().GetBolas()[ball++]);
    AwaitPhase(GamePhase::Offer);
    driver.UntilPressable("buy");
    EXPECT_TRUE(FirstCard().sndMelada->IsPlaying());
    BuyBall(14);
    ASSERT_TRUE(Card(0).Rules().IsFull());
    ASSERT_FALSE(Machine().GetRound().IsFilar());
    EXPECT_TRUE(FirstCard().sndMelada->IsPlaying()) << "the alarm stopped with the full card";
    Buy();
    driver.WaitFor([] { return Mine().Peeking() || Machine().GetExtraIndex() == 2; }, "the second ball");
    ASSERT_TRUE(Mine().Peeking()) << "fired without a peek";
    LiftShutters();
    driver.WaitFor([] { return Machine().GetExtraIndex() == 2; }, "the second ball checked");
    EndGame();
    EXPECT_FALSE(FirstCard().sndMelada->IsPlaying());
    OpenOffer();
    Buy();
    driver.WaitFor([] { return Mine().Peeking() || Machine().GetExtraIndex() == 1; }, "the ball of the next game");
    EXPECT_FALSE(Mine().Peeking()) << "the peek outlived its game";
}

TEST_F(ZelvarTest, TheTenthBallIsAlwaysPeekedAtNeverFiredAndGivesNoExperience) {
    OpenOffer();
    for (int ball = 0; ball < 9; ++ball) {
        BuyBall();
        EXPECT_FALSE(Mine().Peeking());
    }
    const float experience = Prefs::GetExperience();
    Buy();
    driver.WaitFor([] { return Mine().Peeking(); }, "the peek of the tenth ball");
    LiftShutters();
    driver.WaitFor([] { return Machine().GetExtraIndex() == 10; }, "the tenth ball checked");
    EXPECT_FALSE(Mine().extras[9]->node().activeSelf());
    EXPECT_EQ(Prefs::GetExperience(), experience);
    driver.WaitFor([] { return Machine().Phase() != GamePhase::Offer; }, "the close");
}

// Closing while a peek is under way lets the cards check the ball that was paid for first, and a peek never outlives
// its game.
TEST_F(ZelvarTest, ClosingDuringAPeekChecksThePaidBallFirstAndThePeekEndsWithTheGame) {
    OpenOffer(kNearFull);
    const int before = Prefs::GetCreditos();
    const int price = Buy(14);
    driver.WaitFor([] { return Mine().Peeking(); }, "the peek");
    Machine().fechaCompra();
    driver.WaitFor([] { return Machine().Phase() != GamePhase::Offer; }, "the close");
    EXPECT_TRUE(Card(0).Rules().IsFull()) << "the ball paid for was never checked";
    EXPECT_EQ(Machine().GetExtraIndex(), 1);
    EndGame();
    EXPECT_EQ(Prefs::GetCreditos(), before - price + 1500);
    EXPECT_FALSE(Drawer().filando());
    EXPECT_FALSE(Drawer().preparadoFilar());
    EXPECT_EQ(Drawer().PeekStep(), 0);
    EXPECT_FALSE(Mine().Peeking());
}

TEST_F(ZelvarTest, ASuperBallCostsNothingAndBreaksThroughItsGlassIntoItsSlot) {
    BingoConfig::Instance().chanceBolaGratis = 1;
    BingoConfig::Instance().maxBolaGratis = 1;
    // The tenth ball is only ever peeked at, so its super ball has no show of its own.
    int slot = Machine().MaxExtras() - 1;
    for (int offer = 0; offer < 20 && slot == Machine().MaxExtras() - 1; ++offer) {
        if (offer > 0) EndGame();
        OpenOffer();
        const std::vector<bool>& free = Machine().GetRound().FreeSlots();
        ASSERT_EQ(std::ranges::count(free, true), 1);
        slot = static_cast<int>(std::ranges::find(free, true) - free.begin());
    }
    ASSERT_LT(slot, Machine().MaxExtras() - 1);
    EXPECT_TRUE(Marks().isSuperBall(slot));
    driver.WaitFor([slot] { return Marks().gatinhos[slot]->activeSelf(); }, "the super ball's icon");
    // The circle waits at the super ball's slot, unseen until its ball is drawn.
    EXPECT_EQ(Marks().circulo->position, Marks().gatinhos[slot]->position + Marks().circleLift);
    while (Machine().GetExtraIndex() < slot) BuyBall();
    EXPECT_FALSE(Marks().circulo->activeSelf());
    driver.UntilPressable("buy");
    EXPECT_EQ(PriceOnShow(), 0);
    const int coins = Prefs::GetCreditos();
    Buy();
    driver.WaitFor([] { return Drawer().supeBall->activeSelf(); }, "the super ball");
    driver.WaitFor([] { return Drawer().vidro->activeSelf(); }, "its glass");
    driver.WaitFor([slot] { return Machine().GetExtraIndex() == slot + 1; }, "the super ball checked");
    EXPECT_EQ(Prefs::GetCreditos(), coins);
    EXPECT_EQ(Mine().extras[slot]->node().WorldPosition(),
              Mine().extras[slot]->node().parent()->WorldTransform().Apply(Mine().extras[slot]->myPath.back()));
    EXPECT_TRUE(Marks().circulo->activeSelf());
}

// A skip doesn't count the balls that the cards have seen again, so a full card by the 29th ball keeps the jackpot.
TEST_F(ZelvarTest, AFullCardInASkippedGameKeepsItsJackpot) {
    SetBet(25);
    const int jackpot = CoinsOnPlaque();
    BlankCards();
    driver.Press("btJoga");
    RigDraw(kFull, 20);
    driver.WaitFor([] { return Machine().GetCurBall() >= 3; }, "a few balls");
    driver.Press("btJoga");
    driver.WaitFor([] { return Card(0).Rules().IsFull(); }, "the full card");
    EXPECT_TRUE(Card(0).Rules().WonJackpot());
    EXPECT_EQ(Card(0).GetPremio(), jackpot);
}

// An offer that lapses once no card lacks a number leaves its marks lit only until the table is cleared.
TEST_F(ZelvarTest, TheMarksPanelGoesAwayWithTheGameWhenTheOfferLapses) {
    OpenOffer(kNearFull);
    EXPECT_TRUE(Marks().node().activeSelf());
    BuyBall(14);
    driver.WaitFor([] { return Machine().Phase() == GamePhase::Over; }, "the offer's lapse");
    EXPECT_TRUE(Card(0).Rules().IsFull());
    EndGame();
    EXPECT_FALSE(Marks().node().activeSelf());
    EXPECT_FALSE(Mine().bico->node().activeSelf());
}

// A big prize's door opens on its banner, closes as the prize's sound ends, and the banner goes a second later.
TEST_F(ZelvarTest, ABigPrizesDoorOpensOnItsBannerAndClosesWithItsSound) {
    BlankCards();
    driver.Press("btJoga");
    RigDraw(kMira);
    driver.WaitFor([] { return Card(0).celebration() != nullptr; }, "the banner");
    const auto* banner = Card(0).celebration()->Get<AnimadosZelvar>();
    ASSERT_NE(banner, nullptr);
    EXPECT_GE(banner->duracao, 1);
    EXPECT_TRUE(Card(0).inPause());
    const auto texts = Card(0).celebration()->GetAllInChildren<Text>(true);
    EXPECT_TRUE(std::ranges::any_of(texts, [](const Text* text) { return text->text == "200"; }))
        << "the banner shows what the mira pays";
    driver.Wait(AnimadosZelvar::kDoorSeconds + 0.1);
    ASSERT_NE(Card(0).celebration(), nullptr);
    EXPECT_FALSE(banner->Porta->activeSelf()) << "the door is out of the way";
    driver.WaitFor([banner] { return banner->terminando(); }, "the door closing", banner->duracao + 1);
    EXPECT_TRUE(banner->Porta->activeSelf());
    driver.WaitFor([] { return Card(0).celebration() == nullptr; }, "the banner's end", 2);
}

}  // namespace
}  // namespace vorandel
