#include "machines/tessaron_corimba_ondessa/ondessa/ondessa.h"

#include <set>

#include "bingo/shell/no_funds_screen.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/scene/node.h"
#include "foundation/cards/patterns.h"
#include "foundation/popups/yes_no_menu.h"
#include "foundation/prefs.h"
#include "machines/common/path_ball.h"
#include "machines/tessaron_corimba_ondessa/ondessa/cartela_ondessa.h"
#include "machines/tessaron_corimba_ondessa/ondessa/pecas_ondessa.h"
#include "machines/tessaron_corimba_ondessa/ondessa/sorteador_ondessa.h"
#include "support/bingo_fixture.h"

namespace vorandel {
namespace {

using namespace rect3x5;
using enum PatternId;

constexpr CellSet kNearFull = kFull - CellSet{7};
constexpr int kLastBall = 33;

class OndessaTest : public BingoFixture {
protected:
    OndessaTest() : BingoFixture("Ondessa") {}

    static Ondessa& Mine() { return static_cast<Ondessa&>(Machine()); }
    static CartelaOndira& Face(int card) { return Mine().Card(card); }
    static SorteadorOndira& Display() { return *Mine().Sorteador; }
    static PosCartelasOndira& Panel() { return *Mine().posCartelas; }

    // A game whose first card has these cells after the draw; it returns once the cards have shown what they made
    // and the offer, if there is one, stands.
    void PlayTo(CellSet cells, int lastBall = kLastBall) {
        BlankCards();
        driver.Press("btJoga");
        RigDraw(cells, lastBall);
        driver.WaitFor([] { return Machine().Phase() == GamePhase::Offer || Machine().Phase() == GamePhase::Over; },
                       "the end of the draw");
    }

