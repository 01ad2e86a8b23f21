// A game that a crash cuts short is finished by the next start from what was stored, and the win is the one that its
// machine would have stored had it gone at that moment instead.
#include "bingo/rules/game_under_way.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "bingo/outcome/data_bridge.h"
#include "bingo/rules/machines.h"
#include "bingo/rules/round_driver.h"
#include "bingo/rules/test_wallet.h"
#include "engine/core/random.h"
#include "foundation/json_fields.h"
#include "support/bare_services.h"

namespace vorandel {
namespace {

// One machine's table, its engine and its books.
struct Table {
    // One generator goes to the engine, the round, the deal and the driver, so one seed stands
    // behind the whole game. The table is left dealt and bet on, but not begun.
    explicit Table(const MachineRow& row, std::uint64_t seed)
        : random(seed), engine(row.makeEngine({random, store})), round(row, *engine, wallet, random) {
        // The handler holds this, so a Table has to stay where it was built. Keeping every gain
        // reported shows a game booked twice.
        engine->OnGameFinished.Connect([this](int gain) { booked.push_back(gain); });
        round.Deal(random);
        round.SetBet(25);
    }

    // Members are built in the order of their declarations, whatever the initializer list says:
    // random and store must come before engine, which takes both, engine and wallet before round,
    // and round before driver.
    Random random;
    std::shared_ptr<MemoryDataBridge> store = std::make_shared<MemoryDataBridge>();
    TestWallet wallet;
    std::unique_ptr<RaffleManager> engine;
    Round round;
    RoundDriver driver{round, random};
    std::vector<int> booked;
};

// The name becomes part of a test's name, where googletest takes only letters, digits and
// underscores.
struct Cut {
    const char* name;
    // Plays the game up to the moment of the crash; false when this game never gets there.
    std::function<bool(RoundDriver&)> playUntil;
};

// Draws every ball that is left, opening the offer at the ball that asks for it, then ends the
// draw and shows the price. False when the round can't buy a ball at that point.
bool InTheOffer(RoundDriver& driver) {
    while (driver.BallsLeft()) {
        if (driver.NextBall().opensOffer) driver.OpenOffer();
    }
    driver.EndDraw();
    driver.ShowPrice();
    return driver.round().CanBuy();
}

const Cut kCuts[] = {
    {"InTheDraw",
     [](RoundDriver& driver) {
         for (int ball = 0; ball < 12; ++ball) driver.NextBall();
         return true;
     }},
    {"WithABallSoldAndNotShown",
     [](RoundDriver& driver) {
         if (!InTheOffer(driver)) return false;
         // No CheckExtra follows, unlike in the next cut: the crash falls between the sale of the
         // ball and the look at it.
         driver.Buy();
         return true;
     }},
    {"AfterTheWinWasAdvancedToBuyMore",
     [](RoundDriver& driver) {
         Round& round = driver.round();
         for (int bought = 0; bought < 3; ++bought) {
             // Only the first ball needs the draw played to its end; for the second and third,
             // with bought at 1 and 2, the price is settled and the round asked again.
             if (!(bought == 0 ? InTheOffer(driver) : driver.SettlePrice() && round.CanBuy())) return false;
             driver.Buy();
             driver.CheckExtra();
         }
         if (round.Win() == 0) return false;
         round.Advance();
         if (!driver.SettlePrice() || !round.CanBuy()) return false;
         // This fourth ball stays unchecked, so the record has to carry both an advance and a ball
         // sold but not shown.
         driver.Buy();
         return true;
     }},
};

void PrintTo(const Cut& cut, std::ostream* out) { *out << cut.name; }

class GameUnderWayTest : public testing::TestWithParam<std::tuple<std::string_view, Cut>>, public BareServices {};

TEST_P(GameUnderWayTest, IsFinishedFromItsRecordAsItsMachineWouldHaveFinishedIt) {
    const auto& [machine, cut] = GetParam();
    const MachineRow& row = FindMachineRow(machine);
    int games = 0, won = 0;
    // A game may never reach the cut, so seeds 1 to 399 are tried until 20 games have got there;
    // the others are skipped uncounted.
    for (std::uint64_t seed = 1; games < 20 && seed < 400; ++seed) {
        Table played(row, seed);
        ASSERT_TRUE(played.driver.Begin());
        if (!cut.playUntil(played.driver)) continue;
        ++games;
        // Copied before Leave, which empties the stored record.
        const std::string stored = played.wallet.stored;
        ASSERT_FALSE(stored.empty()) << "a game under way is stored";

        // The machine goes at that moment.
        const int gainBefore = played.store->Record().StatisticsGlobalTotalGain;
        played.driver.Leave();
        const int gainBooked = played.store->Record().StatisticsGlobalTotalGain - gainBefore;
        EXPECT_EQ(played.wallet.stored, "") << "a game booked is under way no more";
        ASSERT_EQ(played.booked.size(), 1u);

        // Or the application dies there, and the next start finishes the game on a table of its own.
        Table next(row, seed + 1000);
        const std::optional<GameUnderWay> game = FromJson<GameUnderWay>(stored);
        ASSERT_TRUE(game);
        const int nextGainBefore = next.store->Record().StatisticsGlobalTotalGain;
        // This table was dealt from another seed, such as 1007 for seed 7, and no played table has
        // a seed above 399, so equal gains have to come from the record and not from a repeated
        // deal.
        ASSERT_TRUE(next.driver.Finish(*game)) << stored;
        EXPECT_EQ(next.store->Record().StatisticsGlobalTotalGain - nextGainBefore, gainBooked) << "seed " << seed;
        EXPECT_EQ(next.wallet.pendingWin, played.wallet.pendingWin) << "seed " << seed;
        EXPECT_EQ(next.booked, played.booked) << "seed " << seed;
        EXPECT_EQ(next.wallet.stored, "");
        EXPECT_EQ(next.wallet.balance, 100'000) << "finishing a game moves no coins";
        EXPECT_EQ(next.round.Phase(), GamePhase::Over);
        won += played.wallet.pendingWin > 0;
    }
    EXPECT_GE(games, 5) << "too few games got there to show anything";
    // With no pending win in any game, the comparisons of wins above would have held only zero
    // against zero.
    EXPECT_GT(won, 0) << "no game that got there had won anything";
}

INSTANTIATE_TEST_SUITE_P(EveryMachine, GameUnderWayTest,
                         testing::Combine(testing::Values("Lampora", "LamporaMobile", "Tessaron", "Corimba", "Senquet",
                                                          "Ondessa", "Zelvar", "Farvelum2", "Farvelum3"),
                                          testing::ValuesIn(kCuts)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)) + std::get<1>(info.param).name;
                         });

class DamagedRecordTest : public testing::Test, public BareServices {};

TEST_F(DamagedRecordTest, IsRefusedAndLeavesTheTableClear) {
    const MachineRow& row = FindMachineRow("Zelvar");
    Table played(row, 1);
    ASSERT_TRUE(played.driver.Begin());
    played.driver.NextBall();
    const GameUnderWay good = played.round.UnderWay();

    // Each entry spoils one field in a fresh copy of a good record, so a refusal can be laid to
    // that field alone.
    const std::pair<const char*, std::function<void(GameUnderWay&)>> kDamages[] = {
        {"another machine's", [](GameUnderWay& game) { game.machine = "Tessaron"; }},
        {"no machine's", [](GameUnderWay& game) { game.machine = "Nowhere"; }},
        {"a card too few", [](GameUnderWay& game) { game.numbers.pop_back(); }},
        {"a card too short", [](GameUnderWay& game) { game.numbers[1].pop_back(); }},
        {"a card open twice", [](GameUnderWay& game) { game.playing[0] = 2; }},
        {"no card open", [](GameUnderWay& game) { std::ranges::fill(game.playing, 0); }},
        {"balls missing", [](GameUnderWay& game) { game.balls.resize(game.balls.size() / 2); }},
        {"too many balls", [](GameUnderWay& game) { game.balls.resize(game.balls.size() + 40, 7); }},
        {"no bet", [](GameUnderWay& game) { game.bet = 0; }},
        {"an advance below zero", [](GameUnderWay& game) { game.advanced = -5; }},
        {"a bonus below zero", [](GameUnderWay& game) { game.bonus = -5; }},
        {"a letter on a machine without letters", [](GameUnderWay& game) { game.letter = 3; }},
    };
    for (const auto& [name, damage] : kDamages) {
        GameUnderWay game = good;
        damage(game);
        Table next(row, 2);
        EXPECT_FALSE(next.driver.Finish(game)) << name;
        EXPECT_EQ(next.round.Phase(), GamePhase::Clear) << name;
        EXPECT_EQ(next.wallet.pendingWin, 0) << name;
        EXPECT_TRUE(next.booked.empty()) << name;
    }
    // Numbers out of any card's range mark nothing, and break nothing.
    GameUnderWay game = good;
    // The number of balls and the size of the cards stay as they were, so the record isn't refused
    // like the shortened ones above.
    std::ranges::fill(game.balls, -3);
    game.numbers[0][0] = 100'000;
    Table next(row, 2);
    EXPECT_TRUE(next.driver.Finish(game));
    EXPECT_EQ(next.wallet.pendingWin, 0);
    // Text that breaks off reads as no game; an exception here would fail the test.
    EXPECT_FALSE(FromJson<GameUnderWay>("{\"machine\": [1, 2"));
}

}  // namespace
}  // namespace vorandel
