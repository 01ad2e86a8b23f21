// What Ondessa's three bonus games hide and pay, without a scene: the perimeter's five rows of tokens, the eight
// oysters and the prize wheel, and which game a double triangle leads to. The games and the machine show these rules,
// the lab plays them with every game that earns them, and the outcome engine counts what they pay on average. Every
// amount is in coins, whatever the bet.
#pragma once

#include <array>
#include <optional>

#include "engine/core/random.h"

namespace vorandel::ondessa_bonus {

// Each game's bar starts here and loses a second at a time.
inline constexpr int kSeconds = 30;
// An ended game leaves its board on show this long before it reports.
inline constexpr double kEndSeconds = 3;
// A shown game deals, then waits this long before its first pick counts.
inline constexpr double kDealSeconds = 0.5;

// What a player who picks at random takes home on average, as the tests measure it: the perimeter game, and the game
// of a double triangle, the oysters or the wheel.
inline constexpr int kPerimeterAverage = 1661;
inline constexpr int kDoubleTriangleAverage = 780;

// The perimeter: five rows of hidden tokens, one pick a row from the top. A token holds a value or a symbol.
namespace perimeter {

inline constexpr int kRows = 5;
inline constexpr int kTokens = 8;  // a row
inline constexpr std::array<int, 11> kValues = {60, 70, 80, 90, 100, 125, 175, 250, 300, 400, 500};

enum Symbol : int {
    kStop = 0,      // ends the game
    kWholeRow = 1,  // adds every value of its row
    kDouble = 2,    // doubles the total
    kTakeAll = 3,   // the sum of every value on the board becomes the total, and the game ends
};
constexpr bool IsValue(int content) { return content > kTakeAll; }

using Row = std::array<int, kTokens>;
using Board = std::array<Row, kRows>;

// One in eleven is a symbol, each of the four alike; the rest are values, each alike.
int DrawToken(Random& random);
Board Deal(Random& random);
int SumOfValues(const Row& row);

// One game's totals as the picks come.
class Round {
public:
    explicit Round(const Board& board) : board_(board) {}

    struct Pick {
        int content;
        bool revealsRow = false;    // the whole row, as the symbol that adds it shows it
        bool revealsBoard = false;  // every token, as taking all shows them
        bool ended = false;
    };
    // The token at `index` of the row in play. Nothing once the game has ended.
    std::optional<Pick> Play(int index);
    // Time is up: the total stands.
    void End() { ended_ = true; }

    const Board& board() const { return board_; }
    int row() const { return row_; }  // the row in play, from 0
    int total() const { return total_; }
    bool ended() const { return ended_; }
    // The total after each of the first four rows, once that row has been played.
    const std::array<std::optional<int>, kRows - 1>& totalsAfter() const { return totalsAfter_; }

private:
    Board board_;
    int row_ = 0;
    int total_ = 0;
    bool ended_ = false;
    std::array<std::optional<int>, kRows - 1> totalsAfter_{};
};

}  // namespace perimeter

// The oysters: eight, opened one by one until an empty one.
namespace oysters {

inline constexpr int kOysters = 8;
// What each of the seven others may hold; one is always empty.
inline constexpr std::array<int, 10> kValues = {0, 100, 150, 200, 250, 300, 350, 400, 450, 500};
using Bed = std::array<int, kOysters>;

Bed Deal(Random& random);

// One game's total as the oysters are opened.
class Round {
public:
    explicit Round(const Bed& bed) : bed_(bed) {}

    // What the oyster at `index` held; the empty one ends the game. Nothing once over, nor for an oyster already open.
    std::optional<int> Open(int index);
    // Time is up: the total stands.
    void End() { ended_ = true; }

    const Bed& bed() const { return bed_; }
    bool opened(int index) const { return opened_[index]; }
    int total() const { return total_; }
    bool ended() const { return ended_; }

private:
    Bed bed_;
    std::array<bool, kOysters> opened_{};
    int total_ = 0;
    bool ended_ = false;
};

}  // namespace oysters

// The wheel: one spin, which stops where it was drawn to, with whole turns before.
namespace wheel {

// Clockwise from the segment under the pointer at rest. The count divides a turn, so every segment stops squarely
// under the pointer; on average they pay what the oysters do.
inline constexpr std::array<int, 12> kPrizes = {250, 1500, 400, 750, 300, 1000, 500, 2000, 350, 800, 500, 1000};
inline constexpr int kSegments = static_cast<int>(kPrizes.size());
static_assert(360 % kSegments == 0);
// Whole degrees, as a wheel of any count lays out its segments.
constexpr float DegreesPerSegment(int segments) { return static_cast<float>(360 / segments); }
inline constexpr int kFewestTurns = 5;
inline constexpr int kMostTurns = 7;
inline constexpr double kSecondsPerTurn = 1.2;

struct Spin {
    int turns;
    int segment;
    double seconds;
    float angle;  // where the wheel stops, counter-clockwise from rest
};
Spin Draw(Random& random, int segments = kSegments);
// The segment under the pointer for a wheel of so many segments turned so far counter-clockwise.
int SegmentAt(float angle, int segments = kSegments);
inline int PrizeAt(float angle) { return kPrizes[SegmentAt(angle)]; }

}  // namespace wheel

// The game that a double triangle leads to: the oysters six times in ten, the wheel otherwise.
inline constexpr int kOystersInTen = 6;
bool OystersFollowDoubleTriangle(Random& random);

// Each game played to its end by a player who picks at random, dealt and drawn from `random`: the coins it pays.
int PlayPerimeter(Random& random);
int PlayOysters(Random& random);
int PlayWheel(Random& random);
// The oysters or the wheel, as the machine chooses.
int PlayDoubleTriangle(Random& random);

}  // namespace vorandel::ondessa_bonus
