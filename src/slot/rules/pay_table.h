// The slot's 25 lines and what they pay. The evaluation, the line display, the pay-table screen and the lab all read
// these tables.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "slot/rules/bonus_games.h"
#include "slot/rules/jackpots.h"
#include "slot/rules/symbols.h"

namespace vorandel {

// Lines 0 to 19 cross the reels; line 20 + r is reel r itself.
constexpr int kCrossingLines = 20;
constexpr int kSlotLines = kCrossingLines + kReels;

// How many lines can be played; they are always the first ones.
inline constexpr std::array GetPredefinedLines = {1, 5, 9, 15, 25};

struct SlotCell {
    int reel;
    int row;

    bool operator==(const SlotCell&) const = default;
};

// From left to right, or from top to bottom.
std::span<const SlotCell> CellsOfLine(int line);

// Which cells of a line must show the symbol, while no other does.
enum class LinePattern {
    AnyThree,
    AdjacentThree,
    EndThree,          // the first three reels or the last three
    MiddleThree,       // the three inner reels
    SpreadThree,       // three that aren't adjacent
    EndThreeAndStray,  // an end three and the far reel, which doesn't count
    AnyFour,
    EndFour,
    Five,
    WholeReel,  // a vertical line
};

enum class WinSound { None, Normal, Baixo, Medio, Alto, Bonus };

struct SlotPay {
    SlotSymbol symbol;
    LinePattern pattern;
    int multiplier;  // of the bet per line
    WinSound sound;
    SlotBonus bonus = SlotBonus::Strawberry;
    int bonusCount = 0;
    std::optional<SlotJackpot> jackpot = std::nullopt;
};

std::span<const SlotPay> SlotPayTable();

struct LineWin {
    int line;
    const SlotPay* pay;
    std::vector<SlotCell> cells;  // those that make the win

    int Coins(int betPerLine) const;
};

// The wins on the first `lines` lines, in line order.
std::vector<LineWin> FindLineWins(const SlotGrid& grid, int lines);

}  // namespace vorandel
