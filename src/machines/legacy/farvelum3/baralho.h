// A playing card that turns over: its back, and a face picked from a deck of pictures. Nothing in the game deals it.
#pragma once

#include <vector>

#include "engine/draw/sprite.h"
#include "engine/scene/component.h"

namespace vorandel {

class Image;

class baralho final : public Component {
public:
    static constexpr float kQuarterTurn = 90;
    static constexpr float kTurnStep = 10;  // degrees about the upright axis
    static constexpr double kTurnStepSeconds = 0.01;

    // Set by the scene.
    Image* Carta = nullptr;       // the face
    Image* cartaBg = nullptr;     // the back
    std::vector<Sprite> Baralho;  // the deck's faces

    bool Aberta = false;  // the face is showing
    int valorCarta = 0;   // the face's place in the deck
    float giro = 0;       // the turn about the upright axis, in degrees: 90 shows the card edge on

    // A value that the deck doesn't hold changes nothing.
    void setValor(int value, bool open);
    int getValor() const { return valorCarta; }
    // Face down.
    void reseta();
    // Turns the card over to its face.
    void MostraCarta();

private:
    void OnCreate() override;
    Routine Revela();
    void Turn(float degrees);
    static void Show(Image* side, bool shown);

    float width_ = 1;  // the node's scale across, when the card faces the player
};

}  // namespace vorandel
