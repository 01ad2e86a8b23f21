// Double-or-nothing ("dobra"). Each strawberry that the player opens doubles the pending win or loses all of it, and
// the close button keeps what there is.
#pragma once

#include "foundation/flipbook.h"
#include "slot/bonus/bonus_game.h"

namespace vorandel {

class Berry;

class DobraManager final : public BonusGame {
public:
    Button* close = nullptr;
    AudioSource* sndFim = nullptr;
    AudioSource* sndPremio = nullptr;
    Frames spritesMorangoAnim;
    Frames spritesMorangoEnd;
    Sprite spriteDobrou;
    std::vector<Button*> buttons;
    double_game::Bed moraPrizes{};  // dealt on the first frame

    // Leaves as soon as no pick is undecided.
    void OnClickClose();

private:
    enum class State { Waiting, Resolving, Lost };

    Identity identity() const override { return {"Dobra", &BonusController::ExitDobra, false}; }

    void OnStart() override;
    void OnUpdate() override { drawTexts(); }

    Routine fixTouch(int index);
    Routine Doubling(Berry& berry);
    Routine ShowingTwins(Berry& berry);
    Routine Losing(Berry& berry);

    State state_ = State::Waiting;
    bool closing_ = false;
    Berry* lastDoubled_ = nullptr;
    int doublings_ = 0;
};

// The scene "Dobra".
void BuildDobraScene(Node& root);

}  // namespace vorandel
