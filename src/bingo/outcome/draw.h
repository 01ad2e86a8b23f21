// The draw that the outcome engine is building: the numbers placed so far, and which prizes they complete, or leave
// one number short, on which cards. It decides nothing.
#pragma once

#include <array>
#include <bitset>
#include <vector>

#include "bingo/outcome/prize.h"

namespace vorandel {
class Random;
}

namespace vorandel::outcome {

inline constexpr int kNoNumber = -1;

class Draw {
public:
    static constexpr int kNumberLimit = 128;         // card numbers lie from 1 to below this
    using SmallNumbers = std::vector<std::uint8_t>;  // bytes, so that memchr can search them

    // Cells that every card holds as drawn from the start of each game, with no number to draw there: whatever number
    // the deal gave such a cell is neither placed nor withheld, nor one of the game's numbers for that cell's sake.
    // Before SetCards.
    void SetFreeCells(CellSet cells) { freeCells_ = cells; }
    // Throws std::invalid_argument for a card that the prizes don't fit or a number out of range.
    void SetCards(const std::vector<std::vector<int>>& cards);
    void SetPrizes(Prizes prizes);

    // Takes every number back, and changes the order in which the cards are served.
    void Restart(Random& random);

    bool Insert(int number);  // false unless the number is available
    bool Remove(int number);  // false unless the number is placed

    // Mixes the first `head` numbers among themselves, and the others among themselves.
    void ShuffleNumbers(int head, Random& random);
    void PadWithZeros(int size);
    void RemoveZeros();

    CellSet FreeCells() const { return freeCells_; }
    const Prizes& GetPrizes() const { return prizes_; }
    const std::vector<const Card*>& Cards() const { return served_; }
    const std::vector<int>& GameNumbers() const { return gameNumbers_; }
    const std::vector<int>& RaffledNumbers() const { return raffledNumbers_; }
    const SmallNumbers& AvailableNumbers() const { return availableNumbers_; }

    // Card by card. An inner prize is one whose cells all lie within another prize of the list on the same card.
    std::vector<PrizeInCard> GetRaffledPrizes(bool removeInnerPrizes) const;
    std::vector<PrizeInCard> GetAlmostPrizes() const;  // one number short, without inner prizes
    // Whether drawing these cells of the card would complete a prize, there or on a card that shares their numbers.
    bool WouldCompleteAPrize(const Card& card, CellSet cells) const;
    bool IsWonOnSomeCard(const Prize& prize) const;
    bool LacksOneOnSomeCard(const Prize& prize) const;

    // A random available number that completes nothing, or kNoNumber.
    int GetNeutralNumber(const Prizes& prohibitedPrizes, Random& random) const;

private:
    using PrizeSet = BitSet<int, std::uint64_t>;  // positions in prizes_
    using NumberSet = std::bitset<kNumberLimit>;

    // Worked out when it is next asked for, so that trying a number out costs one card, not all.
    struct Standing {
        bool stale = true;
        PrizeSet complete;
        PrizeSet almost;
        int almostCount = 0;
        CellSet preciousCells;  // those that would complete a prize
    };

    struct DealtCard : Card {
        mutable Standing standing;
    };

    struct Place {
        int card;
        int cell;
    };

    const Standing& StandingOf(const Card& card) const;
    std::vector<PrizeInCard> Collect(PrizeSet Standing::*which, bool removeInnerPrizes) const;
    void SetDrawn(int number, bool drawn);

    CellSet freeCells_;
    Prizes prizes_;
    std::vector<CellSet> patterns_;      // by position in prizes_
    std::vector<PrizeSet> innerPrizes_;  // likewise
    std::vector<DealtCard> cards_;
    std::vector<const Card*> served_;
    std::array<std::vector<Place>, kNumberLimit> places_;  // by number
    std::vector<int> gameNumbers_;
    std::vector<int> raffledNumbers_;
    SmallNumbers availableNumbers_;
};

}  // namespace vorandel::outcome
