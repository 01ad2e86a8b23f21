/*
 * Runs the pop-up for missing coins in two forms: a plain notice with an OK button, or a question
 * whether to spend the pending win. `Open` sets up the form before showing it, and the handlers
 * close it again. Analytics events about the game's situation are raised only with a current
 * machine, while the pop-up itself works without one.
 */
#include "bingo/shell/no_funds_screen.h"

#include "bingo/shell/machine_controls.h"
#include "engine/draw/text.h"
#include "engine/motion/animator.h"
#include "engine/ui/button.h"
#include "foundation/localization_manager.h"
#include "foundation/prefs.h"
#include "foundation/sound_manager.h"
#include "online/services/analytics_manager.h"
#include "online/shop/buy_coins_panel.h"

namespace vorandel {
namespace {

// The fields shared by the show and buy events, read afresh for each, so the two may differ if the
// balance or bet changes in between.
EventBody Situation(MachineControls& machine) {
    return {{"bingo", World::Current().ActiveSceneName()},
            {"aposta", machine.GetAposta()},
            {"melado", machine.GetAllMelado()},
            {"level", Prefs::GetLevel()},
            {"coins", Prefs::GetCreditos()}};
}

}  // namespace

void NoFundsScreen::OnStart() {
    buttonOK->onClick.Connect(this, &NoFundsScreen::Dismiss);
    buttonNo->onClick.Connect(this, &NoFundsScreen::Dismiss);
    butttonYes->onClick.Connect(this, &NoFundsScreen::OnButtonYes);
    buttonBuyCoins->onClick.Connect(this, &NoFundsScreen::OnButtonBuyCoins);
}

void NoFundsScreen::Open(bool useGains) {
    if (auto* machine = MachineControls::Current())
        AnalyticsManager::Raise("on_sem_creditos_show", Situation(*machine));
    // Yes and No appear together and OK only without them, so each form has a button that closes
    // it.
    butttonYes->node().SetActive(useGains);
    buttonNo->node().SetActive(useGains);
    buttonOK->node().SetActive(!useGains);
    textMessage->text = Localized(useGains ? "Deseja usar o saldo do prêmio para continuar comprando bolas extras?"
                                           : "Moedas insuficientes ajuste a aposta ou insira moedas");
    Show();
    icone->Play(useGains ? "Extra" : "Creditos");
}

void NoFundsScreen::Dismiss() {
    SoundManager::PlayClick();
    Hide();
}

void NoFundsScreen::OnButtonYes() {
    // Moves the pending win to the balance before the pop-up closes; without a machine, the press
    // just closes it and raises the event.
    if (auto* machine = MachineControls::Current()) machine->antecipa();
    Dismiss();
    AnalyticsManager::Raise("on_sem_creditos_click_antecipa");
}

void NoFundsScreen::OnButtonBuyCoins() {
    Dismiss();
    BuyCoinsPanel::instance().Show();
    MachineControls* machine = MachineControls::Current();
    // The shop is already open by now, so only the event depends on a machine.
    if (!machine) return;
    EventBody body = Situation(*machine);
    // Adds the win, play modes and jackpot to the shared fields, which keep their values.
    body.insert({{"ganho", Prefs::GetGanhoCache()},
                 {"auto", Prefs::GetAuto()},
                 {"turbo", Prefs::GetTurbo()},
                 {"jackpot", Prefs::GetJackpot()}});
    AnalyticsManager::Raise("on_sem_creditos_click_buy", body);
}

}  // namespace vorandel
