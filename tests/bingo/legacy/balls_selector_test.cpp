/*
 * Checks how the older choosers pick the next ball from a table of cards, prizes and a fixed draw,
 * and how patterns are counted, compared and valued. Most tests use one small card whose missing
 * numbers can be worked out by hand, and the second argument of the choosers says how many balls
 * of the draw are already out. The last test builds the table from a running machine instead,
 * where the deal isn't known beforehand.
 */
#include "bingo/legacy/balls_selector.h"

#include <gmock/gmock.h>

#include "foundation/prefs.h"
#include "support/bare_services.h"
#include "support/bingo_fixture.h"

namespace vorandel {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class LegacyPrizesTest : public testing::Test, public BareServices {
protected:
    static const Prize& Named(const char* name) { return *Prize::GetPrize(name, CartelaType::Rect3x5); }

    // Each number is its cell plus one. After eight balls the top line lacks 13 and the middle line 14.
    static constexpr int kShown = 8;
    BallTable table = {.machine = "Corimba",
                       .aposta = 2,
                       .prizeNames = {"l1", "l1_l2", "unknown"},
                       .bolas = {1, 4, 7, 10, 2, 5, 8, 11, 14, 13, 3, 6},
                       .cards = {{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}}}};
};

TEST_F(LegacyPrizesTest, TheLogoutWipeDeletesTheCountOfEveryPattern) {
    EXPECT_EQ(Prize::patterns().size(), 71U);
    for (const Prize& prize : Prize::patterns()) FrequencyPrizes::AddPatternCount(prize.pattern);
    EXPECT_EQ(store.GetInt("0 3 6 9 12 1 4 7 10 13 "), 1);
    // The cells of a pattern are its key in the store, so two of the 71 prizes with the same cells
    // share one count of 2.
    EXPECT_EQ(store.GetInt("0 3 6 9 12 2 5 8 11 14 4 10 "), 2);
    EXPECT_EQ(store.GetInt("0 5 10 15 16 17 18 19 1 2 3 4 7 17 "), 1);
    EXPECT_EQ(store.GetInt("0 1 3 6 10 2 5 9 14 11 12 13 "), 1);
    EXPECT_FLOAT_EQ(FrequencyPrizes::GetPatternPercentage(Named("almost").pattern), 2.0F / 71);
    Prefs::DeleteAll();
    EXPECT_THAT(store.KeysStartingWith(""), IsEmpty());
}

TEST_F(LegacyPrizesTest, RelatesPatternsAndValuesThem) {
    EXPECT_TRUE(Named("l1").IsSubgroup(Named("bingo")));
    EXPECT_FALSE(Named("bingo").IsSubgroup(Named("l1")));
    EXPECT_TRUE(Prize::IsThereHighPattern(Named("l1"), Named("v2")));
    EXPECT_EQ(table.GetPrizeValue(PrizeGroup::B), 800);
    // The same group is worth 800 at the table's Corimba and 200 at Lampora, so a value holds for
    // one machine only.
    EXPECT_EQ(Prize::GetPrizeValue(PrizeGroup::B, "Lampora", 2), 200);
    EXPECT_EQ(Named("v").GetValue("Tessaron", 3), 45);
}

TEST_F(LegacyPrizesTest, SelectsBallsByTheirNearMissValue) {
    const CataloguePrizes prizes = table.GetAllPrizes();
    EXPECT_THAT(BallsSelector::GetBalls(table, kShown, PrizeGroup::D, prizes, false), ElementsAre(13));
    // The ninth ball is 14, which leaves 13, 3 and 6. With the last argument true the near-miss
    // ball 13 is left out.
    EXPECT_THAT(BallsSelector::GetBalls(table, kShown + 1, PrizeGroup::D, prizes, true), ElementsAre(3, 6));
    EXPECT_EQ(BallsSelector::SelectBall(table, kShown + 1, PrizeGroup::B, prizes, false), 13);
    // One ball earlier the top and middle lines together still lack both 13 and 14, so no single
    // ball fits and the answer is 0.
    EXPECT_EQ(BallsSelector::SelectBall(table, kShown, PrizeGroup::B, prizes, false), 0);
}

TEST_F(LegacyPrizesTest, HoldsBackOneBallOfEachHighPrize) {
    const BallsInfo info = BallsInfo::GenerateBallsInfo(table, kShown, table.GetHighPrizes());
    // The two lines together lack 13 and 14: one of them may come, the other is held back so that
    // the pair stays incomplete.
    EXPECT_THAT(info.goodBalls, ElementsAre(14));
    EXPECT_THAT(info.almostBalls, ElementsAre(13));
    EXPECT_THAT(info.weakBalls, UnorderedElementsAre(3, 6));
    EXPECT_EQ(BallsInfo::GetHighMeladoBall(table, kShown), 13);
    EXPECT_EQ(BallsInfo::GetStrongBall(table, kShown), 13);
    EXPECT_EQ(BallsInfo::GetPrizeBall(table, kShown, table.cards[0], Named("l1_l2")), 14);
    EXPECT_THAT(BallsInfo::GetWeakBall(table, kShown), AnyOf(3, 6));
    // All twelve balls of the draw are out, so there is nothing left to choose.
    EXPECT_EQ(BallsInfo::GetNoneBall(table, 12), 0);
}

using LegacyMachineTest = BingoFixture;

TEST_F(LegacyMachineTest, TheChoosersReadTheRunningMachine) {
    driver.Press("cartela2");
    const BallTable table = BallTable::Of(Machine());
    EXPECT_EQ(table.GetAllPrizes().size(), 16U);
    EXPECT_EQ(table.GetOpenCartelas().size(), 3U);
    EXPECT_EQ(table.GetRemainNumbers(0, table.cards[1]), Card(1).GetNumbers());
    // The deal is random here, so the test can ask only that the chosen ball belongs to the
    // machine's own draw.
    EXPECT_THAT(table.bolas, testing::Contains(BallsInfo::GetHighMeladoBall(table, 0)));
}

}  // namespace
}  // namespace vorandel
