/*
 * Turns account operations into backend requests and hands each outcome to the caller's actions.
 * The four logins share one path: it asks for the whole account in the login's answer, converts
 * that to a LoginData, stores it in the session and lets the data manager, the unsent values and
 * the clock catch up before the caller hears of success. The links and the profile readers have a
 * shared helper each. Only a successful login writes the session here, so a pointer from
 * loginData() doesn't prove that a session is open; IsLoggedIn() does.
 */
#include "online/services/playfab_manager.h"

#include <nlohmann/json.hpp>

#include "engine/core/services.h"
#include "foundation/time_manager.h"
#include "online/services/playfab_data_manager.h"
#include "online/services/unsent_user_data.h"
#include "platform/backend/backend_client.h"
#include "platform/backend/backend_setup.h"
#include "platform/backend/requests.h"

namespace vorandel {
namespace {

// PlayFab answers with the listed keys alone, so a key left out here is absent from
// LoginData::userData after a login, even if the backend holds it. UnsentUserData::OnLoggedIn
// compares its held values with that map and would see such a key as missing.
constexpr const char* UserDataKeys[] = {
    "Jackpot",
    "percent",
    "customAvatar",
    "musicvol",
    "snd_on",
    "turbo_on",
    "music_on",
    "Letra",
    "SignUp",
    "LoginRewarded",
    "dia",
    "diaria",
    "LastTimeRoleta",
    "LeaderboardAddLastVersion",
    "TotalDiaria",
    "TotalDiariaDiamonds",
    "lastTimeWatchedVideo",
    "GameUnlockedTime",
    "StatisticsBingoMath",
    "TotalBought",
};

// Empty until a login succeeds. Each later login replaces the value in place, so references to the
// old strings and maps inside it don't survive.
struct Session {
    std::optional<LoginData> loginData;
};

BackendClient& Client() { return Service<BackendClient>(); }

// Everything that the game needs of an account comes with the login's own answer.
Json LoginRequest() {
    // Each part must be asked for by name, and ConvertLoginData reads them: linked comes from the
    // account info, currency from the virtual currency, nickname and url from the profile.
    // Dropping a name leaves its fields at their defaults with no error.
    Json wanted = CombinedInfoRequest({"GetUserData", "GetTitleData", "GetUserAccountInfo", "GetUserVirtualCurrency",
                                       "GetPlayerProfile", "GetPlayerStatistics"});
    wanted["UserDataKeys"] = UserDataKeys;
    wanted["ProfileConstraints"] = ProfileConstraints({"ShowAvatarUrl", "ShowDisplayName", "ShowLinkedAccounts"});
    // The score is the one statistic asked for, so statsData has no other entry after a login.
    wanted["PlayerStatisticNames"] = Json::array({kScoreKey});
    return wanted;
}

// The caller supplies the call's name and its proof of identity; the fields common to all logins
// are added here. onsucceed moves into the answer's handler, and onerror goes to the client
// separately.
void Login(const std::string& call, Json request, Action onsucceed, TextAction onerror) {
    request["CreateAccount"] = true;
    request["InfoRequestParameters"] = LoginRequest();
    const auto open = [onsucceed = std::move(onsucceed)](JsonView answer) {
        // Stored before the steps below, which amend this same object through the reference. Code
        // that they run can already reach it through loginData().
        LoginData& loginData = AppState<Session>().loginData.emplace(PlayFabManager::ConvertLoginData(answer));
        PlayFabDataManager::OnLoggedIn(loginData);
        // Puts values that the backend hasn't confirmed back into loginData.userData, so it has to
        // come before onsucceed, whose reader would otherwise see the older ones.
        UnsentUserData::OnLoggedIn(loginData);
        // Asking for the time needs the session that has just opened. The time may still be on its
        // way when onsucceed runs.
        TimeManager::OnLoggedIn([](const auto& receive) { PlayFabManager::RetrieveTime(receive); });
        Notify(onsucceed);
    };
    // Comes before the request is sent, so that the data manager hears of the attempt ahead of any
    // answer to it.
    PlayFabDataManager::OnLoginRequested();
    Client().Login(call, std::move(request), open, WithMessage(std::move(onerror)));
}

void Link(const std::string& call, Json request, Action onsucceed, TextAction onfail) {
    request["ForceLink"] = true;
    Client().Call(call, request, Running(std::move(onsucceed)), WithMessage(std::move(onfail)));
}

// The same player id has a different field name in each request: "PlayerId" for a login,
// "GameCenterId" for a link. The other three fields are shared.
Json ProofFields(const char* idField, const GameCenterProof& proof) {
    return {{idField, proof.playerId},
            {"Timestamp", proof.timestamp},
            {"Salt", proof.salt},
            {"Signature", proof.signature}};
}

// One name serves twice: "AvatarUrl" asks for "ShowAvatarUrl" and then reads
// PlayerProfile.AvatarUrl. A profile without the field still counts as a success, since onfailed
// is tied to the request alone.
void RetrieveProfileField(const std::string& field, TextAction onsucceed, Action onfailed) {
    Client().Call(
        "GetPlayerProfile", {{"ProfileConstraints", ProfileConstraints({"Show" + field})}},
        [field, onsucceed](JsonView answer) { Notify(onsucceed, answer["PlayerProfile"][field].Text()); },
        Running(std::move(onfailed)));
}

}  // namespace

// PlayFab requests belong to a title, so this has to run before the first login.
void PlayFabManager::SetupTitleID() { Client().SetTitleId(Service<BackendSettings>().EffectiveTitleId()); }

bool PlayFabManager::IsLoggedIn() { return Client().IsLoggedIn(); }

LoginData* PlayFabManager::loginData() {
    auto& loginData = AppState<Session>().loginData;
    return loginData ? &*loginData : nullptr;
}

void PlayFabManager::LoginGuest(const std::string& deviceId, Action onsucceed, TextAction onerror) {
    Login("LoginWithAndroidDeviceID", {{"AndroidDeviceId", deviceId}}, onsucceed, onerror);
}

void PlayFabManager::LoginGoogle(const std::string& serverAuthCode, Action onsucceed, TextAction onerror) {
    Login("LoginWithGooglePlayGamesServices", {{"ServerAuthCode", serverAuthCode}}, onsucceed, onerror);
}

void PlayFabManager::LoginFacebook(const std::string& accessToken, Action onsucceed, TextAction onerror) {
    Login("LoginWithFacebook", {{"AccessToken", accessToken}}, onsucceed, onerror);
}

void PlayFabManager::LoginGameCenter(const GameCenterProof& proof, Action onsucceed, TextAction onerror) {
    Login("LoginWithGameCenter", ProofFields("PlayerId", proof), onsucceed, onerror);
}

void PlayFabManager::LinkFacebookAccount(const std::string& accessToken, Action onsucceed, TextAction onfail) {
    Link("LinkFacebookAccount", {{"AccessToken", accessToken}}, onsucceed, onfail);
}

void PlayFabManager::LinkGoogleAccount(const std::string& serverAuthCode, Action onsucceed, TextAction onfail) {
    Link("LinkGooglePlayGamesServicesAccount", {{"ServerAuthCode", serverAuthCode}}, onsucceed, onfail);
}

void PlayFabManager::LinkGameCenterAccount(const GameCenterProof& proof, Action onsucceed, TextAction onfail) {
    Link("LinkGameCenterAccount", ProofFields("GameCenterId", proof), onsucceed, onfail);
}

void PlayFabManager::UploadUserNickname(const std::string& nickname, Action onsucceed, Action onfailed) {
    // LoginData::nickname isn't touched, so the session goes on showing the earlier name unless
    // the caller changes it.
    Client().Call("UpdateUserTitleDisplayName", {{"DisplayName", nickname}}, Running(onsucceed), Running(onfailed));
}

void PlayFabManager::UploadUserAvatar(const std::string& avatarUrl, Action onsucceed, Action onfailed) {
    Client().Call("UpdateAvatarUrl", {{"ImageUrl", avatarUrl}}, Running(onsucceed), Running(onfailed));
}

void PlayFabManager::RetrieveUserNickname(TextAction onsucceed, Action onfailed) {
    RetrieveProfileField("DisplayName", onsucceed, onfailed);
}

void PlayFabManager::RetrieveUserAvatar(TextAction onsucceed, Action onfailed) {
    RetrieveProfileField("AvatarUrl", onsucceed, onfailed);
}

void PlayFabManager::UploadLanguage(const std::string& language) {
    Client().Call("SetProfileLanguage", {{"Language", language}});
}

void PlayFabManager::Raise(const std::string& eventName, const EventBody& body) {
    Json request = {{"EventName", eventName}};
    // "Body" comes into being with the first parameter, so an event without any is sent without
    // that field. The visit keeps the type that the parameter holds: a number stays a JSON number
    // and isn't turned into text.
    for (const auto& [name, parameter] : body) {
        request["Body"][name] = std::visit([](const auto& value) { return Json(value); }, parameter.value);
    }
    Client().Call("WritePlayerEvent", request);
}

void PlayFabManager::RetrieveTime(std::function<void(DateTime)> onsucceed, Action onfailed) {
    const auto read = [onsucceed, onfailed](JsonView answer) {
        // An answer whose time can't be read ends in onfailed, just like a request that fails.
        const std::optional<DateTime> time = FromWireDate(answer["Time"].Text());
        time ? Notify(onsucceed, *time) : Notify(onfailed);
    };
    Client().Call("GetTime", Json::object(), read, Running(onfailed));
}

void PlayFabManager::LogOut() { Client().ForgetCredentials(); }

LoginData PlayFabManager::ConvertLoginData(JsonView answer) {
    const JsonView payload = answer["InfoResultPayload"];
    const JsonView account = payload["AccountInfo"];
    // One attached identity is enough: an account with only GooglePlayGamesInfo is linked. A
    // balance that is missing or no integer counts as 0.
    LoginData data{.playfabId = answer["PlayFabId"].Text(),
                   .nickname = payload["PlayerProfile"]["DisplayName"].Text(),
                   .url = payload["PlayerProfile"]["AvatarUrl"].Text(),
                   .linked = account["FacebookInfo"].IsObject() || account["GooglePlayGamesInfo"].IsObject() ||
                             account["GameCenterInfo"].IsObject(),
                   .justCreated = answer["NewlyCreated"].IsTrue(),
                   .currency = payload["UserVirtualCurrency"][kCoinsKey].Int().value_or(0),
                   .titleData = payload["TitleData"].Texts()};
    // Each key arrives with a record around its value: {"snd_on": {"Value": "1"}} becomes
    // userData["snd_on"] = "1". A record without a text is left out of the map, so it reads as
    // absent and not as an empty value.
    for (const auto& [key, record] : payload["UserData"].Members()) {
        if (record["Value"].IsText()) data.userData[key] = record["Value"].Text();
    }
    // The list of name and value pairs becomes a map. The test is whether a number is there, so a
    // score of 0 is kept; an entry lacking either half is dropped.
    for (const JsonView statistic : payload["PlayerStatistics"].Items()) {
        const std::optional<int> value = statistic["Value"].Int();
        if (value && statistic["StatisticName"].IsText()) data.statsData[statistic["StatisticName"].Text()] = *value;
    }
    return data;
}

}  // namespace vorandel
