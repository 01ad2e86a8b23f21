/*
 * Checks the outcome engines: which balls they draw, which prizes those balls complete and how the
 * money is booked. Most tests fix the tuning and the stored history, open an engine, and go
 * through StartRaffle, some RaffleExtra calls and FinishGame, since the stake counts at the start,
 * the price of a ball when it is drawn and the gain at the end. The record outlives an engine, so
 * opening again continues the books. Long runs check rules that hold for every engine, short ones
 * single limits to the coin, and the draw itself is also tested alone.
 */
#include <algorithm>
#include <bitset>
#include <cstdlib>
#include <map>
#include <set>

#include "bingo/outcome/raffle_fixture.h"
#include "foundation/cards/patterns.h"
#include "foundation/numbers.h"

namespace vorandel {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;

class AllEnginesTest : public RaffleTest {
protected:
    // VORANDEL_ENGINE_GAMES asks for a longer run.
    static int Games() {
        const char* games = std::getenv("VORANDEL_ENGINE_GAMES");
        return ParseInt(games ? games : "").value_or(1500);
    }

    template <class Engine>
    void PlayMany(const DealRules& deal, int startBalls) {
        SCOPED_TRACE(SimpleTypeName(typeid(Engine)));
        constexpr int kVisit = 100;
        // Each engine starts with empty books, so the results don't depend on the order in which
        // the engines are played.
        record = {};
        int jackpots = 0;
        // A fatal assertion in PlayAndCheck leaves only that method, so the loop has to look for
        // failures itself.
        for (int game = 0; game < Games() && !HasFailure(); ++game) {
            // The letter is stored before the engine opens and stays for a visit of 100 games;
            // after eight visits it starts again at 0.
            memory->letra = game / kVisit % 8;
            if (game % kVisit == 0) Open<Engine>(deal);
            // Bets run from 1 to 30 and extra balls from 0 to 11: game 31 has a bet of 2 and 7
            // extra balls.
            PlayAndCheck(startBalls, 1 + game % 30, game % 12);
            jackpots += engine->AccumulatedRaffled();
        }
        EXPECT_GT(jackpots, 0);
        // With the default 1500 games, from 1 to 374 jackpots pass.
        EXPECT_LT(jackpots, Games() / 4);
        RecordProperty(SimpleTypeName(typeid(Engine)) + "Jackpots", jackpots);
    }

