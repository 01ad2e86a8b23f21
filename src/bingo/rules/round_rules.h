// The rules of a bingo round that decide coins and that all machines share: the deal, the jackpot and the price of
// an extra ball.
#pragma once

#include <vector>

namespace vorandel {

class Random;

inline constexpr int kJackpotBalls = 30;  // a full card wins the jackpot up to this ball
inline constexpr int kJackpotCards = 4;   // the first four cards must be open
inline constexpr int kJackpotMinBet = 25;
inline constexpr int kExtraBalls = 10;  // on sale in one game; Lampora adds the Filar ball

// By default, Lampora's.
struct DealRules {
    int cards = 4;
    int cardSize = 15;
    int maxNumber = 90;
    float avoidIntersection = 1.0F;  // the share of a card's numbers that no later card can hold
};

inline constexpr DealRules kLamporaMobileDeal = {.cards = 8, .maxNumber = 99, .avoidIntersection = 0.3F};
inline constexpr DealRules kFarvelum3Deal = {.cardSize = 25, .maxNumber = 99, .avoidIntersection = 0.7F};

// The numbers of each card in cell order, which is ascending. Throws std::invalid_argument if the numbers run out.
std::vector<std::vector<int>> DealCards(const DealRules& rules, Random& random);

bool IsJackpotLive(const std::vector<bool>& openCards, int betPerCard);

// What one game adds to the jackpot.
int JackpotShare(float multiplier, int stake);

// One open card's share of the price of the next extra ball, at least 1. The price is the sum over the open cards.
int CardExtraPrice(int nearMissSum, int extrasDrawn);

}  // namespace vorandel
