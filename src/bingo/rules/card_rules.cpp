#include "bingo/rules/card_rules.h"

#include <numeric>
#include <stdexcept>

namespace vorandel {
namespace {

using enum PatternId;

constexpr PatternSet kLines = {Linha1, Linha2, Linha3};
constexpr PatternSet kRefreshedBeforeLines = {V, V2, Cruz, Triangulo, Piramide, Grade, Quadrado, M, W};
constexpr PatternSet kRefreshedAfterLines = {Mira, Almost, Perimetro, Full};

}  // namespace

bool CardRules::Check(int cell) {
    if (!Mark(cell)) return false;
    if (game_.close.Empty()) return true;
    for (const PatternId id : kAwardOrder) {
        if (game_.close.Contains(id)) TryToMake(id);
    }
    return true;
}

bool CardRules::Mark(int cell) {
    if (cell < kNoCell || cell >= kCells) throw std::out_of_range("the card has no such cell");
    if (IsFull()) return false;
    ++game_.ballsChecked;
    if (cell == kNoCell) return false;

    const bool fills = Table()[Full].cells - game_.marked == CellSet{cell};
    // Decided by the ball itself: the machine may end the jackpot before the card gets to present its prize.
    if (fills) game_.wonJackpot = isAcumulado && game_.ballsChecked <= Table().jackpotBalls;
    game_.marked.Add(cell);
    game_.lastMarked = cell;
    PatternSet close;
    for (const PatternRule& rule : Table().rules) close.AddIf(rule.id, (rule.cells - game_.marked).AtMostOne());
    close.AddIf(Dupla, close.ContainsAny(kLines));
    game_.close = close;
    return true;
}

bool CardRules::TryToMake(PatternId id) {
    if (IsMade(id)) return false;
    if (id == Dupla) {
        if (!IsPayable(Dupla) || !TestTwoLines()) return false;
        game_.made.Add(Dupla);
        CellSet cells;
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

bool CardRules::Test(PatternId id) {
    if (id == Dupla) return TestTwoLines();
    const CellSet missing = Table()[id].cells - game_.marked;
    if (missing.IsSingle()) {
        const bool secondLine = kLines.Contains(id) && game_.made.ContainsAny(kLines) && !IsMade(Dupla);
        FlagNearMiss(secondLine ? Dupla : id, missing.First());
    }
    return missing.Empty();
}

bool CardRules::RefreshNearMisses() {
    const auto testEach = [this](PatternSet patterns) {
        for (const PatternId id : patterns) Test(id);
    };
    const int flaggedBefore = game_.nearMissesFlagged;
    testEach(kRefreshedBeforeLines & game_.close);
    if (const PatternSet madeLines = game_.made & kLines; madeLines.IsSingle()) {
        PatternSet others = kLines - madeLines;
        if (IsMade(Linha2) && !Table().middleLineRefreshesTop) others.Remove(Linha1);
        testEach(others);
    }
    testEach(kRefreshedAfterLines & game_.close);
    return game_.nearMissesFlagged != flaggedBefore;
}

int CardRules::Prize() const {
    if (IsFull() && game_.wonJackpot) return acumulado;
    int bets = 0;
    for (const PatternId id : game_.made) {
        if (IsPayable(id)) bets += Table()[id].pays;
    }
    return bets * aposta;
}

int CardRules::NearMissSum() const {
    return std::accumulate(game_.nearMissValues.begin(), game_.nearMissValues.end(), 0);
}

// A pair stops at its first incomplete line, so the middle line's near miss is only seen beside a complete line.
bool CardRules::TestTwoLines() {
    return (Test(Linha1) && Test(Linha2)) || (Test(Linha1) && Test(Linha3)) || (Test(Linha3) && Test(Linha2));
}

void CardRules::FlagNearMiss(PatternId id, int cell) {
    if (!IsPayable(id)) return;
    const PatternRule& rule = Table()[id];
    const int value = rule.pays * aposta;
    game_.nearMissValues[static_cast<std::size_t>(cell)] = value;
    ++game_.nearMissesFlagged;
    if (rule.level >= Table().lowestOfferLevel) game_.wantsExtra = true;
    if (Table().filarFor.Contains(id)) game_.filar = true;
    if (onNearMiss) onNearMiss(rule, cell, value);
}

void CardRules::Make(PatternId id, CellSet cells) {
    game_.made.Add(id);
    for (const int cell : cells) game_.nearMissValues[static_cast<std::size_t>(cell)] = 0;
    if (id == Full) {
        game_.wantsExtra = false;
        if (Table().fullCardEndsFilar) game_.filar = false;
    }
    if (onMade) onMade(Table()[id], cells);
}

}  // namespace vorandel
