/*
 * Picks numbers and indexes from lists; `GetIndexNoRepeat` keeps its last two results in the
 * application's state, shared by its callers.
 */
#include "foundation/legacy/collection_extras.h"

#include <cmath>
#include <numeric>

namespace vorandel::ArrayExtensions {
namespace {

// -1 matches no index, so nothing is excluded at first.
struct LastIndexes {
    int newest = -1;
    int older = -1;
};

}  // namespace

int GetIndexNoRepeat(int count) {
    LastIndexes& last = AppState<LastIndexes>();
    std::vector<int> free(std::max(count, 1));
    std::iota(free.begin(), free.end(), 0);
    // The newest goes first, so a short list gives up avoiding the older one: with two indexes and
    // 1 just given, 0 is left. The size check keeps one candidate.
    for (const int used : {last.newest, last.older}) {
        if (free.size() > 1) std::erase(free, used);
    }
    last = {.newest = SelectRandom(free), .older = last.newest};
    return last.newest;
}

int GetNextBiggerNumber(std::span<const int> array, int target) {
    const auto bigger = std::ranges::find_if(array, [&](int number) { return number > target; });
    return bigger != array.end() ? *bigger : array.front();
}

int GetRandomWeightedIndex(std::span<const float> weights) {
    const int count = static_cast<int>(weights.size());
    float sum = 0;
    for (int i = 0; i < count; ++i) {
        // Written this way round, the test skips NaN as well as zero and negative weights.
        if (!(weights[i] > 0)) continue;
        // Dividing infinity by an infinite sum would give NaN below.
        if (std::isinf(weights[i])) return i;
        sum += weights[i];
    }
    const float draw = SharedRandom().Value();
    float total = 0;
    for (int i = 0; i < count; ++i) {
        if (!(weights[i] > 0)) continue;
        // Weights 1, 0 and 3 give index 0 up to a draw of 0.25, and index 2 above it.
        total += weights[i] / sum;
        if (draw <= total) return i;
    }
    return -1;
}

}  // namespace vorandel::ArrayExtensions
