/*
 * Keeps a purchase's state in the preferences, so that it outlasts the game. An order is stored
 * under its product, because no receipt exists yet; ClaimOrder moves it to keys made from a digest
 * of the receipt. From there attempts are counted until the purchase is settled.
 */
#include "online/shop/purchase_ledger.h"

#include "engine/core/services.h"
#include "foundation/numbers.h"
#include "online/shop/google_purchase.h"
#include "platform/backend/issuer.h"
#include "platform/preference_store.h"

namespace vorandel {
namespace {

PreferenceStore& Store() { return Service<PreferenceStore>(); }

std::string OrderKey(const std::string& productId) { return "PurchaseOrder/" + productId; }

}  // namespace

void PurchaseLedger::OpenOrder(const std::string& productId, const std::string& playerId) {
    Store().SetString(OrderKey(productId), playerId);
}

void PurchaseLedger::DropOrder(const std::string& productId) { Store().DeleteKey(OrderKey(productId)); }

PurchaseLedger::PurchaseLedger(const PayloadData& receipt)
    : productId_(receipt.jsonData.productId),
      ownerKey_("PurchaseOwner/" + Digest(receipt.json)),
      attemptsKey_("PurchaseAttempts/" + Digest(receipt.json)),
      creditedKey_("PurchaseCredited/" + Digest(receipt.json)) {}

void PurchaseLedger::ClaimOrder() {
    // A receipt that already has an owner leaves the order alone, since that order belongs to
    // another purchase of the same product.
    if (Store().HasKey(ownerKey_) || !Store().HasKey(OrderKey(productId_))) return;
    Store().SetString(ownerKey_, Store().GetString(OrderKey(productId_)));
    DropOrder(productId_);
}

std::string PurchaseLedger::Owner() const { return Store().GetString(ownerKey_); }

bool PurchaseLedger::IsCredited() const { return Store().HasKey(creditedKey_); }

void PurchaseLedger::CountAttempt() { Store().SetInt(attemptsKey_, SaturatingAdd(Store().GetInt(attemptsKey_), 1)); }

bool PurchaseLedger::IsRetryOf(const std::string& playerId) const {
    // The count includes the current attempt if CountAttempt ran before it: 1 is a first try, 2 a
    // retry.
    return Owner() == playerId && Store().GetInt(attemptsKey_) > 1;
}

void PurchaseLedger::MarkCredited() {
    Store().SetInt(creditedKey_, 1);
    // Clears the owner and the attempts but not the credited mark, which must stay to recognize
    // the receipt if it comes again.
    MarkSettled();
}

void PurchaseLedger::MarkSettled() {
    Store().DeleteKey(ownerKey_);
    Store().DeleteKey(attemptsKey_);
}

}  // namespace vorandel
