#include "bingo/outcome/draw.h"

#include <algorithm>
#include <stdexcept>

#include "bingo/outcome/picks.h"

namespace vorandel::outcome {

void Draw::SetCards(const std::vector<std::vector<int>>& cards) {
    CellSet neededCells;
    for (const CellSet pattern : patterns_) neededCells |= pattern;
    for (const std::vector<int>& numbers : cards) {
        if (std::ssize(numbers) < neededCells.Size() || std::ssize(numbers) > CellSet::kCapacity) {
            throw std::invalid_argument("a card of the wrong size for this machine");
        }
        if (std::ranges::any_of(numbers, [](int number) { return number < 1 || number >= kNumberLimit; })) {
            throw std::invalid_argument("a card number out of range");
        }
    }

    cards_.assign(cards.size(), {});
    served_.clear();
    places_ = {};
    gameNumbers_.clear();
    raffledNumbers_.clear();
    availableNumbers_.clear();
    for (int card = 0; card < std::ssize(cards); ++card) {
        cards_[card].numbers = cards[card];
        served_.push_back(&cards_[card]);
        for (int cell = 0; cell < std::ssize(cards[card]); ++cell) {
            const int number = cards[card][cell];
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
    for (DealtCard& card : cards_) card.standing.stale = true;
}

void Draw::Restart(Random& random) {
    raffledNumbers_.clear();
    availableNumbers_ = gameNumbers_;
    for (DealtCard& card : cards_) {
        card.drawn = {};
        card.standing.stale = true;
    }
    Shuffle(std::span(served_), random);
}

bool Draw::Insert(int number) {
    const auto available = std::ranges::find(availableNumbers_, number);
    if (available == availableNumbers_.end()) return false;
    availableNumbers_.erase(available);
    raffledNumbers_.push_back(number);
    SetDrawn(number, true);
    return true;
}

bool Draw::Remove(int number) {
    const auto placed = std::ranges::find(raffledNumbers_, number);
    if (number == 0 || placed == raffledNumbers_.end()) return false;
    raffledNumbers_.erase(placed);
    availableNumbers_.push_back(number);
    SetDrawn(number, false);
    return true;
}

void Draw::ShuffleNumbers(int head, Random& random) {
    const std::span numbers(raffledNumbers_);
    const std::size_t split = std::min(static_cast<std::size_t>(head), numbers.size());
    Shuffle(numbers.first(split), random);
    Shuffle(numbers.subspan(split), random);
}

void Draw::PadWithZeros(int size) {
    if (std::ssize(raffledNumbers_) < size) raffledNumbers_.resize(size, 0);
}

void Draw::RemoveZeros() { std::erase(raffledNumbers_, 0); }

std::vector<PrizeInCard> Draw::GetRaffledPrizes(bool removeInnerPrizes) const {
    return Collect(&Standing::complete, removeInnerPrizes);
}

std::vector<PrizeInCard> Draw::GetAlmostPrizes() const { return Collect(&Standing::almost, true); }

int Draw::CountRaffledPrizes() const {
    int count = 0;
    for (const Card& card : cards_) count += StandingOf(card).complete.Size();
    return count;
}

bool Draw::IsWonOnSomeCard(const Prize& prize) const {
    return std::ranges::any_of(cards_, [&](const Card& card) { return card.CheckVictory(prize); });
}

bool Draw::LacksOneOnSomeCard(const Prize& prize) const {
    return std::ranges::any_of(cards_, [&](const Card& card) { return card.LacksOne(prize); });
}

int Draw::GetNeutralNumber(const Prizes& prohibitedPrizes, Random& random) const {
    NumberSet precious;
    int nearMisses = 0;
    for (const Card& card : cards_) {
        const Standing& standing = StandingOf(card);
        nearMisses += standing.almost.Size();
        for (const int cell : standing.preciousCells) precious.set(card.numbers[cell]);
        for (const Prize* prize : prohibitedPrizes) {
            if (card.LacksOne(*prize)) precious.set(card.MissingNumber(*prize));
        }
    }
    // Precious numbers are undrawn, so all of them are among the available ones.
    const int candidates = static_cast<int>(availableNumbers_.size() - precious.count());
    if (nearMisses >= std::ssize(availableNumbers_) || candidates <= 0) return kNoNumber;

    int toSkip = random.Range(0, candidates);
    return *std::ranges::find_if(availableNumbers_, [&](int number) { return !precious[number] && toSkip-- == 0; });
}

const Draw::Standing& Draw::StandingOf(const Card& card) const {
    Standing& standing = static_cast<const DealtCard&>(card).standing;
    if (!standing.stale) return standing;
    standing = {.stale = false};
    for (int index = 0; index < std::ssize(patterns_); ++index) {
        const CellSet missing = patterns_[index] - card.drawn;
        if (missing.Empty()) {
            standing.complete.Add(index);
        } else if (missing.IsSingle()) {
            standing.almost.Add(index);
            standing.preciousCells |= missing;
        }
    }
    return standing;
}

std::vector<PrizeInCard> Draw::Collect(PrizeSet Standing::*which, bool removeInnerPrizes) const {
    std::vector<PrizeInCard> found;
    for (const Card* card : served_) {
        const PrizeSet prizes = StandingOf(*card).*which;
        PrizeSet hidden;
        if (removeInnerPrizes) {
            for (const int index : prizes) hidden |= innerPrizes_[index];
        }
        for (const int index : prizes - hidden) found.push_back({prizes_[index], card});
    }
    return found;
}

void Draw::SetDrawn(int number, bool drawn) {
    for (const Place place : places_[number]) {
        DealtCard& card = cards_[place.card];
        drawn ? card.drawn.Add(place.cell) : card.drawn.Remove(place.cell);
        card.standing.stale = true;
    }
}

}  // namespace vorandel::outcome
