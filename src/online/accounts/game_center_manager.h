// The game's side of the Game Center sign-in. A logout doesn't sign out.
#pragma once

#include <string>

#include "engine/core/services.h"
#include "platform/providers/sign_in.h"

namespace vorandel {

class GameCenterManager {
public:
    struct GameCenterData {
        std::string nickname;
    };

    // Of the last sign-in.
    static GameCenterData& gameCenterData() { return AppState<GameCenterData>(); }
    static bool IsLoggedIn() { return Provider().IsAuthenticated(); }
    static bool IsAskingPlayer() { return Provider().IsAskingPlayer(); }
    // The player's id alone would let anybody who knows it in.
    static GameCenterProof GetIdentityProof() { return Provider().IdentityProof(); }

    static void Login(Action onsucceed, Action onfailed) {
        Provider().Authenticate([onsucceed, onfailed](const SignInAnswer& answer) {
            if (!answer.succeeded) return onfailed();
            gameCenterData() = {.nickname = Provider().UserName()};
            onsucceed();
        });
    }

private:
    static GameCenterSignIn& Provider() { return Service<GameCenterSignIn>(); }
};

}  // namespace vorandel
