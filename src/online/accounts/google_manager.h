// The game's side of the Google Play Games sign-in. What it holds lasts for the run: a logout doesn't sign out.
#pragma once

#include <optional>
#include <string>

#include "engine/core/services.h"
#include "online/accounts/user_data.h"
#include "online/services/actions.h"

namespace vorandel {

class GoogleManager {
public:
    static GoogleManager& instance() { return AppState<GoogleManager>(); }
    static void Initialize();
    static bool IsLogged();

    // Signs in, and gets a fresh code for the backend.
    void LoginGoogle(Action onsucceed, TextAction onfailed);
    const std::string& GetServerAuthCode() const { return serverAuthCode; }

    std::optional<UserData> userData;

private:
    std::string serverAuthCode;
};

}  // namespace vorandel
