// A player's user data and statistics on the backend, one key at a time. Nothing here retries.
#pragma once

#include <string>
#include <string_view>

#include "foundation/numbers.h"
#include "online/services/actions.h"
#include "platform/date_time.h"

namespace vorandel {

class PlayFabPrefs {
public:
    // The value is public: other players read the avatar index for their ranking.
    static void UploadPrefs(std::string_view key, std::string_view value, Action onsucceed = {},
                            TextAction onfailed = {});
    template <class Value>
    requires std::is_arithmetic_v<Value>
    static void UploadPrefs(std::string_view key, Value value, Action onsucceed = {}, TextAction onfailed = {}) {
        UploadPrefs(key, ToInvariant(value), std::move(onsucceed), std::move(onfailed));
    }
    static void UploadStatistic(const std::string& name, int value, Action onsucceed = {}, TextAction onfailed = {});
    static void UploadMyCustomAvatar();

    // An empty player id means the player who is logged in. A missing key is a failure, as is a text of another type.
    static void RetrievePrefs(const std::string& key, TextAction onsucceed, Action onfailed = {},
                              const std::string& playfabId = {});
    static void RetrievePrefsBool(const std::string& key, std::function<void(bool)> onsucceed, Action onfailed = {},
                                  const std::string& playfabId = {});
    static void RetrievePrefsInt(const std::string& key, IntAction onsucceed, Action onfailed = {},
                                 const std::string& playfabId = {});
    static void RetrievePrefsFloat(const std::string& key, std::function<void(float)> onsucceed, Action onfailed = {},
                                   const std::string& playfabId = {});
    static void RetrievePrefsDateTime(const std::string& key, std::function<void(DateTime)> onsucceed,
                                      Action onfailed = {}, const std::string& playfabId = {});

    // Another player's built-in avatar index. The answer, or the lack of one, is cached for a day, and a cached one
    // runs its action before the call returns.
    static void RetrieveCustomAvatarRemote(const std::string& playfabId, IntAction onsucceed = {},
                                           Action onfailed = {});
};

}  // namespace vorandel
