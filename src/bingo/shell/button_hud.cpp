/*
 * Connects the bar's buttons to the machine that is current at the moment of each press, so the
 * bar holds no pointer to a machine. Most presses go straight to a method of the machine;
 * renumbering and cancelling first go through handlers here that also manage the buttons.
 */
#include "bingo/shell/button_hud.h"

#include "bingo/shell/machine_controls.h"
#include "foundation/behaviour_extensions.h"
#include "foundation/localization_manager.h"
#include "foundation/sound_manager.h"

namespace vorandel {
namespace {

constexpr double kRenumberRest = 0.6;

}  // namespace

void ButtonHUD::OnCreate() {
    Register(this);
    Bind(*btJoga, &MachineControls::onJoga);
    Bind(*btAuto, &MachineControls::toggleAuto);
    Bind(*btApostaMax, &MachineControls::ApostaMaxima);
    Bind(*btApostaPlus, &MachineControls::apostaPlus);
    Bind(*btApostaMinus, &MachineControls::apostaMinus);
    Bind(*btCancelaAuto, &MachineControls::cancelaAuto);
    Bind(*botoesExtras->buy, &MachineControls::compraExtra);
    Bind(*btNumera, [this](MachineControls& machine) { ClickNumera(machine); });
    Bind(*botoesExtras->cancel, [this](MachineControls& machine) { ClickFechaCompra(machine); });
}

void ButtonHUD::Bind(Button& button, std::function<void(MachineControls&)> action) {
    button.onClick.Connect(*this, [action = std::move(action)] {
        MachineControls* machine = MachineControls::Current();
        // With no bingo machine, as on the slot, the press does nothing here, not even the click
        // sound.
        if (!machine) return;
        SoundManager::PlayClick();
        action(*machine);
    });
}

void ButtonHUD::ClickNumera(MachineControls& machine) {
    // Blocks repeated deals for 0.6 seconds; the delayed step then follows the machine's lock
    // instead of simply enabling the button.
    btNumera->interactable = false;
    machine.Numera();
    ExecuteIn(*this, kRenumberRest, [this] {
        // A game may have started meanwhile.
        if (const auto* current = MachineControls::Current()) btNumera->interactable = !current->ButtonsLocked();
    });
}

void ButtonHUD::ClickFechaCompra(MachineControls& machine) {
    // The cancel button doubles as the stop button: during a prize animation it ends that and
    // leaves the offer alone.
    if (machine.IsPlayingPremioAnimation()) return machine.StopPremioAnimationCartelas();
    // Disabled before the machine is told, so a second press can't close the same offer again.
    botoesExtras->desativaBotoesExtras();
    machine.fechaCompra();
}

void ButtonHUD::SetTextLines(int lineBet) {
    instance().textLines->text = Localized("Linha") + "\n" + std::to_string(lineBet);
}

void ButtonHUD::SetAutoGraphics(bool on) { instance().autoOutline->SetActive(on); }

}  // namespace vorandel
