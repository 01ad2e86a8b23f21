// A local stand-in for the device's store. No money moves: paying on its sheet yields a receipt signed with this
// install's key. Like a real store, it keeps a payment across runs until the game confirms it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "platform/backend/issuer.h"
#include "platform/providers/in_app_store.h"
#include "platform/providers/provider_faults.h"

namespace vorandel {

class Device;
class PreferenceStore;

class SimulatedStore final : public InAppStore {
public:
    using OnEnd = std::function<void(bool paid)>;

    // What is on sale, and at what price.
    static constexpr const char* kCatalogFile = "config/SimulatedStore.json";

    SimulatedStore(const std::string& catalogJson, PreferenceStore& store, const LocalIssuer& issuer,
                   const Device& device, const ProviderFaults& faults);

    void Initialize(const std::vector<std::string>& productIds, StoreListener& listener) override;
    const Product* FindProduct(const std::string& id) const override;
    // Ignored while the sheet is up.
    void InitiatePurchase(const Product& product) override;
    void DeliverPendingPurchases() override;
    void ConfirmPendingPurchase(const std::string& transactionId) override;

    // Once a step: hands over the payments that are due.
    void Poll();

    // Takes a payment, whatever its receipt: that is how tests play a store that has been tampered with.
    void AddPayment(const std::string& productId, const SignedReceipt& receipt);
    int PendingCount() const;

    // Asks for the sheet, with what to call when it has closed.
    Signal<const Product&, OnEnd> onPrompt;

private:
    void OnSheetClosed(const Product& product, bool paid);

    PreferenceStore& store_;
    const LocalIssuer& issuer_;
    const Device& device_;
    const ProviderFaults& faults_;
    std::vector<Product> catalog_;
    std::vector<std::string> registered_;
    StoreListener* listener_ = nullptr;
    std::vector<std::string> dueKeys_;
    bool sheetIsUp_ = false;
};

}  // namespace vorandel
