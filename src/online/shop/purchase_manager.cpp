/*
 * Takes a purchase from the order to the credited coins and the store's confirmation. Purchase
 * opens an order in the ledger and asks the store, whose answer comes back to OnPurchaseFailed or
 * ProcessPurchase. ProcessPurchase checks the receipt against PurchaseLedger, saves the attempt,
 * has the backend validate it and ends in Deliver or OnValidationFailed. A path that returns
 * without Confirm leaves the payment pending, to be processed again from the start.
 */
#include "online/shop/purchase_manager.h"

#include "foundation/localization_manager.h"
#include "foundation/logg.h"
#include "foundation/strings.h"
#include "online/services/playfab_manager.h"
#include "online/shop/google_purchase.h"
#include "online/shop/purchase_ledger.h"
#include "online/shop/store_info.h"
#include "platform/preference_store.h"

namespace vorandel {
namespace {

constexpr std::string_view kWillRetry = "Sua compra está guardada e será entregue no próximo login.";

// Empty without a session.
std::string CurrentPlayer() { return PlayFabManager::IsLoggedIn() ? PlayFabManager::loginData()->playfabId : ""; }

PayloadData ReceiptOf(const PurchaseEvent& event) { return GooglePurchase::FromJson(event.receipt).payloadData; }

void Confirm(const PurchaseEvent& event) { Service<InAppStore>().ConfirmPendingPurchase(event.transactionId); }

// Any other error says nothing about the receipt.
bool IsRefusal(BackendErrorCode code) {
    using enum BackendErrorCode;
    return code == InvalidReceipt || code == ReceiptAlreadyUsed || code == ReceiptCancelled;
}

}  // namespace

const Product* PurchaseManager::GetProduct(const std::string& id) {
    return IsInitialized() ? Service<InAppStore>().FindProduct(id) : nullptr;
}

// The "-" also stands in until OnInitialized has run, because GetProduct doesn't ask the store
// before that.
std::string PurchaseManager::GetLocalizedPriceProduct(const std::string& id) {
    const Product* product = GetProduct(id);
    return product ? ToUpperInvariant(product->localizedPrice) : "-";
}

void PurchaseManager::InitializePurchasing() {
    // Once the store is ready, a further login only asks again for the payments left pending.
    if (initialized_) return Service<InAppStore>().DeliverPendingPurchases();
    std::vector<std::string> productIds;
    for (const StoreItem& item : StoreInfo::Instance().items) productIds.push_back(item.id);
    Service<InAppStore>().Initialize(productIds, *this);
}

void PurchaseManager::OnInitialized() {
    initialized_ = true;
    Service<InAppStore>().DeliverPendingPurchases();
}

void PurchaseManager::Purchase(const std::string& productId) {
    if (!initialized_) return OnPurchaseFail.Emit("Not Initialized.");
    const Product* product = GetProduct(productId);
    if (!product || !product->availableToPurchase || CurrentPlayer().empty()) return;
    // One at a time, or the first receipt would claim the second's order and leave that purchase nobody's.
    if (!ordered_.empty()) return;
    // Both records are made before the store is asked, so that even an immediate answer finds an
    // order to clear, drop or claim.
    ordered_ = productId;
    PurchaseLedger::OpenOrder(productId, CurrentPlayer());
    Service<InAppStore>().InitiatePurchase(*product);
}

void PurchaseManager::OnPurchaseFailed(const Product& product, const std::string& reason) {
    ordered_.clear();
    PurchaseLedger::DropOrder(product.id);
    if (reason != kUserCancelled) OnPurchaseFail.Emit(reason);
}

void PurchaseManager::ProcessPurchase(const PurchaseEvent& event) {
    // A payment left from earlier may arrive while another product is on order: with B ordered, a
    // receipt for A leaves ordered_ at B.
    if (event.product.id == ordered_) ordered_.clear();
    const PayloadData receipt = ReceiptOf(event);
    PurchaseLedger ledger(receipt);
    if (receipt.json.empty() || ledger.IsCredited()) return Confirm(event);
    ledger.ClaimOrder();

    // Validation spends the receipt, so it waits until there is a pack to credit and the right player to get it.
    const std::string playerId = CurrentPlayer();
    // A receipt without an owner goes to whoever is logged in. One owned by A stays pending while
    // B plays, and passes once A is back.
    const bool isAnothers = !ledger.Owner().empty() && ledger.Owner() != playerId;
    if (playerId.empty() || isAnothers || !StoreInfo::Instance().Find(receipt.jsonData.productId)) return;
    ledger.CountAttempt();
    // Only an attempt that is on the disk can later tell "already used" by this device from a replayed receipt.
    Service<PreferenceStore>().WhenSaved(Guard([=, this] {
        if (CurrentPlayer() != playerId) return;
        GooglePurchase::ValidatePlayFabGooglePlay(
            event, Guard([=, this] { Deliver(event, playerId); }),
            Guard([=, this](const BackendError& error) { OnValidationFailed(event, playerId, error); }));
    }));
}

void PurchaseManager::Deliver(const PurchaseEvent& event, const std::string& playerId) {
    const PayloadData receipt = ReceiptOf(event);
    PurchaseLedger ledger(receipt);
    // Both are checked again because validation takes time: another answer may have credited the
    // receipt meanwhile, or another player may have logged in.
    if (ledger.IsCredited() || playerId != CurrentPlayer()) return;
    ledger.MarkCredited();
    // The listener credits the coins inside Emit, so Confirm has to follow it. Confirmed first,
    // the payment would be gone from the store if the game stopped in between.
    OnPurchaseSuccess.Emit(receipt.jsonData.productId);
    Confirm(event);
}

void PurchaseManager::OnValidationFailed(const PurchaseEvent& event, const std::string& playerId,
                                         const BackendError& error) {
    PurchaseLedger ledger(ReceiptOf(event));
    if (ledger.IsCredited()) return;
    if (!IsRefusal(error.code)) return OnPurchaseFail.Emit(error.message + "\n" + Localized(kWillRetry));
    // An earlier attempt got through, and its answer didn't.
    if (error.code == BackendErrorCode::ReceiptAlreadyUsed && ledger.IsRetryOf(playerId)) {
        return Deliver(event, playerId);
    }
    // A refusal is final. Without Confirm the store would bring the same receipt back at the next
    // login.
    ledger.MarkSettled();
    Confirm(event);
    OnPurchaseFail.Emit(error.message);
}

void PurchaseManager::OnDestroy() { Logg::Log(Tag, "OnDestroy"); }

}  // namespace vorandel
