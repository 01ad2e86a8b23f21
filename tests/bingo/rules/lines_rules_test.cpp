/*
 * Plays cells into a fresh card and holds its prize, near-miss values and events against figures
 * worked out by hand. Check marks a cell and reports what it makes or flags, while
 * RefreshNearMisses values the rows one ball short anew. Play runs both for each new cell, so a
 * test that wants the values between the two steps calls Check itself. Pays are multiples of the
 * bet, which is 5 here: a line is worth 16 × 5 = 80, the double 2,000 and the full card 20,000.
 */
#include "bingo/rules/lines_rules.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <vector>

#include "bingo/rules/ladder_cards.h"

namespace vorandel {
namespace {

using enum LinesPattern;
using namespace ladder_cards;
using testing::ElementsAre;
using testing::ElementsAreArray;

// Rows of the card, cell = column × 3 + row.
const Balls kTop = {0, 3, 6, 9, 12};
// The last cell, 13, is column 4 × 3 + row 1. Tests leave out this last cell to hold the row one
// ball short.
const Balls kMiddle = {1, 4, 7, 10, 13};
const Balls kBottom = {2, 5, 8, 11, 14};

// A plain NewCard() picks this one, since the shared template can't deduce its card type from an
// empty argument list.
LinesRules NewCard() { return ladder_cards::NewCard<LinesRules>(); }

TEST(LinesRules, ThePayTableIsALineADoubleAndTheFullCard) {
    struct Row {
        LinesPattern id;
        int tier, pays;
    };
    for (const Row row : {Row{Linha1, 0, 16}, {Linha2, 0, 16}, {Linha3, 0, 16}, {Dupla, 1, 400}, {Bingo, 2, 4000}}) {
        // The pattern's own value is the index, so the check of id below also proves that the
        // table stands in the order of the enum.
        const auto& rule = LinesRules::kRules[static_cast<std::size_t>(row.id)];
        EXPECT_EQ(rule.id, row.id);
        EXPECT_EQ(rule.tier, row.tier);
        EXPECT_EQ(rule.pays, row.pays);
    }
    EXPECT_EQ(LinesRules::kRules[0].cells, Set(kTop));
    EXPECT_EQ(LinesRules::kRules[1].cells, Set(kMiddle));
    EXPECT_EQ(LinesRules::kRules[2].cells, Set(kBottom));
    EXPECT_EQ(LinesRules::kRules[4].cells, Set({0, 3, 6, 9, 12, 1, 4, 7, 10, 13, 2, 5, 8, 11, 14}));
}

TEST(LinesRules, EachRowReplacesThePrizeBeforeAndNamesTheDouble) {
    struct Case {
        std::vector<Balls> rows;
        LinesPattern first;
        // Tells which two rows made the double, in either order: 0 for top and middle, 1 for top
        // and bottom, 2 for middle and bottom.
        int modoDupla;
    };
    const Case cases[] = {
        {{kTop, kMiddle, kBottom}, Linha1, 0}, {{kMiddle, kTop, kBottom}, Linha2, 0},
        {{kTop, kBottom, kMiddle}, Linha1, 1}, {{kBottom, kTop, kMiddle}, Linha3, 1},
        {{kMiddle, kBottom, kTop}, Linha2, 2}, {{kBottom, kMiddle, kTop}, Linha3, 2},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        LinesRules card = NewCard();
        std::vector<CardEvent> made;
        std::vector<int> prizes;  // after the last ball of each row
        for (const Balls& row : test.rows) {
            for (const int cell : row) {
                for (const CardEvent& event : card.Check(cell).events) {
                    if (event.kind == CardEvent::Kind::Made) made.push_back(event);
                }
                card.RefreshNearMisses();
            }
            prizes.push_back(card.Prize());
        }
        // Prizes replace each other and don't add up: 80, then 2,000 and not 2,080, then 20,000.
        EXPECT_THAT(prizes, ElementsAre(16 * kBet, 400 * kBet, 4000 * kBet));
        EXPECT_THAT(made, ElementsAre(Lit(test.first, 0, Set(test.rows[0])),
                                      Lit(Dupla, 1, Set(test.rows[0]) | Set(test.rows[1])),
                                      Lit(Bingo, 2, LinesRules::kRules[4].cells)));
        EXPECT_EQ(card.ModoDupla(), test.modoDupla);
        EXPECT_TRUE(card.IsMade(test.first));
        // The line stays made, but the higher prizes have taken its place.
        EXPECT_FALSE(card.IsPayable(test.first));
    }
}

TEST(LinesRules, ASecondRowOneShortIsWorthTheDoubleOnceTheRefreshHasSeenTheLine) {
    LinesRules card = NewCard();
    Play(card, Without(kTop, 12));
    Play(card, Without(kBottom, 14));
    EXPECT_EQ(card.NearMissValues()[12], 16 * kBet);
    EXPECT_EQ(card.NearMissValues()[14], 16 * kBet);
    EXPECT_TRUE(card.WantsExtra());

    Play(card, Without(kMiddle, 13));
    // The middle line comes between the top row, valued before it, and the bottom row, valued after.
    EXPECT_THAT(card.Check(13).events,
                ElementsAre(Flag(Linha1, 0, 12, 16), Flag(Linha1, 0, 12, 16), Flag(Linha3, 0, 14, 16),
                            Flag(Linha1, 0, 12, 16), Lit(Linha2, 0, Set(kMiddle)), Flag(Dupla, 1, 14, 400)));
    EXPECT_EQ(card.Prize(), 16 * kBet);
    EXPECT_THAT(card.RefreshNearMisses().events, ElementsAre(Flag(Dupla, 1, 12, 400), Flag(Dupla, 1, 14, 400)));
    // The top row's missing ball was worth a line, 80, until the refresh; with the middle line
    // made it completes a double, so it rises to 2,000.
    EXPECT_EQ(card.NearMissValues()[12], 400 * kBet);
    EXPECT_FALSE(card.IsFilar());

    // The double: the last row one short is worth the full card now, also while the jackpot is live.
    card.isAcumulado = true;
    const CardReport doubled = card.Check(12);
    // The flag keeps the pay table's 4000 × 5 = 20,000 and doesn't take the jackpot's amount,
    // though the jackpot is live.
    EXPECT_EQ(doubled.events.front(), Flag(Bingo, 2, 14, 4000));
    EXPECT_EQ(doubled.events.back(), Lit(Dupla, 1, Set(kTop) | Set(kMiddle)));
    EXPECT_EQ(card.Prize(), 400 * kBet);
    EXPECT_THAT(card.RefreshNearMisses().events, ElementsAre(Flag(Bingo, 2, 14, 4000)));
    EXPECT_THAT(card.NearMissValues(), ElementsAreArray({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4000 * kBet}));
    EXPECT_TRUE(card.IsFilar());
}

TEST(LinesRules, TheDoubleFlagsTheThirdRowAtTheDoublesValueUntilTheRefreshSeesTheFullCard) {
    LinesRules card = NewCard();
    Play(card, kTop);
    Play(card, Without(kMiddle, 13));
    Play(card, Without(kBottom, 14));
    // The top and bottom rows make the double; the middle row, tried first, is still valued as the double's.
    card.Check(14);
    EXPECT_EQ(card.ModoDupla(), 1);
    EXPECT_EQ(card.NearMissValues()[13], 400 * kBet);
    card.RefreshNearMisses();
    // Only now does the missing ball count as the one that fills the card: 2,000 becomes 20,000.
    EXPECT_EQ(card.NearMissValues()[13], 4000 * kBet);
}

TEST(LinesRules, TheBallThatFillsTheCardDecidesTheJackpotAndItsBanner) {
    struct Case {
        int ball;
        bool live;
        int prize, banner;
    };
    // A live jackpot is paid at any of these balls, but its banner shows only up to ball 29; from
    // ball 30 the card shows the bingo banner. Without a live jackpot, even ball 20 gives the
    // plain prize and banner.
    const Case cases[] = {
        {15, true, kJackpot, LinesRules::kBannerAcumulado}, {29, true, kJackpot, LinesRules::kBannerAcumulado},
        {30, true, kJackpot, LinesRules::kBannerBingo},     {31, true, kJackpot, LinesRules::kBannerBingo},
        {31, false, 4000 * kBet, LinesRules::kBannerBingo}, {20, false, 4000 * kBet, LinesRules::kBannerBingo},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.ball);
        LinesRules card = NewCard();
        card.isAcumulado = test.live;
        // Filling the card takes 15 balls, so misses make up the rest: 16 of them for ball 31,
        // none for ball 15.
        for (int miss = LinesRules::kCells; miss < test.ball; ++miss) card.Check(LinesRules::kNoCell);
        Play(card, kTop);
        Play(card, kMiddle);
        Play(card, kBottom);
        EXPECT_EQ(card.BallsChecked(), test.ball);
        EXPECT_EQ(card.Prize(), test.prize);
        EXPECT_EQ(card.WonJackpot(), test.live);
        EXPECT_EQ(card.FullCardBanner(), test.banner);

        // The round ends the jackpot after its ball; a full card ignores what comes next.
        card.isAcumulado = false;
        // The jackpot flag is already off, so the prize checked below must have been fixed by the
        // ball that filled the card.
        const CardReport after = card.Check(LinesRules::kNoCell);
        EXPECT_FALSE(after.counted || after.hit || after.Made() || after.Flagged());
        EXPECT_TRUE(card.RefreshNearMisses().events.empty());
        EXPECT_EQ(card.BallsChecked(), test.ball);
        EXPECT_EQ(card.Prize(), test.prize);
        EXPECT_FALSE(card.WantsExtra());
        EXPECT_TRUE(card.IsFilar());
    }
}

TEST(LinesRules, ABallGivenAgainMakesNothingAgainAndResetClearsTheGame) {
    LinesRules card = NewCard();
    Play(card, kTop);
    // Called directly, because Play skips cells that are already marked.
    const CardReport again = card.Check(0);
    EXPECT_TRUE(again.counted);
    EXPECT_FALSE(again.hit);
    EXPECT_FALSE(again.Made());
    EXPECT_EQ(card.Prize(), 16 * kBet);

    Play(card, Without(kMiddle, 13));
    card.Reset();
    EXPECT_FALSE(card.WantsExtra() || card.IsFilar() || card.NearMissSum() || card.Prize() || card.BallsChecked());
    EXPECT_FALSE(card.IsMade(Linha1));
    Play(card, kMiddle);
    // A top row left over from before the reset would make this a double, 2,000 in place of 80.
    EXPECT_EQ(card.Prize(), 16 * kBet);
}

TEST(LinesRules, ABallThatMissesOnlyCounts) {
    LinesRules card = NewCard();
    Play(card, Without(kTop, 12));
    const CardReport miss = card.Check(LinesRules::kNoCell);
    EXPECT_TRUE(miss.counted);
    EXPECT_FALSE(miss.hit || miss.Made() || miss.Flagged());
    EXPECT_EQ(card.BallsChecked(), 5);
    EXPECT_EQ(card.NearMissValues()[12], 16 * kBet);
    // The cells end at 14, so 15 throws, whereas kNoCell is the accepted way to give a miss.
    EXPECT_THROW(card.Check(LinesRules::kCells), std::out_of_range);
}

}  // namespace
}  // namespace vorandel
