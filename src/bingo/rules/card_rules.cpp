/*
 * Keeps the state that the card types share. CountAndMark takes each ball into the count and the
 * marks, and the near-miss values that derived rules set are cleared by pattern or added up here.
 */
#include "bingo/rules/card_rules.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace vorandel {

bool CardReport::Flagged() const {
    return std::ranges::any_of(events, [](const CardEvent& event) { return event.kind == CardEvent::Kind::NearMiss; });
}

bool CardReport::Made() const {
    return std::ranges::any_of(events, [](const CardEvent& event) { return event.kind == CardEvent::Kind::Made; });
}

CardRules::CardRules(int cells) : cellCount_(cells) {
    // The upper bound is the size of nearMissValues_; with more cells, NearMissValues would span
    // past its end.
    if (cells < 1 || cells > kMostCells) throw std::invalid_argument("a card has 1 to 25 cells");
}

void CardRules::Reset() {
    marked_ = {};
    lastMarked_ = ballsChecked_ = 0;
    full_ = wonJackpot_ = wantsExtra_ = filar_ = false;
    nearMissValues_ = {};
}

int CardRules::NearMissSum() const {
    const std::span<const int> values = NearMissValues();
    return std::accumulate(values.begin(), values.end(), 0);
}

bool CardRules::CountAndMark(int cell) {
    if (cell < kNoCell || cell >= cellCount_) throw std::out_of_range("the card has no such cell");
    // Tested before the count, so ballsChecked_ stops at the ball that filled the card.
    if (full_) return false;
    ++ballsChecked_;
    // A ball that isn't on the card still counts, but leaves marked_ and lastMarked_ as they were.
    if (cell == kNoCell) return true;
    marked_.Add(cell);
    lastMarked_ = cell;
    return true;
}

void CardRules::ClearNearMisses(CellSet cells) {
    for (const int cell : cells) SetNearMiss(cell, 0);
}

}  // namespace vorandel