    // Through the first press, which only slides the balls away.
    void UncoverTheRack() {
        driver.UntilPressable("buy");
        driver.Press("buy");
        driver.WaitFor([] { return Panel().isExtraPos() && !Panel().alterando(); }, "the rack");
    }
};

// What the draw, the offer and the peek count on.
TEST_F(OndessaTest, ItsSceneHasACupForEveryBallASlotAndALidPlaceForEveryExtraAndAClipForEveryPlaceInTheDraw) {
    ASSERT_EQ(Mine().BallCount(), 33);
    ASSERT_EQ(Mine().startPos.size(), 1U);
    std::set<std::pair<int, int>> cups;
    for (Node* node : Mine().bola) {
        const auto& ball = *node->Get<PathBall>();
        ASSERT_FALSE(ball.myPath.empty());
        cups.insert({static_cast<int>(ball.myPath.back().x), static_cast<int>(ball.myPath.back().y)});
    }
    EXPECT_EQ(cups.size(), 33U) << "two balls share a cup";
    EXPECT_EQ(Mine().sndBolas.size(), 33U);
    for (const AudioClip& clip : Mine().sndBolas) EXPECT_GT(clip.length(), 0) << clip.name();

    EXPECT_EQ(Machine().MaxExtras(), 10);
    ASSERT_EQ(Mine().extras.size(), 10U);
    ASSERT_EQ(Display().tampinha->extraPos.size(), 10U);
    std::set<std::pair<int, int>> slots;
    for (int slot = 0; slot < 10; ++slot) {
        const Vec2 rest = Mine().extras[slot]->myPath.back();
        EXPECT_EQ(rest, Display().tampinha->extraPos[slot]) << "the lid shuts over another slot than the ball's";
        slots.insert({static_cast<int>(rest.x), static_cast<int>(rest.y)});
    }
    EXPECT_EQ(slots.size(), 10U) << "two extra balls share a slot";
    EXPECT_EQ(Display().tampinha->tampinhas.size(), 5U);
    for (const AudioClip& clip : Display().sndFilar) EXPECT_GT(clip.length(), 0) << clip.name();
    EXPECT_NE(Panel().normalPos, Panel().extraPos);
    EXPECT_GT(Panel().speed, 0);
    // The prize sounds are the cards' pauses: every prize has one, a line's is a second, and the banners' outlast the
    // smaller prizes'.
    for (const PatternRule& rule : kOndessaCard.rules) {
        EXPECT_GT(CartelaOndira::SoundOf(rule.id, false).length(), 0) << CartelaOndira::SoundOf(rule.id, false).name();
    }
    EXPECT_EQ(CartelaOndira::SoundOf(Linha1, false).length(), 1);
    EXPECT_GT(CartelaOndira::SoundOf(Full, true).length(), CartelaOndira::SoundOf(Full, false).length());
    EXPECT_GT(CartelaOndira::SoundOf(Full, false).length(), CartelaOndira::SoundOf(Perimetro, false).length());
}

TEST_F(OndessaTest, ABallTakesTheHueOfItsEighteenAndACardTheFieldOfItsBet) {
    PathBall& ball = *Display().Bolao;
    for (const auto& [number, picture] : {std::pair{1, "ondessa/ball_big_1"},
                                          {18, "ondessa/ball_big_1"},
                                          {19, "ondessa/ball_big_2"},
                                          {72, "ondessa/ball_big_4"},
                                          {73, "ondessa/ball_big_5"},
                                          {90, "ondessa/ball_big_5"}}) {
        ball.setNum(number);
        EXPECT_EQ(ball.body->sprite.name(), picture) << number;
    }
    for (const auto& [bet, field] :
         {std::pair{1, 1}, {5, 5}, {9, 9}, {10, 9}, {15, 5}, {20, 9}, {25, 7}, {50, 8}, {100, 9}}) {
        EXPECT_EQ(CartelaOndira::FundoOf(bet), field) << bet;
    }
}

// Nothing is won during the draw. The cards' patterns are made as its last ball is checked, so that the win is stored
// at once, and the cards then show them one after another.
TEST_F(OndessaTest, TheCardsShowWhatTheDrawMadeOneAfterAnotherAndTheWinWaitsForThePlayButton) {
    BlankCards();
    driver.Press("btJoga");
    driver.WaitFor([] { return Machine().GetCurBall() == 1; }, "the draw");
    const std::vector<int>& balls = Machine().GetBolas();
    int ball = kLastBall - 5;
    for (const int cell : kLinha1) SetNumber(0, cell, balls[ball++]);
    ball = kLastBall - 10;
    for (const int cell : kLinha3) SetNumber(1, cell, balls[ball++]);
    driver.WaitFor([] { return Machine().GetCurBall() == kLastBall - 2; }, "the last balls");
    EXPECT_EQ(Prefs::GetGanhoCache(), 0) << "a card paid during the draw";

    driver.WaitFor([] { return Face(0).ShowsOverlay(Linha1); }, "the first card's line");
    EXPECT_EQ(Prefs::GetGanhoCache(), 2 * 3);
    EXPECT_FALSE(Face(1).ShowsOverlay(Linha3)) << "the second card showed before the first had ended";
    driver.WaitFor([] { return Face(1).ShowsOverlay(Linha3); }, "the second card's line");
    EXPECT_EQ(Face(0).txtValores[0]->style.color, CartelaOndira::kValueWon);

    AwaitPhase(GamePhase::Over);
    const int coins = Prefs::GetCreditos();
    driver.Wait(2);
    EXPECT_EQ(Prefs::GetGanhoCache(), 6) << "the win was paid before the next press";
    driver.UntilPressable("btJoga");
    driver.Press("btJoga");
    AwaitPhase(GamePhase::Clear);
    EXPECT_EQ(Prefs::GetCreditos(), coins + 6);
}

// The first press of the extra button slides the drawn balls away and charges nothing, without a word about coins;
// the next one buys, and a plain extra ball earns experience.
TEST_F(OndessaTest, TheFirstPressUncoversTheRackAndOnlyARefusedPurchaseOpensTheNoFundsScreen) {
    PlayTo(kLinha1 - CellSet{12});
    ASSERT_EQ(Machine().Phase(), GamePhase::Offer);
    EXPECT_TRUE(Display().tampaExtra->activeSelf());
    const int coins = Prefs::GetCreditos();
    Coins::Set(0);
    UncoverTheRack();
    driver.Wait(0.5);
    EXPECT_FALSE(NoFundsScreen::IsOpen());
    driver.Press("buy");
    driver.WaitFor([] { return NoFundsScreen::IsOpen(); }, "the no-funds screen");
    EXPECT_EQ(Machine().GetExtraIndex(), 0);
    NoFundsScreen::instance().node().SetActive(false);

    Coins::Set(coins);
    const float experience = Prefs::GetExperience();
    const int price = Buy(12);
    driver.WaitFor([] { return Machine().GetExtraIndex() == 1 && !Machine().GetRound().BallOutstanding(); },
                   "the extra ball");
    EXPECT_EQ(Prefs::GetCreditos(), coins - price);
    EXPECT_GT(Prefs::GetExperience(), experience);
    EXPECT_EQ(Mine().extras[0]->txtNumero->text, std::to_string(Machine().GetBolas()[33]));
}

// One short of full, a ball is paid once and uncovered over four presses; it can't be given up meanwhile, earns no
// experience, and the full card that it makes on the only card that wants it is paid.
TEST_F(OndessaTest, APeekedBallIsChargedOnceShowsOverFourPressesAndTheFullCardThatItMakesIsPaid) {
    SetBet(2);
    PlayTo(kNearFull);
    ASSERT_EQ(Machine().Phase(), GamePhase::Offer);
    // The missing cell reads what the full card would pay, in the game's figures.
    EXPECT_EQ(Face(0).pedras[7]->txtMelado->text, "3.000");
    UncoverTheRack();
    driver.UntilPressable("buy");
    const int price = PriceOnShow();
    const int coins = Prefs::GetCreditos();
    const float experience = Prefs::GetExperience();
    driver.Press("buy");
    SetNumber(0, 7, Machine().GetBolas().at(kLastBall));
    EXPECT_EQ(Prefs::GetCreditos(), coins - price);
    driver.WaitFor([] { return Display().prontoFilar(); }, "the shut lids");
    EXPECT_EQ(Display().tampinha->FrameShown(), 0);

    Machine().fechaCompra();
    EXPECT_EQ(Machine().Phase(), GamePhase::Offer) << "the offer closed on a paid ball";
    const std::vector<std::pair<int, int>> steps = {{1, 1}, {2, 2}, {4, 4}};
    for (const auto& [step, frame] : steps) {
        driver.Press("buy");
        EXPECT_EQ(Display().Step(), step);
        EXPECT_EQ(Display().tampinha->FrameShown(), frame);
        EXPECT_EQ(Machine().GetExtraIndex(), 0) << "the cards saw the ball before it showed";
    }
    driver.Press("buy");
    EXPECT_TRUE(Display().filou());
    driver.WaitFor([] { return Face(0).Rules().IsFull(); }, "the full card");
    EXPECT_EQ(Prefs::GetCreditos(), coins - price) << "a peek step was charged";
    EXPECT_EQ(Prefs::GetExperience(), experience);
    driver.WaitFor([] { return Machine().Phase() == GamePhase::Over; }, "the end of the offer");
    EXPECT_EQ(Prefs::GetGanhoCache(), 1500 * 2);
    driver.UntilPressable("btJoga");
    driver.Press("btJoga");
    AwaitPhase(GamePhase::Clear);
    EXPECT_EQ(Prefs::GetCreditos(), coins - price + 3000);
}

// Automatic play slides the tray with its first press like a player, and a ball that it buys one short of full
// waits behind its lids for the buy button, which it shows and then presses itself.
TEST_F(OndessaTest, AutomaticPlayUncoversThePeekedBallItBoughtWithTheButtonOnShow) {
    BlankCards();
    Machine().setqJogadas(1, 10);
    // Short of a corner: no perimeter and no double triangle, whose bonus games would end automatic play.
    RigDraw(kFull - CellSet{0});
    driver.WaitFor([] { return Mine().Peeking(); }, "a peeked ball bought by automatic play");
    EXPECT_TRUE(Panel().isExtraPos());
    driver.WaitFor([] { return Display().prontoFilar(); }, "the shut lids");
    EXPECT_TRUE(driver.CanPress("buy"));
    driver.WaitFor([] { return Machine().GetExtraIndex() == 1; }, "the ball uncovered and checked");
    EXPECT_TRUE(Display().filou());
}

// A skip gives the cards only the balls that they haven't had, so a full card within the 29 balls keeps the jackpot.
TEST_F(OndessaTest, AFullCardWithinTwentyNineBallsWinsTheJackpotAlsoWhenTheDrawIsSkipped) {
    SetBet(25);
    const int jackpot = Prefs::GetJackpot();
    for (const auto& [lastBall, skip, pays] :
         {std::tuple{29, true, jackpot}, {29, false, jackpot}, {30, false, 1500 * 25}}) {
        SCOPED_TRACE(testing::Message() << lastBall << (skip ? " skipped" : ""));
        BlankCards();
        driver.Press("btJoga");
        RigDraw(kFull, lastBall);
        if (skip) {
            driver.WaitFor([] { return Machine().GetCurBall() >= 10; }, "ten balls");
            driver.Press("btJoga");
        }
        AwaitPhase(GamePhase::Over);
        EXPECT_EQ(Prefs::GetGanhoCache(), pays);
        driver.UntilPressable("btJoga");
        driver.Press("btJoga");
        AwaitPhase(GamePhase::Clear);
    }
}

// Stand-ins for the bonus games: a node that the machine shows to begin one.
class OndessaBonusTest : public OndessaTest {
protected:
    OndessaBonusTest() {
        for (Node** game : {&Mine().bonusPerimetro, &Mine().bonusDTriangulo, &Mine().bonusDTriangulo2}) {
            *game = &Mine().node().AddChild("bonus");
            (*game)->SetActive(false);
        }
    }

