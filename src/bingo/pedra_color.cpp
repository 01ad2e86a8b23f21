/*
 * Shows a numbered piece in the look of its current state and blinks it while it is Melado.
 * OnCreate must run first, as it records the number's resting place, from which setMelado lifts it
 * and to which Settle returns it. Both go through SetColor, which also resets the blink phase.
 */
#include "bingo/pedra_color.h"

#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/scene/node.h"

namespace vorandel {
namespace {

constexpr float kBlinkSeconds = 0.5f;

}  // namespace

void PedraColor::OnCreate() {
    origin_ = txtNumero->node().position;
    normaliza();
}

void PedraColor::setNum(int number) { txtNumero->text = std::to_string(number); }

void PedraColor::marca() {
    // A piece in Premiado keeps its look when marked.
    if (!IsState(PedraState::Premiado)) Settle(PedraState::Marcado);
}

void PedraColor::setMelado(std::string value) {
    txtMelado->text = std::move(value);
    txtNumero->node().position = origin_ + meladoLift;
    txtNumero->node().scale = Uniform(meladoScale);
    if (halo) halo->SetActive(true);
    SetColor(PedraState::Melado);
    // A repeated call renews text and look but keeps the running timer.
    if (pisca_.IsRunning()) return;
    pisca_ = InvokeRepeating("pisca", kBlinkSeconds, kBlinkSeconds, [this] {
        // Without a blink picture the state itself alternates between Normal and Melado.
        if (!blinkSprite) return SetColor(IsState(PedraState::Melado) ? PedraState::Normal : PedraState::Melado);
        if (otherPhase_) return SetColor(PedraState::Melado);
        otherPhase_ = true;
        fundo->sprite = blinkSprite;
        fundo->color = kWhite;
        txtNumero->SetColor(blinkNumberColor);
    });
}

void PedraColor::sync() {
    if (!pisca_.IsRunning()) return;
    // Stopped first, so that setMelado starts a new timer; pieces synced together then blink in
    // step.
    pisca_.Stop();
    setMelado(txtMelado->text);
}

void PedraColor::Settle(PedraState state) {
    pisca_.Stop();
    txtMelado->text.clear();
    if (halo) halo->SetActive(false);
    txtNumero->node().position = origin_;
    txtNumero->node().scale = Uniform(1);
    SetColor(state);
}

void PedraColor::SetColor(PedraState state) {
    state_ = state;
    otherPhase_ = false;
    // A state without a picture keeps the one on show.
    if (const Sprite& picture = fundoSprites[static_cast<std::size_t>(state)]) fundo->sprite = picture;
    fundo->color = fundoColors[static_cast<std::size_t>(state)];
    txtNumero->SetColor(numberColors[static_cast<std::size_t>(state)]);
}

}  // namespace vorandel
