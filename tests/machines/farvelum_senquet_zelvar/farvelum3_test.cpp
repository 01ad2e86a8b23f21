/*
 * Plays one 5x5 bingo machine through a test driver and checks its scene, drawing and prizes. Some
 * tests set a ball, a card cell or a mini table directly and read the picture, colour or text that
 * follows. Others choose the cells that the draw will give the first card, start a game, wait for
 * a condition or phase, then compare prizes, stored coins and what is on show. The helpers look
 * the machine and its cards up afresh at each call, so they hold nothing between steps. Coins, the
 * win and the current letter are read from stored preferences as well as from the machine, since
 * both must agree.
 */
#include "machines/farvelum_senquet_zelvar/farvelum3/farvelum3.h"

#include <set>

#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "foundation/cards/patterns.h"
#include "foundation/prefs.h"
#include "machines/common/flying_caption.h"
#include "machines/common/marcas_extras.h"
#include "machines/common/path_ball.h"
#include "machines/common/placa_acumulado.h"
#include "machines/common/sound_prize_manager.h"
#include "machines/farvelum_senquet_zelvar/farvelum3/cartela_fvo3.h"
#include "machines/farvelum_senquet_zelvar/farvelum3/letras_farvelum3.h"
#include "machines/farvelum_senquet_zelvar/farvelum3/mini_premio_frv3.h"
#include "machines/farvelum_senquet_zelvar/farvelum3/pedra_farvelum3.h"
#include "machines/farvelum_senquet_zelvar/farvelum3/sorteador_farvelum3.h"
#include "support/bingo_fixture.h"

namespace vorandel {
namespace {

using namespace rect5x5;
using enum Rect5x5Pattern;

// Each of these sets leaves out one corner of the card, cell 0 here and cell 24 below, so the draw
// ends with a prize still one cell away and the game goes on to its offer.
constexpr CellSet kNearBingo = kAlmost - CellSet{0};
constexpr CellSet kNearCorners = kCantos - CellSet{24};

class Farvelum3Test : public BingoFixture {
protected:
    Farvelum3Test() : BingoFixture("Farvelum3") {}

    // The cast is unchecked: it holds only while the scene opened by the constructor is the one
    // that is loaded. The same goes for the card's cast below.
    static Farvelum3& Mine() { return static_cast<Farvelum3&>(Machine()); }
    static CartelaFvo3& FirstCard() { return static_cast<CartelaFvo3&>(Card(0)); }
    static SorteadorFarvelum3& Drawer() { return *Mine().Sorteador; }
    static MarcasExtras& Marks() { return *Mine().bolaGratis; }
    static CellSet LetterCells(int letter) {
        // The free centre needs no ball, so it must not be among the cells that the draw has to
        // fill. A letter outside the table makes `at` throw.
        return kLetters.at(static_cast<std::size_t>(letter)).cells - CellSet{kFreeCentre};
    }

