// The strawberry game ("morango"). The player opens strawberries for their prizes until the one with the caterpillar,
// and the harvest is then counted into the pending win.
#pragma once

#include "foundation/flipbook.h"
#include "slot/bonus/bonus_game.h"

namespace vorandel {

class Berry;

class MorangoManager final : public BonusGame {
public:
    Text* txtBonus = nullptr;  // the harvest so far
    AudioSource* sndFim = nullptr;
    AudioSource* sndPremio = nullptr;
    Frames prizeAnimation;
    Frames noPrizeAnimation;
    std::vector<Button*> morangos;
    strawberry_game::Bed moraPrizes{};  // dealt on the first frame

    void OnClickMorango(int index);

private:
    Identity identity() const override { return {"Morango", &BonusController::ExitMorango, false}; }

    void OnStart() override;
    void OnUpdate() override { drawTexts(); }

    void abreMorango(int index);
    Routine Harvesting(Berry& berry, int factor);
    void ShowCaterpillar(Berry& berry);
    Routine paga();

    int moraPremio_ = 0;
    bool abrindo_ = false;  // a strawberry is opening, or the game is over
};

// The scene "Morango".
void BuildMorangoScene(Node& root);

}  // namespace vorandel
