/*
 * Plays a store whose payments outlast the run. A purchase goes from `InitiatePurchase` through
 * the sheet to `OnSheetClosed`, and `AddPayment` writes it to the preference store and queues its
 * key. `Poll` later hands queued payments to the listener, and they stay stored until
 * `ConfirmPendingPurchase` deletes them. `Initialize` must have succeeded before purchases or
 * polling can reach a listener.
 */
#include "platform/providers/simulated_store.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/backend/json_view.h"
#include "platform/device.h"
#include "platform/preference_store.h"

namespace vorandel {
namespace {

// Followed by the transaction's id.
constexpr std::string_view kPendingPrefix = "SimulatedStore/";
constexpr int kCentsPerUnit = 100;

std::string PendingKey(const std::string& transactionId) { return std::string(kPendingPrefix) + transactionId; }

int NumberOf(const PreferenceStore& store, const std::string& key) {
    const Json payment = ParseJson(store.GetString(key));
    // A missing or unreadable number counts as 0. The upper limit is one below the largest int, so
    // that `AddPayment` can add 1 without overflow.
    return std::clamp(JsonView(payment)["number"].Int().value_or(0), 0, std::numeric_limits<int>::max() - 1);
}

// Oldest first. The ids are random, and one seed must give one run.
std::vector<std::string> PendingKeys(const PreferenceStore& store) {
    std::vector<std::string> keys = store.KeysStartingWith(kPendingPrefix);
    std::ranges::sort(keys, {}, [&store](const std::string& key) { return NumberOf(store, key); });
    return keys;
}

std::vector<Product> ReadCatalog(const std::string& text) {
    const Json json = ParseJson(text);
    const JsonView catalog(json);
    std::vector<Product> products;
    for (const auto& [id, price] : catalog["pricesInCents"].Members()) {
        // A price of 1999 becomes 1999 * 10,000 = 19,990,000 micros and reads "19,99" after the
        // symbol; 1905 reads "19,05", thanks to the padding. A price that is missing, zero or
        // negative leaves the product listed but not for purchase.
        const int cents = price.Int().value_or(0);
        products.push_back({.id = id,
                            .priceMicros = cents * (Product::kMicrosPerUnit / kCentsPerUnit),
                            .isoCurrencyCode = catalog["currency"].Text(),
                            .localizedPrice = fmt::format("{} {},{:02}", catalog["symbol"].Text(),
                                                          cents / kCentsPerUnit, cents % kCentsPerUnit),
                            .availableToPurchase = cents > 0});
    }
    return products;
}

}  // namespace

SimulatedStore::SimulatedStore(const std::string& catalogJson, PreferenceStore& store, const LocalIssuer& issuer,
                               const Device& device, const ProviderFaults& faults)
    : store_(store), issuer_(issuer), device_(device), faults_(faults), catalog_(ReadCatalog(catalogJson)) {}

void SimulatedStore::Initialize(const std::vector<std::string>& productIds, StoreListener& listener) {
    if (faults_.Has(ProviderFault::StoreSetUp)) return listener.OnInitializeFailed("PurchasingUnavailable");
    registered_ = productIds;
    // Set before the listener is told, so that it can look up products or start a purchase from
    // inside `OnInitialized`.
    listener_ = &listener;
    listener.OnInitialized();
}

const Product* SimulatedStore::FindProduct(const std::string& id) const {
    const auto found = std::ranges::find(catalog_, id, &Product::id);
    // The pointer leads into `catalog_`, which is filled once in the constructor, so it stays
    // valid as long as the store does.
    return found != catalog_.end() && std::ranges::count(registered_, id) > 0 ? &*found : nullptr;
}

void SimulatedStore::InitiatePurchase(const Product& product) {
    if (std::exchange(sheetIsUp_, true)) return;
    // The callback holds its own copy of the product, since the caller's reference may be gone
    // when the sheet closes.
    onPrompt.Emit(product, [this, product](bool paid) { OnSheetClosed(product, paid); });
}

void SimulatedStore::OnSheetClosed(const Product& product, bool paid) {
    // Lowered before the listener hears of a failure, so that it can start another purchase from
    // within that call.
    sheetIsUp_ = false;
    if (!paid) return listener_->OnPurchaseFailed(product, StoreListener::kUserCancelled);
    if (faults_.Has(ProviderFault::Payment)) return listener_->OnPurchaseFailed(product, "PaymentDeclined");
    AddPayment(product.id, issuer_.IssueReceipt(product.id, device_.UtcNow()));
}

void SimulatedStore::AddPayment(const std::string& productId, const SignedReceipt& receipt) {
    // The id is derived from the receipt, so adding the same receipt again overwrites its record
    // instead of making a second payment.
    const std::string transactionId = Digest(receipt.json);
    const std::string payload = JsonText({{"json", receipt.json}, {"signature", receipt.signature}});
    const Json wrapped = {{"Store", "Simulated"}, {"TransactionID", transactionId}, {"Payload", payload}};
    const std::vector<std::string> earlier = PendingKeys(store_);
    // One above the newest pending payment: with 3 and 7 stored, the next is 8. Numbering starts
    // again at 0 once nothing is pending.
    const int number = earlier.empty() ? 0 : NumberOf(store_, earlier.back()) + 1;
    dueKeys_.push_back(PendingKey(transactionId));
    store_.SetString(dueKeys_.back(),
                     JsonText({{"number", number}, {"product", productId}, {"receipt", JsonText(wrapped)}}));
}

// Replaces the queue instead of adding to it, so a payment that was already due isn't handed over
// twice.
void SimulatedStore::DeliverPendingPurchases() { dueKeys_ = PendingKeys(store_); }

void SimulatedStore::ConfirmPendingPurchase(const std::string& transactionId) {
    store_.DeleteKey(PendingKey(transactionId));
}

int SimulatedStore::PendingCount() const { return static_cast<int>(store_.KeysStartingWith(kPendingPrefix).size()); }

void SimulatedStore::Poll() {
    // The queue is taken before the loop, because the listener may add payments or ask for
    // delivery while it runs; those wait for the next call. A payment whose product can't be found
    // is skipped but stays stored, so a later `DeliverPendingPurchases` queues it again.
    for (const std::string& key : std::exchange(dueKeys_, {})) {
        const Json json = ParseJson(store_.GetString(key));
        const JsonView payment(json);
        if (const Product* product = FindProduct(payment["product"].Text())) {
            listener_->ProcessPurchase({*product, key.substr(kPendingPrefix.size()), payment["receipt"].Text()});
        }
    }
}

}  // namespace vorandel
