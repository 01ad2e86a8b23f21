// Logs in to the account of this device, which needs nothing of the player.
#pragma once

#include "online/login/login_controller.h"

namespace vorandel {

class LoginGuestController final : public ILoginController {
public:
    Routine LoggingIn() override;
};

}  // namespace vorandel
