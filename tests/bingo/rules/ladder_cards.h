// What the tests of the line and triangle cards share: a card at a known bet and jackpot, cells listed in the order of
// their balls, and the events that the cards report.
#pragma once

#include <initializer_list>
#include <vector>

#include "bingo/rules/card_rules.h"

namespace vorandel::ladder_cards {

inline constexpr int kBet = 5;
inline constexpr int kJackpot = 123456;

using Balls = std::vector<int>;  // cells, in the order of their balls

template <typename Card>
Card NewCard() {
    Card card;
    card.aposta = kBet;
    card.acumulado = kJackpot;
    card.isAcumulado = false;
    return card;
}

// Marks the cells that aren't marked yet, each ball followed by the refresh that the card runs a step later.
template <typename Card>
void Play(Card& card, const Balls& cells) {
    for (const int cell : cells) {
        if (!card.Marked().Contains(cell) && card.Check(cell).hit) card.RefreshNearMisses();
    }
}

inline Balls Without(Balls cells, int cell) {
    std::erase(cells, cell);
    return cells;
}

inline Balls Join(std::initializer_list<Balls> parts) {
    Balls cells;
    for (const Balls& part : parts) cells.insert(cells.end(), part.begin(), part.end());
    return cells;
}

inline CellSet Set(const Balls& cells) {
    CellSet set;
    for (const int cell : cells) set.Add(cell);
    return set;
}

template <typename Pattern>
CardEvent Flag(Pattern pattern, int tier, int cell, int bets) {
    return {.kind = CardEvent::Kind::NearMiss,
            .pattern = static_cast<int>(pattern),
            .tier = tier,
            .cell = cell,
            .value = bets * kBet};
}

template <typename Pattern>
CardEvent Lit(Pattern pattern, int tier, CellSet cells) {
    return {.kind = CardEvent::Kind::Made, .pattern = static_cast<int>(pattern), .tier = tier, .cells = cells};
}

template <typename Pattern>
std::vector<Pattern> MadeBy(const CardReport& report) {
    std::vector<Pattern> made;
    for (const CardEvent& event : report.events) {
        if (event.kind == CardEvent::Kind::Made) made.push_back(static_cast<Pattern>(event.pattern));
    }
    return made;
}

}  // namespace vorandel::ladder_cards
