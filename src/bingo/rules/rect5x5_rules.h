// The rules of Farvelum3's 5x5 card: a free centre, twenty-one patterns paid in twelve tiers, and the letter game that
// spells FARVELUM across games, one letter at a time.
#pragma once

#include <array>
#include <cstdint>

#include "bingo/rules/card_rules.h"
#include "foundation/cards/patterns.h"

namespace vorandel {

// Each pattern's tier is its value, up to Cheia; the five lines pay only two, three or four at a time.
enum class Rect5x5Pattern {
    QuatroCantos,
    DuasLinhas,
    Cruz,
    Quadrado,
    Xadrez,
    TresLinhas,
    Letra,  // the current letter, `letter`
    Velha,  // tic-tac-toe grid
    Perimetro,
    QuatroLinhas,
    Bingo,     // every cell but the centre and its four neighbours
    Cheia,     // the full card
    Farvelum,  // the bonus for the last letter, M, reported on the letter's tier
};
inline constexpr int kRect5x5Tiers = static_cast<int>(Rect5x5Pattern::Cheia) + 1;

using Rect5x5PatternSet = BitSet<Rect5x5Pattern, std::uint16_t>;
using LineSet = BitSet<int, std::uint8_t>;  // lines 0 to 4, from the top row down
using LetterSet = BitSet<int, std::uint8_t>;

struct Rect5x5Row {
    Rect5x5Pattern id{};
    int pays = 0;                // times the bet per card
    Rect5x5PatternSet voidedBy;  // it is neither made nor paid while one of these is made
    LineSet voidedByLines;       // nor while all of these lines are complete, unless empty
};

// The pay table, by tier.
extern const std::array<Rect5x5Row, kRect5x5Tiers> kRect5x5PayTable;
inline constexpr int kRect5x5LastLetter = 7;
inline constexpr int kRect5x5LastLetterPays = 1000;  // beside the letter's own tier

class Rect5x5Rules final : public CardRules {
public:
    static constexpr int kCells = 25;

    Rect5x5Rules();

    void Reset() override;
    // A check pass runs on every ball, also one that marks nothing; a ball given for the free centre marks nothing.
    // Events carry a Rect5x5Pattern as their pattern and its tier. A Made event lights the pattern's cells: for the
    // multi-line patterns the complete lines, for Letra the current letter's cells, none for Farvelum. A near miss of
    // a line carries the multi-line pattern that the line would make; ShownOn tells where a near miss is shown.
    CardReport Check(int cell) override;
    // The card has no second look: every ball's pass marks its near misses afresh.
    CardReport RefreshNearMisses() override { return {}; }
    int Prize() const override { return premio_; }
    bool MadeLetter() const override { return IsMade(Rect5x5Pattern::Letra); }

    bool IsMade(Rect5x5Pattern id) const { return made_.Contains(id); }
    // The cell whose view shows a near miss: the bingo's and the full card's are shown on the centre.
    static int ShownOn(const CardEvent& nearMiss);
    // The cells of a pattern as the card tests them; for the multi-line patterns, the lines complete now.
    CellSet CellsOf(Rect5x5Pattern id) const;

private:
    void RunPass();
    // Whether the pattern is complete; flags its near miss when one cell is missing.
    bool Test(Rect5x5Pattern id);
    bool TestLine(int line);
    int CountLines();
    void TryToMake(Rect5x5Pattern id);
    bool IsPayable(Rect5x5Pattern id) const;
    void FlagNearMiss(Rect5x5Pattern id, int cell);
    void Make(Rect5x5Pattern id, CellSet cells);
    int CalculatePrize() const;

    Rect5x5PatternSet made_;  // Letra once the current letter is made, Farvelum once the last one is
    LineSet lines_;           // complete lines, as last counted: a line's test reads the others' last results
    LetterSet lettersDone_;   // by letter index, in this game
    int premio_ = 0;
    CardReport report_;
};

}  // namespace vorandel
