/*
 * Runs the bonus games that are due as overlay scenes, one after another. `CheckingBonus` finds
 * the first one in the order of `kSlotBonuses`, pauses and opens it through `CallBonus`; when the
 * game is over, `Exit` subtracts what it settled and checks again. The double has its own way in
 * and out and leaves the counts alone.
 */
#include "slot/bonus/bonus_controller.h"

#include <optional>

#include "engine/core/debug_log.h"
#include "engine/scene/world.h"
#include "foundation/collections.h"
#include "online/services/analytics_manager.h"
#include "slot/grimsel_game.h"
#include "slot/params.h"
#include "slot/prize_checker.h"

namespace vorandel {
namespace {

constexpr double kPauseBeforeGame = 0.5;
constexpr double kCauldronWarmUp = 1;

struct Overlay {
    const char* scene;
    SlotOverlay id;
    const char* event;
};

// In the order of SlotBonus.
constexpr Overlay kGames[] = {
    {"Morango", SlotOverlay::morangoScene, "bonus_morango"},
    {"Caldeirao", SlotOverlay::caldeiraoScene, "bonus_caldeirao"},
    {"RoletaBonus", SlotOverlay::roletaScene, "bonus_roleta"},
    {"Dados", SlotOverlay::dadoScene, "bonus_dados"},
};
constexpr Overlay kPumpkins = {"Caldeirao", SlotOverlay::caldeiraoScene, "bonus_abobora"};
constexpr Overlay kDouble = {"Dobra", SlotOverlay::dobraScene, "bonus_dobra"};

void Open(const Overlay& overlay) {
    Params::Get().curScene = overlay.id;
    AnalyticsManager::Raise(overlay.event);
    World::Current().LoadScene(overlay.scene, LoadMode::Additive);
}

std::optional<SlotBonus> FirstDue(const BonusController& controller) {
    for (const SlotBonus bonus : kSlotBonuses) {
        if (controller.Due(bonus) > 0) return bonus;
    }
    return std::nullopt;
}

}  // namespace

// Every line shown starts one of these; the first to open a game makes the others end without effect.
Routine BonusController::CheckingBonus() {
    temBonus = FirstDue(*this).has_value();
    if (!temBonus) co_return;
    Announce();
    co_await Seconds(kPauseBeforeGame);
    // Looked up again, because during the pause another check may have opened a game or the counts
    // may have changed.
    if (const auto bonus = FirstDue(*this); bonus && !bonusShow) CallBonus(*bonus);
}

void BonusController::Announce() {
    game_.StopAuto();
    game_.desativaDobra();
    game_.ActivateButtons(false);
    game_.SetStatus("BONUS");
}

void BonusController::CallBonus(SlotBonus bonus) {
    DebugPrint("CallBonus bonusToCall=" + ListExtensions::ToStringValues(bonusToCall_));
    Announce();
    // Set before the cauldron's warm-up, so that a check whose pause ends meanwhile opens nothing.
    bonusShow = true;
    if (bonus == SlotBonus::Cauldron) {
        StartRoutine(ShowingCalderao());
    } else {
        Open(kGames[static_cast<int>(bonus)]);
    }
}

Routine BonusController::ShowingCalderao() {
    TakeCauldronCount();
    co_await Seconds(kCauldronWarmUp);
    Open(kGames[static_cast<int>(SlotBonus::Cauldron)]);
}

void BonusController::ShowAbobora() {
    bonusShow = true;
    TakeCauldronCount();
    Params::Get().isAbobora = true;
    Open(kPumpkins);
}

// Fixes the count that the prize is based on, so that `ExitCaldeirao` settles the same number. If
// 2 are taken and a later line adds 1, the exit leaves 3 - 2 = 1 due, which gets a game of its
// own.
void BonusController::TakeCauldronCount() {
    cauldronsInPlay_ = Due(SlotBonus::Cauldron);
    Params::Get().caldBonus = cauldron_game::Base(game_.chargedBet, cauldronsInPlay_);
}

void BonusController::ShowDobra() {
    if (game_.jogando || temBonus || game_.prizeChecker->premio() <= 0) return;
    Open(kDouble);
    game_.desativaDobra();
}

void BonusController::ExitCaldeirao() {
    Params::Get().isAbobora = false;
    Exit(SlotBonus::Cauldron, cauldronsInPlay_);
}

void BonusController::Exit(SlotBonus bonus, int countSettled) {
    bonusShow = false;
    // Must come before `CheckBonus`, which would otherwise find the settled game still due.
    AddDue(bonus, -countSettled);
    game_.prizeChecker->SetPremio();
    CheckBonus();
    game_.ativaDobra();
    game_.ReleaseControlsIfSettled();
}

void BonusController::ExitDobra() {
    game_.desativaDobra();
    game_.prizeChecker->SetPremio();
    game_.ReleaseControlsIfSettled();
}

}  // namespace vorandel
