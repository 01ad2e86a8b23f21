// The offer to a guest to link the account to Facebook or Google.
#pragma once

#include "foundation/screens/game_screen.h"

namespace vorandel {

class Button;

class GuestPanel final : public GameScreen<GuestPanel> {
public:
    Button* facebookLink = nullptr;
    Button* googleLink = nullptr;
    Button* close = nullptr;

    bool DestroyOnClose() const override { return true; }

private:
    void OnStart() override;
    void OnClickFacebookLink();
    void OnClickGoogleLink();
    void OnClickClose();
};

void BuildGuestPanel(Node& root);

}  // namespace vorandel
