// A prize as the outcome engine knows it, and a card with what is drawn on it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/cards/cell_set.h"

namespace vorandel::outcome {

struct Prize {
    std::string Name;
    CellSet Pattern;
    int Reward = 0;                      // times the bet per card, or coins when FixedReward
    int Weight = 0;                      // in a level that picks by weight
    float ProbabilityInRaffleExtra = 1;  // chance that an extra ball may complete it
    std::string Tag;
    bool FixedReward = false;
    bool Active = true;  // its level may hand it out

    std::int64_t GetCurrentReward(int rewardMultiplier) const {
        return FixedReward ? Reward : std::int64_t{Reward} * rewardMultiplier;
    }
};

using Prizes = std::vector<const Prize*>;

struct Card {
    std::vector<int> numbers;  // by cell
    CellSet drawn;             // with the machine's free cells

    CellSet Remainder(const Prize& prize) const { return prize.Pattern - drawn; }
    bool CheckVictory(const Prize& prize) const { return Remainder(prize).Empty(); }
    bool LacksOne(const Prize& prize) const { return Remainder(prize).IsSingle(); }
    // The number that the card lacks, for a prize that LacksOne.
    int MissingNumber(const Prize& prize) const { return numbers[Remainder(prize).First()]; }
    std::vector<int> GetRemainderNumbers(const Prize& prize) const {
        std::vector<int> remainder = Remainder(prize).ToVector();
        for (int& cell : remainder) cell = numbers[cell];
        return remainder;
    }
};

struct PrizeInCard {
    const Prize* prize;
    const Card* card;

    bool operator==(const PrizeInCard&) const = default;
};

}  // namespace vorandel::outcome
