// The store's receipt of a purchase, three JSON texts one inside the other, and its validation by the backend.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "platform/backend/protocol.h"
#include "platform/providers/in_app_store.h"

namespace vorandel {

class JsonFields;

struct JsonData {
    std::string orderId;
    std::string packageName;
    std::string productId;
    std::int64_t purchaseTime = 0;
    int purchaseState = 0;
    std::string purchaseToken;

    void Fields(JsonFields& fields);
};

struct PayloadData {
    static PayloadData FromJson(std::string_view text);

    JsonData jsonData;  // read from `json`
    std::string signature;
    std::string json;  // exactly as signed

    void Fields(JsonFields& fields);
};

struct GooglePurchase {
    static constexpr const char* Tag = "GooglePurchase";

    // What is missing or unreadable stays empty.
    static GooglePurchase FromJson(std::string_view text);
    static void ValidatePlayFabGooglePlay(const PurchaseEvent& event, Action onsucceed,
                                          std::function<void(const BackendError&)> onerror);

    PayloadData payloadData;  // read from `Payload`
    std::string Store;
    std::string TransactionID;
    std::string Payload;

    void Fields(JsonFields& fields);
};

}  // namespace vorandel
