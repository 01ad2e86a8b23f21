/*
 * Keeps what an account owes the backend and sends it one upload at a time for each key. An entry
 * holds the whole amount owed, a queue holds the parts to send, and a sent record describes the
 * part whose fate is open. A change runs from Enqueue through SendFirst, a wait for the disk and
 * Transmit to a confirmation, which subtracts it from the entry, or to a failure, which leaves it
 * there. Flush queues whatever is owed and not queued yet.
 */
#include "online/services/account_batch.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/services.h"
#include "foundation/json_fields.h"
#include "foundation/prefs.h"
#include "online/services/playfab_currency.h"
#include "online/services/playfab_manager.h"
#include "online/services/playfab_prefs.h"
#include "platform/backend/backend_client.h"
#include "platform/backend/backend_setup.h"
#include "platform/backend/requests.h"
#include "platform/install_secret.h"
#include "platform/preference_store.h"

namespace vorandel {
namespace {

constexpr std::string_view kOwnerKey = "StoreDataOwner";
// 64 random bits tell a change from the few that the backend remembers; they are no secret.
constexpr std::size_t kIdDigits = 16;

PreferenceStore& Store() { return Service<PreferenceStore>(); }

// A Prefs entry holds an absolute value, which can be sent twice without harm. Other entries hold
// an amount to add, which must count once.
bool IsChange(const StoreValue& entry) { return entry.myUploadType != UploadType::Prefs; }

// What a read of the account says of the key; a statistic that the player doesn't have yet is 0.
std::int64_t ValueIn(JsonView info, const std::string& key) {
    if (key == kCoinsKey) return info["UserVirtualCurrency"][key].Int().value_or(0);
    for (const JsonView statistic : info["PlayerStatistics"].Items()) {
        if (statistic["StatisticName"].Text() == key) return statistic["Value"].Int().value_or(0);
    }
    return 0;
}

// The service's refusal says that nothing was done; without an answer that can be read, anything may have been.
bool IsVerdict(BackendErrorCode code) {
    using enum BackendErrorCode;
    return code != ConnectionError && code != JsonParseError && code != Unknown;
}

}  // namespace

std::string AccountBatch::Owner() { return Store().GetString(kOwnerKey); }
void AccountBatch::SetOwner(const std::string& player) { Store().SetString(kOwnerKey, player); }

bool AccountBatch::BackendRemembersChanges() {
    const BackendSettings* settings = Services::Current().Find<BackendSettings>();
    return !settings || settings->titleId.empty();
}

AccountBatch::AccountBatch(std::string player) : player_(std::move(player)) {
    data = StoreData::Parse(Store().GetString(StoredKey()));
}

template <class Function>
auto AccountBatch::WhileAlive(Function function) {
    return [alive = std::weak_ptr<int>(lifetime_), function = std::move(function)](const auto&... arguments) {
        if (!alive.expired()) function(arguments...);
    };
}

void AccountBatch::Save() const { Store().SetString(StoredKey(), ToJson(data)); }

void AccountBatch::Flush() {
    for (const StoreValue& entry : data.storeValueList) {
        if (IsChange(entry)) ResumeSent(entry.key);
        const bool absolute = entry.myUploadType == UploadType::Prefs;
        // Only the whole part that isn't queued yet goes out: with 120.5 owed and 100 queued, 20
        // is sent and 0.5 stays in the entry.
        const double amount = absolute ? entry.value : Truncate(entry.value - QueuedAmount(entry.key));
        if (absolute || amount != 0) Enqueue(entry.key, {amount});
    }
    RemoveSettled();
}

// The entry must already exist in the data, because SendFirst looks it up without a check. A
// recorded change is queued first, so the new upload then finds a queue of two and waits for its
// turn.
void AccountBatch::Enqueue(const std::string& key, Upload upload) {
    if (!HasSession()) return;
    ResumeSent(key);
    std::deque<Upload>& queue = queues_[key];
    queue.push_back(std::move(upload));
    if (queue.size() == 1) SendFirst(key);
}

void AccountBatch::OnLoggedIn(int coins, int score) {
    known_ = {{kCoinsKey, coins}, {kScoreKey, score}};
    const bool settled = std::erase_if(data.sent, [this](SentChange& sent) {
                             const std::int64_t value = known_[sent.key];
                             std::deque<Upload>& queue = queues_[sent.key];
                             // The backend already shows the value that the change was to make, so
                             // it was applied. With 500 known and 100 sent, a login that finds 600
                             // takes the 100 off the entry.
                             if (sent.knowsAfter && sent.after == value) {
                                 data.Find(sent.key)->value -= sent.amount;
                                 // One under way has nothing left to settle when its answer comes.
                                 if (!queue.empty()) queue.front().amount = 0;
                                 return true;
                             }
                             // One under way may yet be applied, and its answer will tell.
                             if (sent.uncertain && queue.empty()) {
                                 // Any other value means that it wasn't applied, so it may be sent
                                 // again without a check. The expected result moves to the new
                                 // base: a login that finds 450 makes it 550.
                                 sent.uncertain = false;
                                 sent.knowsAfter = true;
                                 sent.after = value + Truncate(sent.amount);
                             }
                             return false;
                         }) > 0;
    if (!data.sent.empty() || settled) Save();
}

// A remainder below one whole unit counts as settled, since it can't be sent yet.
bool AccountBatch::IsSettled(const std::string& key) {
    const StoreValue* entry = data.Find(key);
    return !entry || (Truncate(entry->value) == 0 && !data.FindSent(key) && queues_[key].empty());
}

void AccountBatch::RebaseCoins(int coins) {
    known_[kCoinsKey] = coins;
    if (SentChange* sent = data.FindSent(kCoinsKey)) {
        sent->knowsAfter = true;
        sent->after = coins + Truncate(sent->amount);
        Save();
    }
}

// Worked out anew at each use, because the owner may change while this batch still waits for
// answers.
std::string AccountBatch::StoredKey() const { return player_ == Owner() ? kKey : PutByKey(kKey, player_); }

// Being logged in isn't enough: once another player is the owner, this batch must not send under
// that player's session.
bool AccountBatch::HasSession() const { return PlayFabManager::IsLoggedIn() && player_ == Owner(); }

double AccountBatch::QueuedAmount(const std::string& key) {
    double sum = 0;
    for (const Upload& upload : queues_[key]) sum += upload.amount;
    return sum;
}

// Neither a request nor the visit in progress needs the entry.
bool AccountBatch::IsIdle(const std::string& key) { return queues_[key].empty() && !visitOpen; }

// Queues the recorded amount again just as it was, since the record's identifier and expected
// value hold for that amount only. If anything is queued, the record's change is already at the
// front.
void AccountBatch::ResumeSent(const std::string& key) {
    const SentChange* sent = data.FindSent(key);
    if (!sent || !queues_[key].empty() || !HasSession()) return;
    queues_[key].push_back({sent->amount});
    SendFirst(key);
}

void AccountBatch::SendFirst(const std::string& key) {
    const double amount = queues_[key].front().amount;
    if (!IsChange(*data.Find(key))) {
        const auto confirmed = WhileAlive([this, key] { OnConfirmed(key, {}); });
        const auto failed = WhileAlive([this, key](const std::string& message) { OnFailed(key, message); });
        return PlayFabPrefs::UploadPrefs(key, static_cast<float>(amount), confirmed, failed);
    }
    // An existing record means a retry, which keeps its identifier so that the backend can
    // recognize the change.
    if (!data.FindSent(key)) {
        SentChange change{.key = key, .id = RandomSecret().substr(0, kIdDigits), .amount = amount};
        // With no value known for the key, the record goes without an expected result until a
        // login or a read supplies one.
        if (const auto value = known_.find(key); value != known_.end()) {
            change.knowsAfter = true;
            change.after = value->second + Truncate(amount);
        }
        data.sent.push_back(std::move(change));
        Save();
    }
    if (data.FindSent(key)->uncertain && !BackendRemembersChanges()) return CheckApplied(key);
    TransmitWhenSaved(key);
}

void AccountBatch::TransmitWhenSaved(const std::string& key) {
    // One that waits already will send what the record then holds.
    if (awaitingDisk_.insert(key).second) Store().WhenSaved(WhileAlive([this, key] { Transmit(key); }));
}

void AccountBatch::Transmit(const std::string& key) {
    awaitingDisk_.erase(key);
    SentChange* sent = data.FindSent(key);
    if (!sent || queues_[key].empty()) return;
    // The session ended during the wait for the disk. The record and the entry keep the amount for
    // a later session.
    if (!HasSession()) return queues_[key].clear();
    // A refusal of this attempt says nothing of an earlier one.
    const bool doubtful = std::exchange(sent->uncertain, true);
    const int amount = Truncate(sent->amount);
    const std::string id = BackendRemembersChanges() ? sent->id : "";
    const auto confirmed = WhileAlive([this, key](std::optional<int> balance) { OnConfirmed(key, balance); });
    const auto failed =
        WhileAlive([this, key, doubtful](const BackendError& error) { OnChangeFailed(key, error, doubtful); });
    // A currency request can report the new balance, but a statistic's answer is passed on without
    // one.
    if (data.Find(key)->myUploadType == UploadType::Currency) {
        return PlayFabCurrency::Request(amount, key, id, confirmed, failed);
    }
    Json request = StatisticRequest(key, amount);
    if (!id.empty()) request[kChangeIdField] = id;
    Service<BackendClient>().Call("UpdatePlayerStatistics", request, Running([confirmed] { confirmed(std::nullopt); }),
                                  failed);
}

// Reads the value instead of sending the change again. If the read fails too, the record stays as
// doubtful as before.
void AccountBatch::CheckApplied(const std::string& key) {
    Json request = {{"InfoRequestParameters", CombinedInfoRequest({"GetUserVirtualCurrency", "GetPlayerStatistics"})}};
    request["InfoRequestParameters"]["PlayerStatisticNames"] = Json::array({key});
    const auto read =
        WhileAlive([this, key](JsonView answer) { Settle(key, ValueIn(answer["InfoResultPayload"], key)); });
    const auto failed = WhileAlive([this, key](const BackendError& error) { Suspend(key, error.message); });
    Service<BackendClient>().Call("GetPlayerCombinedInfo", request, read, failed);
}

void AccountBatch::Settle(const std::string& key, std::int64_t backendValue) {
    SentChange* sent = data.FindSent(key);
    if (!sent || queues_[key].empty()) return;
    // With 600 expected, a reading of 600 confirms the change without another request. A reading
    // of 500 counts as not applied: 500 becomes the base, and the change is sent again.
    if (sent->knowsAfter && sent->after == backendValue) {
        return OnConfirmed(key, key == kCoinsKey ? std::optional<int>(backendValue) : std::nullopt);
    }
    known_[key] = backendValue;
    sent->uncertain = false;
    sent->knowsAfter = true;
    sent->after = backendValue + Truncate(sent->amount);
    // The new expected value has to be on the disk before the request leaves, or a restart would
    // judge the change by the old one.
    Save();
    TransmitWhenSaved(key);
}

AccountBatch::Upload AccountBatch::TakeAnswered(const std::string& key) {
    std::deque<Upload>& queue = queues_[key];
    Upload answered = std::move(queue.front());
    queue.pop_front();
    // The other uploads can't be sent without a session, but their amounts are still part of the
    // entry.
    if (!HasSession()) queue.clear();
    return answered;
}

void AccountBatch::SendNext(const std::string& key) {
    if (!queues_[key].empty()) SendFirst(key);
}

void AccountBatch::OnConfirmed(const std::string& key, std::optional<int> balance) {
    // An empty queue means that the upload was already given up, so this answer has nothing to
    // settle.
    if (queues_[key].empty()) return;
    const Upload upload = TakeAnswered(key);
    if (StoreValue* entry = data.Find(key); entry && IsChange(*entry)) {
        // The record must go before SendNext runs, or the next upload would be taken for a retry
        // of this one.
        std::erase_if(data.sent, [&](const SentChange& sent) { return sent.key == key; });
        // Subtracts what was sent rather than clearing the entry, which may have grown meanwhile.
        // An amount that OnLoggedIn has set to 0 changes nothing here.
        entry->value -= upload.amount;
        if (balance) {
            known_[key] = *balance;
        } else if (const auto value = known_.find(key); value != known_.end()) {
            value->second += Truncate(upload.amount);
        }
        if (balance && key == kCoinsKey) AdoptBalance(*balance, entry->value);
    } else if (entry && entry->value == upload.amount && IsIdle(key)) {
        std::erase_if(data.storeValueList, [&](const StoreValue& each) { return each.key == key; });
    }
    RemoveSettled();
    SendNext(key);
    // Comes last, so that an action which calls back into the batch finds it up to date.
    Notify(upload.onsucceed, balance.value_or(Prefs::GetCreditos()));
}

// For a change, the caller removes the sent record first, as SendNext would otherwise reuse it for
// the next upload.
void AccountBatch::OnFailed(const std::string& key, const std::string& message) {
    if (queues_[key].empty()) return;
    const Upload answered = TakeAnswered(key);
    SendNext(key);
    Notify(answered.onfailed, message);
}

void AccountBatch::OnChangeFailed(const std::string& key, const BackendError& error, bool doubtful) {
    if (queues_[key].empty()) return;
    // A refusal settles only a first attempt. If an earlier one lost its connection, that one may
    // still have been applied.
    if (IsVerdict(error.code) && !doubtful) {
        std::erase_if(data.sent, [&](const SentChange& sent) { return sent.key == key; });
        Save();
        return OnFailed(key, error.message);
    }
    // It may have been applied all the same, so its record stays.
    Suspend(key, error.message);
}

void AccountBatch::Suspend(const std::string& key, const std::string& message) {
    // The queue is emptied before the actions run, so an upload that one of them adds isn't lost
    // with the old ones.
    for (const Upload& upload : std::exchange(queues_[key], {})) Notify(upload.onfailed, message);
}

void AccountBatch::AdoptBalance(int balance, double unconfirmed) {
    balanceSinceLoginRequest = balance;
    if (!HasSession()) return;
    // The player sees the confirmed balance plus the whole units still owed: 600 with 20.7
    // unconfirmed shows 620.
    Prefs::SetCreditos(Truncate(balance + std::trunc(unconfirmed)));
    // The login may not have been reconciled yet, and the balance that it fetched is out of date now.
    PlayFabManager::loginData()->currency = balance;
}

// An entry stays while a sent record refers to it, which lets OnLoggedIn and SendFirst use it
// without a null check. It saves even when nothing is removed, and OnConfirmed relies on that.
void AccountBatch::RemoveSettled() {
    std::erase_if(data.storeValueList, [this](const StoreValue& entry) {
        return IsChange(entry) && Truncate(entry.value) == 0 && IsIdle(entry.key) && !data.FindSent(entry.key);
    });
    Save();
}

}  // namespace vorandel
