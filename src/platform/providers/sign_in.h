// What the game asks of the three sign-in providers, each reached with `Service<T>()`. Answers come on the game thread,
// at once or later. Tokens, codes and proofs are secrets: they go to the backend and nowhere else.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "platform/backend/issuer.h"

namespace vorandel {

struct SignInAnswer {
    bool succeeded = false;
    // Empty also when the player has cancelled.
    std::string error;
};

using OnSignInAnswer = std::function<void(const SignInAnswer&)>;

class FacebookSignIn {
public:
    using OnQueryAnswer = std::function<void(const SignInAnswer&, const std::string& json)>;

    virtual ~FacebookSignIn() = default;

    // The provider serves mobile devices only.
    virtual bool IsSupported() const = 0;
    virtual void Initialize(Action onComplete) = 0;
    virtual bool IsInitialized() const = 0;
    // Reports to the provider that the game is in use.
    virtual void ActivateApp() {}

    // Asks the player.
    virtual void LogIn(const std::vector<std::string>& readPermissions, OnSignInAnswer onAnswer) = 0;
    // Takes up the session of an earlier run, without asking.
    virtual void RetrieveLoginStatus(OnSignInAnswer onAnswer) = 0;
    virtual void LogOut() = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::string UserId() const = 0;
    virtual std::string AccessToken() const = 0;

    virtual void Query(const std::string& query, OnQueryAnswer onAnswer) = 0;
};

class PlayGamesSignIn {
public:
    virtual ~PlayGamesSignIn() = default;

    // Makes this the device's social platform.
    virtual void Activate() {}
    // Asks the player only the first time on a device.
    virtual void Authenticate(OnSignInAnswer onAnswer) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual std::string UserName() const = 0;
    virtual std::string UserImageUrl() const = 0;
    // Answers with a fresh server auth code.
    virtual void RequestServerSideAccess(std::function<void(const std::string&)> onCode) = 0;
};

class GameCenterSignIn {
public:
    virtual ~GameCenterSignIn() = default;

    // Asks the player only the first time on a device.
    virtual void Authenticate(OnSignInAnswer onAnswer) = 0;
    virtual bool IsAskingPlayer() const = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual std::string UserName() const = 0;
    // The player's id, and what lets a server believe it.
    virtual GameCenterProof IdentityProof() const = 0;
};

}  // namespace vorandel
