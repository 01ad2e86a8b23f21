// User data that must not be lost, such as the mark of a reward that was paid. Each value stays on the device, with
// its account, until the backend has confirmed it. A login that finds one takes it over the fetched value and sends it
// again.
#pragma once

#include <string>

namespace vorandel {

struct LoginData;

class UnsentUserData {
public:
    // Call it in the step that pays, so that the two are saved together. The session's user data changes at once.
    static void Upload(const std::string& key, const std::string& value);
    // For a value that is uploaded later: if the game ends first, the next login still finds it.
    static void Hold(const std::string& key, const std::string& value);

    // For PlayFabManager.
    static void OnLoggedIn(LoginData& loginData);
};

}  // namespace vorandel
