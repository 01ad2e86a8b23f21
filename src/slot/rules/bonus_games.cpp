/*
 * These functions draw outcomes from the caller's random source and turn them into coins, keeping
 * no state between calls. A scene therefore has to hold on to what it drew and pass it back for
 * the prize.
 */
#include "slot/rules/bonus_games.h"

#include <algorithm>
#include <utility>

#include "foundation/numbers.h"

namespace vorandel {
namespace {

template <class T, std::size_t kSize>
std::array<T, kSize> Shuffled(std::array<T, kSize> values, Random& random) {
    constexpr int kCount = static_cast<int>(kSize);
    // Each place swaps with itself or a later one, which makes every order equally likely if the
    // draws are uniform.
    for (int i = 0; i < kCount; ++i) std::swap(values[i], values[random.Range(i, kCount)]);
    return values;
}

}  // namespace

namespace cauldron_game {

int Base(int betPerLine, int count) { return SaturatingMultiply(betPerLine, count); }

int Draw(const Values& stage, Random& random) { return stage[random.Range(0, kPots)]; }

std::array<int, kPots - 1> Others(const Values& stage, int drawn, Random& random) {
    std::array<int, kPots - 1> others{};
    // This drops every value equal to the drawn one, and the result has room for four, so a
    // stage's values must be distinct.
    std::ranges::remove_copy(stage, others.begin(), drawn);
    return Shuffled(others, random);
}

int Prize(int value, int base) { return value == kBonusMark ? 0 : SaturatingMultiply(base, value); }

}  // namespace cauldron_game

namespace strawberry_game {

Bed Deal(Random& random) { return Shuffled(kFactors, random); }

int Prize(int factor, int betPerLine, int count) { return SaturatingMultiply(betPerLine, factor * count); }

}  // namespace strawberry_game

namespace double_game {

Bed Deal(Random& random) { return Shuffled(Bed{true, true, false, false, false}, random); }

int WinAfter(bool doubles, int pendingWin) { return doubles ? SaturatingMultiply(pendingWin, 2) : 0; }

}  // namespace double_game

namespace dice_game {

int DrawFace(Random& random) {
    constexpr int kDrawsPerFace = 20;
    // Draws 0 to 19 give 1, 20 to 39 give 2 and 40 to 59 give 3.
    return random.Range(0, kFaces * kDrawsPerFace) / kDrawsPerFace + 1;
}

// The pending win itself stays: with 50 pending, a 3 adds 100 and a 1 adds nothing.
int Gain(int face, int pendingWin) { return SaturatingMultiply(pendingWin, face - 1); }

}  // namespace dice_game

namespace wheel_game {

int DrawSector(Random& random) { return random.Range(0, kSectors); }

int Gain(int sector, int pendingWin) { return SaturatingMultiply(pendingWin, sector + 1); }

}  // namespace wheel_game

}  // namespace vorandel
