#include "slot/acumulado_controller.h"

#include "engine/draw/text.h"
#include "engine/motion/particle_system.h"
#include "foundation/counting_step.h"
#include "foundation/formatter_utils.h"
#include "foundation/numbers.h"
#include "foundation/prefs.h"
#include "lobby/top_bar/top_hud.h"
#include "online/services/analytics_manager.h"
#include "online/services/coins.h"
#include "slot/grimsel_game.h"
#include "slot/grimsel_sounds.h"
#include "slot/slot_effects.h"

namespace vorandel {
namespace {

constexpr double kCountStepSeconds = 0.1;

struct StoredPool {
    int (*get)();
    void (*set)(int);
    const char* eventType;
};

const StoredPool& PoolOf(SlotJackpot jackpot) {
    static constexpr StoredPool kPools[] = {
        {Prefs::GetAcumuladoMin, Prefs::SetAcumuladoMin, "min"},
        {Prefs::GetAcumuladoMed, Prefs::SetAcumuladoMed, "med"},
        {Prefs::GetAcumuladoMax, Prefs::SetAcumuladoMax, "max"},
    };
    return kPools[static_cast<int>(jackpot)];
}

}  // namespace

void AcumuladoController::Init() {
    for (const SlotJackpot jackpot : kSlotJackpots) {
        const StoredPool& pool = PoolOf(jackpot);
        if (pool.get() == 0) pool.set(InitialPool(jackpot));
        UpdateAcumulado(jackpot, pool.get());
    }
}

void AcumuladoController::SetAcumulado(int loss) {
    const SlotJackpot jackpot = feeder_.Turn();
    const StoredPool& pool = PoolOf(jackpot);
    pool.set(pool.get() + feeder_.Feed(pool.get(), loss));
    UpdateAcumulado(jackpot, pool.get());
}

void AcumuladoController::SaiAcumulado(SlotJackpot jackpot) {
    const int balanceBefore = Prefs::GetCreditos();
    const int prize = PayAtOnce(jackpot);
    game_.effects->ShowJackpot(jackpot, prize);
    StartRoutine(SaindoAcumulado(jackpot, balanceBefore, prize));
}

int AcumuladoController::PayAtOnce(SlotJackpot jackpot) {
    const StoredPool& pool = PoolOf(jackpot);
    const int prize = pool.get();
    const int balanceBefore = Prefs::GetCreditos();
    Coins::CreditAtOnce(prize);
    AnalyticsManager::CheckOnReachCoins(balanceBefore, prize);
    pool.set(InitialPool(jackpot));
    return prize;
}

void AcumuladoController::UpdateAcumulado(SlotJackpot jackpot, int amount) {
    textAcumulado[static_cast<int>(jackpot)]->text = FormatterUtils::ToStringNumber(amount);
}

Routine AcumuladoController::SaindoAcumulado(SlotJackpot jackpot, int balanceBefore, int prize) {
    ++counting_;
    TopHUD::instance().particlesCoins->Play();
    for (int rest = prize; rest > 1;) {
        rest -= CountingStep(rest);
        TopHUD::SetCreditosText(SaturatingAdd(balanceBefore, prize - rest));
        UpdateAcumulado(jackpot, rest);
        co_await Seconds(kCountStepSeconds);
        GrimselSounds::PlayCoin();
    }
    if (--counting_ == 0) TopHUD::instance().particlesCoins->Stop();
    UpdateAcumulado(jackpot, PoolOf(jackpot).get());
    TopHUD::SetCreditosText(Prefs::GetCreditos());
    AnalyticsManager::Raise("acumulado", "type", PoolOf(jackpot).eventType);
}

}  // namespace vorandel
