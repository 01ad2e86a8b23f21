/*
 * Checks TriangleRules, a fifteen-cell triangular card whose prizes are its sides, its border and
 * the full card. Each test builds a fresh card, feeds it balls through Check or the Play helper,
 * then reads the prize, the events in the report and the near-miss values. The card carries state
 * from ball to ball, so the order of the balls is part of each expectation. Amounts in the pay
 * table are in bets, so card totals are compared after multiplying by kBet.
 */
#include "bingo/rules/triangle_rules.h"

#include <gmock/gmock.h>

#include <vector>

#include "bingo/rules/ladder_cards.h"

namespace vorandel {
namespace {

using enum TrianglePattern;
using namespace ladder_cards;
using testing::ElementsAre;

// Balls row by row from the apex: 0; 1 2; 3 4 5; 6 7 8 9; 10 11 12 13 14.
const Balls kSideA = {0, 1, 3, 6, 10};
const Balls kSideB = {0, 2, 5, 9, 14};
const Balls kSideC = {10, 11, 12, 13, 14};
// The cells on no side. The three sides share the corners 0, 10 and 14, so the border has 15 - 3 =
// 12 cells, and these three complete the card.
const Balls kInner = {4, 7, 8};

TriangleRules NewCard() { return ladder_cards::NewCard<TriangleRules>(); }
std::vector<TrianglePattern> MadeBy(const CardReport& report) { return ladder_cards::MadeBy<TrianglePattern>(report); }

TEST(TriangleRules, ThePayTableIsOneTwoAndThreeSidesAndTheFullCard) {
    struct Row {
        TrianglePattern id;
        int tier, pays;
        Balls cells;
    };
    const Row rows[] = {
        {LadoA, 0, 3, kSideA},
        {LadoB, 0, 3, kSideB},
        {LadoC, 0, 3, kSideC},
        {TresLados, 2, 200, {0, 1, 3, 6, 10, 11, 12, 13, 14, 9, 5, 2}},
        {Bingo, 3, 1000, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
    };
    for (const Row& row : rows) {
        // The table is indexed by the enum's value, so comparing the id catches a rule that sits
        // out of enum order.
        const auto& rule = TriangleRules::kRules[static_cast<std::size_t>(row.id)];
        EXPECT_EQ(rule.id, row.id);
        EXPECT_EQ(rule.tier, row.tier);
        EXPECT_EQ(rule.pays, row.pays);
        EXPECT_EQ(rule.cells, Set(row.cells));
    }
    // DoisLados is made by any pair of sides, so no single set of cells is compared for it.
    EXPECT_EQ(TriangleRules::kRules[static_cast<std::size_t>(DoisLados)].tier, 1);
    EXPECT_EQ(TriangleRules::kRules[static_cast<std::size_t>(DoisLados)].pays, 70);
}

// One side pays 3 and a second raises that to 70 instead of adding to it. The border's 200 is
// added to the 70, giving 270, and the full card then replaces everything with 1000.
TEST(TriangleRules, EachSideClimbsToTheNextPrizeAndTheBorderAddsTheTwoSides) {
    TriangleRules card = NewCard();
    std::vector<TrianglePattern> made;
    Balls prizes;
    for (const Balls& cells : {kSideA, kSideB, kSideC, kInner}) {
        for (const int cell : cells) {
            // Corners belong to two sides. Skipping marked cells gives each ball once, so side B
            // adds 2, 5, 9 and 14, and the base just 11, 12 and 13.
            if (card.Marked().Contains(cell)) continue;
            for (const TrianglePattern id : MadeBy(card.Check(cell))) made.push_back(id);
            card.RefreshNearMisses();
        }
        prizes.push_back(card.Prize());
    }
    EXPECT_THAT(prizes, ElementsAre(3 * kBet, 70 * kBet, 270 * kBet, 1000 * kBet));
    EXPECT_THAT(made, ElementsAre(LadoA, DoisLados, TresLados, Bingo));

    card.Reset();
    EXPECT_FALSE(card.WantsExtra() || card.IsFilar() || card.NearMissSum() || card.Prize() || card.BallsChecked());
    // A lone side pays 3 again, which shows that the sides made before the reset no longer count
    // towards a pair.
    Play(card, kSideC);
    EXPECT_EQ(card.Prize(), 3 * kBet);
}

TEST(TriangleRules, ABallMayMakeTwoPrizesAtOnce) {
    struct Case {
        const char* name;
        Balls before;
        int ball;
        std::vector<TrianglePattern> made;
        CellSet lit;  // by the last of them
        int prize;
    };
    // In the first case ball 0 closes A and B together: the card goes straight to DoisLados, with
    // no event for either single side. In the second, A is held and ball 14 closes B and C, so the
    // border is reported first and the pair after it, for 200 + 70 = 270.
    const Case cases[] = {
        {"a corner makes two sides",
         Join({Without(kSideA, 0), Without(kSideB, 0)}),
         0,
         {DoisLados},
         Set(kSideA) | Set(kSideB),
         70},
        {"the border beside one side makes two sides as well",
         Join({kSideA, Without(kSideB, 14), Without(kSideC, 14)}),
         14,
         {TresLados, DoisLados},
         Set(kSideA) | Set(kSideB) | Set(kSideC),
         270},
    };
    for (const Case& test : cases) {
        TriangleRules card = NewCard();
        Play(card, test.before);
        const CardReport report = card.Check(test.ball);
        EXPECT_EQ(MadeBy(report), test.made) << test.name;
        // The last event lights every completed side: in the second case DoisLados carries all
        // three, not just two.
        EXPECT_EQ(report.events.back().cells, test.lit) << test.name;
        EXPECT_EQ(card.Prize(), test.prize * kBet) << test.name;
        EXPECT_FALSE(card.IsMade(LadoB)) << test.name;
    }
}

TEST(TriangleRules, ASideOneShortIsWorthWhatCompletingItWouldMake) {
    struct Case {
        const char* name;
        Balls held;
        int bets;
    };
    // Side A lacks cell 3 in each case, and the value there follows the sides already held. With B
    // and C held it is 200, what the border adds, not the 270 the card would then total.
    const Case cases[] = {
        {"no side held", {}, 3},
        {"the right side held", kSideB, 70},
        {"the base held", kSideC, 70},
        {"two sides held: the border's", Join({kSideB, kSideC}), 200},
    };
    for (const Case& test : cases) {
        TriangleRules card = NewCard();
        Play(card, test.held);
        Play(card, Without(kSideA, 3));
        EXPECT_EQ(card.NearMissValues()[3], test.bets * kBet) << test.name;
        EXPECT_TRUE(card.WantsExtra()) << test.name;
    }
}

TEST(TriangleRules, TheTestsFlagInTheirOrderAndTheRefreshLeavesTheFullCardsValue) {
    TriangleRules card = NewCard();
    card.isAcumulado = true;
    Play(card, kSideC);
    // These eight balls leave 0 and 8 open. Two missing cells are not yet a filar; ball 8 then
    // leaves the apex alone.
    Play(card, {1, 3, 6, 2, 5, 9, 4, 7});
    EXPECT_FALSE(card.IsFilar());
    // Only the apex is missing: from the full card, the border, the pairs A and B, A and C, C and B, then A and B.
    EXPECT_THAT(card.Check(8).events,
                ElementsAre(Flag(Bingo, 3, 0, 1000), Flag(TresLados, 2, 0, 200), Flag(DoisLados, 1, 0, 70),
                            Flag(DoisLados, 1, 0, 70), Flag(DoisLados, 1, 0, 70), Flag(DoisLados, 1, 0, 70),
                            Flag(DoisLados, 1, 0, 70)));
    // Each flag overwrites the value of its cell, so the last one stands. Check flags the full
    // card first and ends on a pair, leaving 70; the refresh runs the other way and ends on the
    // full card, leaving 1000.
    EXPECT_EQ(card.NearMissValues()[0], 70 * kBet);
    EXPECT_TRUE(card.IsFilar());
    EXPECT_THAT(card.RefreshNearMisses().events, ElementsAre(Flag(DoisLados, 1, 0, 70), Flag(DoisLados, 1, 0, 70),
                                                             Flag(TresLados, 2, 0, 200), Flag(Bingo, 3, 0, 1000)));
    EXPECT_EQ(card.NearMissValues()[0], 1000 * kBet);
}

TEST(TriangleRules, TheBallThatFillsTheCardDecidesTheJackpotAndItsSound) {
    struct Case {
        int ball;
        bool live;
        int prize;
        bool jackpotSound;
    };
    // The jackpot is paid on any of these balls while isAcumulado is set, but its sound stops
    // between ball 29 and ball 30. Without the flag the full card pays its ordinary 1000 bets.
    const Case cases[] = {
        {15, true, kJackpot, true},  {29, true, kJackpot, true},      {30, true, kJackpot, false},
        {31, true, kJackpot, false}, {31, false, 1000 * kBet, false}, {20, false, 1000 * kBet, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.ball);
        TriangleRules card = NewCard();
        card.isAcumulado = test.live;
        // Balls that miss the card still raise the count. For ball 29 this gives 14 misses, and
        // the 15 cells that follow bring the total to 29.
        for (int miss = TriangleRules::kCells; miss < test.ball; ++miss) card.Check(TriangleRules::kNoCell);
        Play(card, Join({kSideA, kSideB, kSideC, kInner}));
        EXPECT_EQ(card.BallsChecked(), test.ball);
        EXPECT_EQ(card.Prize(), test.prize);
        EXPECT_EQ(card.WonJackpot(), test.live);
        EXPECT_EQ(card.CelebratesJackpot(), test.jackpotSound);
        EXPECT_FALSE(card.WantsExtra());

        // A full card is settled: clearing the flag must not change the prize already won, and a
        // further ball is neither counted nor reported.
        card.isAcumulado = false;
        const CardReport after = card.Check(TriangleRules::kNoCell);
        EXPECT_FALSE(after.counted || after.hit || after.Made() || after.Flagged());
        EXPECT_TRUE(card.RefreshNearMisses().events.empty());
        EXPECT_EQ(card.BallsChecked(), test.ball);
        EXPECT_EQ(card.Prize(), test.prize);
    }
}

TEST(TriangleRules, ABallGivenAgainMakesNothingAgain) {
    TriangleRules card = NewCard();
    Play(card, Join({kSideA, kSideB}));
    // With A and B made, all three corners are marked. A repeat still counts as a ball, unlike one
    // given to a full card, but is no hit and pays nothing more.
    for (const int cell : {0, 14, 10}) {
        const CardReport again = card.Check(cell);
        EXPECT_TRUE(again.counted);
        EXPECT_FALSE(again.hit);
        EXPECT_FALSE(again.Made());
    }
    EXPECT_EQ(card.Prize(), 70 * kBet);
}

}  // namespace
}  // namespace vorandel