    // A game whose draw gives the first card just these cells, skipped at its second ball.
    void SkipGame(CellSet cells) {
        StartGame(cells);
        // The game is already running, so this second press of the same button asks for the skip
        // instead of a new game.
        driver.Press("btJoga");
        // On return the balls of the draw are out, but the phase may not have changed yet; callers
        // still wait for the state they need.
        driver.WaitFor([] { return Machine().GetCurBall() >= Machine().BallCount(); }, "the skip");
    }
};

TEST_F(Farvelum3Test, ItsSceneHasABallAPathAndARestingPlaceForEveryBallOfTheDrawAndEveryExtraBall) {
    ASSERT_EQ(Mine().BallCount(), 44);
    ASSERT_EQ(Mine().startPos.size(), 3U);
    std::set<std::pair<int, int>> places;
    std::vector<Vec2> rests;
    for (int index = 0; index < Mine().BallCount(); ++index) {
        const auto& ball = *Mine().bola[static_cast<std::size_t>(index)]->Get<PathBall>();
        // At least two points are needed, because the last but one is read below as the point
        // above the hollow.
        ASSERT_GE(ball.myPath.size(), 2U);
        const Vec2 rest = ball.myPath.back();
        // Cut to whole pixels, so two places less than a pixel apart can count as one and show up
        // as a missing entry in the set.
        places.insert({static_cast<int>(rest.x), static_cast<int>(rest.y)});
        // It drops into its hollow from above: every ball at rest in that column lies lower down.
        const Vec2 above = ball.myPath[ball.myPath.size() - 2];
        EXPECT_EQ(above.x, rest.x) << index;
        EXPECT_GT(above.y, rest.y) << index;
        for (const Vec2 earlier : rests) {
            if (earlier.x == rest.x) {
                EXPECT_LT(earlier.y, rest.y) << index;
            }
            // Checked against the balls of every column, not just its own: the ball travels to its
            // column at this height, so each ball already at rest has to lie below it.
            EXPECT_LT(earlier.y, above.y) << "the lane crosses a ball at rest, " << index;
        }
        // Added after the checks, so a ball is compared only with those that came before it.
        rests.push_back(rest);
    }
    EXPECT_EQ(places.size(), 44U) << "two balls share a resting place";

    ASSERT_EQ(Machine().MaxExtras(), 10);
    ASSERT_EQ(Mine().extras.size(), 10U);
    ASSERT_EQ(Marks().marcas.size(), 10U);
    ASSERT_EQ(Marks().gatinhos.size(), 10U);
    ASSERT_EQ(Marks().btns.size(), 1U) << "the peek's button";
    std::set<std::pair<int, int>> seats;
    for (const PathBall* extra : Mine().extras) {
        ASSERT_GE(extra->myPath.size(), 2U);
        const Vec2 rest = extra->myPath.back();
        // An extra ball arrives while the balls of the draw still lie in place, so its seat can't
        // be one of theirs.
        EXPECT_FALSE(places.contains({static_cast<int>(rest.x), static_cast<int>(rest.y)}));
        seats.insert({static_cast<int>(rest.x), static_cast<int>(rest.y)});
    }
    EXPECT_EQ(seats.size(), 10U) << "two extra balls share a seat";

    // A peek that could never end, or a pattern's pause that would hold nothing, would stick the game.
    EXPECT_NE(Drawer().mascaraStPos, Drawer().tampaFilar->position);
    for (const Rect5x5Row& row : kRect5x5PayTable) {
        for (const bool jackpot : {false, true}) {
            // Letters run from 0 to 7, so each pattern is tried with 16 combinations of letter and
            // jackpot.
            for (int letter = 0; letter < 8; ++letter) {
                const std::string sound = CartelaFvo3::SoundOf(row.id, jackpot, letter);
                EXPECT_GT(SoundPrizeManager::PrizeSoundLength(sound), 0) << sound;
            }
        }
    }
    for (Cartela* card : Machine().GetCartelas()) {
        const auto& five = static_cast<CartelaFvo3&>(*card);
        EXPECT_EQ(five.pedras.size(), 25U);
        EXPECT_EQ(five.miniPremio.size(), 12U);
        EXPECT_EQ(five.bordas.size(), 12U);
        // One background for each index that FundoOf can give, 0 to 4.
        EXPECT_EQ(five.fundos.size(), 5U);
        EXPECT_EQ(five.letrasF, Mine().letras) << "the cards share one strip";
    }
    EXPECT_EQ(Mine().txtVpremios.size(), 12U);
}

TEST_F(Farvelum3Test, EveryTenUpTo99HasItsBallAndTheDigitsStayPlain) {
    PathBall& ball = *Drawer().Bolao;
    // The tens digit picks the picture: 69 gives 6 and 70 gives 7, while 5 has no tens and gives
    // 0. Only the first pair names its type; the list takes its element type from it.
    for (const auto& [number, picture] : {std::pair{5, "farvelum3/ball_big_0"},
                                          {10, "farvelum3/ball_big_1"},
                                          {69, "farvelum3/ball_big_6"},
                                          {70, "farvelum3/ball_big_7"},
                                          {85, "farvelum3/ball_big_8"},
                                          {99, "farvelum3/ball_big_9"}}) {
        ball.setNum(number);
        EXPECT_EQ(ball.body->sprite.name(), picture) << number;
        EXPECT_EQ(ball.txtNumero->text, std::to_string(number));
    }
}

TEST_F(Farvelum3Test, TheCardsBackgroundFollowsItsBetAndTenKeepsTheLastOne) {
    // Below ten the index is the remainder by five: 4 gives 4, 5 gives 0, 9 gives 4. A result of
    // -1 means that the bet has no background of its own, as with 10 and 30.
    for (const auto& [bet, fundo] :
         {std::pair{1, 1}, {4, 4}, {5, 0}, {9, 4}, {10, -1}, {15, 0}, {20, 1}, {25, 2}, {50, 3}, {100, 4}, {30, -1}}) {
        EXPECT_EQ(CartelaFvo3::FundoOf(bet), fundo) << bet;
    }
    SetBet(9);
    EXPECT_EQ(FirstCard().fundo->sprite.name(), "farvelum3/card_4");
    // FundoOf(10) is -1, so the picture set by the bet of 9 has to stay.
    SetBet(10);
    EXPECT_EQ(FirstCard().fundo->sprite.name(), "farvelum3/card_4");
}

// Badge 1 holds the highest value seen on a cell, badge 2 another tier's lower one; the centre only blinks, and keeps
// its magician.
TEST_F(Farvelum3Test, ACellsBadgesKeepItsBiggestNearWinsAndTheCentreShowsNone) {
    PedraFarvelum3& cell = *FirstCard().pedras[0];
    struct NearWin {
        int tier;
        int value;  // as the rules priced it, at a bet of 1
    };
    struct Case {
        std::vector<NearWin> nearWins;
        std::vector<int> badges;
        int value;
    };
    // The order of arrival matters. After 2, a 250 takes over badge and value alone; after 250, a
    // 2 from another tier gets the second badge and the value becomes 250 + 2 = 252. The same tier
    // twice counts once, so 10 stays 10. Tier 13 is shown by badge 6.
    for (const Case& each : {Case{{{0, 2}, {8, 250}}, {8}, 250}, Case{{{8, 250}, {0, 2}}, {8, 0}, 252},
                             Case{{{3, 10}, {3, 10}}, {3}, 10}, Case{{{4, 25}, {13, 100}}, {6}, 100}}) {
        // Clears the badges and value of the case before, which would otherwise add to this one.
        cell.normaliza();
        for (const NearWin& nearWin : each.nearWins) cell.setMelado(nearWin.value, nearWin.tier, PedraFarvelum3::rosa);
        EXPECT_EQ(cell.Badge(0), each.badges[0]);
        EXPECT_EQ(cell.HasSecondBadge(), each.badges.size() == 2);
        if (each.badges.size() == 2) {
            EXPECT_EQ(cell.Badge(1), each.badges[1]);
        }
        EXPECT_EQ(cell.ValueShown(), each.value);
        EXPECT_EQ(cell.txtMelado->text, std::to_string(each.value));
    }
    PedraFarvelum3& centre = *FirstCard().pedras[kFreeCentre];
    centre.setMelado(1, 10, PedraFarvelum3::rosa);
    EXPECT_TRUE(centre.IsMelado());
    // -1 stands for no badge; the cell still counts as a near win.
    EXPECT_EQ(centre.Badge(0), -1);
    EXPECT_TRUE(centre.txtMelado->text.empty());
    // Marked, flashing with a made pattern or at rest, the centre still shows the magician.
    centre.marca();
    EXPECT_EQ(centre.Fundo->sprite.name(), "farvelum3/centre_marked");
    centre.setVermelho();
    EXPECT_EQ(centre.Fundo->sprite.name(), "farvelum3/centre_red");
    centre.normaliza();
    EXPECT_EQ(centre.Fundo->sprite.name(), "farvelum3/centre_a");
}

TEST_F(Farvelum3Test, AMiniTableCellKeepsTheColourOfItsFirstNearWinUntilItIsDone) {
    MiniPremioFrv3& mini = *FirstCard().miniPremio[0];
    mini.setMelada(4, PedraFarvelum3::rosa);
    mini.setMelada(4, PedraFarvelum3::azul);
    // Colour codes start at 2, so a code's place in the table is the code less 2.
    EXPECT_EQ(mini.ColourOf(4), MiniPremioFrv3::cores[PedraFarvelum3::rosa - 2]);
    // Finishing the cell also frees its colour, which is why the blue refused above is accepted
    // below.
    mini.setFeito(4);
    EXPECT_FALSE(mini.IsBlinking(4));
    mini.setMelada(4, PedraFarvelum3::azul);
    EXPECT_EQ(mini.ColourOf(4), MiniPremioFrv3::cores[PedraFarvelum3::azul - 2]);
    VarColorFarvelum3 cursor;
    std::vector<int> codes;
    for (int each = 0; each < 9; ++each) codes.push_back(cursor.getCorMelada());
    // Eight codes, 2 to 9, are handed out in turn; the ninth call starts again at 2.
    EXPECT_EQ(codes, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 2}));
}

