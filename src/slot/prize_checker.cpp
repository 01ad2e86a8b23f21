/*
 * BeginSpin records the charged bet, the lines and the symbols in spin_, and one of two paths then
 * settles it. Verifying awards a win, waits, settles that win's jackpot and goes on to the next,
 * while SettleAtOnce does the rest in a single step. Both leave spin_ empty and jogando false, so
 * a late SettleAtOnce finds nothing to do. BeginSpin has to come first, because the evaluation
 * dereferences spin_ without a check.
 */
#include "slot/prize_checker.h"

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

void PrizeChecker::AddPremio(int coins) { AddToPendingWin(coins); }

void PrizeChecker::SetPremio() {
    TopHUD::SetGanhoText(premio());
    // A win of zero leaves the flag as it was; nothing here clears it.
    if (premio() > 0) game_.scheduledPayment = true;
}

void PrizeChecker::BeginSpin() {
    spin_ = SpinUnderWay{.betPerLine = game_.chargedBet, .lines = game_.chargedLines, .grid = slotTileValues};
    spin_->Store();
}

// Each step that moves a part of the spin into the pending win or the balance also stores how far it has got.
Routine PrizeChecker::Verifying() {
    BeginEvaluation();
    while (spin_->awarded < wins_.size()) {
        Award(wins_[spin_->awarded++]);
        spin_->Store();
        co_await Seconds(time);
        // During the wait jackpotsSettled trails awarded by one, so the stored spin tells a win
        // already paid from a jackpot still owed.
        const LineWin& win = wins_[spin_->jackpotsSettled++];
        if (win.pay->jackpot) AwardJackpot(*win.pay->jackpot);
        spin_->Store();
    }
    SetPremio();
    posVerifica();
}

void PrizeChecker::BeginEvaluation() {
    StorePremio(0);
    game_.bonusController->ResetBonusToCall();
    wins_ = spin_->Wins();
}

void PrizeChecker::SettleAtOnce() {
    if (!spin_) return;
    // The reels may still be rolling: the symbols were drawn with the charge.
    SettleSpin(*spin_, game_.acumuladoController->feeder);
    spin_.reset();
    game_.jogando = false;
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
    // Autoplay stops even if the jackpot isn't live, for example at a bet of 1.
    game_.StopAuto();
    if (!AreSlotJackpotsLive(game_.chargedBet, game_.chargedLines)) return;
    GrimselSounds::PlayAcumulado();
    game_.acumuladoController->SaiAcumulado(jackpot);
    if (jackpot == SlotJackpot::Max) game_.SetStatus("ACUMULADO");
}

void PrizeChecker::EndSpin() {
    // The qualified name selects the free function; a bare EndSpin would find this method.
    if (const auto fed = vorandel::EndSpin(*spin_, game_.acumuladoController->feeder)) {
        game_.acumuladoController->ShowPool(*fed);
    }
    spin_.reset();
    game_.jogando = false;
}

void PrizeChecker::posVerifica() {
    EndSpin();
    game_.ReleaseControlsIfSettled();
}

}  // namespace vorandel