    static bool Shown(const Node* game) { return game->activeSelf(); }
};

// A perimeter and a double triangle on one card: the perimeter's game first, then the oysters or the wheel. Their
// coins ignore the bet and join the cards' win, which is paid once both have reported; until then nothing can be set
// up, begun or paid, and a report from a game that isn't on show, or a second one, is not taken.
TEST_F(OndessaBonusTest, BothBonusGamesReportOnceEachAndTheirCoinsArePaidWithTheCards) {
    SetBet(2);
    PlayTo(kPerimetro | kAlmost);
    ASSERT_TRUE(Mine().bonus1() && Mine().bonus2());
    const int cards = Face(0).GetPremio();
    EXPECT_EQ(cards, (750 + 500) * 2);
    driver.UntilPressable("cancel");
    driver.Press("cancel");
    driver.WaitFor([] { return Shown(Mine().bonusPerimetro); }, "the perimeter game");
    const int coins = Prefs::GetCreditos();

    driver.Wait(1);
    EXPECT_FALSE(driver.CanPress("btJoga"));
    EXPECT_FALSE(driver.CanPress("btApostaPlus"));
    driver.Key("escape");
    driver.Wait(0.5);
    EXPECT_FALSE(YesNoMenu::IsOpen()) << "the way out is open while a bonus game is owed its coins";
    Machine().onJoga();
    Machine().apostaPlus();
    driver.Wait(1);
    EXPECT_EQ(Machine().GetAposta(), 2);
    EXPECT_EQ(Machine().Phase(), GamePhase::Over);
    EXPECT_EQ(Prefs::GetCreditos(), coins) << "the win was paid before the bonus game reported";

    Mine().recebeBonus(900, kBonusRoda);
    EXPECT_TRUE(Shown(Mine().bonusPerimetro)) << "a game that isn't on show reported";
    Mine().recebeBonus(300, kBonusPerimetro);
    EXPECT_FALSE(Shown(Mine().bonusPerimetro));
    Mine().recebeBonus(300, kBonusPerimetro);
    const int second = Shown(Mine().bonusDTriangulo2) ? kBonusOstras : kBonusRoda;
    ASSERT_TRUE(Shown(Mine().bonusDTriangulo2) != Shown(Mine().bonusDTriangulo)) << "not one second game";
    EXPECT_EQ(Prefs::GetGanhoCache(), cards + 300);
    EXPECT_EQ(Prefs::GetCreditos(), coins);

    Mine().recebeBonus(500, second);
    Mine().recebeBonus(500, second);
    AwaitPhase(GamePhase::Clear);
    driver.WaitFor([] { return !Machine().IsPaying(); }, "the payment");
    EXPECT_EQ(Prefs::GetCreditos(), coins + cards + 300 + 500);
    EXPECT_FALSE(Mine().BonusOnShow().has_value());
    driver.UntilPressable("btJoga");
}

TEST_F(OndessaBonusTest, AFullCardEarnsNoBonusGame) {
    PlayTo(kFull);
    EXPECT_FALSE(Mine().bonus1() || Mine().bonus2());
    AwaitPhase(GamePhase::Over);
    driver.Wait(0.5);
    EXPECT_FALSE(Mine().BonusOnShow().has_value());
}

// The pieces that run by themselves.
TEST_F(OndessaTest, TheCoverBreathesTheSeahorseSwaysAndThePanelIgnoresRequestsWhileItMoves) {
    Node& lid = Mine().node().AddChild("lid");
    lid.SetActive(false);
    auto& fade = lid.Add<FadeTampaExtraOndira>();
    fade.minTransp = 0.5f;
    std::vector<float> alphas;
    for (int step = 0; step < 24; ++step) {
        fade.fade();
        alphas.push_back(fade.Alpha());
    }
    // Down by tenths to the lowest, a step's rest, back up to opaque, a step's rest, and down again.
    EXPECT_GE(*std::ranges::min_element(alphas), 0.39f);
    EXPECT_LE(*std::ranges::max_element(alphas), 1.0f);
    const auto first = std::ranges::find_if(alphas, [](float alpha) { return alpha >= 0.999f; });
    ASSERT_NE(first, alphas.end());
    EXPECT_EQ(*std::next(first), *first) << "no rest at opaque";
    EXPECT_LT(*std::next(first, 2), *first) << "it didn't fall again";
    EXPECT_LT(alphas[0], 1.0f);

    Node& seahorse = Mine().node().AddChild("seahorse");
    seahorse.Add<AnimaBonecoOndira>();
    float widest = 0;
    for (int frame = 0; frame < 600; ++frame) {
        driver.Step();
        widest = std::max(widest, std::abs(seahorse.rotation));
    }
    EXPECT_NEAR(widest, 11.5f, 0.5f);

    PlayTo(kLinha1 - CellSet{12});
    driver.UntilPressable("buy");
    driver.Press("buy");
    ASSERT_TRUE(Panel().alterando());
    Panel().btNormalPos();
    driver.WaitFor([] { return !Panel().alterando(); }, "the slide");
    EXPECT_TRUE(Panel().isExtraPos()) << "a request changed the slide's target";
    Panel().setExtraPos();
    EXPECT_FALSE(Panel().alterando()) << "asking for the place that it holds moved it";
}

}  // namespace
}  // namespace vorandel
