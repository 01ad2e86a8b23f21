#include "machines/common/pattern_card.h"

#include <algorithm>

#include "bingo/bingo.h"
#include "engine/core/debug_log.h"

namespace vorandel {

PatternCard::PatternCard(const CardTable& table) : rules_(table) {}

void PatternCard::check(int ball) {
    match_e_ = false;
    if (rules_.IsFull()) return;
    const CellSet markedBefore = rules_.Marked();
    const auto found = std::ranges::find(numeros, ball);
    const int cell = found == numeros.end() ? CardRules::kNoCell : static_cast<int>(found - numeros.begin());
    if (cell != CardRules::kNoCell) marca(cell);
    const CardReport report = rules_.Check(cell);
    Show(report);
    if (report.hit) {
        match_e_ = rules_.Marked() != markedBefore && rules_.BallsChecked() > Bingo::instance().BallCount();
        premio_ = rules_.Prize();
        if (rules_.WonJackpot()) DebugPrint("o acumulado é " + std::to_string(premio_));
        Bingo::instance().UpdateGanhoUI();
        StartRoutine(Rec());
    }
    OnChecked();
}

void PatternCard::Show(const CardReport& report) {
    for (const CardEvent& event : report.events) {
        CopyNearMisses();
        const PatternRule& rule = rules_.Table()[static_cast<PatternId>(event.pattern)];
        if (event.kind == CardEvent::Kind::Made) {
            OnMade(rule, event.cells);
            continue;
        }
        if (rule.id == PatternId::Full) melada = true;
        OnNearMiss(rule, event.cell, event.value);
    }
    CopyNearMisses();
    if (report.Flagged()) Bingo::instance().CalculateExtraPrice();
}

Routine PatternCard::Rec() {
    co_await NextFrame();
    Show(rules_.RefreshNearMisses());
}

void PatternCard::CopyNearMisses() {
    std::ranges::copy(rules_.NearMissValues(), ValorMelado.begin());
    temExtra = rules_.WantsExtra();
}

void PatternCard::Reset() {
    Cartela::Reset();
    rules_.Reset();
    premio_ = 0;
}

}  // namespace vorandel
