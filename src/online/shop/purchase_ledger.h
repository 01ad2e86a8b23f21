// What this device knows of one receipt, kept in the preferences.
//
// The backend accepts a receipt once. When that answer is lost, the next attempt is told "already used", just as a
// replayed receipt is. The ledger tells the two apart: only a purchase that was ordered here, and not yet credited, has
// an owner who is still owed its coins.
#pragma once

#include <string>

namespace vorandel {

struct PayloadData;

class PurchaseLedger {
public:
    // An order stands from the opening of the payment sheet until its receipt arrives or the payment fails.
    static void OpenOrder(const std::string& productId, const std::string& playerId);
    static void DropOrder(const std::string& productId);

    explicit PurchaseLedger(const PayloadData& receipt);

    // Gives a receipt that is new here the order that stands for its product, if there is one.
    void ClaimOrder();
    // The player who ordered it; empty when nobody did, and once it is settled.
    std::string Owner() const;
    bool IsCredited() const;

    // Call it in the step that pays, so that the two are saved together.
    void MarkCredited();
    void MarkRefused();

private:
    std::string productId_;
    std::string ownerKey_;
    std::string creditedKey_;
};

}  // namespace vorandel
