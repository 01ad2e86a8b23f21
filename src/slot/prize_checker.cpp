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
    BeginEvaluation();
    while (awarded_ < wins_.size()) {
        Award(wins_[awarded_++]);
        co_await Seconds(time);
        const LineWin& win = wins_[jackpotsSettled_++];
        if (win.pay->jackpot) AwardJackpot(*win.pay->jackpot);
    }
    SetPremio();
    posVerifica();
}

void PrizeChecker::BeginEvaluation() {
    evaluating_ = true;
    StorePremio(0);
    game_.bonusController->ResetBonusToCall();
    wins_ = FindLineWins(slotTileValues, game_.chargedLines);
    awarded_ = jackpotsSettled_ = 0;
}

void PrizeChecker::SettleAtOnce() {
    if (!game_.jogando) return;
    // The reels may still be rolling: the symbols were drawn with the charge.
    if (!evaluating_) BeginEvaluation();
    const bool jackpotsLive = AreSlotJackpotsLive(game_.chargedBet, game_.chargedLines);
    for (; jackpotsSettled_ < wins_.size(); ++jackpotsSettled_) {
        const LineWin& win = wins_[jackpotsSettled_];
        if (jackpotsSettled_ == awarded_) {
            AddPremio(win.Coins(game_.chargedBet));
            ++awarded_;
        }
        if (win.pay->jackpot && jackpotsLive) game_.acumuladoController->PayAtOnce(*win.pay->jackpot);
    }
    EndSpin();
}

// The slot goes with the scene, whichever way the player left it.
void PrizeChecker::OnDestroy() { SettleAtOnce(); }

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

void PrizeChecker::EndSpin() {
    const int loss = game_.chargedBet * game_.chargedLines - premio();
    if (loss > 0) game_.acumuladoController->SetAcumulado(loss);
    game_.jogando = false;
    evaluating_ = false;
}

void PrizeChecker::posVerifica() {
    EndSpin();
    game_.ReleaseControlsIfSettled();
}

}  // namespace vorandel
