/*
 * Calls the free functions that deal cards, decide whether the jackpot is live, work out its share
 * and price an extra ball, and compares them with fixed results.
 */
#include "bingo/rules/round_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/random.h"

namespace vorandel {
namespace {

TEST(RoundRules, DealsAscendingCardsThatShareNumbersOnlyWhereTheMachineLetsThem) {
    Random random(1);
    for (const DealRules& rules : {DealRules{}, kLamporaMobileDeal}) {
        std::set<int> numbers;
        for (const std::vector<int>& card : DealCards(rules, random)) {
            ASSERT_EQ(card.size(), 15U);
            // greater_equal also finds equal neighbours, so a number repeated within a card fails
            // here too.
            EXPECT_EQ(std::ranges::adjacent_find(card, std::greater_equal{}), card.end());
            numbers.insert(card.begin(), card.end());
        }
        EXPECT_GE(*numbers.begin(), 1);
        EXPECT_LE(*numbers.rbegin(), rules.maxNumber);
        // Cards that share nothing give 15 * cards distinct numbers; one shared number makes the
        // set smaller.
        EXPECT_EQ(std::ssize(numbers) == 15 * rules.cards, rules.avoidIntersection == 1);
    }
    EXPECT_THROW(DealCards({.cards = 6}, random), std::invalid_argument);
}

TEST(RoundRules, TheJackpotNeedsTheFirstFourCardsAndABetOf25) {
    EXPECT_TRUE(IsJackpotLive({true, true, true, true}, 25));
    EXPECT_FALSE(IsJackpotLive({true, true, true, true}, 24));
    EXPECT_TRUE(IsJackpotLive({true, true, true, true, false}, 100));
    // Four cards are open, but the second isn't.
    EXPECT_FALSE(IsJackpotLive({true, false, true, true, true}, 100));

    EXPECT_EQ(JackpotShare(1, 4), 1);
    EXPECT_EQ(JackpotShare(2, 175), 3);
    EXPECT_EQ(JackpotShare(1, 100000), 999);
}

TEST(RoundRules, AnExtraBallCostsMoreWithEveryOneBought) {
    struct Case {
        int nearMissSum, extrasDrawn, price;
    };
    // The same sum of 300 costs 10 at first and 14 after ten extras.
    for (const Case& test :
         {Case{0, 0, 1}, {28, 0, 1}, {58, 0, 2}, {200, 0, 7}, {300, 0, 10}, {300, 10, 14}, {150000, 9, 6903}}) {
        EXPECT_EQ(CardExtraPrice(test.nearMissSum, test.extrasDrawn), test.price) << test.nearMissSum;
    }
}

}  // namespace
}  // namespace vorandel
