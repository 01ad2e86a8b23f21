/*
 * Plays games on the LamporaMobile machine and checks what the player sees, hears and pays, from
 * the colours of the balls to the jackpot. A test usually sets the bet, starts a game whose draw
 * is rigged to mark chosen cells on the first card, buys extra balls and waits for a phase. The
 * near sets leave one cell open, so the test itself decides which ball completes the prize. Money
 * is checked as the net amount spent: the bet counts once for each of the eight cards, so a game
 * at bet 1 costs 8.
 */
#include "machines/lampora/lampora_mobile/lampora_mobile.h"

#include "engine/audio/audio_source.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "foundation/cards/patterns.h"
#include "machines/common/mini_pattern.h"
#include "machines/common/path_ball.h"
#include "machines/lampora/lampora_mobile/cartela_lampora_mobile.h"
#include "machines/lampora/lampora_mobile/sorteador_lampora_mobile.h"
#include "support/bingo_fixture.h"

namespace vorandel {
namespace {

using namespace rect3x5;
using enum PatternId;

constexpr int kLastCell = 7;
constexpr CellSet kNearFull = kFull - CellSet{kLastCell};
constexpr int kLineCell = 12;
constexpr CellSet kNearLine = kLinha1 - CellSet{kLineCell};

class LamporaMobileTest : public BingoFixture {
protected:
    LamporaMobileTest() : BingoFixture("LamporaMobile") {}

    static LamporaMobile& Console() { return static_cast<LamporaMobile&>(Machine()); }
    static SorteadorLamporaMobile& Globe() { return *Console().Sorteador; }
    static CartelaLamporaMobile& FirstCard() { return static_cast<CartelaLamporaMobile&>(Card(0)); }
    // At least one voice must be in the list, as back() on an empty one is undefined.
    static std::string_view Tune() { return FirstCard().sndCtl->voices().back().clip.name(); }

    // Reads linhas by pattern id, while the lamps in miniPremio go by the rule's level; the two
    // indices aren't interchangeable.
    static PatternSet Outlined() {
        PatternSet shown;
        for (const PatternRule& rule : kLamporaMobileCard.rules) {
            shown.AddIf(rule.id, FirstCard().linhas[static_cast<std::size_t>(rule.id)]->activeSelf());
        }
        return shown;
    }

    // Marks cells straight on the first card, with no ball drawn, so prizes can be tested without
    // a game.
    static void Mark(CellSet cells) {
        for (const int cell : cells) MarkCell(0, cell);
    }

    double SecondsUntil(const std::function<bool()>& condition) {
        const double start = Time::Now();
        driver.WaitFor(condition, "the moment");
        return Time::Now() - start;
    }

