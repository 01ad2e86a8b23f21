/*
 * Keeps one batch of unconfirmed changes for each player and directs every operation to that of
 * the current owner. Loading a machine's scene opens the entries, AddValue changes and saves them,
 * and unloading the scene flushes them. A login first exchanges the stored keys, then sets the new
 * owner, and then lets that owner's batch take in the login data.
 */
#include "online/services/playfab_data_manager.h"

#include <map>
#include <utility>

#include "engine/core/services.h"
#include "engine/scene/world.h"
#include "foundation/behaviour_extensions.h"
#include "foundation/machine_list.h"
#include "foundation/prefs.h"
#include "online/services/account_batch.h"
#include "online/services/playfab_manager.h"
#include "platform/preference_store.h"

namespace vorandel {
namespace {

constexpr float kLongestFlushSeconds = 15;
const std::string kPendingWinKey = "GanhoCache";

// Copies before deleting, since Find gives a pointer and not a copy. When the source is missing,
// the destination keeps what it has.
void MoveKey(const std::string& from, const std::string& to) {
    PreferenceStore& store = Service<PreferenceStore>();
    if (const PreferenceStore::Value* value = store.Find(from)) store.Set(to, *value);
    store.DeleteKey(from);
}

struct Batches {
    // A std::map leaves its elements in place, so adding another player's batch doesn't invalidate
    // a reference from Current.
    std::map<std::string, AccountBatch> byPlayer;
    bool watchingScenes = false;
};

// Creates the owner's batch on first use and finds the same one afterwards. Look it up again after
// a login, as the owner may have changed.
AccountBatch& Current() {
    const std::string owner = AccountBatch::Owner();
    return AppState<Batches>().byPlayer.try_emplace(owner, owner).first->second;
}

}  // namespace

void PlayFabDataManager::Init() {
    // The exchange sets the flag and returns its old value, so a second call connects no further
    // handlers.
    if (std::exchange(AppState<Batches>().watchingScenes, true)) return;
    World::Current().onSceneLoaded.Connect([](const std::string& scene, LoadMode) {
        if (IsGameScene(scene)) InitSession();
    });
    World::Current().onSceneUnloaded.Connect([](const std::string& scene) {
        if (IsGameScene(scene)) EndSession();
    });
}

void PlayFabDataManager::InitSession() {
    Current().visitOpen = true;
    // Experience and jackpot start from the stored totals, score and coins from 0 because they
    // gather changes. An entry left from an earlier visit is kept: unconfirmed coins of -50 aren't
    // reset to 0.
    CreateStoreValue(kExperienceKey, Prefs::GetExperience(), UploadType::Prefs);
    CreateStoreValue(kJackpotKey, Prefs::GetJackpot(), UploadType::Prefs);
    CreateStoreValue(kScoreKey, 0, UploadType::Statistic);
    CreateStoreValue(kCoinsKey, 0, UploadType::Currency);
}

void PlayFabDataManager::EndSession() {
    Current().visitOpen = false;
    FlushData();
}

bool PlayFabDataManager::IsVisitOpen() { return Current().visitOpen; }

void PlayFabDataManager::CreateStoreValue(const std::string& key, double value, UploadType type) {
    if (!HasStoreValue(key)) Current().data.storeValueList.push_back({key, value, type});
}

const StoreValue* PlayFabDataManager::GetStoreValue(std::string_view key) { return Current().data.Find(key); }

bool PlayFabDataManager::IsCleared() { return Current().data.storeValueList.empty(); }

void PlayFabDataManager::AddValue(std::string_view key, double amount) {
    StoreValue* entry = Current().data.Find(key);
    if (!entry) return;
    entry->value += amount;
    // Stored preferences are single precision, and the copy here must round as they do.
    if (entry->myUploadType == UploadType::Prefs) entry->value = static_cast<float>(entry->value);
    WriteData();
}

void PlayFabDataManager::WriteData() { Current().Save(); }

void PlayFabDataManager::SendCoins(int change, IntAction onsucceed, TextAction onfailed) {
    // AddValue ignores a key without an entry, so the entry must exist first. A change of 100 then
    // raises the entry by 100 and joins the queue as 100, along with its actions.
    CreateStoreValue(kCoinsKey, 0, UploadType::Currency);
    AddValue(kCoinsKey, change);
    Current().Enqueue(kCoinsKey, {static_cast<double>(change), std::move(onsucceed), std::move(onfailed)});
}

void PlayFabDataManager::FlushData() {
    if (!IsCleared()) Current().Flush();
}

Routine PlayFabDataManager::FlushingData() {
    FlushData();
    co_await ExecutingUntil(IsCleared, {}, kLongestFlushSeconds);
}

bool PlayFabDataManager::OwesNoCoins() { return Current().IsSettled(kCoinsKey); }

void PlayFabDataManager::OnBackendCoinsSet(int coins) { Current().RebaseCoins(coins); }

void PlayFabDataManager::OnLoginRequested() {
    // Clears the balance in every batch, because the coming login may belong to a player other
    // than the current owner.
    for (auto& [player, batch] : AppState<Batches>().byPlayer) batch.balanceSinceLoginRequest.reset();
}

void PlayFabDataManager::OnLoggedIn(LoginData& loginData) {
    Current().visitOpen = false;
    const std::string previous = AccountBatch::Owner();
    if (previous.empty()) {
        // What was stored before any login belongs to the first player, whose batch will read it.
        AppState<Batches>().byPlayer.clear();
    } else if (previous != loginData.playfabId) {
        // When B follows A, A's values move to keys under A's id before B's move into the plain
        // keys. The other order would overwrite A's unconfirmed changes.
        for (const std::string& key : {AccountBatch::kKey, kPendingWinKey}) {
            MoveKey(key, AccountBatch::PutByKey(key, previous));
            MoveKey(AccountBatch::PutByKey(key, loginData.playfabId), key);
        }
    }
    // From here on Current gives the new player's batch; above, it still gave the previous one.
    AccountBatch::SetOwner(loginData.playfabId);
    // OnLoginRequested emptied this field, so a value in it was set after the request and takes
    // precedence over the login's. If the login says 500 and the field holds 450, 450 is used.
    loginData.currency = Current().balanceSinceLoginRequest.value_or(loginData.currency);
    const auto score = loginData.statsData.find(kScoreKey);
    Current().OnLoggedIn(loginData.currency, score == loginData.statsData.end() ? 0 : score->second);
}

}  // namespace vorandel
