// The shape of every prize pattern, written once for the cards, the outcome engines and the help pages.
#pragma once

#include <array>

#include "foundation/cards/cell_set.h"

// clang-format off
namespace vorandel::rect3x5 {

// Cells takes its row count from the number of strings, so blank rows must stay in the picture.
// With three rows this is {0, 3, 6, 9, 12}; without the two blank ones it would be {0, 1, 2, 3,
// 4}, which are other cells of the card.
inline constexpr CellSet kLinha1    = Cells("#####", ".....", ".....");
inline constexpr CellSet kLinha2    = Cells(".....", "#####", ".....");
inline constexpr CellSet kLinha3    = Cells(".....", ".....", "#####");
inline constexpr CellSet kV         = Cells("#...#", ".#.#.", "..#..");
inline constexpr CellSet kV2        = Cells("..#..", ".#.#.", "#...#");
inline constexpr CellSet kCruz      = Cells("..#..", "#####", "..#..");
// Shapes may include one another: this one holds all of kLinha1 and kV, so a card that completes
// it has completed those too.
inline constexpr CellSet kTriangulo = Cells("#####", ".#.#.", "..#..");
inline constexpr CellSet kPiramide  = Cells("..#..", ".#.#.", "#####");
// The union of kV and kV2.
inline constexpr CellSet kGrade     = Cells("#.#.#", ".#.#.", "#.#.#");
inline constexpr CellSet kQuadrado  = Cells(".###.", ".#.#.", ".###.");
inline constexpr CellSet kM         = Cells("#...#", "##.##", "#.#.#");
inline constexpr CellSet kW         = Cells("#.#.#", "##.##", "#...#");
// The union of kM and kW, 11 cells.
inline constexpr CellSet kMira      = Cells("#.#.#", "##.##", "#.#.#");
// The union of kTriangulo and kPiramide. It lacks only cells 1, 7 and 13 of the full card.
inline constexpr CellSet kAlmost    = Cells("#####", ".#.#.", "#####");
inline constexpr CellSet kPerimetro = Cells("#####", "#...#", "#####");
inline constexpr CellSet kFull      = Cells("#####", "#####", "#####");

}  // namespace vorandel::rect3x5

namespace vorandel::rect5x5 {

// Column 2, row 2: 2 * 5 + 2 = 12. Of the sets below, only the middle line and kFull contain this
// cell, so ContainsAll finds those two complete only if the marked cells include 12.
inline constexpr int kFreeCentre = 12;

// Indexed by row from the top: line r is {r, r + 5, r + 10, r + 15, r + 20}. Columns and diagonals
// aren't among them.
inline constexpr std::array kLinhas = {
    Cells("#####", ".....", ".....", ".....", "....."),
    Cells(".....", "#####", ".....", ".....", "....."),
    Cells(".....", ".....", "#####", ".....", "....."),
    Cells(".....", ".....", ".....", "#####", "....."),
    Cells(".....", ".....", ".....", ".....", "#####"),
};
// Cells 0, 4, 20 and 24.
inline constexpr CellSet kCantos    = Cells("#...#", ".....", ".....", ".....", "#...#");
inline constexpr CellSet kCruz      = Cells("..#..", "..#..", "##.##", "..#..", "..#..");
inline constexpr CellSet kQuadrado  = Cells(".....", ".###.", ".#.#.", ".###.", ".....");
// The even-numbered cells except 12.
inline constexpr CellSet kXadrez    = Cells("#.#.#", ".#.#.", "#...#", ".#.#.", "#.#.#");
inline constexpr CellSet kPerimetro = Cells("#####", "#...#", "#...#", "#...#", "#####");
inline constexpr CellSet kVelha     = Cells(".#.#.", "#####", ".#.#.", "#####", ".#.#.");
// Everything but the plus in the middle: cells 7, 11, 12, 13 and 17.
inline constexpr CellSet kAlmost    = Cells("#####", "##.##", "#...#", "##.##", "#####");
inline constexpr CellSet kFull      = Cells("#####", "#####", "#####", "#####", "#####");

// A letter and the cells that draw it. The cells must not be empty, since every card contains the
// empty set and the letter would count as complete at once.
struct Letter {
    char name;
    CellSet cells;
};

// The letter game spells FARVELUM. No letter needs the free centre, though it completes the crossbars for the eye.
inline constexpr std::array<Letter, 8> kLetters = {{
    {'F', Cells("#####",
                "#....",
                "##.#.",
                "#....",
                "#....")},
    {'A', Cells("####.",
                "#..#.",
                "##.#.",
                "#..#.",
                "#..#.")},
    {'R', Cells("####.",
                "#..#.",
                "##.#.",
                "#.#..",
                "#..#.")},
    {'V', Cells("#...#",
                "#...#",
                "#...#",
                ".#.#.",
                "..#..")},
    {'E', Cells("####.",
                "#....",
                "##...",
                "#....",
                "####.")},
    {'L', Cells("#....",
                "#....",
                "#....",
                "#....",
                "#####")},
    {'U', Cells("#...#",
                "#...#",
                "#...#",
                "#...#",
                ".###.")},
    {'M', Cells("#...#",
                "##.##",
                "#...#",
                "#...#",
                "#...#")},
}};
// Taken from the array, so the range that IsLetter accepts, now 0 to 7, follows a change of the
// word.
inline constexpr int kLetterCount = static_cast<int>(kLetters.size());
// One of the word's letters, by its index.
constexpr bool IsLetter(int letter) { return letter >= 0 && letter < kLetterCount; }

}  // namespace vorandel::rect5x5

namespace vorandel::piramide {

// Cells can't draw a triangle, so the numbers are listed. The rows start at 0, 1, 3, 6 and 10, and
// this side takes the first cell of each.
inline constexpr CellSet kLadoA = {0, 1, 3, 6, 10};      // left side
inline constexpr CellSet kLadoB = {0, 2, 5, 9, 14};      // right side
inline constexpr CellSet kLadoC = {10, 11, 12, 13, 14};  // base
// The sides share the corners 0, 10 and 14, so the union has 12 cells, not 15.
inline constexpr CellSet kTresLados = kLadoA | kLadoB | kLadoC;  // the border
inline constexpr CellSet kFull      = kTresLados | CellSet{4, 7, 8};

}  // namespace vorandel::piramide
// clang-format on
