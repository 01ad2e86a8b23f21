// The rules of Ondessa's bonus games without a scene: what each pick of the perimeter and each oyster makes of the
// total, what the deals hold, the wheel's segment from its angle, and what the games pay on average.
#include "bingo/rules/ondessa_bonus_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <vector>

namespace vorandel {
namespace {

using namespace ondessa_bonus;
using perimeter::Board;
using perimeter::Round;

// Every token holds 100 but those given, as {row, token, content}.
struct Placed {
    int row, token, content;
};
Board BoardOf(std::initializer_list<Placed> placed) {
    Board board;
    for (auto& row : board) row.fill(100);
    for (const auto& [row, token, content] : placed) board[row][token] = content;
    return board;
}

TEST(OndessaPerimeterRules, EachSymbolMakesItsTotalAndSomeEndTheGame) {
    using namespace perimeter;
    const struct {
        const char* name;
        Board board;
        std::vector<int> picks;  // one a row, from the top
        int total;
        bool ended;
        std::array<std::optional<int>, 4> after;
    } kCases[] = {
        {"values add up, row five ends it",
         BoardOf({{0, 2, 60}, {4, 0, 500}}),
         {2, 1, 1, 1, 0},
         60 + 300 + 500,
         true,
         {60, 160, 260, 360}},
        // The symbol adds the other seven values of its row, and nothing itself.
        {"whole row",
         BoardOf({{1, 3, kWholeRow}, {1, 0, 400}, {1, 5, kStop}}),
         {0, 3},
         100 + 400 + 5 * 100,
         false,
         {100, 1000, {}, {}}},
        {"double in row one doubles nothing", BoardOf({{0, 0, kDouble}}), {0, 0}, 100, false, {0, 100, {}, {}}},
        {"double", BoardOf({{2, 4, kDouble}}), {0, 0, 4}, 400, false, {100, 200, 400, {}}},
        // Row three's total shows the final one; rows one and two show theirs.
        {"stop", BoardOf({{2, 6, kStop}}), {0, 0, 6}, 200, true, {100, 200, 200, {}}},
        // A doubled total gives way to the plain sum of the board, the rows played included; the row in which it
        // is picked shows the final total and the others the board's sums down to them.
        {"take all replaces a doubled total",
         BoardOf({{0, 1, kDouble}, {1, 1, kDouble}, {2, 7, kTakeAll}, {4, 2, 70}}),
         {5, 1, 7},
         36 * 100 + 70,
         true,
         {700, 1400, 3670, 2900}},
        {"stop in row five", BoardOf({{4, 7, kStop}}), {0, 0, 0, 0, 7}, 400, true, {100, 200, 300, 400}},
        {"take all in row five", BoardOf({{4, 7, kTakeAll}}), {0, 0, 0, 0, 7}, 39 * 100, true, {800, 1600, 2400, 3200}},
    };
    for (const auto& test : kCases) {
        SCOPED_TRACE(test.name);
        Round round(test.board);
        for (const int pick : test.picks) ASSERT_TRUE(round.Play(pick));
        EXPECT_EQ(round.total(), test.total);
        EXPECT_EQ(round.ended(), test.ended);
        EXPECT_EQ(round.totalsAfter(), test.after);
        // Once over, no pick counts.
        if (test.ended) {
            EXPECT_FALSE(round.Play(0));
            EXPECT_EQ(round.total(), test.total);
        }
    }
}

TEST(OndessaPerimeterRules, ATimeOutKeepsTheTotalAndRefusesFurtherPicks) {
    Round round(BoardOf({}));
    ASSERT_TRUE(round.Play(3));
    round.End();
    EXPECT_FALSE(round.Play(3));
    EXPECT_EQ(round.total(), 100);
    EXPECT_FALSE(round.Play(-1));
    EXPECT_FALSE(Round(BoardOf({})).Play(perimeter::kTokens));
}

TEST(OndessaBonusDeals, TokensAreOneInElevenASymbolAndOystersAlwaysHideAnEmptyOne) {
    Random random(7);
    std::map<int, int> drawn;
    constexpr int kDraws = 198'000;
    for (int i = 0; i < kDraws; ++i) ++drawn[perimeter::DrawToken(random)];
    EXPECT_EQ(drawn.size(), 4 + perimeter::kValues.size());
    for (int symbol = 0; symbol < 4; ++symbol) EXPECT_NEAR(drawn[symbol], kDraws / 44.0, kDraws / 44.0 * 0.06);
    for (const int value : perimeter::kValues) EXPECT_NEAR(drawn[value], kDraws * 90.0 / 99 / 11, 500);

    for (int deal = 0; deal < 2000; ++deal) {
        const oysters::Bed bed = oysters::Deal(random);
        ASSERT_GE(std::ranges::count(bed, 0), 1);
        for (const int value : bed) ASSERT_NE(std::ranges::find(oysters::kValues, value), oysters::kValues.end());
    }
}

TEST(OndessaWheelRules, TheSegmentUnderThePointerIsTheOneDrawn) {
    static_assert(360 % wheel::kSegments == 0);
    Random random(11);
    std::vector<int> turns(wheel::kMostTurns + 1);
    for (int spin = 0; spin < 5000; ++spin) {
        const wheel::Spin drawn = wheel::Draw(random);
        ASSERT_EQ(wheel::SegmentAt(drawn.angle), drawn.segment);
        ASSERT_DOUBLE_EQ(drawn.seconds, drawn.turns * 1.2);
        ++turns.at(drawn.turns);
    }
    EXPECT_EQ(std::ranges::count(turns, 0), wheel::kFewestTurns);
    // A little short of a segment's middle, either way, and turned backwards.
    EXPECT_EQ(wheel::SegmentAt(44.9f), 1);
    EXPECT_EQ(wheel::SegmentAt(45.1f), 2);
    EXPECT_EQ(wheel::SegmentAt(-30), wheel::kSegments - 1);
    EXPECT_EQ(wheel::PrizeAt(0), wheel::kPrizes[0]);
    EXPECT_EQ(wheel::SegmentAt(90, 8), 2);
}

TEST(OndessaOysterRules, PearlsAddUpUntilTheEmptyOneAndEachOysterOpensOnce) {
    oysters::Round round({200, 0, 450, 100, 0, 500, 150, 300});
    EXPECT_EQ(round.Open(2), 450);
    EXPECT_FALSE(round.Open(2));
    EXPECT_FALSE(round.Open(oysters::kOysters));
    EXPECT_EQ(round.Open(0), 200);
    EXPECT_FALSE(round.ended());
    EXPECT_EQ(round.Open(4), 0);
    EXPECT_TRUE(round.ended());
    EXPECT_FALSE(round.Open(5));
    EXPECT_EQ(round.total(), 650);

    oysters::Round timedOut({0, 100, 100, 100, 100, 100, 100, 100});
    ASSERT_EQ(timedOut.Open(1), 100);
    timedOut.End();
    EXPECT_FALSE(timedOut.Open(2));
    EXPECT_EQ(timedOut.total(), 100);
}

// Plays each game many times with the player's picks at random: the averages that the outcome engine counts are the
// ones the games pay.
TEST(OndessaBonusPays, TheGamesPayTheirAveragesAndTheWheelWhatTheOystersDo) {
    constexpr int kPlays = 100'000;
    Random random(2026);
    double oysterCoins = 0, wheelCoins = 0, perimeterCoins = 0, doubleTriangleCoins = 0;
    int oystersChosen = 0;
    for (int play = 0; play < kPlays; ++play) {
        oysterCoins += PlayOysters(random);
        wheelCoins += PlayWheel(random);
        perimeterCoins += PlayPerimeter(random);
        doubleTriangleCoins += PlayDoubleTriangle(random);
        oystersChosen += OystersFollowDoubleTriangle(random);
    }
    const double oysterAverage = oysterCoins / kPlays, wheelAverage = wheelCoins / kPlays;
    const double perimeterAverage = perimeterCoins / kPlays, doubleTriangleAverage = doubleTriangleCoins / kPlays;
    RecordProperty("oysters", std::to_string(oysterAverage));
    RecordProperty("wheel", std::to_string(wheelAverage));
    RecordProperty("perimeter", std::to_string(perimeterAverage));
    RecordProperty("double_triangle", std::to_string(doubleTriangleAverage));
    const double tableAverage = std::accumulate(wheel::kPrizes.begin(), wheel::kPrizes.end(), 0.0) / wheel::kSegments;
    EXPECT_NEAR(wheelAverage, tableAverage, tableAverage * 0.01);
    EXPECT_NEAR(oysterAverage, 780, 780 * 0.02);
    EXPECT_NEAR(wheelAverage, oysterAverage, oysterAverage * 0.03);
    EXPECT_NEAR(oystersChosen, kPlays * 0.6, kPlays * 0.01);
    EXPECT_NEAR(perimeterAverage, kPerimeterAverage, kPerimeterAverage * 0.02);
    EXPECT_NEAR(doubleTriangleAverage, kDoubleTriangleAverage, kDoubleTriangleAverage * 0.02);
}

}  // namespace
}  // namespace vorandel
