#include "online/accounts/login_game_center_controller.h"

#include "foundation/prefs.h"
#include "online/accounts/game_center_manager.h"
#include "online/login/pending_answer.h"
#include "online/services/playfab_manager.h"

namespace vorandel {
namespace {

constexpr float kSignInTimeout = 10;

}  // namespace

Routine LoginGameCenterController::LoggingIn() {
    PendingAnswer signIn;
    co_await LoggingGameCenter(signIn);
    if (!signIn.Succeeded() || !GameCenterManager::IsLoggedIn()) co_return;
    co_await LoggingToPlayFab();
    if (loginResult.succeed) OverrideNickname();
}

Routine LoginGameCenterController::LinkingAccount() {
    PendingAnswer signIn;
    co_await LoggingGameCenter(signIn);
    if (signIn.Succeeded() && GameCenterManager::IsLoggedIn()) co_await LinkingGameCenterToPlayFab();
}

Routine LoginGameCenterController::LoggingGameCenter(PendingAnswer& answer) {
    loginResult = {};
    GameCenterManager::Login(answer.OnSuccess(), answer.OnFailure());
    // The time limit is the provider's, not the player's.
    co_await WaitWhile(GameCenterManager::IsAskingPlayer);
    co_await answer.Waiting(kSignInTimeout, "Time Out Logging GameCenter");
    if (!answer.Succeeded()) loginResult = answer.result();
}

Routine LoginGameCenterController::LoggingToPlayFab() {
    PendingAnswer answer;
    PlayFabManager::LoginGameCenter(GameCenterManager::GetIdentityProof(), answer.OnSuccess(), answer.OnFailure());
    co_await answer.Waiting(kBackendTimeout, "Time Out Log In Playfab");
    ConcludeLogin(answer, LoginMode::GameCenter);
}

Routine LoginGameCenterController::LinkingGameCenterToPlayFab() {
    const std::string url = PlayFabManager::loginData() ? PlayFabManager::loginData()->url : "";
    PendingAnswer answer;
    PlayFabManager::LinkGameCenterAccount(GameCenterManager::GetIdentityProof(), answer.OnSuccess(),
                                          answer.OnFailure());
    co_await answer.Waiting(kBackendTimeout, "Time Out Linking GameCenter To Playfab");
    ConcludeLink(answer, LoginMode::GameCenter, GameCenterManager::gameCenterData().nickname, url);
}

// At every login, not only the account's first.
void LoginGameCenterController::OverrideNickname() {
    LoginData& session = *PlayFabManager::loginData();
    session.nickname = GameCenterManager::gameCenterData().nickname;
    PlayFabManager::UploadUserNickname(session.nickname);
    session.userData["customAvatar"] = std::to_string(Prefs::kNoCustomAvatar);
}

}  // namespace vorandel
