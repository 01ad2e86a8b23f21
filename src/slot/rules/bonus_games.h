// What the slot's five bonus games hide and pay. Their scenes show these draws, and the lab plays them without a scene.
#pragma once

#include <array>

#include "engine/core/random.h"

namespace vorandel {

// The games that lines lead to, in the order in which they are played.
enum class SlotBonus { Strawberry, Cauldron, Wheel, Dice };

inline constexpr std::array kSlotBonuses = {SlotBonus::Strawberry, SlotBonus::Cauldron, SlotBonus::Wheel,
                                            SlotBonus::Dice};

// Five cauldrons hide four multipliers and a mark that leads on to five pumpkins with higher ones.
namespace cauldron_game {

constexpr int kPots = 5;
constexpr int kBonusMark = 255;
using Values = std::array<int, kPots>;
constexpr Values kCauldronValues = {50, 75, 100, 150, kBonusMark};
constexpr Values kPumpkinValues = {150, 200, 250, 500, 1000};

// What a multiplier multiplies.
int Base(int betPerLine, int count);
// The value of whichever pot the player will pick.
int Draw(const Values& stage, Random& random);
// The stage's values but `drawn`, which is one of them, in a random order.
std::array<int, kPots - 1> Others(const Values& stage, int drawn, Random& random);
// Nothing for the mark.
int Prize(int value, int base);

}  // namespace cauldron_game

// Twelve strawberries are opened for their prizes until the one that ends the game.
namespace strawberry_game {

constexpr int kEndMark = 0;
using Bed = std::array<int, 12>;
constexpr Bed kFactors = {2, 2, 5, 5, 10, 10, 20, 20, 50, 50, 100, kEndMark};

Bed Deal(Random& random);
int Prize(int factor, int betPerLine, int count);

}  // namespace strawberry_game

// Of five strawberries, two double the pending win and three lose it.
namespace double_game {

using Bed = std::array<bool, 5>;  // true doubles

Bed Deal(Random& random);
int WinAfter(bool doubles, int pendingWin);

}  // namespace double_game

// A die multiplies the pending win by its face.
namespace dice_game {

constexpr int kDice = 5;
constexpr int kFaces = 3;

// From 1.
int DrawFace(Random& random);
// What is added to the win that was pending when the game opened.
int Gain(int face, int pendingWin);

}  // namespace dice_game

// A wheel adds one to seven times the pending win.
namespace wheel_game {

constexpr int kSectors = 7;

// From 0.
int DrawSector(Random& random);
// What is added to the win that was pending when the game opened.
int Gain(int sector, int pendingWin);

}  // namespace wheel_game

}  // namespace vorandel
