#include "online/accounts/login_facebook_controller.h"

#include "foundation/behaviour_extensions.h"
#include "online/accounts/facebook_manager.h"
#include "online/login/pending_answer.h"
#include "online/services/playfab_manager.h"

namespace vorandel {
namespace {

constexpr float kInitializeTimeout = 10;
constexpr float kLoginTimeout = 10;
constexpr float kProfileTimeout = 15;

}  // namespace

Routine LoginFacebookController::LoggingIn() {
    PendingAnswer signIn, profile;
    co_await LoggingFacebook(signIn);
    if (!signIn.Succeeded() || !FacebookManager::IsLoggedIn()) co_return;
    co_await LoggingPlayfabWithFacebook();
    co_await RetrievingFacebookData(profile);
    if (loginResult.succeed && PlayFabManager::loginData()->justCreated) {
        OverrideNameAndAvatar(*FacebookManager::userData());
    }
}

Routine LoginFacebookController::LinkingAccount() {
    PendingAnswer signIn, profile;
    co_await LoggingFacebook(signIn);
    if (!signIn.Succeeded() || !FacebookManager::IsLoggedIn()) co_return;
    co_await RetrievingFacebookData(profile);
    if (profile.Succeeded()) co_await LinkingFacebookToPlayfab();
}

Routine LoginFacebookController::Initializing() {
    loginResult = {};
    if (!FacebookManager::IsSupported()) {
        loginResult.error = "Invalid Platform";
        co_return;
    }
    FacebookManager::Init();
    co_await ExecutingUntil(FacebookManager::IsInitialized, {}, kInitializeTimeout);
    if (!FacebookManager::IsInitialized()) loginResult.error = "Time Out Initialize";
}

Routine LoginFacebookController::LoggingFacebook(PendingAnswer& answer) {
    co_await Initializing();
    if (!FacebookManager::IsInitialized()) co_return;
    FacebookManager::LogIn(answer.OnSuccess(), answer.OnFailure());
    co_await answer.Waiting(kNoTimeout);
    if (!answer.Succeeded()) loginResult = answer.result();
}

Routine LoginFacebookController::LoggingPlayfabWithFacebook() {
    PendingAnswer answer;
    PlayFabManager::LoginFacebook(FacebookManager::GetAccessToken(), answer.OnSuccess(), answer.OnFailure());
    co_await answer.Waiting(kLoginTimeout, "Time Out Log In Playfab");
    ConcludeLogin(answer, LoginMode::Facebook);
}

// Its failure also fails a login that the backend has accepted.
Routine LoginFacebookController::RetrievingFacebookData(PendingAnswer& answer) {
    FacebookManager::RetrieveData(answer.OnSuccess(), answer.OnFailure());
    co_await answer.Waiting(kProfileTimeout, "Time Out Retrieving Facebook Data");
    if (!answer.Succeeded()) loginResult = answer.result();
}

Routine LoginFacebookController::LinkingFacebookToPlayfab() {
    PendingAnswer answer;
    PlayFabManager::LinkFacebookAccount(FacebookManager::GetAccessToken(), answer.OnSuccess(), answer.OnFailure());
    co_await answer.Waiting(kBackendTimeout, "Time Out Linking Facebook To Playfab");
    const UserData& profile = *FacebookManager::userData();
    ConcludeLink(answer, LoginMode::Facebook, profile.nickname, profile.url);
}

}  // namespace vorandel
