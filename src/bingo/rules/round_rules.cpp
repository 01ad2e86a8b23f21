/*
 * Deals the number cards of a round and works out three coin rules: whether the jackpot is live,
 * what a game adds to it, and what one card adds to the price of an extra ball. The functions keep
 * no state between calls; the deal's only outside effect is to advance the caller's `Random`.
 * Fractions are truncated before the limits apply, so tiny amounts still count as 1.
 */
#include "bingo/rules/round_rules.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "engine/core/random.h"
#include "foundation/collections.h"

namespace vorandel {
namespace {

constexpr int kMinJackpotShare = 1;
constexpr int kMaxJackpotShare = 999;
constexpr float kExtraPriceRate = 0.035F;

}  // namespace

std::vector<std::vector<int>> DealCards(const DealRules& rules, Random& random) {
    std::vector<int> pool(static_cast<std::size_t>(rules.maxNumber));
    std::iota(pool.begin(), pool.end(), 1);
    // The first indexes below this are taken out of the pool for good. A share of 0.3 of 15 cells
    // gives 4.5, so indexes 0 to 4 remove five numbers per card.
    const float exclusiveNumbers = rules.avoidIntersection * static_cast<float>(rules.cardSize);

    std::vector<std::vector<int>> cards(static_cast<std::size_t>(rules.cards));
    for (std::vector<int>& card : cards) {
        ArrayExtensions::Shuffle(pool, random);
        for (int index = 0; index < rules.cardSize; ++index) {
            // Tested against the shrinking pool: a card of 15 exclusive numbers needs 29 in the
            // pool, as index 14 is read after 14 erasures.
            if (index >= std::ssize(pool)) throw std::invalid_argument("too few numbers for these cards");
            const auto number = pool.begin() + index;
            card.push_back(*number);
            if (static_cast<float>(index) < exclusiveNumbers) pool.erase(number);
        }
        std::ranges::sort(card);
    }
    return cards;
}

bool IsJackpotLive(const std::vector<bool>& openCards, int betPerCard) {
    // The size test also keeps `begin() + kJackpotCards` within the vector.
    if (betPerCard < kJackpotMinBet || std::ssize(openCards) < kJackpotCards) return false;
    return std::all_of(openCards.begin(), openCards.begin() + kJackpotCards, [](bool open) { return open; });
}

int JackpotShare(float multiplier, int stake) {
    // The multiplier is a percentage: 2.5 on a stake of 300 gives 7.5, which adds 7.
    const float share = multiplier * static_cast<float>(stake) / 100.0F;
    return std::clamp(Truncate(share), kMinJackpotShare, kMaxJackpotShare);
}

int CardExtraPrice(int nearMissSum, int extrasDrawn) {
    // The mix of precisions is part of the price: it decides where the truncation falls.
    const double base = static_cast<double>(nearMissSum) * static_cast<double>(kExtraPriceRate);
    // Each extra already drawn raises the price by the rate again. A sum of 1000 after two extras
    // gives 35 * 1.07 = 37.45, so 37.
    const float growth = static_cast<float>(extrasDrawn) * kExtraPriceRate;
    return std::max(1, static_cast<int>(base + base * static_cast<double>(growth)));
}

}  // namespace vorandel
