/*
 * Keeps the game's numbers in two lists, available and raffled, and mirrors each move between them
 * in the drawn cells of the cards that bear the number. What a card has won or nearly won is
 * worked out lazily from those cells and cached until they change. The prizes and free cells are
 * set before the cards are dealt, since SetCards checks the cards against them. SetCards leaves
 * nothing available, so Restart must follow before Insert can place a number.
 */
#include "bingo/outcome/draw.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "bingo/outcome/picks.h"

namespace vorandel::outcome {
namespace {

constexpr int kUsualPrizeCount = 16;

}  // namespace

void Draw::SetCards(const std::vector<std::vector<int>>& cards) {
    // All cards are checked before any member changes, so a throw leaves the previous deal as it
    // was.
    CellSet neededCells;
    for (const CellSet pattern : patterns_) neededCells |= pattern;
    for (const std::vector<int>& numbers : cards) {
        if (std::ssize(numbers) < neededCells.Size() || std::ssize(numbers) > CellSet::kCapacity) {
            throw std::invalid_argument("a card of the wrong size for this machine");
        }
        for (int cell = 0; cell < std::ssize(numbers); ++cell) {
            if (!freeCells_.Contains(cell) && (numbers[cell] < 1 || numbers[cell] >= kNumberLimit)) {
                throw std::invalid_argument("a card number out of range");
            }
        }
    }

    // Sized once for all cards, so that the pointers put into served_ below stay valid.
    cards_.assign(cards.size(), {});
    served_.clear();
    places_ = {};
    gameNumbers_.clear();
    raffledNumbers_.clear();
    availableNumbers_.clear();
    for (int card = 0; card < std::ssize(cards); ++card) {
        cards_[card].numbers = cards[card];
        cards_[card].drawn = freeCells_;
        served_.push_back(&cards_[card]);
        for (int cell = 0; cell < std::ssize(cards[card]); ++cell) {
            if (freeCells_.Contains(cell)) continue;
            const int number = cards[card][cell];
            // A number joins the game's numbers at its first place. If cards 0 and 2 both bear 12,
            // it gets two places but one entry here, and so can be drawn once.
            if (places_[number].empty()) gameNumbers_.push_back(number);
            places_[number].push_back({card, cell});
        }
    }
}

void Draw::SetPrizes(Prizes prizes) {
    if (std::ssize(prizes) > PrizeSet::kCapacity) throw std::length_error("too many prizes for one machine");
    prizes_ = std::move(prizes);
    patterns_.clear();
    innerPrizes_.clear();
    for (const Prize* outer : prizes_) {
        patterns_.push_back(outer->Pattern);
        PrizeSet& inner = innerPrizes_.emplace_back();
        for (int index = 0; index < std::ssize(prizes_); ++index) {
            if (prizes_[index] != outer && outer->Pattern.ContainsAll(prizes_[index]->Pattern)) inner.Add(index);
        }
    }
    // The cached sets hold positions in the prize list, which mean other prizes once the list is
    // replaced.
    for (DealtCard& card : cards_) card.standing.stale = true;
}

void Draw::Restart(Random& random) {
    raffledNumbers_.clear();
    availableNumbers_.assign(gameNumbers_.begin(), gameNumbers_.end());
    for (DealtCard& card : cards_) {
        card.drawn = freeCells_;
        card.standing.stale = true;
    }
    // The pointers are mixed, not the cards themselves, because places_ refers to cards by their
    // position in cards_.
    Shuffle(std::span(served_), random);
}

bool Draw::Insert(int number) {
    // The range test must precede the search: memchr compares single bytes, so 257 would be found
    // as 1.
    if (number < 1 || number >= kNumberLimit || availableNumbers_.empty()) return false;
    const std::uint8_t* first = availableNumbers_.data();
    const auto* found = static_cast<const std::uint8_t*>(std::memchr(first, number, availableNumbers_.size()));
    if (!found) return false;
    availableNumbers_.erase(availableNumbers_.begin() + (found - first));
    raffledNumbers_.push_back(number);
    SetDrawn(number, true);
    return true;
}

bool Draw::Remove(int number) {
    const auto placed = std::ranges::find(raffledNumbers_, number);
    // Zero may be in the list as padding, but it is no card number and must not become available.
    // A number that is not in the list stops here too, before it can index places_.
    if (number == 0 || placed == raffledNumbers_.end()) return false;
    raffledNumbers_.erase(placed);
    availableNumbers_.push_back(static_cast<std::uint8_t>(number));
    SetDrawn(number, false);
    return true;
}

void Draw::ShuffleNumbers(int head, Random& random) {
    const std::span numbers(raffledNumbers_);
    // With 54 numbers and a head of 44, positions 0 to 43 and 44 to 53 are mixed apart. A head
    // longer than the list mixes it whole.
    const std::size_t split = std::min(static_cast<std::size_t>(head), numbers.size());
    Shuffle(numbers.first(split), random);
    Shuffle(numbers.subspan(split), random);
}

void Draw::PadWithZeros(int size) {
    // With 40 numbers and a size of 44, four zeros are added. They mark no cell, but they take
    // part in ShuffleNumbers until RemoveZeros drops them.
    if (std::ssize(raffledNumbers_) < size) raffledNumbers_.resize(size, 0);
}

void Draw::RemoveZeros() { std::erase(raffledNumbers_, 0); }

std::vector<PrizeInCard> Draw::GetRaffledPrizes(bool removeInnerPrizes) const {
    return Collect(&Standing::complete, removeInnerPrizes);
}

std::vector<PrizeInCard> Draw::GetAlmostPrizes() const { return Collect(&Standing::almost, true); }

bool Draw::WouldCompleteAPrize(const Card& card, CellSet cells) const {
    const auto completes = [&](const Card& target, CellSet added) {
        return !added.Empty() && std::ranges::any_of(patterns_, [&](CellSet pattern) {
            // The pattern must touch an added cell, or a prize that was complete beforehand would
            // count as completed now.
            return (target.drawn | added).ContainsAll(pattern) && pattern.ContainsAny(added);
        });
    };
    if (completes(card, cells)) return true;
    // Drawing a number marks it on each card that bears it. The cells are gathered per card before
    // testing, because another card may need two of these numbers together to complete a prize.
    std::vector<CellSet> added(cards_.size());
    for (const int cell : cells) {
        for (const Place place : places_[card.numbers[cell]]) added[place.card].Add(place.cell);
    }
    for (std::size_t index = 0; index < cards_.size(); ++index) {
        if (completes(cards_[index], added[index])) return true;
    }
    return false;
}

bool Draw::IsWonOnSomeCard(const Prize& prize) const {
    return std::ranges::any_of(cards_, [&](const Card& card) { return card.CheckVictory(prize); });
}

bool Draw::LacksOneOnSomeCard(const Prize& prize) const {
    return std::ranges::any_of(cards_, [&](const Card& card) { return card.LacksOne(prize); });
}

int Draw::GetNeutralNumber(const Prizes& prohibitedPrizes, Random& random) const {
    NumberSet precious;
    int candidates = static_cast<int>(availableNumbers_.size());
    // A precious number is undrawn, so it is among the available ones.
    const auto withhold = [&](int number) {
        // A number may be withheld by several prizes or cards, but it lowers the count of
        // candidates once.
        if (!precious[number]) --candidates;
        precious.set(number);
    };
    int nearMisses = 0;
    for (const Card& card : cards_) {
        const Standing& standing = StandingOf(card);
        nearMisses += standing.almostCount;
        for (const int cell : standing.preciousCells) withhold(card.numbers[cell]);
        for (const Prize* prize : prohibitedPrizes) {
            if (card.LacksOne(*prize)) withhold(card.MissingNumber(*prize));
        }
    }
    // Near misses are counted per prize and card, not per number: with 12 numbers available, 12
    // near misses end the search even if some wait for the same number. An empty list also ends it
    // here, as 0 >= 0.
    if (nearMisses >= std::ssize(availableNumbers_) || candidates <= 0) return kNoNumber;

    // Picks again until the number is not precious. The loop ends because at least one candidate
    // is known to be left.
    int number = GetRandom(availableNumbers_, random);
    while (precious[number]) number = GetRandom(availableNumbers_, random);
    return number;
}

const Draw::Standing& Draw::StandingOf(const Card& card) const {
    // The cast holds for cards of this draw, which are all DealtCards inside cards_. A Card made
    // elsewhere must not be passed in.
    Standing& standing = static_cast<const DealtCard&>(card).standing;
    if (!standing.stale) return standing;
    standing = {.stale = false};
    PrizeSet close;
    for (int index = 0; index < std::ssize(patterns_); ++index) {
        // Of a five-cell pattern, five drawn cells make it complete and four make it almost
        // complete. With three it is dropped here, and the second loop doesn't see it.
        close.AddIf(index, (patterns_[index] - card.drawn).AtMostOne());
    }
    for (const int index : close) {
        const CellSet missing = patterns_[index] - card.drawn;
        if (missing.Empty()) {
            standing.complete.Add(index);
        } else {
            standing.almost.Add(index);
            ++standing.almostCount;
            standing.preciousCells |= missing;
        }
    }
    return standing;
}

std::vector<PrizeInCard> Draw::Collect(PrizeSet Standing::*which, bool removeInnerPrizes) const {
    std::vector<PrizeInCard> found;
    for (const Card* card : served_) {
        const PrizeSet prizes = StandingOf(*card).*which;
        if (prizes.Empty()) continue;
        // Reserved once a card has something to report, so an empty result allocates nothing.
        found.reserve(kUsualPrizeCount);
        PrizeSet hidden;
        if (removeInnerPrizes) {
            // Prizes hide one another within the chosen set alone: a complete pair of rows
            // disappears behind three complete rows that include it, but not behind three rows
            // that still lack a number.
            for (const int index : prizes) hidden |= innerPrizes_[index];
        }
        for (const int index : prizes - hidden) found.push_back({prizes_[index], card});
    }
    return found;
}

void Draw::SetDrawn(int number, bool drawn) {
    // Cards without this number keep their cached standing, which is what makes trying a number
    // out cheap.
    for (const Place place : places_[number]) {
        DealtCard& card = cards_[place.card];
        drawn ? card.drawn.Add(place.cell) : card.drawn.Remove(place.cell);
        card.standing.stale = true;
    }
}

}  // namespace vorandel::outcome
