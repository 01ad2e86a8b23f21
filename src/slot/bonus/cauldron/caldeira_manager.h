// The cauldron game ("caldeirão"). The player picks one of five pots, and its multiplier is counted into the pending
// win. One cauldron holds a mark instead, which reloads the scene with five pumpkins ("abóboras") that pay more.
#pragma once

#include "foundation/flipbook.h"
#include "foundation/singleton.h"
#include "slot/bonus/bonus_game.h"

namespace vorandel {

class CaldeiraManager final : public Singleton<CaldeiraManager, BonusGame> {
public:
    AudioSource* sound = nullptr;  // of a pot that opens
    AudioSource* soundReveal = nullptr;
    // Of this stage's pots.
    Frames spritesIdle;
    Frames spritesAnimation;
    Text* txtBonus = nullptr;
    Text* txtRodape = nullptr;  // the footer, which lists the values
    std::vector<Button*> caldeiras;
    std::vector<Image*> numeros;  // above each pot
    Node* halo = nullptr;         // behind the number that pays

    // Only the first pick counts, by touch or by key.
    void abre(int index) { Pick(index, kPickDelay); }

private:
    Identity identity() const override { return {"Caldeirao", &BonusController::ExitCaldeirao, true}; }

    void OnStart() override;
    void OnUpdate() override;

    void Pick(int index, double delay);
    Routine Playing(int aberto, double delay);
    Routine PlayCaldeira(int index);
    void onCaldFinish(int aberto);
    Routine RevealingOthers(int aberto);
    void ShowValue(int index, int value);
    Routine pagaSai(Node& number);

    int valorAberto_ = 0;  // drawn before the pick, which only decides where it shows
    bool abriu_ = false;
};

// The scene "Caldeirao", at the stage that `Params` names.
void BuildCaldeiraoScene(Node& root);

}  // namespace vorandel
