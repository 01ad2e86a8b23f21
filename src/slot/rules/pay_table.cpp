/*
 * FindLineWins tests the played lines one at a time. For each, FindLineWin gathers a bit set of
 * cells per symbol, takes the symbol that has at least three, and looks for a row of kPays whose
 * pattern fits that set. The resulting LineWin points into the static table, so the pointer stays
 * valid, and a line yields at most one win. The line cells are computed at compile time from the
 * row strings.
 */
#include "slot/rules/pay_table.h"

#include <bit>

#include "foundation/numbers.h"

namespace vorandel {
namespace {

using enum SlotSymbol;
using enum LinePattern;
using enum WinSound;

// clang-format off
// The row of each crossing line on each reel.
constexpr std::string_view slotLinhas[kCrossingLines] = {
    "11111", "00000", "22222", "01210", "21012",
    "00122", "22100", "12221", "10001", "10121",
    "12101", "21000", "01222", "00012", "22210",
    "00001", "22221", "10000", "12222", "21110",
};

// The search takes the first row that fits. No two rows of one symbol fit the same cells, so their
// order doesn't matter now, but an overlapping row added later would be hidden by an earlier one.
// Rows with multiplier 0 pay only through their bonus games.
constexpr SlotPay kPays[] = {
    {Lantern,    AnyThree,         10,    Normal},
    {Lantern,    AnyFour,          50,    Medio},
    {Lantern,    Five,             200,   Medio},
    {Lantern,    WholeReel,        100,   Normal},

    {Wheel,      AdjacentThree,    7,     Normal},
    {Wheel,      AnyFour,          100,   Medio},
    {Wheel,      Five,             150,   Medio},
    {Wheel,      WholeReel,        70,    Bonus,  SlotBonus::Wheel, 1},

    {Dice,       MiddleThree,      2,     Normal},
    {Dice,       EndThree,         5,     Normal},
    {Dice,       AnyFour,          30,    Baixo},
    {Dice,       Five,             30,    Baixo},
    {Dice,       WholeReel,        50,    Bonus,  SlotBonus::Dice, 1},

    {Acorn,      AnyFour,          2,     Normal},
    {Acorn,      Five,             30,    Normal},
    {Acorn,      WholeReel,        20,    Baixo},

    {Strawberry, AdjacentThree,    0,     Bonus,  SlotBonus::Strawberry, 1},
    {Strawberry, AnyFour,          0,     Bonus,  SlotBonus::Strawberry, 2},
    {Strawberry, Five,             2000,  None},
    {Strawberry, WholeReel,        0,     Bonus,  SlotBonus::Strawberry, 1},

    {Mushroom,   MiddleThree,      2,     Baixo},
    {Mushroom,   EndThree,         5,     Baixo},
    {Mushroom,   AnyFour,          7,     Baixo},
    {Mushroom,   Five,             30,    Baixo},
    {Mushroom,   WholeReel,        20,    Baixo},

    {Gnome,      AnyThree,         200,   Alto},
    {Gnome,      AnyFour,          2000,  Alto,   {}, 0, SlotJackpot::Min},
    {Gnome,      Five,             10000, Alto,   {}, 0, SlotJackpot::Max},
    {Gnome,      WholeReel,        300,   Alto},

    {Owl,        SpreadThree,      200,   Alto},
    {Owl,        AdjacentThree,    500,   Alto},
    {Owl,        AnyFour,          1000,  Alto},
    {Owl,        Five,             2000,  Alto,   {}, 0, SlotJackpot::Med},
    {Owl,        WholeReel,        250,   Alto},

    {Frog,       EndThree,         250,   Medio},
    {Frog,       AnyFour,          500,   Medio},
    {Frog,       Five,             2000,  Alto},
    {Frog,       WholeReel,        200,   Normal},

    {Cauldron,   EndThree,         0,     Bonus,  SlotBonus::Cauldron, 1},
    {Cauldron,   EndThreeAndStray, 0,     Bonus,  SlotBonus::Cauldron, 1},
    {Cauldron,   EndFour,          0,     Bonus,  SlotBonus::Cauldron, 2},
    {Cauldron,   Five,             0,     Bonus,  SlotBonus::Cauldron, 3},
    {Cauldron,   WholeReel,        0,     Bonus,  SlotBonus::Cauldron, 1},
};
// clang-format on

constexpr auto kLineCells = [] {
    // Vertical lines fill three of the five places and leave the others at reel 0, row 0, which is
    // why CellsOfLine cuts them to three.
    std::array<std::array<SlotCell, kReels>, kSlotLines> lines{};
    for (int reel = 0; reel < kReels; ++reel) {
        for (int line = 0; line < kCrossingLines; ++line) lines[line][reel] = {reel, slotLinhas[line][reel] - '0'};
        for (int row = 0; row < kReelRows; ++row) lines[kCrossingLines + reel][row] = {reel, row};
    }
    return lines;
}();

// Bit i stands for cell i of a line.
using CellSet = unsigned;
// Bit 0 is the leftmost cell, so these literals read from right to left: 0b00111 means reels 0, 1
// and 2.
constexpr CellSet kFirstThree = 0b00111;
constexpr CellSet kInnerThree = 0b01110;
constexpr CellSet kLastThree = 0b11100;
constexpr int kFewestThatWin = 3;

bool Matches(LinePattern pattern, CellSet cells, bool vertical) {
    // Vertical lines can match WholeReel and nothing else, and crossing lines can never match it.
    // Without this, three lanterns down a reel would also count as AnyThree.
    if (vertical != (pattern == WholeReel)) return false;
    const int count = std::popcount(cells);
    const bool endThree = cells == kFirstThree || cells == kLastThree;
    const bool adjacentThree = endThree || cells == kInnerThree;
    switch (pattern) {
        case AnyThree:
        case WholeReel: return count == 3;
        case AdjacentThree: return adjacentThree;
        case EndThree: return endThree;
        case MiddleThree: return cells == kInnerThree;
        // For example 0b01011, which is reels 0, 1 and 3.
        case SpreadThree: return count == 3 && !adjacentThree;
        // These sets also satisfy AnyFour, so a symbol should have a row for only one of the two
        // patterns.
        case EndThreeAndStray: return cells == 0b10111 || cells == 0b11101;
        case AnyFour: return count == 4;
        case EndFour: return cells == 0b01111 || cells == 0b11110;
        case Five: return count == 5;
    }
    return false;
}

std::vector<SlotCell> WinningCells(int line, LinePattern pattern, CellSet cells) {
    // The stray cell is left out of the win: 0b10111 becomes 0b00111, and 0b11101 becomes 0b11100.
    if (pattern == EndThreeAndStray) cells = (cells & kFirstThree) == kFirstThree ? kFirstThree : kLastThree;
    std::vector<SlotCell> result;
    for (int i = 0; i < kReels; ++i) {
        if (cells >> i & 1) result.push_back(kLineCells[line][i]);
    }
    return result;
}

std::optional<LineWin> FindLineWin(const SlotGrid& grid, int line) {
    std::array<CellSet, kSlotSymbols> cellsOf{};
    std::optional<SlotSymbol> candidate;  // only one symbol can be on most of a line
    CellSet bit = 1;
    for (const auto [reel, row] : CellsOfLine(line)) {
        CellSet& cells = cellsOf[static_cast<int>(grid[reel][row])];
        cells |= bit;
        bit <<= 1;
        if (std::popcount(cells) >= kFewestThatWin) candidate = grid[reel][row];
    }
    if (!candidate) return std::nullopt;

    // Read after the loop, because the candidate is set at its third cell and a fourth or fifth
    // may still have joined the set.
    const CellSet cells = cellsOf[static_cast<int>(*candidate)];
    for (const SlotPay& pay : kPays) {
        // Frogs on just the first three reels of a crossing line give 0b00111, which fits EndThree
        // and pays 250 times the bet per line.
        if (pay.symbol == *candidate && Matches(pay.pattern, cells, line >= kCrossingLines)) {
            return LineWin{line, &pay, WinningCells(line, pay.pattern, cells)};
        }
    }
    // Three of a symbol may still pay nothing: three acorns on a crossing line end up here, as
    // Acorn has no row for them.
    return std::nullopt;
}

}  // namespace

std::span<const SlotCell> CellsOfLine(int line) {
    return std::span(kLineCells[line]).first(line < kCrossingLines ? kReels : kReelRows);
}

std::span<const SlotPay> SlotPayTable() { return kPays; }

// Zero for the rows that only lead to a bonus, so a win in the list doesn't imply coins.
int LineWin::Coins(int betPerLine) const { return SaturatingMultiply(betPerLine, pay->multiplier); }

std::vector<LineWin> FindLineWins(const SlotGrid& grid, int lines) {
    std::vector<LineWin> wins;
    for (int line = 0; line < lines; ++line) {
        if (auto win = FindLineWin(grid, line)) wins.push_back(std::move(*win));
    }
    return wins;
}

}  // namespace vorandel
