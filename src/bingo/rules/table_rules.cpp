/*
 * Follows one card through a game: each ball is marked, patterns that are complete or one cell
 * short are singled out, and those are made or flagged as near misses. Cards that award at once do
 * this in `Check`; the others only mark there, and leave the prizes to `Evaluate`. Testing a
 * pattern also writes its near miss, so the order of tests shapes the report. `made_` keeps voided
 * patterns too, and `Prize` leaves them out when it adds up the pay.
 */
#include "bingo/rules/table_rules.h"

#include <utility>

namespace vorandel {
namespace {

using enum PatternId;

constexpr PatternSet kLines = {Linha1, Linha2, Linha3};
constexpr PatternSet kRefreshedBeforeLines = {V, V2, Cruz, Triangulo, Piramide, Grade, Quadrado, M, W};
constexpr PatternSet kRefreshedAfterLines = {Mira, Almost, Perimetro, Full};

}  // namespace

void TableRules::Reset() {
    CardRules::Reset();
    close_ = made_ = {};
    report_ = {};
    pagaAcumulado_ = refreshOwed_ = false;
}

CardReport TableRules::Check(int cell) {
    report_ = {};
    if (!Mark(cell)) return TakeReport();
    // `Full` is tested only for its near miss here; even when complete, it is made later, by
    // `Evaluate`.
    if (AwardsAfterTheDraw()) {
        Test(Full);
    } else {
        Award();
    }
    return TakeReport();
}

CardReport TableRules::Evaluate() {
    if (!AwardsAfterTheDraw()) return {};
    report_ = {};
    Award();
    // Lets exactly one `RefreshNearMisses` through; a second one without a new evaluation returns
    // an empty report.
    refreshOwed_ = true;
    return TakeReport();
}

void TableRules::Award() {
    if (close_.Empty()) return;
    for (const PatternId id : kAwardOrder) {
        if (close_.Contains(id)) TryToMake(id);
    }
}

bool TableRules::Mark(int cell) {
    // Both flags compare the ball with the marks before it, so they must be worked out before
    // `CountAndMark` adds the cell. `fills` holds only when this cell is the last one that the
    // full card lacks.
    const bool fills = cell != kNoCell && !full_ && Table()[Full].cells - marked_ == CellSet{cell};
    const bool newCell = cell != kNoCell && !marked_.Contains(cell);
    if (!CountAndMark(cell)) return false;
    // Returns before `close_` changes: a ball without a cell brings no pattern nearer, so there is
    // nothing to award.
    if (cell == kNoCell) return false;
    report_.hit = newCell;
    // Decided by the ball itself: the machine may end the jackpot before the card gets to award its prize.
    if (fills) {
        pagaAcumulado_ = isAcumulado && ballsChecked_ <= Table().jackpotBalls && aposta >= Table().jackpotMinBet;
    }
    PatternSet close;
    // Rebuilt at each marked ball, as a pattern that was two short may now be one short. `Dupla`
    // counts as close as soon as one line is, since its near miss comes from testing the lines.
    for (const PatternRule& rule : Table().rules) close.AddIf(rule.id, (rule.cells - marked_).AtMostOne());
    close.AddIf(Dupla, close.ContainsAny(kLines));
    close_ = close;
    return true;
}

bool TableRules::TryToMake(PatternId id) {
    if (IsMade(id)) return false;
    if (id == Dupla) {
        if (!IsPayable(Dupla) || !TestTwoLines()) return false;
        // Added before the lines are tested again, so that a third line one short is no longer
        // flagged as a `Dupla` still to be won.
        made_.Add(Dupla);
        CellSet cells;
        // The union takes in all complete lines, so three lines filled together all belong to this
        // `Dupla`.
        for (const PatternId line : kLines) {
            if (Test(line)) cells |= Table()[line].cells;
        }
        Make(Dupla, cells);
        return true;
    }
    if (!Test(id) || !IsPayable(id)) return false;
    Make(id, Table()[id].cells);
    return true;
}

bool TableRules::Test(PatternId id) {
    if (id == Dupla) return TestTwoLines();
    const CellSet missing = Table()[id].cells - marked_;
    if (missing.IsSingle()) {
        // With one line made, a second would bring `Dupla`, so its missing cell is worth that
        // prize. For example, with `Linha1` made and `Linha3` one short, the near miss carries the
        // pays of `Dupla`.
        const bool secondLine = kLines.Contains(id) && made_.ContainsAny(kLines) && !IsMade(Dupla);
        FlagNearMiss(secondLine ? Dupla : id, missing.First());
    }
    return missing.Empty();
}

CardReport TableRules::RefreshNearMisses() {
    if (AwardsAfterTheDraw() && !std::exchange(refreshOwed_, false)) return {};
    const auto testEach = [this](PatternSet patterns) {
        for (const PatternId id : patterns) Test(id);
    };
    // The passes go from the small patterns through the lines to the large ones, so near misses of
    // the large group are flagged last.
    testEach(kRefreshedBeforeLines & close_);
    // Lines are refreshed only while exactly one is made: that is when another line would make
    // `Dupla`. After `Linha2`, some tables leave the top line out and test only `Linha3`.
    if (const PatternSet madeLines = made_ & kLines; madeLines.IsSingle()) {
        PatternSet others = kLines - madeLines;
        if (IsMade(Linha2) && !Table().middleLineRefreshesTop) others.Remove(Linha1);
        testEach(others);
    }
    testEach(kRefreshedAfterLines & close_);
    return TakeReport();
}

// The sight's "saiu2X": made in this game, whatever voids its pay afterwards.
int TableRules::FreePlaysWon() const { return IsMade(Mira) ? Table().freePlaysForMira : 0; }

bool TableRules::bonusPerimetro() const { return IsMade(Perimetro) && !IsFull(); }

bool TableRules::bonusDTriangulo() const { return IsMade(Almost) && !IsFull(); }

int TableRules::Prize() const {
    // The jackpot replaces the sum of the patterns; it isn't added to it.
    if (IsFull() && WonJackpot()) return acumulado;
    int bets = 0;
    for (const PatternId id : made_) {
        // Voided patterns stay made but pay nothing. Two payable patterns of 3 and 10 at a bet of
        // 5 come to 65.
        if (IsPayable(id)) bets += Table()[id].pays;
    }
    return bets * aposta;
}

// Leaves `report_` empty, so no event is handed over twice.
CardReport TableRules::TakeReport() { return std::exchange(report_, {}); }

// A pair stops at its first incomplete line, so the middle line's near miss is only seen beside a complete line.
bool TableRules::TestTwoLines() {
    // A line may be tested more than once here, so its near miss can appear repeatedly in one
    // report.
    return (Test(Linha1) && Test(Linha2)) || (Test(Linha1) && Test(Linha3)) || (Test(Linha3) && Test(Linha2));
}

void TableRules::FlagNearMiss(PatternId id, int cell) {
    // A voided prize brings neither an event nor a reason to offer an extra ball.
    if (!IsPayable(id)) return;
    const PatternRule& rule = Table()[id];
    const int value = rule.pays * aposta;
    SetNearMiss(cell, value);
    if (rule.level >= Table().lowestOfferLevel) wantsExtra_ = true;
    if (Table().filarFor.Contains(id)) filar_ = true;
    report_.events.push_back({.kind = CardEvent::Kind::NearMiss,
                              .pattern = static_cast<int>(id),
                              .tier = rule.level,
                              .cell = cell,
                              .value = value});
}

void TableRules::Make(PatternId id, CellSet cells) {
    made_.Add(id);
    ClearNearMisses(cells);
    if (id == Full) {
        full_ = true;
        // Takes over what `Mark` decided when the last cell was filled, however much later the
        // prize is made.
        wonJackpot_ = pagaAcumulado_;
        wantsExtra_ = false;
        if (Table().fullCardEndsFilar) filar_ = false;
    }
    report_.events.push_back(
        {.kind = CardEvent::Kind::Made, .pattern = static_cast<int>(id), .tier = Table()[id].level, .cells = cells});
}

}  // namespace vorandel
