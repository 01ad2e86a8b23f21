/*
 * Turns the card by squeezing its node's width and swapping face for back halfway. setValor picks
 * the face and reseta lays the card face down.
 */
#include "machines/legacy/farvelum3/baralho.h"

#include <cmath>

#include "engine/core/geometry.h"
#include "engine/draw/image.h"
#include "engine/scene/node.h"

namespace vorandel {

void baralho::OnCreate() { width_ = node().scale.x; }

void baralho::Show(Image* side, bool shown) {
    if (side) side->node().SetActive(shown);
}

void baralho::setValor(int value, bool open) {
    // Checked first, so a bad value leaves the old card whole.
    if (value < 0 || value >= static_cast<int>(Baralho.size())) return;
    if (!open) Show(cartaBg, true);
    if (Carta) Carta->sprite = Baralho[value];
    valorCarta = value;
    Aberta = open;
    if (open) Show(Carta, true);
}

void baralho::reseta() {
    Show(Carta, false);
    Show(cartaBg, true);
    Aberta = false;
}

void baralho::MostraCarta() {
    Aberta = false;
    // Two turns at once would fight over the width.
    StopRoutine("Revela");
    StartRoutine(Revela(), "Revela");
}

void baralho::Turn(float degrees) {
    giro = degrees;
    // At 60 degrees the card is half as wide, at 90 it has no width.
    node().scale.x = width_ * std::cos(Radians(degrees));
}

Routine baralho::Revela() {
    for (float degrees = kTurnStep; degrees <= kQuarterTurn; degrees += kTurnStep) {
        Turn(degrees);
        co_await Seconds(kTurnStepSeconds);
    }
    // The card is edge on here, so the swap can't be seen.
    Show(Carta, true);
    Show(cartaBg, false);
    for (float degrees = kQuarterTurn - kTurnStep; degrees >= 0; degrees -= kTurnStep) {
        Turn(degrees);
        co_await Seconds(kTurnStepSeconds);
    }
    Aberta = true;
}

}  // namespace vorandel
