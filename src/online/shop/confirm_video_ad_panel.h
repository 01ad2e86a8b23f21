// Offers coins for watching a video. It keeps no timer: the lobby's gift has one, and the shop's way here has none.
#pragma once

#include "foundation/screens/game_screen.h"

namespace vorandel {

class Button;
class Text;

class ConfirmVideoAdPanel final : public GameScreen<ConfirmVideoAdPanel> {
public:
    Text* coinsText = nullptr;
    Button* buttonVideoAd = nullptr;
    Button* buttonClose = nullptr;

    static int coins();

    void Show() override;

private:
    // Needs no offer, which may have gone with its scene while the video played.
    static void OnReward();

    void OnStart() override;
    void OnButtonShowAd();
    void OnButtonClose();
};

void BuildConfirmVideoAdPanel(Node& root);

}  // namespace vorandel
