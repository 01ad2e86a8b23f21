// Ways to rearrange a game's balls and to pick a card for a prize, from before the outcome engine chose them.
#pragma once

#include <algorithm>
#include <vector>

#include "bingo/bingo.h"
#include "foundation/collections.h"
#include "foundation/legacy/collection_extras.h"

namespace vorandel {

// A copy to rearrange, and to give back with `SetBolas`.
inline std::vector<int> GetBolasList(const Bingo& machine) { return machine.GetBolas(); }

// The two numbers change places; nothing happens when either is missing.
inline void ReplaceBall(std::vector<int>& bolas, int a, int b) {
    const auto first = std::ranges::find(bolas, a);
    const auto second = std::ranges::find(bolas, b);
    if (first != bolas.end() && second != bolas.end()) std::iter_swap(first, second);
}

inline void SetNextBall(std::vector<int>& bolas, int index, int ball) { ReplaceBall(bolas, bolas.at(index), ball); }

// Shuffles the draw, and leaves the extra balls.
inline void ShuffleInitialBolas(std::vector<int>& bolas, int drawnBalls) {
    ArrayExtensions::ShuffleRange(bolas, 0, drawnBalls);
}

inline Cartela* SelectRandomCartaleNoRepeat(Bingo& machine) {
    return ArrayExtensions::SelectRandomNoRepeat(machine.GetOpenCartelas());
}

}  // namespace vorandel