    // Remembers the current ball at the call and waits for a higher one. Called in mid-interval it
    // returns just the rest of that interval, so a whole one is measured by a second call.
    double SecondsToNextBall() {
        return SecondsUntil([ball = Machine().GetCurBall()] { return Machine().GetCurBall() > ball; });
    }
};

// The bodies of 31 to 40, 51 to 60 and 71 to 80 are dark, and their digits white; the others' digits are black. So it
// is with the balls of the draw, the extra balls and the big ball.
TEST_F(LamporaMobileTest, TheDigitsAreWhiteOnTheDarkBodiesAndBlackOnTheOthers) {
    const std::vector<PathBall*> balls = {Machine().bola.front()->Get<PathBall>(), Console().extras.front(),
                                          Globe().Bolao};
    constexpr int kWhiteDigits[] = {31, 40, 51, 60, 71, 80};
    // Both ends of the bands of ten are tried, where a band shifted by one would show: 30 is
    // light, 31 and 40 are dark, 41 is light again.
    for (const int number : {1, 10, 11, 30, 31, 40, 41, 50, 51, 60, 61, 70, 71, 80, 81, 90}) {
        const bool white = std::ranges::find(kWhiteDigits, number) != std::end(kWhiteDigits);
        for (PathBall* ball : balls) {
            ball->setNum(number);
            EXPECT_EQ(ball->txtNumero->style.color, white ? kWhite : kBlack) << number;
            EXPECT_EQ(ball->face->color == kWhite, !white) << "white digits on a light face, " << number;
        }
    }
}

TEST_F(LamporaMobileTest, TheJackpotNeedsTheFirstFourCardsOnly) {
    const auto toggle = [this](std::string_view card) {
        driver.Press(card);
        driver.Wait(0.5);
    };
    SetBet(20);
    EXPECT_TRUE(Console().PlacaAcumulado->activeSelf());
    SetBet(25);
    for (const char* card : {"cartela5", "cartela6", "cartela7", "cartela8"}) toggle(card);
    EXPECT_FALSE(Console().PlacaAcumulado->activeSelf());
    EXPECT_EQ(Console().txtJackpot->text, "100.000");
    EXPECT_EQ(Console().txtVpremios.back()->text, "37.500");

    // Four cards are open again, 1, 3, 4 and 8, and the bet is still 4 x 25 = 100. Card 2 is
    // missing, though, so the sign, which is up while the jackpot can't be won, comes back.
    toggle("cartela8");
    toggle("cartela2");
    EXPECT_EQ(Bar().txtAposta->text, "100");
    EXPECT_TRUE(Console().PlacaAcumulado->activeSelf());
}

TEST_F(LamporaMobileTest, TheSpeedKeysSetThePaceDuringADraw) {
    Prefs::SetTurbo(false);
    StartGame({});
    // A slower press adds a second per ball up to 3.044. The press beyond that limit isn't
    // remembered, so one faster press brings 2.044 at once.
    const std::pair<const char*, double> steps[] = {{"faster", 0.044}, {"slower", 1.044}, {"slower", 2.044},
                                                    {"slower", 3.044}, {"slower", 3.044}, {"faster", 2.044}};
    for (const auto& [key, seconds] : steps) {
        driver.Press(key);
        SecondsToNextBall();
        EXPECT_NEAR(SecondsToNextBall(), seconds, kStepSeconds);
    }
    Prefs::SetTurbo(true);
    SecondsToNextBall();
    EXPECT_NEAR(SecondsToNextBall(), 0.045, kStepSeconds);
    EXPECT_TRUE(driver.Sees("TURBO"));
}

TEST_F(LamporaMobileTest, EvenALineSellsTenBallsAndEachRestsInAPlaceOfItsOwn) {
    StartGame(kNearLine);
    AwaitPhase(GamePhase::Offer);
    EXPECT_TRUE(Console().legendaExtras->activeSelf());
    int prices = Buy();
    // The balls rest where the ledge's name stands.
    EXPECT_FALSE(Console().legendaExtras->activeSelf());
    for (int ball = 1; ball < 10; ++ball) prices += Buy();
    driver.WaitFor([] { return Console().extras.back()->node().activeSelf() && Console().extras.back()->terminou(); },
                   "the last ball");
    EXPECT_EQ(Console().txtPosPremio->text, "3");
    const std::vector<Node*> balls = Machine().GetClones();
    // 30 drawn balls and 10 extra ones, in the order of GetBolas, by which the loop compares their
    // numbers.
    ASSERT_EQ(balls.size(), 40u);
    for (std::size_t index = 0; index < balls.size(); ++index) {
        EXPECT_EQ(balls[index]->Get<PathBall>()->txtNumero->text, std::to_string(Machine().GetBolas()[index]));
        for (std::size_t other = 0; other < index; ++other) {
            EXPECT_GE(Distance(balls[index]->position, balls[other]->position), balls[index]->size.x);
        }
    }

    AwaitPhase(GamePhase::Clear);
    EXPECT_EQ(Spent(), 8 + prices);
    EXPECT_FALSE(Console().cerca->activeSelf());
    EXPECT_TRUE(Console().legendaExtras->activeSelf());
    EXPECT_TRUE(Globe().AnimaBolinhas->activeSelf());
}

TEST_F(LamporaMobileTest, BoughtBallsFillTheLedgeFromTheLeftInTheOrderBoughtAndTheUnboughtFollowThem) {
    StartGame(kNearLine);
    constexpr int kBought = 7;
    for (int ball = 0; ball < kBought; ++ball) Buy();
    driver.WaitFor([] { return Console().extras[kBought - 1]->terminou(); }, "the last ball bought");
    driver.UntilPressable("cancel");
    driver.Press("cancel");
    // Slots 0 to 6 hold bought balls; 7 to 9 are filled on cancelling and have the grey body.
    for (int slot = 0; slot < 10; ++slot) {
        const PathBall& ball = *Console().extras[slot];
        EXPECT_EQ(ball.body->color == Rgb(0x303030), slot >= kBought) << slot;
        if (slot > 0) {
            EXPECT_GT(ball.node().position.x, Console().extras[slot - 1]->node().position.x) << slot;
        }
    }
}

TEST_F(LamporaMobileTest, APrizeOnTheLastExtraBallIsPaidWithoutAnotherPress) {
    StartGame(kNearLine);
    int prices = 0;
    // Only the tenth ball is steered to cell 12. The line pays 3 at bet 1, hence the 3 taken off
    // the amount spent.
    for (int ball = 0; ball < 10; ++ball) prices += Buy(ball == 9 ? kLineCell : -1);
    AwaitPhase(GamePhase::Clear);
    EXPECT_EQ(Spent(), 8 + prices - 3);
}

TEST_F(LamporaMobileTest, APeekIsChargedOnceTakesThreeMorePressesAndCannotBeCancelled) {
    SetBet(25);
    StartGame(kNearFull);
    const int price = Buy(kLastCell);
    EXPECT_TRUE(FirstCard().coracao->activeSelf());
    // Each press uncovers a quarter of what is still covered: 0, 0.25, then 0.25 + 0.75 x 0.25 =
    // 0.4375. The press after the last check turns the ball up.
    for (const float uncovered : {0.0f, 0.25f, 0.4375f}) {
        driver.Wait(2);
        EXPECT_FALSE(driver.CanPress("cancel"));
        // Called directly, past the blocked key: closing the offer mustn't move the mask or drop a
        // ball already paid for.
        Machine().fechaCompra();
        EXPECT_EQ(Globe().mascaraFilar->position, Globe().mascaraEndPos * uncovered);
        EXPECT_EQ(Machine().GetExtraIndex(), 0);
        driver.Press("buy");
    }
    driver.WaitFor([] { return FirstCard().Rules().IsFull(); }, "the full card", 3);
    EXPECT_EQ(Spent(), 200 + price);
    EXPECT_EQ(Tune(), "lamporamobile/prize/bingo");
    EXPECT_FALSE(FirstCard().coracao->activeSelf());

    // No card lacks a number any more, so the win waits for the play button.
    AwaitPhase(GamePhase::Over);
    EXPECT_EQ(Bingo::Ganho(), 1500 * 25);
    EXPECT_FALSE(Globe().txtExtraPrice->node().activeSelf());
}

TEST_F(LamporaMobileTest, OnePressSkipsTheDrawOfAnAutomaticGame) {
    Prefs::SetTurbo(false);
    driver.Press("slower");
    BlankCards();
    Machine().setqJogadas(5, 0);
    RigDraw({});
    // setqJogadas has already started the automatic play, so this is the press that skips. A
    // slowed draw takes a second or more for a ball, and thirty of them wouldn't fit in the two
    // seconds allowed.
    driver.Press("btJoga");
    driver.WaitFor([] { return Machine().Phase() == GamePhase::Over; }, "the end of the draw", 2);
    driver.WaitFor([] { return Spent() == 16; }, "the next game", 3);
}

TEST_F(LamporaMobileTest, AutomaticPlayFinishesThePeekThatItPaidFor) {
    BlankCards();
    Machine().setqJogadas(1, 1);
    RigDraw(kNearFull);
    driver.WaitFor([] { return Globe().filando(); }, "the peek");
    // The price was paid before the peek, so running out of coins mustn't stop the ball from being
    // uncovered.
    Coins::Set(0);
    driver.WaitFor([] { return Machine().GetExtraIndex() == 1; }, "the ball", 6);
}

TEST_F(LamporaMobileTest, TheThirtiethBallStillWinsTheJackpotAndItIsStoredAtOnce) {
    SetBet(25);
    StartGame(kFull);
    driver.WaitFor([] { return FirstCard().Rules().IsFull(); }, "the full card");
    EXPECT_EQ(Bingo::Ganho(), 100'000);
    EXPECT_EQ(FirstCard().sndCtl->voices().size(), 1u);
    EXPECT_EQ(Tune(), "lamporamobile/prize/acumulado");
    EXPECT_EQ(FirstCard().txtBanner->text, "ACUMULADO");
    EXPECT_EQ(FirstCard().txtBannerAmount->text, "100.000");

    driver.Wait(1);
    driver.Press("btJoga");
    EXPECT_FALSE(FirstCard().IsPlayingPremioAnimation() || FirstCard().inPause() || FirstCard().banner->activeSelf());
}

TEST_F(LamporaMobileTest, PrizesOutlineTheirPatternsAndHoldTheDrawForTheirTunes) {
    const auto lit = [](PatternId id) {
        return FirstCard().miniPremio[kLamporaMobileCard[id].level]->feito->activeSelf();
    };
    Mark(kLinha1);
    EXPECT_NEAR(SecondsUntil([] { return !Card(0).inPause(); }), AudioClip("lamporamobile/prize/linha").length(),
                2 * kStepSeconds);
    Mark(kLinha3);
    EXPECT_EQ(Outlined(), (PatternSet{Linha1, Linha3}));
    // One line pays 3, so the second brings 100 more.
    EXPECT_EQ(FirstCard().txtPremio->text, "103");
    EXPECT_TRUE(lit(Linha1) && lit(Dupla));
    // A bigger pattern replaces those it contains, in the outlines as in the lamps; the full card
    // then replaces this one.
    Mark(kAlmost);
    EXPECT_TRUE(lit(Almost));
    EXPECT_FALSE(lit(Linha1) || lit(Dupla));
    EXPECT_EQ(Outlined(), PatternSet{Almost});
    Mark(kFull);
    EXPECT_EQ(Outlined(), PatternSet{Full});
    for (const MiniPattern* mini : FirstCard().miniPremio) EXPECT_TRUE(mini->Blinking().Empty());

    // Falls in the middle of the full card's celebration, so it must also bring back a cell's
    // scale.
    Card(0).Reset();
    EXPECT_TRUE(Outlined().Empty());
    EXPECT_FALSE(Card(0).IsPlayingPremioAnimation());
    EXPECT_EQ(FirstCard().pedras[0]->node().scale, Uniform(1));
}

}  // namespace
}  // namespace vorandel
