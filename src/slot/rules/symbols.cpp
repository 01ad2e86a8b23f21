/*
 * Turns a slot grid into row text and back, and either function undoes the other for a grid of
 * valid symbols.
 */
#include "slot/rules/symbols.h"

namespace vorandel {

std::optional<SlotGrid> ParseSlotGrid(std::string_view rows) {
    constexpr int kRowLength = kReels + 1;
    // Three rows of five digits and two slashes make 17 characters. The exact length keeps the
    // indexing below in range.
    if (rows.size() != kReelRows * kRowLength - 1) return std::nullopt;
    SlotGrid grid{};
    for (int row = 0; row < kReelRows; ++row) {
        // The slashes stand at 5 and 11.
        if (row > 0 && rows[row * kRowLength - 1] != '/') return std::nullopt;
        for (int reel = 0; reel < kReels; ++reel) {
            const int digit = rows[row * kRowLength + reel] - '0';
            if (digit < 0 || digit >= kSlotSymbols) return std::nullopt;
            grid[reel][row] = static_cast<SlotSymbol>(digit);
        }
    }
    return grid;
}

std::string SlotGridText(const SlotGrid& grid) {
    std::string rows;
    for (int row = 0; row < kReelRows; ++row) {
        if (row > 0) rows += '/';
        for (int reel = 0; reel < kReels; ++reel) rows += static_cast<char>('0' + static_cast<int>(grid[reel][row]));
    }
    return rows;
}

}  // namespace vorandel
