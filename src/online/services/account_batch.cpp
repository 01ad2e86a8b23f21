#include "online/services/account_batch.h"

#include <cmath>

#include "engine/core/services.h"
#include "foundation/json_fields.h"
#include "foundation/prefs.h"
#include "online/services/playfab_currency.h"
#include "online/services/playfab_manager.h"
#include "online/services/playfab_prefs.h"
#include "platform/preference_store.h"

namespace vorandel {
namespace {

constexpr std::string_view kOwnerKey = "StoreDataOwner";

PreferenceStore& Store() { return Service<PreferenceStore>(); }

}  // namespace

std::string AccountBatch::Owner() { return Store().GetString(kOwnerKey); }
void AccountBatch::SetOwner(const std::string& player) { Store().SetString(kOwnerKey, player); }

AccountBatch::AccountBatch(std::string player) : player_(std::move(player)) {
    data = StoreData::Parse(Store().GetString(StoredKey()));
}

void AccountBatch::Save() const { Store().SetString(StoredKey(), ToJson(data)); }

void AccountBatch::Flush() {
    for (const StoreValue& entry : data.storeValueList) {
        const bool absolute = entry.myUploadType == UploadType::Prefs;
        const double amount = absolute ? entry.value : Truncate(entry.value - QueuedAmount(entry.key));
        if (absolute || amount != 0) Enqueue(entry.key, {amount});
    }
    RemoveSettled();
}

void AccountBatch::Enqueue(const std::string& key, Upload upload) {
    if (!HasSession()) return;
    std::deque<Upload>& queue = queues_[key];
    queue.push_back(std::move(upload));
    if (queue.size() == 1) SendFirst(key);
}

std::string AccountBatch::StoredKey() const { return player_ == Owner() ? kKey : PutByKey(kKey, player_); }

bool AccountBatch::HasSession() const { return PlayFabManager::IsLoggedIn() && player_ == Owner(); }

double AccountBatch::QueuedAmount(const std::string& key) {
    double sum = 0;
    for (const Upload& upload : queues_[key]) sum += upload.amount;
    return sum;
}

// Neither a request nor the visit in progress needs the entry.
bool AccountBatch::IsIdle(const std::string& key) { return queues_[key].empty() && !visitOpen; }

void AccountBatch::SendFirst(const std::string& key) {
    const double amount = queues_[key].front().amount;
    const auto confirmed = [this, key](std::optional<int> balance = {}) { OnConfirmed(key, balance); };
    const auto failed = [this, key](const std::string& message) { Notify(Advance(key).onfailed, message); };
    switch (data.Find(key)->myUploadType) {
        case UploadType::Prefs: return PlayFabPrefs::UploadPrefs(key, static_cast<float>(amount), confirmed, failed);
        case UploadType::Statistic: return PlayFabPrefs::UploadStatistic(key, Truncate(amount), confirmed, failed);
        case UploadType::Currency: return PlayFabCurrency::Request(Truncate(amount), key, confirmed, failed);
    }
}

// Takes the answered upload off its queue and starts the next.
AccountBatch::Upload AccountBatch::Advance(const std::string& key) {
    std::deque<Upload>& queue = queues_[key];
    Upload answered = std::move(queue.front());
    queue.pop_front();
    if (!HasSession()) queue.clear();
    if (!queue.empty()) SendFirst(key);
    return answered;
}

void AccountBatch::OnConfirmed(const std::string& key, std::optional<int> balance) {
    const Upload upload = Advance(key);
    StoreValue& entry = *data.Find(key);
    if (entry.myUploadType != UploadType::Prefs) {
        entry.value -= upload.amount;
        if (balance && key == kCoinsKey) AdoptBalance(*balance, entry.value);
    } else if (entry.value == upload.amount && IsIdle(key)) {
        std::erase_if(data.storeValueList, [&](const StoreValue& each) { return each.key == key; });
    }
    RemoveSettled();
    Notify(upload.onsucceed, balance.value_or(Prefs::GetCreditos()));
}

void AccountBatch::AdoptBalance(int balance, double unconfirmed) {
    balanceSinceLoginRequest = balance;
    if (!HasSession()) return;
    Prefs::SetCreditos(Truncate(balance + std::trunc(unconfirmed)));
    // The login may not have been reconciled yet, and the balance that it fetched is out of date now.
    PlayFabManager::loginData()->currency = balance;
}

void AccountBatch::RemoveSettled() {
    std::erase_if(data.storeValueList, [this](const StoreValue& entry) {
        return entry.myUploadType != UploadType::Prefs && Truncate(entry.value) == 0 && IsIdle(entry.key);
    });
    Save();
}

}  // namespace vorandel
