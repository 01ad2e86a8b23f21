// The write-behind batch. Play changes coins, experience, jackpot and score many times a minute; the device stores each
// change at once, and the backend gets them once for each visit to a machine.
//
// A value stays in the batch, and in the preference "StoreData", until the backend has confirmed it. Every account has
// a batch and a pending win of its own; those of the others are put by under their player ids.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/routine.h"
#include "online/services/actions.h"
#include "online/services/store_data.h"
#include "platform/backend/protocol.h"

namespace vorandel {

struct LoginData;

// With kScoreKey and kCoinsKey, the entries of a visit.
inline const std::string kExperienceKey = "percent";
inline const std::string kJackpotKey = "Jackpot";

class PlayFabDataManager {
public:
    // From the first call on, loading a machine's scene opens a visit and unloading it flushes.
    static void Init();

    // Opens the entries of a visit, which stay open until `EndSession` flushes them.
    static void InitSession();
    static void EndSession();
    static bool IsVisitOpen();

    // Does nothing when the key has an entry.
    static void CreateStoreValue(const std::string& key, double value, UploadType type);
    static bool HasStoreValue(std::string_view key) { return GetStoreValue(key) != nullptr; }
    // Null when there is none. Valid until the batch changes.
    static const StoreValue* GetStoreValue(std::string_view key);
    static bool IsCleared();

    // These do nothing when the key has no entry. The caller changes `Prefs` itself, or `Coins` and `Progress` do both.
    static void AddValue(std::string_view key, double amount);
    static void SubtractValue(std::string_view key, double amount) { AddValue(key, -amount); }
    // Adds a change of coins to the batch and sends it without waiting for a flush.
    static void SendCoins(int change, IntAction onsucceed, TextAction onfailed);

    // Every change does this by itself.
    static void WriteData();

    // Sends everything that isn't on its way already. What fails waits for the next flush.
    static void FlushData();
    // Flushes, and waits until the batch is empty or 15 seconds have passed.
    static Routine FlushingData();

    // For the lab, which sets the backend's coins as an operator would, once the device owes it none.
    static bool OwesNoCoins();
    static void OnBackendCoinsSet(int coins);

    // For PlayFabManager, around every login.
    static void OnLoginRequested();
    static void OnLoggedIn(LoginData& loginData);
};

}  // namespace vorandel
