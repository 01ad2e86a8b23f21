#include "slot/prize_checker.h"

#include "foundation/numbers.h"
#include "foundation/prefs.h"
#include "lobby/top_bar/top_hud.h"
#include "slot/acumulado_controller.h"
#include "slot/bonus/bonus_controller.h"
#include "slot/grimsel_anim_checker.h"
#include "slot/grimsel_game.h"
#include "slot/grimsel_sounds.h"
#include "slot/line_controller.h"
#include "slot/slot_effects.h"

namespace vorandel {

int PrizeChecker::premio() const { return Prefs::GetGanhoCache(); }

void PrizeChecker::StorePremio(int coins) { Prefs::SetGanhoCache(coins); }

void PrizeChecker::AddPremio(int coins) { StorePremio(SaturatingAdd(premio(), coins)); }

void PrizeChecker::SetPremio() {
    TopHUD::SetGanhoText(premio());
    if (premio() > 0) game_.scheduledPayment = true;
}

Routine PrizeChecker::Verifying() {
    StorePremio(0);
    game_.bonusController->ResetBonusToCall();
    const std::vector<LineWin> wins = FindLineWins(slotTileValues, game_.chargedLines);
    for (const LineWin& win : wins) {
        Award(win);
        co_await Seconds(time);
        if (win.pay->jackpot) AwardJackpot(*win.pay->jackpot);
    }
    SetPremio();
    posVerifica();
}

void PrizeChecker::Award(const LineWin& win) {
    const int coins = win.Coins(game_.chargedBet);
    AddPremio(coins);
    SetPremio();
    game_.bonusController->AddDue(win.pay->bonus, win.pay->bonusCount);
    GrimselSounds::PlayLineWin(win.pay->sound);
    game_.lineController->ShowLine(win.line);
    game_.grimselAnimChecker->ShowAnimSlotWin(win);
    game_.effects->ShowLineWin(win, coins);
}

void PrizeChecker::AwardJackpot(SlotJackpot jackpot) {
    game_.StopAuto();
    if (!AreSlotJackpotsLive(game_.chargedBet, game_.chargedLines)) return;
    GrimselSounds::PlayAcumulado();
    game_.acumuladoController->SaiAcumulado(jackpot);
    if (jackpot == SlotJackpot::Max) game_.SetStatus("ACUMULADO");
}

void PrizeChecker::posVerifica() {
    const int loss = game_.chargedBet * game_.chargedLines - premio();
    if (loss > 0) game_.acumuladoController->SetAcumulado(loss);
    game_.jogando = false;
    game_.ReleaseControlsIfSettled();
}

}  // namespace vorandel
