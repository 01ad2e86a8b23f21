// The three buttons of the title screen, which wait for a player who isn't logged in.
#pragma once

#include "engine/scene/component.h"
#include "foundation/login_mode.h"

namespace vorandel {

class Button;

class LoginFirstScreen final : public Component {
public:
    Button* guest = nullptr;
    Button* facebook = nullptr;
    Button* google = nullptr;

private:
    void OnCreate() override;
    void Bind(Button& button, LoginMode mode);
};

}  // namespace vorandel
