// One game on one 3x5 card, without any show: which cells are marked, which patterns are made, what they pay, and
// which cells are near misses ("melado"). A card component feeds it the balls and shows what it reports.
#pragma once

#include <array>
#include <functional>

#include "bingo/rules/card_table.h"

namespace vorandel {

class CardRules {
public:
    static constexpr int kCells = 15;
    static constexpr int kNoCell = -1;
    static constexpr int kDefaultJackpot = 5000;

    // The order in which a hit tries the patterns: the big ones first, so that they void the small ones.
    static constexpr std::array kAwardOrder = {
        PatternId::Full,      PatternId::Perimetro, PatternId::Almost,   PatternId::Mira,  PatternId::Dupla,
        PatternId::W,         PatternId::M,         PatternId::Quadrado, PatternId::Grade, PatternId::Piramide,
        PatternId::Triangulo, PatternId::Cruz,      PatternId::V2,       PatternId::V,     PatternId::Linha1,
        PatternId::Linha2,    PatternId::Linha3,
    };

    explicit CardRules(const CardTable& table) : table_(&table) {}

    // A pattern was made on these cells (for Dupla, the two lines). The state is already up to date.
    std::function<void(const PatternRule& rule, CellSet cells)> onMade;
    // The cell was flagged as the one that the pattern lacks. It is reported again each time that it is looked at.
    std::function<void(const PatternRule& rule, int cell, int value)> onNearMiss;

    // Set by the machine; Reset leaves them alone.
    int aposta = 1;                   // bet per card
    int acumulado = kDefaultJackpot;  // what a full card pays while the jackpot is live
    bool isAcumulado = true;          // the jackpot is live

    void Reset() { game_ = {}; }

    // Takes one ball, given as the cell that holds it or kNoCell, and awards what it completes. True on a hit, after
    // which the card owes a RefreshNearMisses. A full card ignores further balls.
    bool Check(int cell);

    // The two halves of Check, for cards that present their prizes later or one at a time, in kAwardOrder.
    bool Mark(int cell);
    bool TryToMake(PatternId id);
    // Whether the pattern is complete; flags its near miss when one cell is missing.
    bool Test(PatternId id);

    // Looks at the near misses again from small to big, so that a cell ends up with the highest of its values.
    // True when it flagged any.
    bool RefreshNearMisses();

    const CardTable& Table() const { return *table_; }
    int Prize() const;  // in coins
    CellSet Marked() const { return game_.marked; }
    int LastMarked() const { return game_.lastMarked; }
    int BallsChecked() const { return game_.ballsChecked; }
    bool IsMade(PatternId id) const { return game_.made.Contains(id); }
    bool IsPayable(PatternId id) const { return !game_.made.ContainsAny(Table()[id].voidedBy); }
    bool IsFull() const { return IsMade(PatternId::Full); }
    bool WonJackpot() const { return game_.wonJackpot; }

    // In coins, by cell. A value stays, even on a marked cell, until a pattern through that cell is made.
    const std::array<int, kCells>& NearMissValues() const { return game_.nearMissValues; }
    int NearMissSum() const;
    // The card asks for the extra-ball offer; once it does, it goes on asking until it is full.
    bool WantsExtra() const { return game_.wantsExtra; }
    // The card has been one short of a top prize in this game, which earns it a slowly uncovered ball.
    bool IsFilar() const { return game_.filar; }

private:
    struct Game {
        CellSet marked;
        PatternSet close;  // complete or one short: no other pattern is worth testing
        PatternSet made;
        std::array<int, kCells> nearMissValues{};
        int lastMarked = 0;
        int ballsChecked = 0;
        int nearMissesFlagged = 0;
        bool wantsExtra = false;
        bool filar = false;
        bool wonJackpot = false;
    };

    bool TestTwoLines();
    void FlagNearMiss(PatternId id, int cell);
    void Make(PatternId id, CellSet cells);

    const CardTable* table_;
    Game game_;
};

}  // namespace vorandel
