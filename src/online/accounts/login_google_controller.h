// Logs in with Google Play Games, or links such an identity to a guest's account.
#pragma once

#include "online/login/login_controller.h"

namespace vorandel {

class LoginGoogleController final : public ILoginController {
public:
    Routine LoggingIn() override;
    Routine LinkingAccount() override;

private:
    Routine LoggingGoogle(PendingAnswer& answer);
    Routine LoggingPlayFabWithGoogle();
    Routine LinkingGoogleToPlayfab();
};

}  // namespace vorandel
