/*
 * Tests the rules for prizes apart from the screens: feeding the jackpots, the steps of a running
 * coin count, and the draws and prizes of the bonus games. Draws take a Random with a fixed seed,
 * while prizes are plain functions of the bet or the pending win.
 */
#include <gmock/gmock.h>

#include <set>

#include "foundation/counting_step.h"
#include "slot/rules/bonus_games.h"
#include "slot/rules/jackpots.h"

namespace vorandel {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

TEST(SlotJackpots, FeedsGoRoundAndStopAtThePoolsLimit) {
    JackpotFeeder feeder;
    EXPECT_EQ(feeder.Turn(), SlotJackpot::Med);
    // The turn moves on with each feed, even when a full pool takes 0. A stake of 1 still feeds 1,
    // and 2,599 feeds 25, a hundredth rounded down.
    EXPECT_EQ(feeder.Feed(500, 1), 1);
    EXPECT_EQ(feeder.Turn(), SlotJackpot::Max);
    EXPECT_EQ(feeder.Feed(150'000, 2500), 0);
    EXPECT_EQ(feeder.Turn(), SlotJackpot::Min);
    EXPECT_EQ(feeder.Feed(49'990, 2599), 25);
    EXPECT_EQ(feeder.Feed(99'999, 50'000'000), 99'999);

    EXPECT_TRUE(AreSlotJackpotsLive(2, 25));
    // Both the bet and the number of lines count: a bet of 100 doesn't make up for playing 15
    // lines.
    EXPECT_FALSE(AreSlotJackpotsLive(1, 25));
    EXPECT_FALSE(AreSlotJackpotsLive(100, 15));
}

TEST(SlotCoins, ACountEndsExactlyOnItsAmount) {
    const auto steps = [](int rest, int largestStep) {
        int count = 0;
        for (; rest > 0; ++count) rest -= CountingStep(rest, largestStep);
        // A step larger than the rest would end below zero, which is reported as -1 and so matches
        // no expected count.
        return rest == 0 ? count : -1;
    };
    EXPECT_EQ(steps(1500, 500), 21);
    EXPECT_EQ(steps(120, 500), 12);
    EXPECT_EQ(steps(2600, 1000), 18);
    EXPECT_EQ(steps(2'000'000'000, 1000), 567) << "under a minute on the top bar";
}

TEST(BonusGames, DrawsCoverTheirValuesAndNoOthers) {
    Random random(3);
    std::set<int> pots, faces, sectors, endPlaces;
    for (int i = 0; i < 300; ++i) {
        pots.insert(cauldron_game::Draw(cauldron_game::kCauldronValues, random));
        faces.insert(dice_game::DrawFace(random));
        sectors.insert(wheel_game::DrawSector(random));
        const auto bed = strawberry_game::Deal(random);
        ASSERT_THAT(bed, UnorderedElementsAreArray(strawberry_game::kFactors));
        endPlaces.insert(static_cast<int>(std::ranges::find(bed, strawberry_game::kEndMark) - bed.begin()));
        ASSERT_EQ(std::ranges::count(double_game::Deal(random), true), 2);
    }
    EXPECT_THAT(pots, ElementsAre(50, 75, 100, 150, 255));
    EXPECT_THAT(faces, ElementsAre(1, 2, 3));
    EXPECT_THAT(sectors, ElementsAre(0, 1, 2, 3, 4, 5, 6));
    // The end mark must turn up in each of the twelve places, so its position gives nothing away.
    EXPECT_EQ(endPlaces.size(), 12u);
    EXPECT_THAT(cauldron_game::Others(cauldron_game::kPumpkinValues, 250, random),
                UnorderedElementsAre(150, 200, 500, 1000));
}

TEST(BonusGames, PrizesFollowTheBetOrThePendingWin) {
    EXPECT_EQ(cauldron_game::Prize(150, cauldron_game::Base(5, 2)), 1500);
    EXPECT_EQ(cauldron_game::Prize(cauldron_game::kBonusMark, 10), 0);
    EXPECT_EQ(strawberry_game::Prize(20, 5, 2), 200);
    EXPECT_EQ(dice_game::Gain(1, 650), 0);
    // A gain is a multiple of the pending win: face 3 brings twice 650, and wheel sector 3 four
    // times. WinAfter instead returns the whole new win.
    EXPECT_EQ(dice_game::Gain(3, 650), 1300);
    EXPECT_EQ(wheel_game::Gain(3, 650), 2600);
    EXPECT_EQ(double_game::WinAfter(true, 350), 700);
    EXPECT_EQ(double_game::WinAfter(false, 350), 0);
}

}  // namespace
}  // namespace vorandel
