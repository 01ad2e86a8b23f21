// One account's unconfirmed values and the requests that carry them. An entry has one request under way at most, so its
// answers come in order and each balance that they report is the latest.
//
// A change of coins or score goes out only once its record, with an identifier and the value that it will make, is on
// the disk. Until its verdict is recorded too, a retry first finds out whether it was applied: the embedded backend
// remembers the identifiers that it has applied, and with the live service the value that a login or a read returns
// settles it. So no change counts twice, even when a confirmation can't be stored. The batch outlives its session,
// because answers still come after a logout.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "online/services/actions.h"
#include "online/services/store_data.h"

namespace vorandel {

struct BackendError;
class JsonView;

class AccountBatch {
public:
    struct Upload {
        double amount;
        IntAction onsucceed;
        TextAction onfailed;
    };

    static inline const std::string kKey = "StoreData";

    // The last player to have logged in, whose values are stored under their plain keys. Empty before any login.
    static std::string Owner();
    static void SetOwner(const std::string& player);
    // Where the value of a key waits while another player is the owner.
    static std::string PutByKey(const std::string& key, const std::string& player) { return key + '_' + player; }
    // The live service's calls carry no identifiers.
    static bool BackendRemembersChanges();

    // Reads what is stored for the player.
    explicit AccountBatch(std::string player);
    AccountBatch(const AccountBatch&) = delete;
    AccountBatch& operator=(const AccountBatch&) = delete;

    void Save() const;
    void Flush();
    // Sends a part of the entry's value when its turn comes. If it fails, or can't be sent, it is still in the entry.
    void Enqueue(const std::string& key, Upload upload);

    // At this player's login, before its values are reconciled: the backend's coins and score as the login found them
    // settle the changes of an earlier run whose fate nobody recorded.
    void OnLoggedIn(int coins, int score);

    // Nothing of the key is owed, under way or in doubt.
    bool IsSettled(const std::string& key);
    // The backend's coins were set apart from the batch, as an operator may: what it expects of them follows.
    void RebaseCoins(int coins);

    StoreData data;
    bool visitOpen = false;
    // A confirmation that overtakes a login's answer knows the balance better than that answer does.
    std::optional<int> balanceSinceLoginRequest;

private:
    std::string StoredKey() const;
    bool HasSession() const;
    double QueuedAmount(const std::string& key);
    bool IsIdle(const std::string& key);
    // A change whose record stands goes ahead of anything else of its key.
    void ResumeSent(const std::string& key);

    void SendFirst(const std::string& key);
    void TransmitWhenSaved(const std::string& key);
    void Transmit(const std::string& key);
    void CheckApplied(const std::string& key);
    void Settle(const std::string& key, std::int64_t backendValue);
    Upload TakeAnswered(const std::string& key);
    void SendNext(const std::string& key);
    void OnConfirmed(const std::string& key, std::optional<int> balance);
    void OnFailed(const std::string& key, const std::string& message);
    // Doubtful when an earlier attempt of the same change got no verdict.
    void OnChangeFailed(const std::string& key, const BackendError& error, bool doubtful);
    // What waits behind a change of unknown fate goes with it at the next flush.
    void Suspend(const std::string& key, const std::string& message);
    void AdoptBalance(int balance, double unconfirmed);
    void RemoveSettled();
    // Guards what waits for the disk or the backend, in case the batch is gone by then.
    template <class Function>
    auto WhileAlive(Function function);

    std::string player_;
    // By key; the first of each is under way.
    std::map<std::string, std::deque<Upload>> queues_;
    // The backend's coins and score as far as this run knows them: from the login, and from each change since.
    std::map<std::string, std::int64_t> known_;
    std::set<std::string> awaitingDisk_;
    std::shared_ptr<int> lifetime_ = std::make_shared<int>();
};

}  // namespace vorandel
