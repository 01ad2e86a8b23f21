#include "online/accounts/google_manager.h"

#include "platform/providers/sign_in.h"

namespace vorandel {

void GoogleManager::Initialize() { Service<PlayGamesSignIn>().Activate(); }

bool GoogleManager::IsLogged() { return Service<PlayGamesSignIn>().IsAuthenticated(); }

void GoogleManager::LoginGoogle(Action onsucceed, TextAction onfailed) {
    auto& provider = Service<PlayGamesSignIn>();
    provider.Authenticate([this, &provider, onsucceed, onfailed](const SignInAnswer& answer) {
        if (!answer.succeeded) return Notify(onfailed, answer.error);
        userData = UserData{.nickname = provider.UserName(), .url = provider.UserImageUrl()};
        provider.RequestServerSideAccess([this, onsucceed](const std::string& code) {
            serverAuthCode = code;
            Notify(onsucceed);
        });
    });
}

}  // namespace vorandel
