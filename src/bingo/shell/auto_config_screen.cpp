/*
 * Lets the player choose a number of extra balls and then a number of games, and hands both to the
 * current machine. The count changes only through `SetExtras`, which keeps the text in step. The
 * toggle stands for the maximum: its handler sets the count to the maximum or to 0, and the plus
 * and minus buttons can set it off too.
 */
#include "bingo/shell/auto_config_screen.h"

#include <fmt/format.h>

#include "bingo/shell/machine_controls.h"
#include "engine/draw/text.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "foundation/logg.h"
#include "foundation/sound_manager.h"

namespace vorandel {

void AutoConfigScreen::OnStart() {
    toggleAll->onValueChanged.Connect(this, &AutoConfigScreen::OnButtonToggleMax);
    buttonPlusExtraBalls->onClick.Connect(this, &AutoConfigScreen::OnButtonUpExtraBalls);
    buttonMinusExtraBalls->onClick.Connect(this, &AutoConfigScreen::OnButtonDownExtraBalls);
    buttonClose->onClick.Connect(this, &AutoConfigScreen::OnButtonClose);
    for (const AutoData& choice : buttonsPlays) {
        // `plays` is captured by value because `choice` ends with the loop, while the handler
        // stays connected.
        choice.button->onClick.Connect(*this, [this, plays = choice.plays] { OnInputPlays(plays); });
    }
}

void AutoConfigScreen::Show(int maxExtras) {
    Show();
    // Must be set before the toggle is switched on, as the toggle's handler reads it.
    maxExtras_ = maxExtras;
    SetExtras(qntExtras_);
    if (qntExtras_ == maxExtras_) toggleAll->SetIsOn(true);
}

void AutoConfigScreen::OnButtonToggleMax(bool on) {
    SoundManager::PlayClick();
    SetExtras(on ? maxExtras_ : 0);
}

void AutoConfigScreen::OnButtonUpExtraBalls() {
    SoundManager::PlayClick();
    // At the maximum the count stays as it is and the press only switches the toggle on.
    if (qntExtras_ >= maxExtras_) return toggleAll->SetIsOn(true);
    SetExtras(qntExtras_ + 1);
}

// With the toggle on, this switches it off, and so goes all the way to 0.
void AutoConfigScreen::OnButtonDownExtraBalls() {
    SoundManager::PlayClick();
    if (qntExtras_ > 0) SetExtras(qntExtras_ - 1);
    // With the toggle already off, a step from 10 to 9 stays at 9.
    if (qntExtras_ < maxExtras_) toggleAll->SetIsOn(false);
}

void AutoConfigScreen::OnInputPlays(int plays) {
    SoundManager::PlayClick();
    Logg::Log(Tag, fmt::format("OnUnputPlays plays={} qntExtras={}", plays, qntExtras_));
    // Without a current machine, the press only clicks and logs.
    if (auto* machine = MachineControls::Current()) machine->setqJogadas(plays, qntExtras_);
}

void AutoConfigScreen::OnButtonClose() {
    SoundManager::PlayClick();
    Hide();
}

void AutoConfigScreen::SetExtras(int count) {
    qntExtras_ = count;
    txtQntBolasExtras->text = std::to_string(count);
}

}  // namespace vorandel
