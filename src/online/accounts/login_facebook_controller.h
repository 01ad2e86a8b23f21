// Logs in with Facebook, or links a Facebook identity to a guest's account.
#pragma once

#include "online/login/login_controller.h"

namespace vorandel {

class LoginFacebookController final : public ILoginController {
public:
    Routine LoggingIn() override;
    Routine LinkingAccount() override;

private:
    Routine Initializing();
    // Initialises and signs in.
    Routine LoggingFacebook(PendingAnswer& answer);
    Routine LoggingPlayfabWithFacebook();
    Routine RetrievingFacebookData(PendingAnswer& answer);
    Routine LinkingFacebookToPlayfab();
};

}  // namespace vorandel
