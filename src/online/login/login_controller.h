// A way of logging in. A caller runs `LoggingIn` or `LinkingAccount` to its end and then reads `loginResult`, which
// only a successful step at the backend makes a success.
#pragma once

#include <string>

#include "engine/scene/routine.h"
#include "foundation/login_mode.h"
#include "online/login/login_result.h"

namespace vorandel {

class PendingAnswer;

std::string LoginModeName(LoginMode mode);

class ILoginController {
public:
    static constexpr const char* Tag = "ILoginController";

    virtual ~ILoginController() = default;

    // None for a mode that has no controller.
    static ILoginController* GetLoginController(LoginMode loginMode);

    virtual Routine LoggingIn() = 0;
    // Attaches the provider's identity to the account that is logged in.
    virtual Routine LinkingAccount();

    LoginResult loginResult;

protected:
    // Take the backend's answer as the result. On success the game logs in with `mode` from now on.
    void ConcludeLogin(const PendingAnswer& answer, LoginMode mode);
    void ConcludeLink(const PendingAnswer& answer, LoginMode mode, const std::string& nickname, const std::string& url);
};

}  // namespace vorandel
