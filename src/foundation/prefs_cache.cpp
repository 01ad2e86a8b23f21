/*
 * Keeps a value and its date as two entries of the preference store, so that a read can weigh the
 * date before it hands out the value. The `DoSet` calls write both, the `Retrieve` calls go
 * through `CanRetrieve`, and the plain getters skip that check. Reading a stale value doesn't
 * delete it: it stays until it is overwritten or deleted.
 */
#include "foundation/prefs_cache.h"

#include "engine/core/services.h"
#include "foundation/prefs.h"
#include "foundation/time_manager.h"
#include "platform/preference_store.h"

namespace vorandel::PrefsCache {
namespace {

PreferenceStore& Store() { return Service<PreferenceStore>(); }

std::string StampKey(std::string_view key) { return std::string("LastTime").append(key); }

}  // namespace

bool Has(std::string_view key) { return Store().HasKey(key); }
bool HasLastTime(std::string_view key) { return Store().HasKey(StampKey(key)); }

DateTime GetLastTime(std::string_view key, DateTime fallback) {
    return Prefs::GetStringDate(StampKey(key)).value_or(fallback);
}

void SetLastTime(std::string_view key, DateTime time) { Prefs::SetStringDate(StampKey(key), time); }

// An age of exactly `expireDuration` still counts as fresh, and so does a stamp that lies ahead of
// the clock, since its age is negative.
bool CanRetrieve(std::string_view key, TimeSpan expireDuration) {
    return Has(key) && HasLastTime(key) && !TimeManager::HasPassed(GetLastTime(key), expireDuration);
}

int RetrieveInt(std::string_view key, TimeSpan expireDuration, int defaultValue) {
    return CanRetrieve(key, expireDuration) ? Store().GetInt(key, defaultValue) : defaultValue;
}

std::string RetrieveString(std::string_view key, TimeSpan expireDuration, std::string_view defaultValue) {
    return CanRetrieve(key, expireDuration) ? Store().GetString(key, defaultValue) : std::string(defaultValue);
}

int GetInt(std::string_view key) { return Store().GetInt(key); }
std::string GetString(std::string_view key) { return Store().GetString(key); }

void DoSetInt(std::string_view key, int value) {
    Store().SetInt(key, value);
    SetLastTime(key, TimeManager::GetTime());
}

void DoSetString(std::string_view key, std::string value) {
    Store().SetString(key, std::move(value));
    SetLastTime(key, TimeManager::GetTime());
}

void Delete(std::string_view key) {
    Store().DeleteKey(StampKey(key));
    Store().DeleteKey(key);
}

// With `maxMinutes` 30, a call at 12:00 starts the timer and returns false, one at 12:30 returns
// false, and one at 12:31 returns true and restarts it from there.
bool CheckExpireAndReset(std::string_view key, int maxMinutes) {
    const bool started = HasLastTime(key);
    const bool expired = started && TimeManager::HasPassed(GetLastTime(key), std::chrono::minutes{maxMinutes});
    // A call before the expiry leaves the stamp alone; if it renewed it, frequent calls would put
    // the expiry off for ever.
    if (expired || !started) SetLastTime(key, TimeManager::GetTime());
    return expired;
}

}  // namespace vorandel::PrefsCache