// The prize is whole when the ball's check returns, while the pattern's sound still holds the draw.
TEST_F(Farvelum3Test, ACardsTotalIsFinalAndStoredWhenItsCheckReturnsAndItsPatternHoldsTheDraw) {
    StartGame(kCantos | kCruz);
    driver.WaitFor([] { return FirstCard().Rules().IsMade(QuatroCantos); }, "the corners, on the last ball");
    // The two patterns add up: 2 + 10 = 12 times the bet.
    EXPECT_EQ(Card(0).GetPremio(), (2 + 10) * Machine().GetAposta());
    EXPECT_EQ(Machine().Ganho(), Card(0).GetPremio());
    EXPECT_TRUE(Card(0).inPause());
    EXPECT_TRUE(FirstCard().IsShown(QuatroCantos));
    EXPECT_TRUE(FirstCard().IsShown(Cruz));
    EndGame();
    // The game costs 4 and the prize is 12 at a bet of 1; the check is only a lower bound.
    EXPECT_GE(Prefs::GetCreditos(), kStartCoins - 4 + 12);
}

TEST_F(Farvelum3Test, AFullCardOnTheLastBallOfTheDrawOrInASkipWinsTheJackpot) {
    SetBet(25);
    for (const bool skip : {false, true}) {
        // The dots group thousands and must go first, since stoi stops at a dot and would read
        // 12.500 as 12. The figure is read before each game because that game's win is compared
        // with it.
        const int jackpot = std::stoi(ReplaceAll(Mine().txtJackpot->text, ".", ""));
        if (skip) {
            SkipGame(kFull - CellSet{kFreeCentre});
        } else {
            StartGame(kFull - CellSet{kFreeCentre});
        }
        driver.WaitFor([] { return Card(0).Rules().IsFull(); }, "the full card");
        // The skipped game must count all 44 balls too, as if they had been drawn one by one.
        EXPECT_EQ(Card(0).Rules().BallsChecked(), 44) << skip;
        EXPECT_TRUE(Card(0).Rules().WonJackpot()) << skip;
        EXPECT_EQ(Card(0).GetPremio(), jackpot) << skip;
        EXPECT_TRUE(FirstCard().IsShown(Cheia)) << "every cell of the full card is ringed";
        EndGame();
        EXPECT_FALSE(FirstCard().IsShown(Cheia));
    }
}

