// Logs in with Game Center, or links such an identity to a guest's account. No button offers it; a stored login mode
// reaches it.
#pragma once

#include "online/login/login_controller.h"

namespace vorandel {

class LoginGameCenterController final : public ILoginController {
public:
    Routine LoggingIn() override;
    Routine LinkingAccount() override;

private:
    Routine LoggingGameCenter(PendingAnswer& answer);
    Routine LoggingToPlayFab();
    Routine LinkingGameCenterToPlayFab();
    void OverrideNickname();
};

}  // namespace vorandel
