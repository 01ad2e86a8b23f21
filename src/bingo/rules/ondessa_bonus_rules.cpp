/*
 * Deals and plays three bonus games, all drawn from a Random that the caller passes in. A Deal
 * fixes the whole perimeter board or oyster bed before the first pick, and a Round then only
 * uncovers it and adds up the total, while a single Draw settles the wheel. The Play functions at
 * the end run a game through with random picks and return its coins.
 */
#include "bingo/rules/ondessa_bonus_rules.h"

#include <cmath>
#include <numeric>
#include <utility>

namespace vorandel::ondessa_bonus {
namespace perimeter {
namespace {

// Of the 99 draws, those from here on make a symbol.
constexpr int kDraws = 99;
// Range leaves out its upper bound, so the draws are 0 to 98 and the nine from 90 on give 9 in 99,
// one symbol in eleven.
constexpr int kFirstSymbolDraw = 90;
constexpr int kSymbols = 4;

}  // namespace

int DrawToken(Random& random) {
    if (random.Range(0, kDraws) >= kFirstSymbolDraw) return random.Range(0, kSymbols);
    return kValues[random.Range(0, static_cast<int>(kValues.size()))];
}

Board Deal(Random& random) {
    Board board;
    for (Row& row : board) {
        for (int& token : row) token = DrawToken(random);
    }
    return board;
}

int SumOfValues(const Row& row) {
    return std::accumulate(row.begin(), row.end(), 0,
                           [](int sum, int token) { return sum + (IsValue(token) ? token : 0); });
}

std::optional<Round::Pick> Round::Play(int index) {
    if (ended_ || index < 0 || index >= kTokens) return std::nullopt;
    const Row& row = board_[row_];
    Pick pick{.content = row[index]};
    if (IsValue(pick.content)) {
        total_ += pick.content;
    } else if (pick.content == kWholeRow) {
        total_ += SumOfValues(row);
        pick.revealsRow = true;
    } else if (pick.content == kDouble) {
        total_ *= 2;
    } else if (pick.content == kTakeAll) {
        int sum = 0;
        // Every row is summed, played or not, and the running sums of the first four replace the
        // totals stored so far.
        for (int played = 0; played < kRows; ++played) {
            sum += SumOfValues(board_[played]);
            if (played < kRows - 1) totalsAfter_[played] = sum;
        }
        total_ = sum;
        pick.revealsBoard = true;
    }
    // The row just played shows the total, which is the final one when the pick ended the game.
    if (row_ < kRows - 1) totalsAfter_[row_] = total_;
    pick.ended = pick.content == kStop || pick.content == kTakeAll || row_ == kRows - 1;
    if (pick.ended) {
        ended_ = true;
    } else {
        ++row_;
    }
    return pick;
}

}  // namespace perimeter

namespace oysters {

Bed Deal(Random& random) {
    Bed bed{};
    // Oyster 0 keeps its zero until the shuffle, which guarantees an empty one; the others may
    // draw a zero too.
    for (int i = 1; i < kOysters; ++i) bed[i] = kValues[random.Range(0, static_cast<int>(kValues.size()))];
    for (int i = 0; i < kOysters; ++i) std::swap(bed[i], bed[random.Range(i, kOysters)]);
    return bed;
}

std::optional<int> Round::Open(int index) {
    if (ended_ || index < 0 || index >= kOysters || opened_[index]) return std::nullopt;
    opened_[index] = true;
    const int pearl = bed_[index];
    if (pearl > 0) {
        total_ += pearl;
    } else {
        ended_ = true;
    }
    return pearl;
}

}  // namespace oysters

namespace wheel {

Spin Draw(Random& random, int segments) {
    Spin spin{};
    spin.turns = random.Range(kFewestTurns, kMostTurns + 1);
    spin.segment = random.Range(0, segments);
    spin.seconds = spin.turns * kSecondsPerTurn;
    // Segment 3 of 12 after five turns stops at 3 * 30 + 1800 = 1890 degrees, which SegmentAt
    // reads as 63 steps and so as segment 3 again.
    spin.angle =
        DegreesPerSegment(segments) * static_cast<float>(spin.segment) + static_cast<float>(spin.turns) * 360.0f;
    return spin;
}

int SegmentAt(float angle, int segments) {
    const long steps = std::lround(angle / DegreesPerSegment(segments));
    // The second remainder brings a negative angle into range: -30 degrees is -1 step, and so
    // segment 11 of 12.
    return static_cast<int>(((steps % segments) + segments) % segments);
}

}  // namespace wheel

bool OystersFollowDoubleTriangle(Random& random) { return random.Range(0, 10) < kOystersInTen; }

int PlayPerimeter(Random& random) {
    perimeter::Round round(perimeter::Deal(random));
    // Play returns nothing once the round has ended, which the fifth row forces at the latest.
    while (round.Play(random.Range(0, perimeter::kTokens))) {
    }
    return round.total();
}

int PlayOysters(Random& random) {
    oysters::Round round(oysters::Deal(random));
    std::array<int, oysters::kOysters> closed;
    std::iota(closed.begin(), closed.end(), 0);
    for (int left = oysters::kOysters; left > 0 && !round.ended(); --left) {
        // The oyster picked moves behind the ones still closed, so none is picked twice.
        std::swap(closed[random.Range(0, left)], closed[left - 1]);
        round.Open(closed[left - 1]);
    }
    return round.total();
}

int PlayWheel(Random& random) { return wheel::kPrizes[wheel::Draw(random).segment]; }

int PlayDoubleTriangle(Random& random) {
    return OystersFollowDoubleTriangle(random) ? PlayOysters(random) : PlayWheel(random);
}

}  // namespace vorandel::ondessa_bonus
