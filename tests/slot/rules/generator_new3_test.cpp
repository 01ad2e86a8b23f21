/*
 * Tests how the generator chooses between its easy and hard bands, what the hard bands contain,
 * and how they treat stacks of wheels. The generators run on fixed seeds, so the sampled counts
 * repeat from run to run. dowDificult is read after Generate and is true when that spin came from
 * the easy bands.
 */
#include "slot/rules/generator_new3.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vorandel {
namespace {

// How many of 200 visits draw their spin of that number, from 1, on the easy bands.
int EasyVisits(int balance, int spin) {
    int easy = 0;
    for (int seed = 0; seed < 200; ++seed) {
        GeneratorNew3 generator;
        generator.Init(Random(seed));
        // The spins before the wanted one have to be drawn too, because the generator's choice
        // depends on how many it has made.
        for (int i = 0; i < spin; ++i) generator.Generate(balance);
        easy += generator.dowDificult;
    }
    return easy;
}

TEST(GeneratorNew3, TheEasyBandsGoToLowBalancesAndEarlySpins) {
    EXPECT_EQ(EasyVisits(42499, 499), 200);
    EXPECT_EQ(EasyVisits(0, 500), 0);
    // About one visit in nine stays easy at this balance: 200 / 9 is 22, so 10 to 34 visits pass.
    EXPECT_NEAR(EasyVisits(42500, 1), 200 / 9, 12);
    EXPECT_NEAR(EasyVisits(42500, 239), 200 / 9, 12);
    EXPECT_EQ(EasyVisits(42500, 240), 0);
}

TEST(GeneratorNew3, TheHardBandsHaveTheirWeightsAndOneDrawThatKeepsTheCell) {
    using Weights = std::array<int, kSlotSymbols>;
    const Weights expected[kReels] = {{4, 8, 12, 25, 4, 19, 2, 2, 2, 5},
                                      {4, 8, 12, 25, 4, 19, 3, 2, 2, 5},
                                      {4, 8, 12, 25, 4, 19, 4, 2, 2, 5},
                                      {4, 8, 12, 23, 4, 19, 3, 2, 4, 5},
                                      {4, 8, 12, 25, 4, 19, 2, 2, 2, 5}};
    for (int reel = 0; reel < kReels; ++reel) {
        const ReelBand& band = BandOf(reel, false);
        Weights weights{};
        // The last draw is left out because it names no symbol. On reel 0 the weights add up to
        // 83, so the band's range is 84 and draw 83 is the one without a value.
        for (int draw = 0; draw < band.range - 1; ++draw) ++weights[static_cast<int>(faixa(band, draw).value())];
        EXPECT_EQ(weights, expected[reel]) << "reel " << reel;
        EXPECT_FALSE(faixa(band, band.range - 1));
    }
}

TEST(GeneratorNew3, TheHardBandsBreakUpWheelsOnlyFromTheLeft) {
    GeneratorNew3 generator;
    generator.Init(Random(7));
    std::array<int, kReels> stacks{};
    for (int spin = 0; spin < 20'000; ++spin) {
        generator.Generate(1'000'000);
        // Even at this balance some early spins use the easy bands, and they would blur the count.
        if (generator.dowDificult) continue;
        for (int reel = 0; reel < kReels; ++reel) {
            stacks[reel] += std::ranges::count(generator.slotVal[reel], SlotSymbol::Wheel) == kReelRows;
        }
    }
    EXPECT_EQ(stacks[0], 0);
    EXPECT_GT(stacks[1], 0);
}

}  // namespace
}  // namespace vorandel
