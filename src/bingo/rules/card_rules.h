// One game on one bingo card, without any show: which cells are marked, which patterns are made, what they pay, and
// which cells are near misses ("melado"). Each card shape has a rule type of its own that derives from this; the round
// feeds them the balls and a card component shows what they report.
#pragma once

#include <array>
#include <limits>
#include <span>
#include <vector>

#include "foundation/cards/cell_set.h"

namespace vorandel {

// Something that one ball, an evaluation or a refresh did on a card, in the order in which it happened.
struct CardEvent {
    enum class Kind {
        Made,      // a pattern was made on `cells`
        NearMiss,  // `cell` alone is missing from a pattern, and would be worth `value`
    };

    Kind kind = Kind::Made;
    int pattern = 0;  // the rule type's own pattern identifier
    int tier = 0;     // the row of the pay table, and the mini pattern, that it belongs to
    CellSet cells;
    int cell = -1;
    int value = 0;  // in coins

    bool operator==(const CardEvent&) const = default;
};

struct CardReport {
    bool counted = false;  // the card took the ball: it wasn't full yet
    bool hit = false;      // the ball marked a cell that wasn't marked yet
    std::vector<CardEvent> events;

    bool Flagged() const;  // some cell was flagged as a near miss
    bool Made() const;
};

// What a card's patterns can earn besides coins: a bonus game to play once the game is over.
enum class CardBonus { Perimeter, DoubleTriangle };

class CardRules {
public:
    static constexpr int kNoCell = -1;
    static constexpr int kDefaultJackpot = 5000;
    static constexpr int kMostCells = 25;

    explicit CardRules(int cells);
    virtual ~CardRules() = default;
    CardRules(const CardRules&) = default;
    CardRules& operator=(const CardRules&) = default;

    // Set by the round; Reset leaves them alone.
    int aposta = 1;                   // bet per card
    int acumulado = kDefaultJackpot;  // what a full card pays while the jackpot is live
    bool isAcumulado = true;          // the jackpot is live for this card
    int letter = 0;                   // the letter game's current letter, on cards that have one

    // Clears the card for a new game.
    virtual void Reset();

    // Takes one ball, given as the cell that holds it or kNoCell. Every ball counts towards the card's jackpot limit,
    // once: the round never gives a card the same ball twice. Whatever the ball wins is in Prize() when this returns,
    // except on cards that award after the draw. A full card ignores further balls.
    virtual CardReport Check(int cell) = 0;
    // Cards that only mark during the draw award their patterns here, after it and after each extra ball.
    virtual CardReport Evaluate() { return {}; }
    virtual bool AwardsAfterTheDraw() const { return false; }
    // The second look that a card takes at its near misses, a step after a ball that hit or an evaluation, so that a
    // cell that several patterns lack ends up with the highest of their values.
    virtual CardReport RefreshNearMisses() = 0;

    virtual int Prize() const = 0;  // in coins
    // Free games that this game has earned, granted when the table is cleared.
    virtual int FreePlaysWon() const { return 0; }
    // The card earned that bonus game in this game.
    virtual bool Earned(CardBonus) const { return false; }
    // The card made the letter game's current letter in this game.
    virtual bool MadeLetter() const { return false; }
    // The balls within which a full card wins the jackpot, on a card with a limit of its own.
    virtual int JackpotBalls() const { return std::numeric_limits<int>::max(); }

    int CellCount() const { return cellCount_; }
    CellSet Marked() const { return marked_; }
    int LastMarked() const { return lastMarked_; }
    int BallsChecked() const { return ballsChecked_; }
    bool IsFull() const { return full_; }
    bool WonJackpot() const { return wonJackpot_; }
    // In coins, by cell. A value stays, even on a marked cell, until a pattern through that cell is made.
    std::span<const int> NearMissValues() const { return std::span(nearMissValues_).first(cellCount_); }
    int NearMissSum() const;
    // The card asks for the extra-ball offer; once it does, it goes on asking until it is full or cleared.
    bool WantsExtra() const { return wantsExtra_; }
    // The card has been one short of its top prize in this game ("melada").
    bool IsFilar() const { return filar_; }

protected:
    // Counts the ball and marks its cell; false for a ball that the card ignores.
    bool CountAndMark(int cell);
    void SetNearMiss(int cell, int value) { nearMissValues_.at(static_cast<std::size_t>(cell)) = value; }
    void ClearNearMisses(CellSet cells);

    CellSet marked_;
    int lastMarked_ = 0;
    int ballsChecked_ = 0;
    bool full_ = false;
    bool wonJackpot_ = false;
    bool wantsExtra_ = false;
    bool filar_ = false;

private:
    int cellCount_;
    std::array<int, kMostCells> nearMissValues_{};
};

}  // namespace vorandel
