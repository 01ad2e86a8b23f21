/*
 * Puts a provider's name and picture into the session and uploads them, then clears the custom
 * avatar in the session, the prefs and the backend.
 */
#include "online/accounts/user_data.h"

#include "foundation/prefs.h"
#include "online/services/playfab_manager.h"
#include "online/services/playfab_prefs.h"

namespace vorandel {

void OverrideNameAndAvatar(const UserData& profile) {
    // The pointer is dereferenced at once, so a login must have filled it.
    LoginData& session = *PlayFabManager::loginData();
    session.url = profile.url;
    session.nickname = profile.nickname;
    PlayFabManager::UploadUserAvatar(profile.url);
    PlayFabManager::UploadUserNickname(profile.nickname);
    session.userData["customAvatar"] = std::to_string(Prefs::kNoCustomAvatar);
    Prefs::SetCustomAvatar(Prefs::kNoCustomAvatar);
    PlayFabPrefs::UploadMyCustomAvatar();
}

}  // namespace vorandel
