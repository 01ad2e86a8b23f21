/*
 * Writes and reads single keys of user data, and writes statistics. All reads end in
 * RetrievePrefs, which delivers text; the typed readers wrap the caller's success action in a
 * parser, so that a text of the wrong type turns into a failure. The avatar reader puts a cache in
 * front of the same path. Uploads leave no record on the device, so a value that mustn't be lost
 * goes through UnsentUserData, which calls UploadPrefs itself.
 */
#include "online/services/playfab_prefs.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/core/services.h"
#include "foundation/date_time_extensions.h"
#include "foundation/logg.h"
#include "foundation/prefs.h"
#include "foundation/prefs_cache.h"
#include "online/services/playfab_manager.h"
#include "platform/backend/backend_client.h"
#include "platform/backend/requests.h"

namespace vorandel {
namespace {

constexpr std::string_view kTag = "PlayFabPrefs";
constexpr const char* kAvatarKey = "customAvatar";
// The cache stores one int for each player, so the negative numbers carry the states: 3 is avatar
// 3, -1 means that nothing is cached, and -2 answers with a failure without asking the backend.
constexpr int kAvatarNotCached = -1;
constexpr int kKnownToHaveNoAvatar = -2;

// Adapts an action for a T to the text that RetrievePrefs delivers: with ParseInt, "12" runs
// onsucceed(12) and "abc" runs onfailed. The actions are captured by copy because the answer may
// come after the caller has returned.
template <class T>
TextAction Parsing(std::optional<T> (*parse)(std::string_view), std::function<void(T)> onsucceed, Action onfailed) {
    return [=](const std::string& text) {
        const std::optional<T> value = parse(text);
        // Tests whether there is a value, not what it is, so a parsed false or 0 is a success.
        value ? Notify(onsucceed, *value) : Notify(onfailed);
    };
}

}  // namespace

void PlayFabPrefs::UploadPrefs(std::string_view key, std::string_view value, Action onsucceed, TextAction onfailed) {
    // PlayFab keeps user data private unless told otherwise, and then RetrieveCustomAvatarRemote
    // couldn't read another player's avatar.
    Json request = {{"Permission", "Public"}};
    request["Data"][std::string(key)] = value;
    Service<BackendClient>().Call("UpdateUserData", request, Running(onsucceed), WithMessage(onfailed));
}

void PlayFabPrefs::UploadStatistic(const std::string& name, int value, Action onsucceed, TextAction onfailed) {
    Service<BackendClient>().Call("UpdatePlayerStatistics", StatisticRequest(name, value), Running(onsucceed),
                                  WithMessage(onfailed));
}

// Other devices read this key back with ParseInt, so it has to stay a plain integer.
void PlayFabPrefs::UploadMyCustomAvatar() { UploadPrefs(kAvatarKey, Prefs::GetCustomAvatar()); }

void PlayFabPrefs::RetrievePrefs(const std::string& key, TextAction onsucceed, Action onfailed,
                                 const std::string& playfabId) {
    // Has to come first: the next statement dereferences loginData(), which is null before the
    // first login. Neither action runs in this case.
    if (!PlayFabManager::IsLoggedIn()) return;
    const Json request = {{"PlayFabId", playfabId.empty() ? PlayFabManager::loginData()->playfabId : playfabId},
                          {"Keys", Json::array({key})}};
    const auto read = [key, onsucceed, onfailed](JsonView answer) {
        // A key that the player never stored has no text here, which is how its absence becomes a
        // failure.
        const JsonView value = answer["Data"][key]["Value"];
        value.IsText() ? Notify(onsucceed, value.Text()) : Notify(onfailed);
    };
    Service<BackendClient>().Call("GetUserData", request, read, Running(onfailed));
}

void PlayFabPrefs::RetrievePrefsBool(const std::string& key, std::function<void(bool)> onsucceed, Action onfailed,
                                     const std::string& playfabId) {
    RetrievePrefs(key, Parsing(ParseBool, onsucceed, onfailed), onfailed, playfabId);
}

void PlayFabPrefs::RetrievePrefsInt(const std::string& key, IntAction onsucceed, Action onfailed,
                                    const std::string& playfabId) {
    RetrievePrefs(key, Parsing(ParseInt, onsucceed, onfailed), onfailed, playfabId);
}

void PlayFabPrefs::RetrievePrefsFloat(const std::string& key, std::function<void(float)> onsucceed, Action onfailed,
                                      const std::string& playfabId) {
    RetrievePrefs(key, Parsing(ParseFloat, onsucceed, onfailed), onfailed, playfabId);
}

void PlayFabPrefs::RetrievePrefsDateTime(const std::string& key, std::function<void(DateTime)> onsucceed,
                                         Action onfailed, const std::string& playfabId) {
    RetrievePrefs(key, Parsing(DateTimeExtensions::ToDateTime, onsucceed, onfailed), onfailed, playfabId);
}

void PlayFabPrefs::RetrieveCustomAvatarRemote(const std::string& playfabId, IntAction onsucceed, Action onfailed) {
    const std::string cacheKey = "AvatarRemote" + playfabId;
    const int cached = PrefsCache::RetrieveInt(cacheKey, PrefsCache::kDefaultExpiry, kAvatarNotCached);
    if (cached >= 0) return Notify(onsucceed, cached);
    if (cached == kKnownToHaveNoAvatar) return Notify(onfailed);

    const IntAction found = [=](int index) {
        Logg::Log(kTag,
                  fmt::format("RetrieveCustomAvatarRemote->RetrievePrefs succeed playfabId={} customAvatarRemove={}",
                              playfabId, index));
        // Cached before the caller is told, so an action that asks for the same player again is
        // answered from the cache.
        PrefsCache::DoSetInt(cacheKey, index);
        Notify(onsucceed, index);
    };
    const auto missing = [=] {
        PrefsCache::DoSetInt(cacheKey, kKnownToHaveNoAvatar);
        Notify(onfailed);
    };
    // A text that is no integer goes to the caller's own onfailed and leaves the cache alone, so
    // the next call asks the backend again.
    RetrievePrefs(kAvatarKey, Parsing(ParseInt, found, onfailed), missing, playfabId);
}

}  // namespace vorandel
