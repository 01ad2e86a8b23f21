/*
 * Finds the controller for a login mode and turns a settled backend answer into loginResult. A
 * controller's routine awaits a PendingAnswer and passes it to ConcludeLogin, or to ConcludeLink,
 * which also updates the session.
 */
#include "online/login/login_controller.h"

#include "foundation/logg.h"
#include "foundation/prefs.h"
#include "online/accounts/login_facebook_controller.h"
#include "online/accounts/login_game_center_controller.h"
#include "online/accounts/login_google_controller.h"
#include "online/login/login_guest_controller.h"
#include "online/login/pending_answer.h"
#include "online/services/playfab_manager.h"

namespace vorandel {

std::string LoginModeName(LoginMode mode) {
    constexpr const char* kNames[] = {"None", "Guest", "Facebook", "Google", "GameCenter"};
    // The names must keep the order of the enum. A number outside the table, such as 7, comes out
    // as its digits.
    const int number = static_cast<int>(mode);
    return number >= 0 && number < std::ssize(kNames) ? kNames[number] : std::to_string(number);
}

// Controllers are shared application state: the caller doesn't own the pointer, and loginResult
// stays in place between runs.
ILoginController* ILoginController::GetLoginController(LoginMode loginMode) {
    switch (loginMode) {
        case LoginMode::Guest: return &AppState<LoginGuestController>();
        case LoginMode::Facebook: return &AppState<LoginFacebookController>();
        case LoginMode::Google: return &AppState<LoginGoogleController>();
        case LoginMode::GameCenter: return &AppState<LoginGameCenterController>();
        case LoginMode::None: break;
    }
    Logg::LogError(Tag, "GetLoginController failed not implemented loginMode=" + LoginModeName(loginMode));
    return nullptr;
}

Routine ILoginController::LinkingAccount() {
    // Clears the result, so that an earlier success isn't read as that of a link which this
    // default never makes.
    loginResult = {};
    co_await NextFrame();
}

void ILoginController::ConcludeLogin(const PendingAnswer& answer, LoginMode mode) {
    loginResult = answer.result();
    if (loginResult.succeed) Prefs::SetCurrentLoginMode(mode);
}

void ILoginController::ConcludeLink(const PendingAnswer& answer, LoginMode mode, const std::string& nickname,
                                    const std::string& url) {
    ConcludeLogin(answer, mode);
    if (!loginResult.succeed) return;
    LoginData& session = *PlayFabManager::loginData();
    session.nickname = nickname;
    session.url = url;
    session.linked = true;
    session.justCreated = false;
}

}  // namespace vorandel
