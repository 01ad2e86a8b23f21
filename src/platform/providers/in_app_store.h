// What the game asks of the device's store, reached with `Service<InAppStore>()`. Every product is a consumable.
// Results come on the game thread, at once or later.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vorandel {

struct Product {
    static constexpr std::int64_t kMicrosPerUnit = 1'000'000;

    std::string id;
    // In millionths, because no binary fraction holds 19.99.
    std::int64_t priceMicros = 0;
    std::string isoCurrencyCode;
    std::string localizedPrice;
    bool availableToPurchase = true;
};

// A completed payment. The store keeps it until it is confirmed.
struct PurchaseEvent {
    Product product;
    std::string transactionId;
    // Holds the purchase token. Never log it.
    std::string receipt;
};

class StoreListener {
public:
    static constexpr const char* kUserCancelled = "UserCancelled";

    virtual ~StoreListener() = default;

    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(const std::string& /*reason*/) {}
    virtual void ProcessPurchase(const PurchaseEvent& event) = 0;
    virtual void OnPurchaseFailed(const Product& product, const std::string& reason) = 0;
};

class InAppStore {
public:
    virtual ~InAppStore() = default;

    virtual void Initialize(const std::vector<std::string>& productIds, StoreListener& listener) = 0;
    // None unless it was registered and the store sells it.
    virtual const Product* FindProduct(const std::string& id) const = 0;

    // Asks the player to pay.
    virtual void InitiatePurchase(const Product& product) = 0;
    // Hands the listener every payment that hasn't been confirmed, those of earlier runs too.
    virtual void DeliverPendingPurchases() = 0;
    virtual void ConfirmPendingPurchase(const std::string& transactionId) = 0;
};

}  // namespace vorandel
