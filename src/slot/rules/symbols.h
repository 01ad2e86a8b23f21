// The slot's ten symbols and the grid of five reels by three rows that a spin fills with them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace vorandel {

enum class SlotSymbol { Lantern, Wheel, Dice, Acorn, Strawberry, Mushroom, Gnome, Owl, Frog, Cauldron };

constexpr int kSlotSymbols = 10;
constexpr int kReels = 5;
constexpr int kReelRows = 3;

// Indexed [reel][row], from the left and from the top.
template <class T>
using PerSlotCell = std::array<std::array<T, kReelRows>, kReels>;
using SlotGrid = PerSlotCell<SlotSymbol>;

// Reads "TOP/MIDDLE/BOTTOM", each row being five symbol digits; none for anything else.
std::optional<SlotGrid> ParseSlotGrid(std::string_view rows);
// Writes the grid the same way.
std::string SlotGridText(const SlotGrid& grid);

}  // namespace vorandel
