// The facade of the backend service: logins, links, the profile, events and the time. Everything but a login needs a
// session; without one a call sends nothing and runs neither action.
#pragma once

#include <map>
#include <string>

#include "foundation/singleton.h"
#include "online/services/actions.h"
#include "online/services/player_event.h"
#include "platform/backend/issuer.h"
#include "platform/backend/json_view.h"

namespace vorandel {

// What the backend told of the account at login. The login's later steps amend it.
struct LoginData {
    std::string playfabId;
    std::string nickname;
    // The address of the profile's picture.
    std::string url;
    // A Facebook, Google Play Games or Game Center identity is attached.
    bool linked = false;
    bool justCreated = false;
    int currency = 0;
    TextMap userData;
    TextMap titleData;
    std::map<std::string, int> statsData;
};

// The instance holds nothing: it is there to run routines that outlive scenes.
class PlayFabManager : public SingletonPersistanceAuto<PlayFabManager> {
public:
    static void SetupTitleID();
    static bool IsLoggedIn();
    // Of the latest successful login, also after a logout; null before the first.
    static LoginData* loginData();

    // Each creates the account if need be. The failure action receives the backend's message.
    static void LoginGuest(const std::string& deviceId, Action onsucceed = {}, TextAction onerror = {});
    static void LoginGoogle(const std::string& serverAuthCode, Action onsucceed = {}, TextAction onerror = {});
    static void LoginFacebook(const std::string& accessToken, Action onsucceed = {}, TextAction onerror = {});
    static void LoginGameCenter(const GameCenterProof& proof, Action onsucceed = {}, TextAction onerror = {});

    // Each takes the identity from any other account that holds it.
    static void LinkFacebookAccount(const std::string& accessToken, Action onsucceed = {}, TextAction onfail = {});
    static void LinkGoogleAccount(const std::string& serverAuthCode, Action onsucceed = {}, TextAction onfail = {});
    static void LinkGameCenterAccount(const GameCenterProof& proof, Action onsucceed = {}, TextAction onfail = {});

    static void UploadUserNickname(const std::string& nickname, Action onsucceed = {}, Action onfailed = {});
    static void UploadUserAvatar(const std::string& avatarUrl, Action onsucceed = {}, Action onfailed = {});
    static void RetrieveUserNickname(TextAction onsucceed, Action onfailed = {});
    static void RetrieveUserAvatar(TextAction onsucceed, Action onfailed = {});
    static void UploadLanguage(const std::string& language);

    // The game raises its events through AnalyticsManager.
    static void Raise(const std::string& eventName, const EventBody& body = {});
    static void RetrieveTime(std::function<void(DateTime)> onsucceed, Action onfailed = {});

    // Ends the session, and abandons a login that is still under way.
    static void LogOut();
    static void ForgetCredentials() { LogOut(); }

    static LoginData ConvertLoginData(JsonView answer);
};

}  // namespace vorandel
