#include "machines/common/pattern_card.h"

#include <algorithm>

#include "bingo/bingo.h"
#include "engine/core/debug_log.h"

namespace vorandel {

PatternCard::PatternCard(const CardTable& table) : rules_(table) {
    rules_.onMade = [this](const PatternRule& rule, CellSet cells) {
        CopyNearMisses();
        OnMade(rule, cells);
    };
    rules_.onNearMiss = [this](const PatternRule& rule, int cell, int value) {
        CopyNearMisses();
        if (rule.id == PatternId::Full) melada = true;
        OnNearMiss(rule, cell, value);
        Bingo::instance().CalculateExtraPrice();
    };
}

void PatternCard::check(int ball) {
    match_e_ = false;
    if (rules_.IsFull()) return;
    const CellSet markedBefore = rules_.Marked();
    const auto found = std::ranges::find(numeros, ball);
    const int cell = found == numeros.end() ? CardRules::kNoCell : static_cast<int>(found - numeros.begin());
    if (cell != CardRules::kNoCell) marca(cell);
    if (rules_.Check(cell)) {
        match_e_ = rules_.Marked() != markedBefore && rules_.BallsChecked() > Bingo::instance().BallCount();
        premio_ = rules_.Prize();
        if (rules_.WonJackpot()) DebugPrint("o acumulado é " + std::to_string(premio_));
        Bingo::instance().UpdateGanhoUI();
        StartRoutine(Rec());
    }
    OnChecked();
}

Routine PatternCard::Rec() {
    co_await NextFrame();
    rules_.RefreshNearMisses();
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
