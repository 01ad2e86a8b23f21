// Arithmetic on the slot's wins, which stop at the largest whole number instead of wrapping round.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace vorandel {

// Neither may be negative.
constexpr int MultiplyCoins(int coins, int factor) {
    return static_cast<int>(std::min<std::int64_t>(std::int64_t{coins} * factor, std::numeric_limits<int>::max()));
}

// The next step of a count that has `rest` coins to go: the largest round step below `rest`, and at last single coins.
constexpr int CountingStep(int rest, int largestStep = 500) {
    for (const int step : {1000, 500, 100, 50, 10}) {
        if (step <= largestStep && rest > step) return step;
    }
    return 1;
}

}  // namespace vorandel
