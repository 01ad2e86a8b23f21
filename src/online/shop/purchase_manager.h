// The game's client of the store. A payment stays pending with the store until the backend has accepted its receipt and
// the coins are credited, or has refused it for good; whatever is left pending comes again at the next login.
#pragma once

#include <string>

#include "foundation/singleton.h"
#include "platform/providers/in_app_store.h"

namespace vorandel {

struct BackendError;

class PurchaseManager final : public SingletonPersistanceAuto<PurchaseManager>, private StoreListener {
public:
    static constexpr const char* Tag = "PurchaseManager";

    // With the product that the receipt was signed for. The listener credits it before returning.
    Signal<const std::string&> OnPurchaseSuccess;
    Signal<const std::string&> OnPurchaseFail;

    static bool IsInitialized() { return HasInstance() && Existing()->initialized_; }
    static const Product* GetProduct(const std::string& id);
    // In upper case; "-" for a product that the store doesn't know.
    static std::string GetLocalizedPriceProduct(const std::string& id);

    // At every login.
    void InitializePurchasing();
    void Purchase(const std::string& productId);

private:
    void OnDestroy() override;

    void OnInitialized() override;
    void ProcessPurchase(const PurchaseEvent& event) override;
    void OnPurchaseFailed(const Product& product, const std::string& reason) override;

    void Deliver(const PurchaseEvent& event, const std::string& playerId);
    void OnValidationFailed(const PurchaseEvent& event, const std::string& playerId, const BackendError& error);

    bool initialized_ = false;
    std::string ordered_;  // the product that the store hasn't answered about yet
};

}  // namespace vorandel
