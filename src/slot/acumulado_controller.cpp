/*
 * Pays a jackpot at once and then only acts out the transfer, counting the pool's label down while
 * the credits label counts up. `SaiAcumulado` hands the old balance and the prize to the routine
 * `SaindoAcumulado`, which works from those fixed numbers and in the end sets both labels from the
 * stored values.
 */
#include "slot/acumulado_controller.h"

#include "engine/draw/text.h"
#include "engine/motion/particle_system.h"
#include "foundation/counting_step.h"
#include "foundation/formatter_utils.h"
#include "foundation/numbers.h"
#include "foundation/prefs.h"
#include "lobby/top_bar/top_hud.h"
#include "online/services/analytics_manager.h"
#include "slot/grimsel_game.h"
#include "slot/grimsel_sounds.h"
#include "slot/jackpot_pools.h"
#include "slot/slot_effects.h"

namespace vorandel {
namespace {

constexpr double kCountStepSeconds = 0.1;

// In the order of SlotJackpot.
constexpr const char* kEventTypes[] = {"min", "med", "max"};

}  // namespace

void AcumuladoController::Init() {
    SlotPools::CreateMissing();
    for (const SlotJackpot jackpot : kSlotJackpots) ShowPool(jackpot);
}

void AcumuladoController::ShowPool(SlotJackpot jackpot) { UpdateAcumulado(jackpot, SlotPools::Value(jackpot)); }

void AcumuladoController::SaiAcumulado(SlotJackpot jackpot) {
    // Must be read before `Pay`, which already credits the prize; the count on screen starts from
    // here.
    const int balanceBefore = Prefs::GetCreditos();
    const int prize = SlotPools::Pay(jackpot);
    game_.effects->ShowJackpot(jackpot, prize);
    StartRoutine(SaindoAcumulado(jackpot, balanceBefore, prize));
}

void AcumuladoController::UpdateAcumulado(SlotJackpot jackpot, int amount) {
    textAcumulado[static_cast<int>(jackpot)]->text = FormatterUtils::ToStringNumber(amount);
}

Routine AcumuladoController::SaindoAcumulado(SlotJackpot jackpot, int balanceBefore, int prize) {
    ++counting_;
    TopHUD::instance().particlesCoins->Play();
    // Ends with at most 1 left, which the final refresh settles. A prize of 0 or 1 skips the
    // count.
    for (int rest = prize; rest > 1;) {
        rest -= CountingStep(rest);
        TopHUD::SetCreditosText(SaturatingAdd(balanceBefore, prize - rest));
        UpdateAcumulado(jackpot, rest);
        co_await Seconds(kCountStepSeconds);
        GrimselSounds::PlayCoin();
    }
    // Counts can overlap, so only the last one to end stops the coins.
    if (--counting_ == 0) TopHUD::instance().particlesCoins->Stop();
    ShowPool(jackpot);
    TopHUD::SetCreditosText(Prefs::GetCreditos());
    AnalyticsManager::Raise("acumulado", "type", kEventTypes[static_cast<int>(jackpot)]);
}

}  // namespace vorandel
