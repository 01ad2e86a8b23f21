#include "online/accounts/login_google_controller.h"

#include "foundation/logg.h"
#include "online/accounts/google_manager.h"
#include "online/login/pending_answer.h"
#include "online/services/playfab_manager.h"

namespace vorandel {
namespace {

constexpr const char* TagLoginGoogleController = "LoginGoogleController";

}  // namespace

Routine LoginGoogleController::LoggingIn() {
    PendingAnswer signIn;
    co_await LoggingGoogle(signIn);
    if (!signIn.Succeeded() || !GoogleManager::IsLogged()) {
        co_return Logg::Log(TagLoginGoogleController, "LoggingIn  LoggingGoogle failed");
    }
    co_await LoggingPlayFabWithGoogle();
    if (loginResult.succeed && PlayFabManager::loginData()->justCreated) {
        OverrideNameAndAvatar(*GoogleManager::instance().userData);
    }
}

Routine LoginGoogleController::LinkingAccount() {
    PendingAnswer signIn;
    co_await LoggingGoogle(signIn);
    if (signIn.Succeeded() && GoogleManager::IsLogged()) co_await LinkingGoogleToPlayfab();
}

Routine LoginGoogleController::LoggingGoogle(PendingAnswer& answer) {
    loginResult = {};
    GoogleManager::Initialize();
    Logg::Log(TagLoginGoogleController, "LoggingIn LoginGoogle...");
    GoogleManager::instance().LoginGoogle(answer.OnSuccess(), answer.OnFailure());
    co_await answer.Waiting(kNoTimeout);
    if (!answer.Succeeded()) loginResult = answer.result();
}

Routine LoginGoogleController::LoggingPlayFabWithGoogle() {
    Logg::Log(TagLoginGoogleController, "LoggingIn PlayFabManager.LoginGoogle...");
    PendingAnswer answer;
    PlayFabManager::LoginGoogle(GoogleManager::instance().GetServerAuthCode(), answer.OnSuccess(), answer.OnFailure());
    co_await answer.Waiting(kBackendTimeout, "Time Out Logging PlayFab With Google");
    ConcludeLogin(answer, LoginMode::Google);
}

Routine LoginGoogleController::LinkingGoogleToPlayfab() {
    const GoogleManager& google = GoogleManager::instance();
    PendingAnswer answer;
    PlayFabManager::LinkGoogleAccount(google.GetServerAuthCode(), answer.OnSuccess(), answer.OnFailure());
    co_await answer.Waiting(kBackendTimeout, "Time Out Linking Google To Playfab");
    ConcludeLink(answer, LoginMode::Google, google.userData->nickname, google.userData->url);
}

}  // namespace vorandel
