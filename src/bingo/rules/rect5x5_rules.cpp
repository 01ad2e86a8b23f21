/*
 * Marks balls on a 5x5 card and works out which patterns they complete, what these pay and which
 * are one cell short. Check marks the cell and runs one pass, which tries the full card first and
 * then the other patterns; near misses and made patterns collect in report_ on the way, and Check
 * hands it over at the end. made_ and lines_ last from ball to ball until Reset, and both decide
 * which patterns may still be made and paid.
 */
#include "bingo/rules/rect5x5_rules.h"

#include <iterator>
#include <utility>

namespace vorandel {
namespace {

using enum Rect5x5Pattern;
using namespace rect5x5;

constexpr Rect5x5PatternSet kMultiLine = {DuasLinhas, TresLinhas, QuatroLinhas};
constexpr Rect5x5PatternSet kFilarFor = {Bingo, Cheia};  // one short of these, the card is "melada"

// After the full card, the order in which a pass tries the patterns. The multi-line ones count the lines only while
// they could be made; every other is tested, for its near miss, until it is made.
constexpr std::array kPassOrder = {
    Bingo, QuatroLinhas, Perimetro, Velha, TresLinhas, Xadrez, Quadrado, Cruz, DuasLinhas, QuatroCantos, Letra,
};

// The lines that each multi-line pattern needs.
constexpr int LinesOf(Rect5x5Pattern id) { return id == DuasLinhas ? 2 : id == TresLinhas ? 3 : 4; }

}  // namespace

// clang-format off
constinit const std::array<Rect5x5Row, kRect5x5Tiers> kRect5x5PayTable = {{
    // id          pays  not made nor paid beside          nor with all these lines
    {QuatroCantos, 2,    {Bingo, Perimetro},                {0, 4}},
    {DuasLinhas,   8,    {Bingo, QuatroLinhas, TresLinhas}, {}},
    {Cruz,         10,   {},                                {}},
    {Quadrado,     10,   {Bingo, Perimetro, Velha},         {1, 2, 3}},
    {Xadrez,       25,   {Bingo, Velha},                    {}},
    {TresLinhas,   50,   {Bingo, QuatroLinhas},             {}},
    {Letra,        100,  {},                                {}},
    {Velha,        150,  {Bingo, Perimetro},                {}},
    {Perimetro,    250,  {Bingo},                           {}},
    {QuatroLinhas, 500,  {Bingo},                           {}},
    {Bingo,        1500, {},                                {}},
    {Cheia,        3000, {},                                {}},
}};
// clang-format on

Rect5x5Rules::Rect5x5Rules() : CardRules(kCells) { marked_.Add(kFreeCentre); }

void Rect5x5Rules::Reset() {
    CardRules::Reset();
    // Added again after the base reset, so that a pattern through the centre needs only its other
    // cells.
    marked_.Add(kFreeCentre);
    made_ = {};
    lines_ = {};
    lettersDone_ = {};
    premio_ = 0;
    report_ = {};
}

CardReport Rect5x5Rules::Check(int cell) {
    // The centre holds no number, so a ball given for it marks nothing.
    const int marks = cell == kFreeCentre ? kNoCell : cell;
    // Read before CountAndMark, which may mark the cell.
    const bool newCell = marks != kNoCell && !marked_.Contains(marks);
    if (!CountAndMark(marks)) return {};
    report_ = {.counted = true, .hit = newCell};
    // The cell is no longer missing, so the value of its near miss goes to zero before the pass
    // flags new ones.
    if (newCell) SetNearMiss(marks, 0);
    RunPass();
    // Leaves an empty report behind, so that no event is handed out again with the next ball.
    return std::exchange(report_, {});
}

int Rect5x5Rules::ShownOn(const CardEvent& nearMiss) {
    return nearMiss.tier >= static_cast<int>(Bingo) ? kFreeCentre : nearMiss.cell;
}

CellSet Rect5x5Rules::CellsOf(Rect5x5Pattern id) const {
    switch (id) {
        case QuatroCantos: return kCantos;
        case Cruz: return kCruz;
        case Quadrado: return kQuadrado;
        case Xadrez: return kXadrez;
        case Letra:
        // An invalid letter gives no cells, which Test would take for a complete pattern, so
        // TryToMake checks the letter first.
        case Farvelum: return IsLetter(letter) ? kLetters[letter].cells : CellSet{};
        case Velha: return kVelha;
        case Perimetro: return kPerimetro;
        case Bingo: return kAlmost;
        case Cheia: return kFull;
        case DuasLinhas:
        case TresLinhas:
        case QuatroLinhas: break;
    }
    CellSet cells;
    for (const int line : lines_) cells |= kLinhas[line];
    return cells;
}

void Rect5x5Rules::RunPass() {
    if (Test(Cheia)) {
        filar_ = false;
        Make(Cheia, kFull);
        full_ = true;
        wantsExtra_ = false;
        // Set before CalculatePrize, which asks WonJackpot() whether to pay the jackpot or the
        // table's 3000 bets.
        wonJackpot_ = isAcumulado;
        premio_ = CalculatePrize();
        return;
    }
    // The patterns that void another stand before it in the order. When one ball completes both
    // Perimetro and QuatroCantos, Perimetro is made first and the corners are refused.
    for (const Rect5x5Pattern id : kPassOrder) TryToMake(id);
    premio_ = CalculatePrize();
}

void Rect5x5Rules::TryToMake(Rect5x5Pattern id) {
    if (id == Letra) {
        // Only the current letter, and only once in a game however the letter moves.
        if (!IsLetter(letter) || lettersDone_.Contains(letter) || !Test(Letra) || IsMade(Letra)) return;
        lettersDone_.Add(letter);
        Make(Letra, CellsOf(Letra));
        if (letter == kRect5x5LastLetter) {
            made_.Add(Farvelum);
            report_.events.push_back({.kind = CardEvent::Kind::Made,
                                      .pattern = static_cast<int>(Farvelum),
                                      .tier = static_cast<int>(Letra)});
        }
        return;
    }
    if (IsMade(id)) return;
    if (kMultiLine.Contains(id)) {
        // IsPayable comes first, so a pattern that is ruled out doesn't count the lines or flag
        // their near misses. Five complete lines are the full card, which RunPass has dealt with
        // before this.
        if (IsPayable(id) && CountLines() == LinesOf(id)) {
            Make(id, CellsOf(id));
            // The pattern is in made_ by now, so after DuasLinhas a line that is one cell short is
            // flagged for TresLinhas, worth 50 bets.
            CountLines();  // to show them, which tests them again
        }
        return;
    }
    // Test runs first, so a near miss is flagged even when another pattern rules this one out.
    if (Test(id) && IsPayable(id)) Make(id, CellsOf(id));
}

bool Rect5x5Rules::Test(Rect5x5Pattern id) {
    const CellSet missing = CellsOf(id) - marked_;
    if (missing.IsSingle()) FlagNearMiss(id, missing.First());
    return missing.Empty();
}

// Only beside another complete line, as last counted, and worth the next multi-line pattern that isn't made yet.
bool Rect5x5Rules::TestLine(int line) {
    const CellSet missing = kLinhas[line] - marked_;
    if (missing.IsSingle() && !(lines_ - LineSet{line}).Empty()) {
        for (const Rect5x5Pattern id : kMultiLine) {
            if (IsMade(id)) continue;
            FlagNearMiss(id, missing.First());
            break;
        }
    }
    missing.Empty() ? lines_.Add(line) : lines_.Remove(line);
    return missing.Empty();
}

int Rect5x5Rules::CountLines() {
    int complete = 0;
    for (int line = 0; line < std::ssize(kLinhas); ++line) complete += TestLine(line) ? 1 : 0;
    return complete;
}

bool Rect5x5Rules::IsPayable(Rect5x5Pattern id) const {
    const Rect5x5Row& row = kRect5x5PayTable[static_cast<int>(id)];
    return !made_.ContainsAny(row.voidedBy) && (row.voidedByLines.Empty() || !lines_.ContainsAll(row.voidedByLines));
}

void Rect5x5Rules::FlagNearMiss(Rect5x5Pattern id, int cell) {
    const int tier = static_cast<int>(id);
    const int value = kRect5x5PayTable[tier].pays * aposta;
    SetNearMiss(cell, value);
    wantsExtra_ = true;
    if (kFilarFor.Contains(id)) filar_ = true;
    report_.events.push_back({.kind = CardEvent::Kind::NearMiss,
                              .pattern = static_cast<int>(id),
                              .tier = tier,
                              .cell = cell,
                              .value = value});
}

void Rect5x5Rules::Make(Rect5x5Pattern id, CellSet cells) {
    made_.Add(id);
    if (!kMultiLine.Contains(id)) ClearNearMisses(cells);
    report_.events.push_back(
        {.kind = CardEvent::Kind::Made, .pattern = static_cast<int>(id), .tier = static_cast<int>(id), .cells = cells});
}

int Rect5x5Rules::CalculatePrize() const {
    if (IsMade(Cheia)) return WonJackpot() ? acumulado : kRect5x5PayTable[static_cast<int>(Cheia)].pays * aposta;
    int bets = 0;
    for (const Rect5x5Row& row : kRect5x5PayTable) {
        // Asked again because a pattern made earlier may have been voided since: DuasLinhas
        // followed by TresLinhas pays 50 bets, not 58.
        if (IsMade(row.id) && IsPayable(row.id)) bets += row.pays;
    }
    // Farvelum has no row in the table, so it is added here: the last letter pays 100 + 1000 bets.
    if (IsMade(Farvelum)) bets += kRect5x5LastLetterPays;
    return bets * aposta;
}

}  // namespace vorandel
