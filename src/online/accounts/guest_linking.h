// Attaches a social identity to a guest's account, so that it survives a change of device, and pays the reward that
// every account gets once for having one. Its routines outlive the screen that starts them.
#pragma once

#include <string>

#include "foundation/login_mode.h"
#include "foundation/singleton.h"

namespace vorandel {

class GuestLinking final : public SingletonPersistanceAuto<GuestLinking> {
public:
    static constexpr int GetRewardLinkLogin = 800;

    static void StartLinking(LoginMode loginMode) { instance().StartRoutine(Linking(loginMode)); }
    static void DoLinkFacebook() { StartLinking(LoginMode::Facebook); }
    static void DoLinkGoogle() { StartLinking(LoginMode::Google); }
    static void DoLinkGameCenter() { StartLinking(LoginMode::GameCenter); }

    // Steps after login: the reward for a linked account that hasn't had it, and a hint for a new guest.
    static Routine CheckingLoginReward();
    static Routine CheckingShowLinkMessage();

private:
    static Routine Linking(LoginMode loginMode);
    static void OnSucceedLink();
    static void OnFailedLink(const std::string& error);

    bool showedFirstLogin = false;
};

}  // namespace vorandel
