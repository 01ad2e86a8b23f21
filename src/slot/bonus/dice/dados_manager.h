// The dice game ("dados"). The player picks one of five tumbling dice, which falls and multiplies the pending win by
// its face. The face is drawn before the pick.
#pragma once

#include "foundation/flipbook.h"
#include "slot/bonus/bonus_game.h"

namespace vorandel {

class DadosManager final : public BonusGame {
public:
    // Where a die comes to rest, in the space of the dice's parent.
    static constexpr float kLandingY = -124;

    Frames spritesDadoNumbers;  // the faces, from 1
    Frames spritesDadoAnim;
    AudioSource* soundEscolha = nullptr;  // of the pick
    AudioSource* soundLanding = nullptr;
    AudioSource* soundGain = nullptr;
    std::vector<Button*> dados;
    Text* txtMultiplier = nullptr;

    // Only the first pick counts, by touch or by key.
    void abreDado(int index);
    // Draws the face, from 0 for a one, before any die is picked.
    int NumDado();

private:
    Identity identity() const override { return {"Dados", &BonusController::ExitDados, true}; }

    void OnStart() override;
    void OnUpdate() override;

    Routine Falling(Node& die);
    void Land(Node& die);

    int dPremio_ = 0;  // the pending win when the game opened
    int face_ = 1;
    bool escolheu_ = false;
};

// The scene "Dados".
void BuildDadosScene(Node& root);

}  // namespace vorandel
