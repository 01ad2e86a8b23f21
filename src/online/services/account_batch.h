// One account's unconfirmed values and the requests that carry them. An entry has one request under way at most, so its
// answers come in order, each balance that they report is the latest, and no amount is sent twice. The batch outlives
// its session, because answers still come after a logout.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>

#include "online/services/actions.h"
#include "online/services/store_data.h"

namespace vorandel {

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

    // Reads what is stored for the player.
    explicit AccountBatch(std::string player);
    AccountBatch(const AccountBatch&) = delete;
    AccountBatch& operator=(const AccountBatch&) = delete;

    void Save() const;
    void Flush();
    // Sends a part of the entry's value when its turn comes. If it fails, or can't be sent, it is still in the entry.
    void Enqueue(const std::string& key, Upload upload);

    StoreData data;
    bool visitOpen = false;
    // A confirmation that overtakes a login's answer knows the balance better than that answer does.
    std::optional<int> balanceSinceLoginRequest;

private:
    std::string StoredKey() const;
    bool HasSession() const;
    double QueuedAmount(const std::string& key);
    bool IsIdle(const std::string& key);

    void SendFirst(const std::string& key);
    Upload Advance(const std::string& key);
    void OnConfirmed(const std::string& key, std::optional<int> balance);
    void AdoptBalance(int balance, double unconfirmed);
    void RemoveSettled();

    std::string player_;
    // By key; the first of each is under way.
    std::map<std::string, std::deque<Upload>> queues_;
};

}  // namespace vorandel
