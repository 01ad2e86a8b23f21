// A player's profile at a sign-in provider.
#pragma once

#include <string>

namespace vorandel {

struct UserData {
    std::string nickname;
    // The address of the picture.
    std::string url;
};

// Gives an account that has just been made the profile's name and picture, in the session and on the backend.
void OverrideNameAndAvatar(const UserData& profile);

}  // namespace vorandel
