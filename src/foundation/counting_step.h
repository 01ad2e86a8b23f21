// How a payment is counted out on screen: quickly at first, and slower towards its end.
#pragma once

#include <initializer_list>

namespace vorandel {

// Counted in round steps, a larger amount would keep the player waiting for minutes, or days.
inline constexpr int kMostCountedInRoundSteps = 500'000;

// The next step of a count that has `rest` coins to go: the largest round step below `rest`, and at last single coins.
constexpr int CountingStep(int rest, int largestStep = 500) {
    if (rest > kMostCountedInRoundSteps) return rest / 10;
    for (const int step : {1000, 500, 100, 50, 10}) {
        if (step <= largestStep && rest > step) return step;
    }
    return 1;
}

}  // namespace vorandel
