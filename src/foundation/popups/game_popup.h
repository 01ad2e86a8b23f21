// The pop-up that shows coins which the player has just received.
#pragma once

#include "engine/draw/text.h"
#include "engine/ui/button.h"
#include "foundation/screens/game_screen.h"

namespace vorandel {

class GamePopup final : public GameScreen<GamePopup> {
public:
    Text* coinValue = nullptr;
    Button* close = nullptr;

    bool IsPersistent() const override { return true; }

    using GameScreen::Show;
    void Show(int coin);
    void OnClickClose();

private:
    void OnStart() override;
};

void BuildGamePopup(Node& root);

}  // namespace vorandel
