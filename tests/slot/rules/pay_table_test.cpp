/*
 * Tests what a grid pays: the multiplier of each pattern, bonus games, jackpots, the cells of a
 * win and whole reels. Grids are written as three rows of five digits from the top, a digit being
 * the symbol's value, and FindLineWins turns them into wins. Most tests go through MiddleLineWins,
 * which plays one line. The last two check the return of a line over the easy bands, and
 * lab::PaySlot, which pays a grid from a request.
 */
#include "slot/rules/pay_table.h"

#include <gmock/gmock.h>

#include <limits>
#include <string>

#include "lab/slot_rules.h"
#include "slot/rules/generator_new3.h"

namespace vorandel {
namespace {

using testing::ElementsAre;

std::vector<LineWin> Wins(std::string_view rows, int lines) { return FindLineWins(ParseSlotGrid(rows).value(), lines); }

// With one line played, just the middle row counts, so the zeros above and below can't add a win.
std::vector<LineWin> MiddleLineWins(const std::string& symbols) { return Wins("00000/" + symbols + "/00000", 1); }

TEST(SlotPayTable, PaysEachPatternOnlyWhereItsSymbolAsksForIt) {
    const std::pair<std::string, int> cases[] = {
        {"00307", 10},  {"00300", 50},   {"00000", 200},  {"31115", 7},    {"11315", 0},    {"11311", 100},
        {"11111", 150}, {"22235", 5},    {"35222", 5},    {"32225", 2},    {"22325", 0},    {"23222", 30},
        {"22222", 30},  {"33312", 0},    {"33133", 2},    {"33333", 30},   {"44444", 2000}, {"55512", 5},
        {"15552", 2},   {"55155", 7},    {"55555", 30},   {"61626", 200},  {"66662", 2000}, {"66666", 10000},
        {"17772", 500}, {"71727", 200},  {"77177", 1000}, {"77777", 2000}, {"88812", 250},  {"18882", 0},
        {"88188", 500}, {"88888", 2000}, {"66123", 0},
    };
    for (const auto& [symbols, multiplier] : cases) {
        const auto wins = MiddleLineWins(symbols);
        // A bet of 3 shows that the pay grows with the bet: 00307 has multiplier 10 and must give
        // 30.
        EXPECT_EQ(wins.empty() ? 0 : wins[0].Coins(3), 3 * multiplier) << symbols;
    }
    // 10,000 times 1,000,000 is beyond an int, so the pay must stop at the largest int and not
    // wrap around.
    EXPECT_EQ(MiddleLineWins("66666")[0].Coins(1'000'000), std::numeric_limits<int>::max());
}

TEST(SlotPayTable, CountsBonusGamesAndNamesJackpots) {
    const std::pair<std::string, int> counts[] = {{"14442", 1}, {"44144", 2}, {"44444", 0}, {"41424", 0},
                                                  {"99912", 1}, {"19992", 0}, {"99919", 1}, {"91999", 1},
                                                  {"99199", 0}, {"19999", 2}, {"99999", 3}};
    for (const auto& [symbols, count] : counts) {
        const auto wins = MiddleLineWins(symbols);
        // The count belongs to the pattern and not to the number of symbols: four 9s give one game
        // in 99919 but two in 19999.
        EXPECT_EQ(wins.empty() ? 0 : wins[0].pay->bonusCount, count) << symbols;
    }
    EXPECT_EQ(MiddleLineWins("66366")[0].pay->jackpot, SlotJackpot::Min);
    EXPECT_EQ(MiddleLineWins("77777")[0].pay->jackpot, SlotJackpot::Med);
    EXPECT_EQ(MiddleLineWins("66666")[0].pay->jackpot, SlotJackpot::Max);
    EXPECT_FALSE(MiddleLineWins("77377")[0].pay->jackpot);
}

TEST(SlotPayTable, AStrayCauldronIsNoPartOfTheWin) {
    // Cells are reel, then row, so the middle row is row 1. The 9 on reel 4 is cut off by the 1
    // before it and stays out.
    EXPECT_THAT(MiddleLineWins("99919")[0].cells, ElementsAre(SlotCell{0, 1}, SlotCell{1, 1}, SlotCell{2, 1}));
    EXPECT_THAT(MiddleLineWins("91999")[0].cells, ElementsAre(SlotCell{2, 1}, SlotCell{3, 1}, SlotCell{4, 1}));
}

TEST(SlotPayTable, WholeReelsWinOnlyWithAllTheLines) {
    constexpr std::string_view kWheelsOnTheLastReel = "02461/35781/24601";
    EXPECT_TRUE(Wins(kWheelsOnTheLastReel, 15).empty());
    const auto wins = Wins(kWheelsOnTheLastReel, 25);
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(wins[0].line, 24);
    EXPECT_EQ(wins[0].Coins(2), 140);
    EXPECT_EQ(wins[0].pay->bonus, SlotBonus::Wheel);
    EXPECT_THAT(wins[0].cells, ElementsAre(SlotCell{4, 0}, SlotCell{4, 1}, SlotCell{4, 2}));
}

// Weighs every way in which a line can fall. Any slip in a band or a pay moves the result.
TEST(SlotPayTable, OneLineReturnsWhatTheEasyBandsPromise) {
    std::array<std::array<double, kSlotSymbols>, kReels> chance{};
    for (int reel = 0; reel < kReels; ++reel) {
        const ReelBand& band = BandOf(reel, true);
        for (int draw = 0; draw < band.range; ++draw) {
            // Draws are equally likely, so a symbol's chance is its share of the range. value()
            // also demands that the easy bands have a symbol for each draw.
            chance[reel][static_cast<int>(faixa(band, draw).value())] += 1.0 / band.range;
        }
    }
    double expected = 0;
    for (int fall = 0; fall < 100'000; ++fall) {
        SlotGrid grid{};
        double probability = 1;
        // The digits of fall are the symbols, the lowest for reel 0: 66 puts a 6 on reels 0 and 1
        // and a 0 on the others. Five digits make 100,000 cases.
        for (int reel = 0, digits = fall; reel < kReels; ++reel, digits /= kSlotSymbols) {
            grid[reel][1] = static_cast<SlotSymbol>(digits % kSlotSymbols);
            probability *= chance[reel][digits % kSlotSymbols];
        }
        for (const LineWin& win : FindLineWins(grid, 1)) expected += probability * win.Coins(1);
    }
    EXPECT_NEAR(expected, 0.6815, 0.001);
}

TEST(SlotLab, PaysAGridAndRefusesBadRequests) {
    // Twenty crossing lines pay 30 and five whole reels 20 per coin, so a bet of 2 brings 1,400.
    EXPECT_EQ(lab::PaySlot({2, 25, {"33333/33333/33333"}}), 2 * (20 * 30 + 5 * 20));
    EXPECT_EQ(lab::PaySlot({2, 9, {"33333/33333/33333"}}), 2 * 9 * 30);
    // Seven is not among the choices of lines; the grids below lack a row, hold a letter or use
    // the wrong separator.
    EXPECT_THROW(lab::PaySlot({2, 7, {"33333/33333/33333"}}), std::invalid_argument);
    for (const char* grid : {"33333/33333", "33333/3x333/33333", "33333-33333-33333"}) {
        EXPECT_THROW(lab::PaySlot({2, 25, {grid}}), std::invalid_argument) << grid;
    }
}

}  // namespace
}  // namespace vorandel