    void PlayAndCheck(int startBalls, int bet, int extras) {
        // The numbers that can still be drawn: those on at least one card, whichever cell they are
        // on.
        std::bitset<100> left;
        for (const std::vector<int>& card : cards) {
            for (const int number : card) left.set(number);
        }
        // Asking uses the ball up: the first call for a number on a card clears its bit and gives
        // true, a second gives false. The test for a positive ball comes first, so that -1 never
        // reaches the bitset.
        const auto takes = [&](int ball) { return ball > 0 && left.test(ball) && !left.reset(ball).test(ball); };

        const std::vector<int> draw = engine->StartRaffle(bet, 4);
        ASSERT_EQ(engine->StartNumbersAmount(), startBalls);
        ASSERT_EQ(std::ssize(draw), engine->TotalNumbers());
        // The draw is as long as the whole game, with zeros in the places of balls not drawn yet.
        const auto zeros = std::ranges::find(draw, 0);
        ASSERT_GE(zeros - draw.begin(), startBalls);
        ASSERT_TRUE(std::all_of(draw.begin(), zeros, takes));
        ASSERT_EQ(std::count(zeros, draw.end(), 0), draw.end() - zeros);

        // Thirty also for the engines that start with 33 or 44 balls: a card filled by a later
        // ball is no jackpot.
        const std::set<int> first30(draw.begin(), draw.begin() + 30);
        const auto isFull = [&](const std::vector<int>& card) {
            for (int cell = 0; cell < std::ssize(card); ++cell) {
                // A free cell counts as filled, whatever number the deal put there.
                if (!engine->FreeCells().Contains(cell) && !first30.contains(card[cell])) return false;
            }
            return true;
        };
        // Equality checks both directions: a card full within thirty balls must be the jackpot,
        // and a jackpot must have such a card.
        ASSERT_EQ(std::ranges::any_of(cards, isFull), engine->AccumulatedRaffled());

        std::vector<int> balls(draw.begin(), zeros);
        // Stops early when the cards have no number left, since then there is no ball to ask for.
        for (int extra = 0; extra < extras && left.any(); ++extra) {
            balls.push_back(engine->RaffleExtra(10 * bet));
            ASSERT_TRUE(takes(balls.back()));
        }
        // The jackpot takes the place of the winnings and isn't added to them.
        const int gain = engine->AccumulatedRaffled() ? memory->jackpot : Winnings();
        const std::vector<int> all = engine->GetAllRaffledNumbers();
        ASSERT_TRUE(std::equal(balls.begin(), balls.end(), all.begin()));
        // The full list goes on after the balls played. Those further numbers must be on a card
        // too and may not repeat an earlier ball.
        ASSERT_TRUE(std::all_of(all.begin() + std::ssize(balls), all.end(), takes));
        engine->FinishGame(gain);
    }
};

TEST_F(AllEnginesTest, DrawDistinctCardNumbersAndKeepTheJackpotWithinThirtyBalls) {
    // Low waits, so that jackpots and last letters come up within a run of this length.
    tuning.MinBalanceForBingoPerBid = tuning.MinBalanceForAccumulatedPerBid = 200;
    tuning.MinBalanceForFarvelumLetterMPerBid = 20;
    tuning.MaxPrizesRange = 2;
    PlayMany<LamporaRaffleManager>({}, 30);
    PlayMany<LamporaMobileRaffleManager>(kLamporaMobileDeal, 30);
    PlayMany<TessaronRaffleManager>({}, 33);
    PlayMany<CorimbaRaffleManager>({}, 33);
    PlayMany<OndessaRaffleManager>({}, 33);
    PlayMany<Farvelum2RaffleManager>(DealRules{}, 30);
    PlayMany<Farvelum3RaffleManager>(kFarvelum3Deal, 44);
    PlayMany<SenquetRaffleManager>({}, 33);
    PlayMany<ZelvarRaffleManager>({}, 33);
}

TEST_F(RaffleTest, WithoutPrizesARoutineStillGetsItsNearMisses) {
    SetPrizesProbability(0);
    tuning.MinExtrasByRoutine = 4;
    Open();
    for (int game = 0; game < 200; ++game) {
        engine->StartRaffle(10, 4);
        ASSERT_THAT(Won(), IsEmpty());
        const bool opens = std::ranges::any_of(engine->GetPrizes(), [&](const RaffleManager::Prize* prize) {
            return engine->IsExtraOpenerPrize(*prize) && LacksOne(prize->Name);
        });
        // In each ten games the first four must leave a card one number short of a prize that
        // opens the extra balls; the other six may.
        ASSERT_TRUE(opens || game % 10 >= 4) << game;
        engine->FinishGame();
    }
}

TEST_F(RaffleTest, WithMoneyToSpareTheLimiterBoundsEachLevelAndTheBiggestPrizesComeFirst) {
    SetPrizesProbability(1);
    // A billion spent and nothing won, so no cap on the return holds a prize back and only the
    // limiter is at work.
    SetHistory(1'000'000'000, 0);
    tuning.MaxPrizesRange = 0;
    tuning.LamporaLimits = {.Level2 = 0, .Level3 = 0.1, .Level4 = 0.15};
    Open();
    std::map<std::string, int> wins;
    for (int period = 0; period < 100; ++period) {
        std::map<int, int> games;
        // The first period is a game short: games 0 to 8 belong to it, and the next one starts
        // with game 9.
        for (int game = 0; game < (period == 0 ? 9 : 10); ++game) {
            engine->StartRaffle(1, 4);
            const auto won = engine->GetRaffledPrizes(true);
            ASSERT_LE(won.size(), 1U);
            for (const auto& [prize, card] : won) {
                ++games[engine->GetLevelOfPrize(*prize)->Index()];
                ++wins[prize->Name];
            }
            engine->FinishGame();
        }
        // Limits of 0.1 and 0.15 over ten games allow 1 and 1.5 prizes, hence exactly one here and
        // one or two at level 4.
        ASSERT_EQ(games[3], 1);
        ASSERT_THAT(games[4], AllOf(Ge(1), Le(2)));
    }
    EXPECT_NEAR(wins["Perímetro"], 120, 20);  // its own two fifths, and the fifth of "MW"
    EXPECT_NEAR(wins["Duplo Triângulo"], 80, 20);
    EXPECT_EQ(wins["MW"], 0);
}

TEST_F(RaffleTest, OverTheCapOnlyTheLowestLevelPaysAndExtraBallsCompleteNothing) {
    SetPrizesProbability(1);
    // Twice as much won as spent is far above any cap.
    SetHistory(100'000, 200'000);
    Open();
    int wins = 0;
    for (int game = 0; game < 100; ++game) {
        engine->StartRaffle(1, 4);
        const int startWin = Winnings();
        // At a bet of 1 the lowest level pays at most 3 coins, so a larger win would come from a
        // higher level.
        ASSERT_LE(startWin, 3);
        wins += startWin > 0;
        for (int extra = 0; extra < 3; ++extra) engine->RaffleExtra(1);
        // Compared with the start of the same game: three paid extra balls must not add a coin.
        ASSERT_EQ(Winnings(), startWin);
        engine->FinishGame(startWin);
    }
    // Even over the cap, one game in five still pays.
    EXPECT_EQ(wins, 20);
}

// Under the top level's cap by a set number of coins, with free extra balls: at a bet of 1, 900 coins leave room for
// Ondessa's perimeter at its 750 bets and its double triangle at 500, whatever bonus game each leads to, and 250 for
// neither. Each game's bet widens the room by less than a coin.
TEST_F(RaffleTest, OndessasTopPrizesAreWorthWhatTheCardPaysAtEveryBet) {
    SetPrizesProbability(1);
    tuning.MaxPrizesRange = 0;
    // With no reduction for spending and no change by luck mode, the cap stays at MaxRate plus
    // HighMaxRateOffset for the whole run.
    tuning.SpentStepReduction = 0;
    tuning.LamporaMobileLimits = {};
    for (auto* mode :
         {&tuning.BadMode, &tuning.MediumMode, &tuning.NeutralMode, &tuning.LuckMode, &tuning.ModerateMode})
        mode->MaxRateChange = 0;
    constexpr int kSpent = 1'000'000;
    const struct {
        int room;
        bool perimeter;
        bool doubleTriangle;
    } kCases[] = {{900, true, true}, {250, false, false}};
    for (const auto& [room, perimeter, doubleTriangle] : kCases) {
        SCOPED_TRACE(room);
        // The gain is set to the cap's share of the spending less the room. If the two rates came
        // to 0.9, a room of 250 would give 899,750.
        SetHistory(kSpent, static_cast<int>((tuning.MaxRate + tuning.HighMaxRateOffset) * kSpent) - room);
        Open<OndessaRaffleManager>();
        std::map<std::string, int> won;
        for (int game = 0; game < 200; ++game) {
            engine->StartRaffle(1, 4);
            // Free balls add nothing to the spending, and finishing with a gain of 0 uses up none
            // of the room. Over 200 games the bets add less than 200 coins, so a room of 250 stays
            // below the 500 that the double triangle needs.
            for (int extra = 0; extra < 5; ++extra) engine->RaffleExtra(0);
            for (const auto& [prize, card] : engine->GetRaffledPrizes(true)) ++won[prize->Name];
            engine->FinishGame(0);
        }
        EXPECT_EQ(won["Perímetro"] > 0, perimeter) << won["Perímetro"];
        EXPECT_EQ(won["Duplo Triângulo"] > 0, doubleTriangle) << won["Duplo Triângulo"];
        // The smaller prize of the level comes in both cases, so the missing ones are held back by
        // their worth and not by a closed level.
        EXPECT_GT(won["MW"], 0);
    }

    const auto prizeWorth = [&](std::string_view name) {
        return (*std::ranges::find(engine->GetPrizes(), name, &RaffleManager::Prize::Name))->GetCurrentReward(10);
    };
    EXPECT_EQ(prizeWorth("Perímetro"), 7500);
    EXPECT_EQ(prizeWorth("Duplo Triângulo"), 5000);
}

TEST_F(RaffleTest, AnExtraBallNeverAimsAtAPrizeThatAnotherCardHasWon) {
    SetPrizesProbability(0);
    SetHistory(1'000'000'000, 0);
    tuning.MaxPrizesRange = 0;
    Open<SenquetRaffleManager>();
    int completed = 0;
    for (int game = 0; game < 200; ++game) {
        engine->StartRaffle(1, 4);
        engine->RaffleExtra(1);
        const std::vector<std::string> first = Won();
        completed += !first.empty();
        engine->RaffleExtra(1);
        // A corner can finish a second side by the way, so only a ball that wins one prize shows its aim.
        if (first.size() == 1 && Won().size() == 2) {
            // The second ball's prize must have another name than the first, on whichever card it
            // was won.
            ASSERT_EQ(std::ranges::count(Won(), first[0]), 1);
        }
        engine->FinishGame();
    }
    // Most games must win with the first extra ball, or the check above would hardly ever run.
    EXPECT_GT(completed, 150);
}

class JackpotDealTest : public RaffleTest {
protected:
    // A game just before the jackpot is paid for, and then the game that deals it.
    void DealTheJackpot() {
        SetPrizesProbability(1);
        tuning.MinBalanceForAccumulatedPerBid = 6000;
        // Odd case and an empty entry in the stored deck are tolerated: it reads as True, the
        // jackpot, on top of one False.
        record.MaxPrizeControllerPrizeStack = "true--FALSE";
        // The wait is 6000 x 25 = 150,000 coins. The first stake brings 149,974 to 149,999, one
        // short. The gain of 24 leaves 149,975, and the second stake reaches 150,000 exactly.
        SetHistory(6000 * 25 - 26, 0);
        Open().StartRaffle(25, 4);
        EXPECT_FALSE(engine->AccumulatedRaffled());
        engine->FinishGame(24);
        engine->StartRaffle(25, 4);
    }
};

TEST_F(JackpotDealTest, TheJackpotComesWhenItIsOnTopAndPaidForAndEmptiesTheBooks) {
    DealTheJackpot();
    EXPECT_THAT(Won(), ElementsAre("Bingo"));
    // The jackpot's entry is taken off the deck when it is dealt, not when the game finishes.
    EXPECT_EQ(record.MaxPrizeControllerPrizeStack, "False");
    EXPECT_FALSE(engine->BingoAvailable());
    engine->RaffleExtra(7);
    EXPECT_EQ(engine->InstantTotalGain(), Winnings() - 1500 * 25);  // the jackpot stays out of the books

    engine->FinishGame(memory->jackpot + 75);
    // No game is open any more, so this gain must not be booked.
    engine->FinishGame(1000);
    // Dealing the jackpot emptied the books, so what remains is the extra ball's 7 coins and the
    // 75 won beside the jackpot.
    EXPECT_EQ(record.StatisticsGlobalTotalSpent, 7);
    EXPECT_EQ(record.StatisticsGlobalTotalGain, 75);
    EXPECT_EQ(record.GameCount, 1);
}

TEST_F(JackpotDealTest, AGameThatTheNextRunFinishesIsBookedAsItsOwnRunWouldHaveBookedIt) {
    DealTheJackpot();
    ASSERT_THAT(Won(), ElementsAre("Bingo"));
    // Read while the first engine lives: the record doesn't carry it to the next engine, which
    // gets it through ResumeGame.
    const int offset = engine->BooksOffset();
    ASSERT_GT(offset, 0) << "the jackpot stays out of the books";
    // A copy, because record goes on changing with the engine.
    const JsonDataBridge stored = record;

    // The run dies; the next one reads the stored record and finishes the game.
    Open().ResumeGame(25, offset);
    engine->FinishGame(memory->jackpot + 75);
    engine->FinishGame(1000);
    // The offset takes the jackpot out of the gain, so 75 is left. The stake was booked when the
    // game started and isn't booked again.
    EXPECT_EQ(record.StatisticsGlobalTotalGain, stored.StatisticsGlobalTotalGain + 75);
    EXPECT_EQ(record.StatisticsGlobalTotalSpent, stored.StatisticsGlobalTotalSpent);
}

TEST_F(RaffleTest, AnExtraBallFillsACardOnlyOnceTheBingoIsPaidFor) {
    SetPrizesProbability(1);
    SetHistory(500'000, 0);
    // At a bet of 1 the full card waits for a million coins; the history has half of that.
    tuning.MinBalanceForBingoPerBid = 1'000'000;
    // False on top stands for a plain full card, so the bingo's own wait applies here and not the
    // jackpot's.
    record.MaxPrizeControllerPrizeStack = "False-True";
    Open();
    do {
        ASSERT_LT(engine->GameCount(), 1000);
        // Finishing comes first in the loop, so that it ends with the game still open for the
        // extra balls.
        engine->FinishGame();
        engine->StartRaffle(1, 4);
    } while (!LacksOne("Bingo"));

    engine->RaffleExtra(1);
    EXPECT_THAT(Won(), testing::Not(Contains("Bingo")));
    // 500,000 and 600,000 are over the million. The price counts before the ball is chosen, so
    // this very ball can fill the card.
    engine->RaffleExtra(600'000);
    EXPECT_THAT(Won(), Contains("Bingo"));
    EXPECT_EQ(record.MaxPrizeControllerPrizeStack, "True");
    engine->FinishGame(Winnings());
    // A plain full card empties the books as well, and its own winnings aren't booked.
    EXPECT_EQ(record.StatisticsGlobalTotalSpent, 0);
    EXPECT_EQ(record.StatisticsGlobalTotalGain, 0);
}

// Tessaron's full card waits until the player is down by the record's wait, Corimba's by 4.3 times it: an extra ball
// that leaves the player a coin short of it fills no card, and the coin that makes it up fills one.
TEST_F(RaffleTest, ALinesMachinesFullCardWaitsForItsShareOfTheRecordsWait) {
    SetPrizesProbability(1);
    tuning.MinBalanceForBingoPerBid = 1000;
    constexpr int kBet = 10;
    const auto fullCardComesAt = [&]<class Engine>(int wait) {
        SetHistory(0, 0);
        record.MaxPrizeControllerPrizeStack = "False-True";
        Open<Engine>();
        do {
            ASSERT_LT(engine->GameCount(), 2000);
            engine->FinishGame();
            engine->StartRaffle(kBet, 4);
        } while (!LacksOne("Bingo"));
        // The games that led here must not have reached the wait already, or the next price would
        // be no longer positive.
        ASSERT_LT(engine->GlobalBalance(), wait * kBet);

        // For Tessaron the wait is 1000 x 10 = 10,000 coins, for Corimba 43,000. This price brings
        // the balance to one coin less, and the next one, worked out from the new balance, is that
        // single coin.
        engine->RaffleExtra(wait * kBet - engine->GlobalBalance() - 1);
        EXPECT_THAT(Won(), testing::Not(Contains("Bingo")));
        engine->RaffleExtra(wait * kBet - engine->GlobalBalance());
        EXPECT_THAT(Won(), Contains("Bingo"));
    };
    // The engine type can't be deduced from the argument, so the call operator is named to pass
    // it.
    fullCardComesAt.operator()<TessaronRaffleManager>(1000);
    fullCardComesAt.operator()<CorimbaRaffleManager>(4300);
}

TEST_F(RaffleTest, ANewDeckHoldsItsJackpotInItsLastTwoFifths) {
    tuning.MaxPrizesRange = 10;
    std::set<std::size_t> positions;
    for (const char* unreadable : {"", "-", "False-Maybe"}) {
        for (int deal = 0; deal < 20; ++deal) {
            record.MaxPrizeControllerPrizeStack = unreadable;
            Open();
            // The size of the literal counts its terminator, which stands in for the dash: nine
            // times "False-" and one "True" make 9 x 6 + 4 = 58 characters.
            ASSERT_EQ(record.MaxPrizeControllerPrizeStack.size(), 9 * std::size("False") + 4);
            // Entries before the jackpot take six characters each, so its offset divided by six is
            // its place: offset 36 is place 6, the seventh of ten.
            positions.insert(record.MaxPrizeControllerPrizeStack.find("True") / std::size("False"));
        }
    }
    EXPECT_THAT(positions, ElementsAre(6, 7, 8, 9));
}

TEST_F(RaffleTest, LuckModesTakeTurnsAcrossMachinesAndMoveTheCaps) {
    tuning.MaxRate = 0.5;
    tuning.HighMaxRateOffset = 0.25;
    // Rates that are exact in binary, so that the sums below can be compared without a tolerance.
    tuning.BadMode = {.GamesAmount = 2, .MaxRateChange = -0.125};
    tuning.MediumMode = tuning.NeutralMode = tuning.LuckMode = {.GamesAmount = 1};
    tuning.ModerateMode = {.GamesAmount = 1, .MaxRateChange = 0.125};
    // An unknown mode starts the round again at the first one, whatever game the record says it
    // last changed in.
    record.CurrentLuckMode = "Unheard of";
    record.CurrentLuckModeLastGame = 1000;
    std::vector<std::pair<std::string, float>> seen;
    for (int game = 0; game < 7; ++game) {
        // Opens a new engine at games 0, 1, 4 and 5. Game 1 is the second one of the bad mode, so
        // the turn must go on from the record.
        if (game % 4 <= 1) Open<SenquetRaffleManager>();
        engine->StartRaffle(1, 4);
        seen.emplace_back(engine->ActualLuckMode()->mode.Name, engine->StaticMaxRate().Value());
        EXPECT_EQ(engine->MaxRateValue(), seen.back().second + 0.25F);
        engine->FinishGame();
    }
    using testing::Pair;
    EXPECT_THAT(seen, ElementsAre(Pair("Bad", 0.375F), Pair("Bad", 0.375F), Pair("Medium", 0.5F), Pair("Neutral", 0.5F),
                                  Pair("Luck", 0.5F), Pair("Moderate", 0.625F), Pair("Bad", 0.375F)));
}

TEST_F(RaffleTest, SpendingIsBookedByBidGroupLowersTheCapAndSaturates) {
    tuning.SpentStepReduction = 1000;
    tuning.BadMode.MaxRateChange = 0;
    Open();
    for (const int bid : {201, 801, 200}) engine->StartRaffle(bid, 4);
    engine->RaffleExtra(2799);
    // The extra ball's price joins the group of the last bid, 200 + 2799 = 2999. The total has all
    // four payments: 201 + 801 + 200 + 2799 = 4001.
    EXPECT_THAT(record.StatisticsGroupTotalSpentPerLevel,
                ElementsAre(LevelValue{1, 2999}, LevelValue{2, 201}, LevelValue{3, 0}));
    EXPECT_EQ(record.StatisticsGlobalTotalSpent, 4001);
    // Four full steps of 1000 coins lower the cap by 0.02 together.
    EXPECT_NEAR(engine->LowMaxRate().Value(), tuning.MaxRate - 0.02, 1e-6);

    // One coin below the largest int: the next stake and gain must stop there and not wrap to a
    // negative total.
    SetHistory(INT32_MAX - 1, INT32_MAX - 1);
    record.GameCount = INT32_MAX;
    Open().StartRaffle(100, 4);
    engine->FinishGame(100);
    EXPECT_EQ(record.StatisticsGlobalTotalSpent, INT32_MAX);
    EXPECT_EQ(record.StatisticsGlobalTotalGain, INT32_MAX);
}

TEST_F(RaffleTest, RunsOutOfNumbersGracefullyAndRefusesCardsThatDontFit) {
    // An engine without cards has nothing to draw. It is a temporary, so by the next line it is
    // gone and no instance is registered.
    EXPECT_THAT(LamporaRaffleManager({random, memory}).StartRaffle(1, 4), IsEmpty());
    EXPECT_EQ(RaffleManager::Instance(), nullptr);

    Open().StartRaffle(1, 4);
    EXPECT_EQ(RaffleManager::GetInstance<LamporaRaffleManager>(), engine.get());
    // Sixty numbers are in play and the start draw takes thirty, which leaves exactly thirty extra
    // balls before the -1.
    for (int ball = 30; ball < 60; ++ball) ASSERT_GT(engine->RaffleExtra(1), 0);
    EXPECT_EQ(engine->RaffleExtra(1), -1);

    // Three numbers don't fill the pattern's cells, and 1000 is out of range for a number.
    EXPECT_THROW(engine->SetCards({{1, 2, 3}}), std::invalid_argument);
    EXPECT_THROW(engine->SetCards({std::vector(15, 1000)}), std::invalid_argument);
}

// A number is neutral when it completes no prize and gives no forbidden prize its last number.
TEST(DrawTest, ANeutralNumberIsNeverTheOneThatAForbiddenPrizeLacks) {
    outcome::Draw draw;
    draw.SetCards({{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}});
    Random random(7);
    draw.Restart(random);
    for (int number = 1; number <= 13; ++number) draw.Insert(number);
    const outcome::Prize forbidden = {"Forbidden", CellSet{0, 13}};  // lacks only 14

    // Only 14 and 15 are left. The choice is random, so it is repeated to show that 14 never slips
    // through.
    for (int pick = 0; pick < 20; ++pick) EXPECT_EQ(draw.GetNeutralNumber({&forbidden}, random), 15);
    draw.Insert(15);
    EXPECT_EQ(draw.GetNeutralNumber({&forbidden}, random), outcome::kNoNumber);
}

// A free cell's number, whatever the deal put there, is never drawn for it, and the cell is drawn from the start.
TEST(DrawTest, AFreeCellIsDrawnFromTheStartAndHoldsNoNumberToDraw) {
    outcome::Draw draw;
    draw.SetFreeCells({2});
    const outcome::Prize line = {"Line", CellSet{0, 1, 2, 3, 4}};
    draw.SetPrizes({&line});
    // The third cell is free, so 0, 7 and 9 there don't count. The 9 stays in the game because the
    // second card also has it on its last cell.
    draw.SetCards({{1, 2, 0, 3, 4}, {5, 6, 7, 8, 9}, {10, 11, 9, 12, 13}});
    Random random(7);
    // The second game checks that Restart clears the drawn numbers but marks the free cells again.
    for (int game = 0; game < 2; ++game) {
        draw.Restart(random);
        EXPECT_THAT(draw.GameNumbers(), testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13));
        EXPECT_FALSE(draw.Insert(7));  // only on a free cell
        // The line has five cells and one is free, so four numbers are needed.
        for (const auto* card : draw.Cards()) EXPECT_EQ(card->Remainder(line).Size(), 4);
        for (const int number : {1, 2, 3, 4}) draw.Insert(number);
        ASSERT_EQ(draw.GetRaffledPrizes(false).size(), 1U);
        EXPECT_EQ(draw.GetRaffledPrizes(false)[0].card->numbers[0], 1);
        draw.Insert(9);  // a number that is also on a card's own cell
        // The 9 marks the last cell of the second card only. On the third card it lies on the free
        // cell, which was already marked.
        EXPECT_EQ(std::ranges::count(draw.Cards(), CellSet{2, 4}, &outcome::Card::drawn), 1);
    }
    // A zero is accepted on a free cell alone; here it is on the fourth.
    EXPECT_THROW(draw.SetCards({{1, 2, 3, 0, 4}}), std::invalid_argument);
}

TEST_F(RaffleTest, TheDevelopmentSwitchPlacesTheChosenPrize) {
    // The switches go by the order of the engine's prizes: the second is on, and prizes past the
    // end of the list stay off.
    Open().CurrentTestParameters = {true, {false, true}};
    engine->StartRaffle(1, 4);
    EXPECT_THAT(Won(), ElementsAre("V Invertido"));
}

class Farvelum3RaffleTest : public RaffleTest {
protected:
    Farvelum3RaffleManager& OpenAtLetter(int letter) {
        memory->letra = letter;
        return Open<Farvelum3RaffleManager>(kFarvelum3Deal);
    }
};

TEST_F(Farvelum3RaffleTest, OffersTheCurrentLetterOnly) {
    Farvelum3RaffleManager& farvelum = OpenAtLetter(0);
    std::string spelled;
    // Letters run from 0 to 7. The values on either side, -5 and 8, offer no letter, so eight
    // letters are spelled from ten values.
    for (const int letter : {-5, 0, 1, 2, 3, 4, 5, 6, 7, 8}) {
        farvelum.SetLetter(letter);
        for (const RaffleManager::Prize* prize : farvelum.GetLevel(3)->GetPrizesByTag("Letter")) {
            spelled += prize->Name.back();
            EXPECT_FALSE(prize->Pattern.Contains(12));
            // The last letter doesn't open the extra balls, while the other seven do.
            EXPECT_EQ(farvelum.IsExtraOpenerPrize(*prize), letter != 7);
        }
    }
    EXPECT_EQ(spelled, "FARVELUM");
    EXPECT_EQ(farvelum.GetPrizes().size(), 33U);
    // Cells are numbered down the columns, so a row steps by five. The pattern itself keeps the
    // centre, cell 12, although no number has to be drawn for it.
    EXPECT_EQ(farvelum.GetLevel(3)->GetPrizeByName("Linha Tripla 135")->Pattern,
              (CellSet{0, 5, 10, 15, 20, 2, 7, 12, 17, 22, 4, 9, 14, 19, 24}));
}

TEST_F(Farvelum3RaffleTest, NeverDrawsANumberOnlyForTheCentreAndPlansItsPrizesWithoutIt) {
    OpenAtLetter(0);
    EXPECT_EQ(engine->FreeCells(), CellSet{rect5x5::kFreeCentre});
    std::set<int> elsewhere;
    for (const std::vector<int>& card : cards) {
        for (int cell = 0; cell < std::ssize(card); ++cell) {
            if (cell != rect5x5::kFreeCentre) elsewhere.insert(card[cell]);
        }
    }
    // Numbers that appear on centres and on no other cell of any card; a number that another card
    // needs may still be drawn.
    std::set<int> centreOnly;
    for (const std::vector<int>& card : cards) {
        if (!elsewhere.contains(card[rect5x5::kFreeCentre])) centreOnly.insert(card[rect5x5::kFreeCentre]);
    }
    // Without such a number in the deal the long loop below would prove nothing.
    ASSERT_FALSE(centreOnly.empty());

    const auto prize = [&](std::string_view name) {
        const auto found = std::ranges::find(engine->GetPrizes(), name, &RaffleManager::Prize::Name);
        return *found;
    };
    for (const RaffleManager::Card* card : engine->GetCards()) {
        // The third row crosses the centre, so rows 1 and 3 need nine numbers where rows 1 and 2
        // need ten.
        EXPECT_EQ(card->Remainder(*prize("Linha Dupla 13")).Size(), 9);
        EXPECT_EQ(card->Remainder(*prize("Linha Dupla 12")).Size(), 10);
        EXPECT_EQ(card->Remainder(*prize("Bingo")).Size(), 24);  // the full card
    }
    // One switch for each prize in the engine's order, on for the full card alone, to show that it
    // can be completed without the centre's number.
    for (const RaffleManager::Prize* each : engine->GetPrizes()) {
        engine->CurrentTestParameters.PrizesEnabled.push_back(each->Name == "Bingo");
    }
    engine->CurrentTestParameters.Enabled = true;
    engine->StartRaffle(1, 4);
    EXPECT_THAT(Won(), Contains("Bingo"));
    engine->FinishGame(0);
    // Switched off again, so the 200 games are planned in the ordinary way.
    engine->CurrentTestParameters.Enabled = false;

    for (int game = 0; game < 200; ++game) {
        SCOPED_TRACE(game);
        engine->StartRaffle(1 + game % 30, 4);
        for (int extra = 0; extra < game % 11; ++extra) engine->RaffleExtra(10);
        for (const int number : engine->GetAllRaffledNumbers()) ASSERT_FALSE(centreOnly.contains(number)) << number;
        for (const RaffleManager::Card* card : engine->GetCards()) {
            ASSERT_TRUE(card->drawn.Contains(rect5x5::kFreeCentre));
        }
        engine->FinishGame(0);
    }
}

TEST_F(Farvelum3RaffleTest, TheLastLetterWaitsForItsBalanceAndComesOnceInAVisit) {
    tuning.MinBalanceForFarvelumLetterMPerBid = 1000;
    SetPrizesProbability(0);
    // The wait is 1000 x 10 = 10,000 coins and the balance starts at 10,479 - 500 = 9,979. The
    // stakes bring it to 9,989, then 9,999, one short, and with the third game to 10,009.
    memory->letterBalance = {.totalSpent = 10'500 - 21, .totalGained = 500};
    OpenAtLetter(7);
    // In the fourth game the balance is still above the wait, 10,519 - 501 = 10,018, so only the
    // limit of one letter a visit holds it back.
    for (const int letters : {0, 0, 1, 0}) {
        engine->StartRaffle(10, 4);
        EXPECT_EQ(std::ranges::count(Won(), "Letra M"), letters);
        engine->FinishGame(letters);
    }
    EXPECT_EQ(memory->letterBalance.totalSpent, 10'519);
    EXPECT_EQ(memory->letterBalance.totalGained, 501);
}

TEST_F(Farvelum3RaffleTest, AnExtraBallThatPaysForTheLastLetterCompletesIt) {
    tuning.MinBalanceForFarvelumLetterMPerBid = 1'000'000;
    OpenAtLetter(7);
    do {
        ASSERT_LT(engine->GameCount(), 1000);
        engine->StartRaffle(1, 4);
    } while (!LacksOne("Letra M"));
    // Twice the wait at a bet of 1, so this ball both pays for the letter and completes it.
    engine->RaffleExtra(2'000'000);
    const auto isLetterM = [](const RaffleManager::PrizeInCard& won) { return won.prize->Name == "Letra M"; };
    // Asks for prizes inside others too, in case the letter lies within a larger prize that the
    // same draw completes.
    EXPECT_TRUE(std::ranges::any_of(engine->GetRaffledPrizes(false), isLetterM));
}

TEST_F(Farvelum3RaffleTest, TheLetterURestartsTheBalance) {
    memory->letterBalance = {.totalSpent = 900, .totalGained = 40};
    OpenAtLetter(6);
    for (const RaffleManager::Prize* prize : engine->GetPrizes()) {
        engine->CurrentTestParameters.PrizesEnabled.push_back(prize->Name == "Letra U");
    }
    // The game without the letter comes first, while the balance still holds 900: at this letter
    // neither its stake nor its gain of 100 is added. Winning the U then sets the spending to 0.
    for (const bool forced : {false, true}) {
        engine->CurrentTestParameters.Enabled = forced;
        engine->StartRaffle(1, 4);
        engine->FinishGame(100);
        EXPECT_EQ(memory->letterBalance.totalSpent, forced ? 0 : 900);
    }
}

}  // namespace
}  // namespace vorandel
