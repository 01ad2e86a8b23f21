// An expiring cache in the preference store: a value is stamped with the server time, under "LastTime" + its key, and
// is served only while the stamp is young enough.
#pragma once

#include <string>
#include <string_view>

#include "platform/date_time.h"

namespace vorandel::PrefsCache {

inline constexpr TimeSpan kDefaultExpiry = std::chrono::hours{24};

bool Has(std::string_view key);
bool HasLastTime(std::string_view key);
DateTime GetLastTime(std::string_view key, DateTime fallback = kZeroDate);
void SetLastTime(std::string_view key, DateTime time);

// True when the value and its stamp exist and no more than `expireDuration` has passed.
bool CanRetrieve(std::string_view key, TimeSpan expireDuration = kDefaultExpiry);
int RetrieveInt(std::string_view key, TimeSpan expireDuration = kDefaultExpiry, int defaultValue = 0);
std::string RetrieveString(std::string_view key, TimeSpan expireDuration = kDefaultExpiry,
                           std::string_view defaultValue = {});

// The value whatever its age.
int GetInt(std::string_view key);
std::string GetString(std::string_view key);

void DoSetInt(std::string_view key, int value);
void DoSetString(std::string_view key, std::string value);

// Removes the value and its stamp.
void Delete(std::string_view key);

// A timer made of a stamp alone: true, and restarted, once more than `maxMinutes` have passed. The first call starts
// it.
bool CheckExpireAndReset(std::string_view key, int maxMinutes);

}  // namespace vorandel::PrefsCache