// The peek comes only after a skip that leaves a card near its top prizes; its lid goes once the ball is uncovered.
TEST_F(Farvelum3Test, AfterASkipNearTheBingoABallIsPaidOnceUncoveredInThreePressesAndThenFlies) {
    StartGame(kNearCorners);
    AwaitPhase(GamePhase::Offer);
    EXPECT_FALSE(Mine().Filar()) << "a draw that ran to its end";
    EndGame();

    SkipGame(kNearBingo);
    AwaitPhase(GamePhase::Offer);
    ASSERT_TRUE(Mine().Filar());
    // Taken before the purchase, so both later comparisons use the same figure: the price is
    // already gone when the peek opens, and a second charge on landing would show.
    const int before = Prefs::GetCreditos();
    const int price = Buy();
    driver.WaitFor([] { return Drawer().filando(); }, "the peek");
    EXPECT_EQ(Prefs::GetCreditos(), before - price);
    EXPECT_TRUE(Drawer().tampaFilar->activeSelf());
    for (int press = 1; press <= 3; ++press) {
        // The button isn't ready again at once after a press, so each of the three steps waits for
        // it.
        driver.UntilPressable("btFilar");
        driver.Press("btFilar");
        EXPECT_EQ(Drawer().passo(), press);
    }
    EXPECT_TRUE(Drawer().terminando());
    driver.WaitFor([] { return Machine().GetExtraIndex() == 1; }, "the ball's flight");
    EXPECT_FALSE(Drawer().tampaFilar->activeSelf());
    EXPECT_FALSE(Drawer().mascaraFilar->activeSelf());
    EXPECT_EQ(Prefs::GetCreditos(), before - price) << "charged once";
    // The 44 balls of the draw and the one just bought.
    EXPECT_EQ(Mine().txtbNum->text, "45");
}

