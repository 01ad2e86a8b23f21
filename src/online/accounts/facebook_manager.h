// The game's side of the Facebook sign-in. Neither the token nor an answer's raw text is ever logged.
#pragma once

#include <optional>
#include <string>

#include "online/accounts/user_data.h"
#include "online/services/actions.h"

namespace vorandel {

class FacebookManager {
public:
    static constexpr const char* Tag = "FacebookManager";

    static bool IsSupported();
    static bool IsInitialized();
    static bool IsLoggedIn();
    static std::string GetAccessToken();
    // The profile last received.
    static const std::optional<UserData>& userData();

    static void Init(Action callback = {});
    // A returning Facebook player isn't asked, unless their session has ended. Cancelling fails with an empty text.
    static void LogIn(Action onsucceed, TextAction onfail);
    static void LogInPrompt(Action onsucceed, TextAction onfail);
    static void RetrieveLoginStatus(Action onsucceed, TextAction onfail);
    // Fills `userData`.
    static void RetrieveData(Action onsucceed, TextAction onfail);
    static void LogOut();
};

}  // namespace vorandel
