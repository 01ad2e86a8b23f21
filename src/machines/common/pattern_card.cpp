/*
 * Turns the reports of a card's rules into calls on the hooks of the derived card. `BindRules`
 * must come first, as it ensures that the rules are of the type and table that the rest relies on.
 * `check` handles a ball, while `ShowRefresh` only replays a report's events.
 */
#include "machines/common/pattern_card.h"

#include <stdexcept>

#include "bingo/bingo.h"
#include "engine/core/debug_log.h"

namespace vorandel {

void PatternCard::BindRules(CardRules& rules) {
    const auto* table = dynamic_cast<const TableRules*>(&rules);
    // Tables are compared by address, so an equal copy is refused too. `Rules()` casts without a
    // check and depends on this test.
    if (!table || &table->Table() != &table_) throw std::logic_error("a card was given rules of another card");
    Cartela::BindRules(rules);
}

void PatternCard::check(const CardReport& report) {
    match_e_ = false;
    if (!report.counted) return;
    if (report.hit) marca(Rules().LastMarked());
    Show(report);
    if (report.hit) {
        // With 30 balls in the draw, a hit on the 31st checked sets it and one on the 30th
        // doesn't.
        match_e_ = Rules().BallsChecked() > Bingo::instance().BallCount();
        if (Rules().WonJackpot()) DebugPrint("o acumulado é " + std::to_string(getPremio()));
        Bingo::instance().UpdateGanhoUI();
    }
    OnChecked();
}

void PatternCard::ShowRefresh(const CardReport& report) { Show(report); }

void PatternCard::Show(const CardReport& report) {
    for (const CardEvent& event : report.events) {
        CopyFromRules();
        const PatternRule& rule = table_[static_cast<PatternId>(event.pattern)];
        if (event.kind == CardEvent::Kind::Made) {
            OnMade(rule, event.cells);
        } else {
            OnNearMiss(rule, event.cell, event.value);
        }
    }
    // Also brings the card up to date when the report has no events.
    CopyFromRules();
}

}  // namespace vorandel