// The strip only shows: the letter was stored with the win, and the strip redraws from it once its big letter ends.
TEST_F(Farvelum3Test, AMadeLetterIsStoredWithItsWinAndTheStripRedrawsFromTheStoredLetter) {
    Prefs::SetLetra(7);
    // The letter is stored first and the machine entered again, so that its new round starts from
    // the stored 7.
    driver.Enter("Menu");
    driver.Enter("Farvelum3");
    ASSERT_EQ(Mine().GetRound().Letter(), 7);
    StartGame(LetterCells(7));
    driver.WaitFor([] { return Card(0).Rules().MadeLetter(); }, "the letter");
    // 7 is the last letter of the word, so making it takes the stored letter round to 0.
    EXPECT_EQ(Prefs::GetLetra(), 0) << "stored in the step of its win";
    EXPECT_EQ(Machine().Ganho(), Card(0).GetPremio());
    EXPECT_GE(Card(0).GetPremio(), (100 + 1000) * Machine().GetAposta());
    EXPECT_EQ(Mine().GetRound().Letter(), 7) << "the game's letter stays";
    EXPECT_TRUE(Mine().letras->IsAnimating());
    Prefs::SetLetra(3);  // as the legacy strip may have meanwhile
    driver.WaitFor([] { return !Mine().letras->IsAnimating(); }, "the big letter");
    // One more step after the animation, in which the strip redraws from the stored letter.
    driver.Step();
    EXPECT_EQ(Mine().letras->letraAtual(), 3);
    EXPECT_EQ(Prefs::GetLetra(), 3) << "the strip stores nothing";
    // Undoes the 3 stored above, so the next round takes the 0 that the win had left.
    Prefs::SetLetra(0);
    EndGame();
    EXPECT_EQ(Mine().GetRound().Letter(), 0);
    EXPECT_EQ(Mine().letras->letraAtual(), 0);
}

TEST_F(Farvelum3Test, SetLetraTakesOnlyALetterOfTheWordAndGivesItToTheCardsBetweenGames) {
    // An 8 straight after a 5 gives 0, so a letter outside 0 to 7 resets the word instead of
    // keeping the letter before it.
    for (const auto& [given, letter] : {std::pair{5, 5}, {8, 0}, {-2, 0}, {7, 7}}) {
        Mine().SetLetra(given);
        EXPECT_EQ(Prefs::GetLetra(), letter);
        EXPECT_EQ(Mine().GetRound().Letter(), letter);
        EXPECT_EQ(Card(2).Rules().letter, letter);
        EXPECT_EQ(Mine().letras->letraAtual(), letter);
    }
}

// A free ball's caption goes by itself, and the clear puts the marks panel and the ropes away.
TEST_F(Farvelum3Test, TheFreeCaptionRemovesItselfAndTheClearPutsTheOffersPanelsAway) {
    Mine().ShowFreeCaption();
    ASSERT_EQ(Mine().textoGratis->ChildCount(), 1);
    driver.WaitFor([] { return Mine().textoGratis->ChildCount() == 0; }, "the caption's flight", 20);

    StartGame(kNearCorners);
    AwaitPhase(GamePhase::Offer);
    // Both must be seen open here, or finding them closed after the clear would prove nothing.
    EXPECT_TRUE(Marks().node().activeSelf());
    EXPECT_TRUE(Mine().cerca->activeSelf());
    EndGame();
    EXPECT_FALSE(Marks().node().activeSelf());
    EXPECT_FALSE(Mine().cerca->activeSelf());
    EXPECT_EQ(Mine().txtbNum->text, "0");
    EXPECT_EQ(Mine().txtPosPremio->text, "0");
}

}  // namespace
}  // namespace vorandel
