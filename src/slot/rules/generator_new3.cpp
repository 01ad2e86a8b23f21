/*
 * Generate first decides between the easy and the hard bands, then draws each cell from its reel's
 * band, and on the hard ones finally breaks up stacks of wheels. The grid persists between spins,
 * because a draw past the last threshold keeps the cell's previous symbol. Init must run before
 * the first spin to supply the random source and a filled grid.
 */
#include "slot/rules/generator_new3.h"

#include <algorithm>

namespace vorandel {
namespace {

using enum SlotSymbol;

// Entry i belongs to threshold i of every band, so the two orders must change together.
constexpr SlotSymbol kBandOrder[] = {Gnome, Cauldron, Lantern, Wheel, Dice, Mushroom, Acorn, Frog, Owl, Strawberry};

// clang-format off
constexpr ReelBand kEasyBands[kReels] = {
    {84, {2, 10, 18, 29, 42, 57, 74, 77, 80, 85}},
    {85, {3, 11, 19, 30, 43, 58, 75, 78, 81, 86}},
    {86, {4, 12, 20, 31, 44, 59, 76, 79, 82, 87}},
    {85, {3, 11, 19, 30, 43, 58, 75, 78, 81, 86}},
    {84, {2, 10, 18, 29, 42, 57, 74, 77, 80, 85}},
};
// Each last threshold is one below the range, so the highest draw on a reel gives no symbol.
constexpr ReelBand kHardBands[kReels] = {
    {84, {2, 7, 11, 19, 31, 50, 75, 77, 79, 83}},
    {85, {3, 8, 12, 20, 32, 51, 76, 78, 80, 84}},
    {86, {4, 9, 13, 21, 33, 52, 77, 79, 81, 85}},
    {85, {3, 8, 12, 20, 32, 51, 74, 78, 80, 84}},
    {84, {2, 7, 11, 19, 31, 50, 75, 77, 79, 83}},
};
// clang-format on

// Below this balance every spin before the limit is easy.
constexpr int kLowBalance = 42500;
constexpr int kLowBalanceSpinLimit = 500;

// Whatever the balance, one in nine of the spins before the limit is easy.
constexpr int kLuckyOdds = 9;
constexpr int kLuckyDraw = 4;
constexpr int kLuckySpinLimit = 240;

constexpr std::array kAllButWheel = {Lantern, Dice, Acorn, Strawberry, Mushroom, Gnome, Owl, Frog, Cauldron};

}  // namespace

const ReelBand& BandOf(int reel, bool easy) { return easy ? kEasyBands[reel] : kHardBands[reel]; }

std::optional<SlotSymbol> faixa(const ReelBand& band, int draw) {
    // Counting works because the thresholds ascend. On the first easy band a draw of 1 passes none
    // and gives Gnome, while 2 passes one and gives Cauldron.
    const auto passed = std::ranges::count_if(band.thresholds, [draw](int threshold) { return threshold <= draw; });
    if (passed == kSlotSymbols) return std::nullopt;
    return kBandOrder[passed];
}

void GeneratorNew3::Init(Random source) {
    rand_ = source;
    for (int cell = 0; cell < kReels * kReelRows; ++cell) {
        slotVal[cell / kReelRows][cell % kReelRows] = static_cast<SlotSymbol>(cell % kSlotSymbols);
    }
}

void GeneratorNew3::Generate(int creditos) {
    dowDificult = downDificult(creditos);
    for (int reel = 0; reel < kReels; ++reel) {
        const ReelBand& band = BandOf(reel, dowDificult);
        for (SlotSymbol& cell : slotVal[reel]) cell = faixa(band, rand_.Range(0, band.range)).value_or(cell);
    }
    if (!dowDificult) BreakWheelStacks();
}

bool GeneratorNew3::downDificult(int creditos) {
    const bool lucky = rand_.Range(0, kLuckyOdds) == kLuckyDraw;
    jogadas_ = std::min(jogadas_ + 1, kLowBalanceSpinLimit);
    // The spin is counted before this test, so low balance helps spins 1 to 499 and luck spins 1
    // to 239.
    return (creditos < kLowBalance && jogadas_ < kLowBalanceSpinLimit) || (lucky && jogadas_ < kLuckySpinLimit);
}

// On the hard bands, wheels may not fill whole reels from the left.
void GeneratorNew3::BreakWheelStacks() {
    const SlotSymbol replacement = kAllButWheel[rand_.Range(0, static_cast<int>(kAllButWheel.size()))];
    for (auto& reel : slotVal) {
        // The first reel that isn't all wheels ends the pass, so a full reel to the right of it
        // stays.
        if (std::ranges::count(reel, Wheel) < kReelRows) return;
        reel[0] = replacement;
    }
}

}  // namespace vorandel
