/*
 * Runs whole games on a Round of four cards with a test wallet: charge, draw, check the balls,
 * sell extra balls, end the game, pay out and clear. The tests don't depend on which balls come,
 * because Start and MakeLetter let the round draw first and then write chosen balls into the cells
 * by their place in the draw. The bet and the open cards are fixed while a game runs, so tests
 * change them between games. The derived fixtures choose another machine by name.
 */
#include "bingo/rules/round.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "bingo/outcome/data_bridge.h"
#include "bingo/rules/machines.h"
#include "bingo/rules/test_wallet.h"
#include "engine/core/random.h"
#include "foundation/bingo_config.h"
#include "foundation/cards/patterns.h"
#include "support/bare_services.h"

namespace vorandel {
namespace {

// Added to the cell's index, so the undrawn cells of a card get different numbers, from 100 up.
constexpr int kNeverDrawn = 100;

// Four open cards of a machine, at a bet that makes the jackpot live.
class RoundTest : public testing::Test, public BareServices {
protected:
    explicit RoundTest(std::string_view machine = "Zelvar")
        : row(FindMachineRow(machine)), engine(row.makeEngine({random, store})), round(row, *engine, wallet, random) {
        round.Deal(random);
        round.SetBet(25);
        round.SetJackpot(123'456);
    }

    // Charges a game and gives the first card these balls of the draw, in cell order; its other cells none.
    const std::vector<int>& Start(const std::vector<int>& ballOfCell) {
        EXPECT_TRUE(round.Charge());
        const std::vector<int>& balls = round.Draw();
        // ballOfCell holds places in the draw, not ball numbers; -1, or a cell past the vector's
        // end, means that its ball never comes. Only card 0 is rewritten: the others keep their
        // dealt numbers and may win something of their own.
        for (int cell = 0; cell < CellCount(row.cardType); ++cell) {
            const bool drawn = cell < std::ssize(ballOfCell) && ballOfCell[cell] >= 0;
            round.SetNumber(0, cell, drawn ? balls.at(ballOfCell[cell]) : kNeverDrawn + cell);
        }
        return balls;
    }

    void CheckBalls(int from, int to) {
        for (int ball = from; ball < to; ++ball) {
            round.CheckBall(ball);
            round.RefreshNearMisses();
        }
    }

    void Draw() {
        CheckBalls(0, row.balls);
        // Needed for cards that award only after the draw, so it comes after the last ball and
        // before the draw ends.
        round.Evaluate();
        round.EndDraw();
    }

    // Members are initialised in this order. The engine is built from random, store and row, and
    // the round from row, engine, wallet and random, so each has to stay below what it uses.
    Random random{7};
    std::shared_ptr<MemoryDataBridge> store = std::make_shared<MemoryDataBridge>();
    TestWallet wallet;
    const MachineRow& row;
    std::unique_ptr<RaffleManager> engine;
    Round round;
};

TEST_F(RoundTest, ASkipChecksEachBallOnceSoACardLimitedTo29BallsKeepsItsJackpot) {
    // The card is full with the 25th ball.
    std::vector<int> ballOfCell(15);
    for (int cell = 0; cell < 15; ++cell) ballOfCell[cell] = 10 + cell;
    Start(ballOfCell);
    CheckBalls(0, 10);
    // The player skips: every ball goes to its place, and the cards are shown them all again.
    CheckBalls(0, row.balls);
    EXPECT_EQ(round.BallsChecked(), row.balls);
    // The card fills on its 25th ball and then stops counting. Had the first ten been counted
    // again, it would have filled on the 35th, past its limit of 29.
    EXPECT_EQ(round.Rules(0).BallsChecked(), 25);
    EXPECT_TRUE(round.Rules(0).WonJackpot());
    EXPECT_EQ(round.Rules(0).Prize(), 123'456);
    EXPECT_EQ(wallet.pendingWin, round.Win());
    // Not an equality, since the other three cards may have won too.
    EXPECT_GE(wallet.pendingWin, 123'456);
    EXPECT_THROW(round.CheckBall(row.balls), std::logic_error);
}

TEST_F(RoundTest, TheJackpotGoesOffAfterItsBallAndNeedsFourCardsAtTwentyFive) {
    std::vector<int> ballOfCell(15);
    for (int cell = 0; cell < 15; ++cell) ballOfCell[cell] = 15 + cell;  // full with the 30th ball
    Start(ballOfCell);
    CheckBalls(0, row.balls);
    EXPECT_FALSE(round.Rules(0).WonJackpot()) << "the card's own limit is 29 balls";
    EXPECT_EQ(round.Rules(0).Prize(), 1500 * 25);
    round.EndDraw();
    // The game is ended and cleared first, because opening a card or setting the bet has no effect
    // while a game runs.
    round.EndGame();
    round.Clear();

    round.SetOpen(3, false);
    EXPECT_FALSE(round.JackpotLive());
    round.SetOpen(3, true);
    round.SetBet(20);
    EXPECT_FALSE(round.JackpotLive());
}

class FreeBallTest : public RoundTest {
protected:
    FreeBallTest() : RoundTest("Farvelum2") {
        // Set once the base constructor has dealt, but before a game is charged.
        BingoConfig::Instance().chanceBolaGratis = 1;
        BingoConfig::Instance().maxBolaGratis = 1;
    }
};

TEST_F(FreeBallTest, AFreeBallIsOfferedAndChargedNothingAndEveryOtherTheDrawnPrice) {
    // The top line is one short, and its last cell never comes.
    Start({0, -1, -1, 1, -1, -1, 2, -1, -1, 3});
    EXPECT_FALSE(round.CanBuy()) << "nothing is sold during the draw";
    Draw();
    ASSERT_EQ(round.Phase(), GamePhase::Offer);
    EXPECT_EQ(std::ranges::count(round.FreeSlots(), true), 1);
    round.ShowPrice();

    int freeBalls = 0;
    while (round.HasBallLeft()) {
        ASSERT_TRUE(round.CanBuy());
        // Read before the purchase, so it is the index in FreeSlots of the ball about to be sold.
        const int slot = round.ExtrasDrawn();
        if (round.NextIsFree()) {
            // Cards' near misses work the price out again, the first time for nothing; the ball announced free
            // stays free.
            round.CalculateExtraPrice();
            EXPECT_GT(round.CalculateExtraPrice(), 0);
            round.ShowPrice();
        }
        const int price = *round.PriceOnShow();
        EXPECT_EQ(price == 0, round.FreeSlots()[slot]) << slot;
        freeBalls += price == 0;
        const int before = wallet.balance;
        round.Buy();
        EXPECT_EQ(wallet.balance, before - price);
        EXPECT_FALSE(round.CanBuy()) << "a paid ball is outstanding";
        // Buying closes the sale. The ball has to be checked, and the next price settled and
        // shown, before the loop expects CanBuy to be true again.
        round.CheckExtra();
        round.RefreshNearMisses();
        round.SettlePrice();
        round.ShowPrice();
    }
    EXPECT_EQ(freeBalls, 1);
    EXPECT_FALSE(round.CanBuy()) << "every ball is sold";
}

TEST_F(RoundTest, NothingOfTheSetUpChangesDuringAGameAndAWinIsPaidOnce) {
    Start({0, 1, 2});  // the left column
    // Read after the charge, so the stake is already gone from this balance.
    const int coins = wallet.balance;
    round.SetBet(1);
    round.SetOpen(2, false);
    // Four cards at 25: neither the bet of 1 nor the closing of card 2 took effect.
    EXPECT_EQ(round.Stake(), 100);
    EXPECT_FALSE(round.Charge());
    CheckBalls(0, row.balls);
    round.EndDraw();
    round.EndGame();
    const int win = wallet.pendingWin;
    round.PayOut();
    EXPECT_EQ(wallet.balance, coins + win);
    EXPECT_EQ(wallet.pendingWin, 0);
    round.Clear();
    EXPECT_EQ(wallet.balance, coins + win);
}

class LetterTest : public RoundTest {
protected:
    LetterTest() : RoundTest("Farvelum3") {
        // Notes the pending win at the moment of the call, which lets a test see that the win was
        // stored before the machine was told.
        round.onLetterMade = [this](int next) { told.push_back({next, wallet.pendingWin}); };
    }

    // The first `cards` cards make the current letter with the draw's first balls, and nothing else.
    void MakeLetter(int cards) {
        EXPECT_TRUE(round.Charge());
        const std::vector<int>& balls = round.Draw();
        const CellSet letter = rect5x5::kLetters.at(static_cast<std::size_t>(round.Letter())).cells;
        for (int card = 0; card < round.CardCount(); ++card) {
            // Starts again for each card, so two cards complete the letter on the same ball and
            // the round has to tell of it once.
            int ball = 0;
            for (int cell = 0; cell < 25; ++cell) {
                // The free centre is already marked, so it uses up no ball.
                const bool drawn = card < cards && letter.Contains(cell) && cell != rect5x5::kFreeCentre;
                round.SetNumber(card, cell, drawn ? balls.at(ball++) : kNeverDrawn + cell);
            }
        }
    }

    struct Told {
        int next;
        int pendingWin;  // stored when the machine was told
    };
    std::vector<Told> told;
};

TEST_F(LetterTest, TheNextLetterIsToldOnceWithTheWinThatMadeItAndTheCardsTakeItAtTheClear) {
    // The second pass plays on with the same round and the letter that the first one moved to.
    for (const int cards : {1, 2}) {
        told.clear();
        const int letter = round.Letter();
        MakeLetter(cards);
        Draw();
        ASSERT_EQ(told.size(), 1u) << cards;
        EXPECT_EQ(told[0].next, (letter + 1) % 8);
        // At least 100 bets of 25 for each card: 2500 for one and 5000 for two.
        EXPECT_GE(told[0].pendingWin, cards * 100 * 25) << "the letter's prize was stored in that step";
        EXPECT_EQ(round.Letter(), letter) << "the game's letter stays until the clear";
        round.EndGame();
        round.Clear();
        EXPECT_EQ(round.Letter(), (letter + 1) % 8) << "two cards move it by one";
        EXPECT_EQ(round.Rules(0).letter, round.Letter());
        EXPECT_EQ(told.size(), 1u);
    }
}

}  // namespace
}  // namespace vorandel
